// Component creation by name and the host's factories by number.
#pragma once

#include <span>
#include <string>

#include "QORObjectModeler.h"

// Creates the component registered under iName (by a module's creation-by-name
// entry or by a platform service) and answers its interface iid. An unknown
// name gives E_FAIL and a null result.
HRESULT QORInstantiateComponent(const char* iName, const QORIID& iid, void** oObject);

// The four factories by number. One number means different things in
// different factories, so each has its own table.
enum class QORFactory { TPS, TPSBase, ZEK, ZEKBase };

HRESULT QORTPSInstantiateComponent(int iNumber, const QORIID& iid, void** oObject);
HRESULT QORTPSInstantiateComponentBase(int iNumber, const QORIID& iid, void** oObject);
HRESULT QORZEKInstantiateComponent(int iNumber, const QORIID& iid, void** oObject);
HRESULT QORZEKInstantiateComponentBase(int iNumber, const QORIID& iid, void** oObject);

class QORComponentFactory {
 public:
  // Maps a number to a component created by name (a module's component or a
  // platform service registered by name).
  static void BindName(QORFactory iFactory, int iNumber, const std::string& iComponentName);
  // Maps a number to a creation function (a platform service or a test's stand-in).
  static void BindFunction(QORFactory iFactory, int iNumber, QORCreationFunction iCreate);
  static void Unbind(QORFactory iFactory, int iNumber);
  // Restores the platform's own table of a factory.
  static void ResetBindings();
  // How many creations were asked of a number, and how many succeeded.
  static int Requests(QORFactory iFactory, int iNumber);
  static int Creations(QORFactory iFactory, int iNumber);

  static HRESULT Instantiate(QORFactory iFactory, int iNumber, const QORIID& iid, void** oObject);

  // A platform service's number, kept across ResetBindings, for a service
  // outside the default table (QORPlatformServices).
  static void BindService(QORFactory iFactory, int iNumber, QORCreationFunction iCreate);
  // Registers a platform service created by name outside the default table.
  static void RegisterService(const char* iName, QORCreationFunction iCreate);
};

// One of the platform's own services: an entry of the factories' default
// table, created by name (iName not null), by a number of one factory
// (iNumber above 0, or any number, 0 included, of an entry without a name),
// or both.
struct QORPlatformService {
  const char* name;
  QORFactory factory;
  int number;
  QORCreationFunction create;
};

// The platform's services, a constant table. The factory sits at the bottom
// of the platform's layers and knows no service; the table is written by the
// top layer (platform/services), the one place that sees every area. A name
// registered in the dictionary (by a module or a test) comes before the
// service of that name.
std::span<const QORPlatformService> QORPlatformServices();
