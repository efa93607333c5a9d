// Knowledge parameters and their events.
//
// QORIParmEvents: the events of a parameter. GetEventNameA, B and C give the
//   names of its three events (name objects of its own); SelectEvents(kind)
//   chooses which of them it fires.
// QORIParmPublisher: an object that publishes knowledge parameters (whose
//   parameters the model services list and find).
// QORIKweModelServices: ListParameters(publisher, out list, kind, mode)
//   appends the publisher's parameters; FindParameter(out parameter,
//   publisher, name, kind) gives the one of that name (a reference for the
//   caller), E_FAIL and null when none.
// QORJvdGlobalFunctions::GetModelServices(): the model services (null when
//   unavailable).
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORVar.h"

struct QORJvd {
  enum Kind { Boolean = 1 };
};

// clang-format off
#define QORIParmEvents_OPERATIONS(OP)            \
  OP(const char*, GetEventNameA, (), ())         \
  OP(const char*, GetEventNameB, (), ())         \
  OP(const char*, GetEventNameC, (), ())         \
  OP(HRESULT, SelectEvents, (int iKind), (iKind))
QOR_DECLARE_INTERFACE(QORIParmEvents, QORBaseUnknown, "QORKnowledgeInterfaces", QORIParmEvents_OPERATIONS)

#define QORIParmPublisher_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIParmPublisher, QORBaseUnknown, "QORKnowledgeInterfaces", QORIParmPublisher_OPERATIONS)

#define QORIKweModelServices_OPERATIONS(OP)                                                                  \
  OP(HRESULT, ListParameters, (const QORBaseUnknown_var& iPublisher, QORListValQORBaseUnknown_var* oList,     \
     QORJvd::Kind iKind, int iMode), (iPublisher, oList, iKind, iMode))                                       \
  OP(HRESULT, FindParameter, (QORBaseUnknown** oParameter, const QORBaseUnknown_var& iPublisher,              \
     const char* iName, QORJvd::Kind iKind), (oParameter, iPublisher, iName, iKind))
QOR_DECLARE_INTERFACE(QORIKweModelServices, QORBaseUnknown, "QORKnowledgeInterfaces", QORIKweModelServices_OPERATIONS)
// clang-format on

class QORJvdGlobalFunctions {
 public:
  static QORIKweModelServices_var GetModelServices();
};

// The platform's model services: the parameters a test gives a publisher
// (by identity, in order, each with its name), every call recorded
// (QORStandInCalls of the service). Reset by QORResetPlatform.
class QORKweModelServicesStandIn {
 public:
  static void AddParameter(QORBaseUnknown* iPublisher, const char* iName, QORBaseUnknown* iParameter);
  static void SetAvailable(bool iAvailable);
  // "ListParameters" and "FindParameter" calls, with the name found.
  static int CallCount(const char* iOperation);
  static void Reset();
};
