// The host's setting repositories: named stores of named attributes, each a
// short array of ints. A repository exists once the host (or a test) made it;
// a reader that finds no repository keeps its defaults.
//
//   QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor");
//   int value = 1;                                     // default
//   if (editor) editor->ReadAttr("DimDesignMode", &value, 1);
//
// ReadAttr fills the values only when the attribute exists with at least the
// count asked (S_OK); otherwise nothing is written and the result is E_FAIL.
// Every read is counted by attribute, so that a test can tell what was read.
//
// Writing an attribute fires Repository_Modified (publisher: the repository)
// with a QORSettingNotif naming it ("name\t"); Notify fires it for several
// names at once, as the host does when a settings page is applied. A
// repository that goes takes the callbacks registered on it with it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "QORTypes.h"

class QORSysSettingRepository {
 public:
  QORSysSettingRepository() = default;
  ~QORSysSettingRepository();
  QORSysSettingRepository(const QORSysSettingRepository&) = delete;
  QORSysSettingRepository& operator=(const QORSysSettingRepository&) = delete;

  static const char* Repository_Modified();
  // The host's form: name, a reserved 0, the access type and a controller,
  // not used by this platform.
  static QORSysSettingRepository* GetRepository(const char* iName, int iReserved, int iAccess, void* iController);

  // The repository of that name, or null when it does not exist.
  static QORSysSettingRepository* GetRepository(const char* iName);
  // Makes the repository exist (it is kept until RemoveAll) and answers it.
  static QORSysSettingRepository* CreateRepository(const char* iName);
  // Removes every repository (tests start from none).
  static void RemoveAll();

  HRESULT ReadAttr(const char* iAttribute, int* oValues, int iCount);
  HRESULT WriteAttr(const char* iAttribute, const int* iValues, int iCount);
  void WriteAttr(const char* iAttribute, int iValue) { WriteAttr(iAttribute, &iValue, 1); }
  // Attributes of doubles, kept apart from the int ones (an attribute is
  // read with the type it was written with).
  HRESULT ReadAttr(const char* iAttribute, double* oValues, int iCount);
  HRESULT WriteAttr(const char* iAttribute, const double* iValues, int iCount);
  void WriteAttr(const char* iAttribute, double iValue) { WriteAttr(iAttribute, &iValue, 1); }
  void RemoveAttr(const char* iAttribute) {
    attributes_.erase(iAttribute);
    doubles_.erase(iAttribute);
  }
  // ReadAttr under the host's other name.
  HRESULT ReadSetting(const char* iAttribute, int* oValues, int iCount) {
    return ReadAttr(iAttribute, oValues, iCount);
  }
  // Fires Repository_Modified with the names, each followed by a tab;
  // answers how many callbacks ran.
  int Notify(const std::vector<std::string>& iNames);

  // How many times an attribute was read.
  int ReadCount(const char* iAttribute) const;

 private:
  std::map<std::string, std::vector<int>> attributes_;
  std::map<std::string, std::vector<double>> doubles_;
  std::map<std::string, int> reads_;
};

using QORSettingRepository = QORSysSettingRepository;
