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
#pragma once

#include <map>
#include <string>
#include <vector>

#include "QORTypes.h"

class QORSysSettingRepository {
 public:
  // The repository of that name, or null when it does not exist.
  static QORSysSettingRepository* GetRepository(const char* iName);
  // Makes the repository exist (it is kept until RemoveAll) and answers it.
  static QORSysSettingRepository* CreateRepository(const char* iName);
  // Removes every repository (tests start from none).
  static void RemoveAll();

  HRESULT ReadAttr(const char* iAttribute, int* oValues, int iCount);
  HRESULT WriteAttr(const char* iAttribute, const int* iValues, int iCount);
  void WriteAttr(const char* iAttribute, int iValue) { WriteAttr(iAttribute, &iValue, 1); }
  void RemoveAttr(const char* iAttribute) { attributes_.erase(iAttribute); }

  // How many times an attribute was read.
  int ReadCount(const char* iAttribute) const;

 private:
  std::map<std::string, std::vector<int>> attributes_;
  std::map<std::string, int> reads_;
};
