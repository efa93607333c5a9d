// Stand-in of an annotation set (late type "QORTPSSet"). It answers
// QORITPSSet. Its standard name is the one setting from which every ASME
// reading of the set derives: "ASME" or "ANSI" selects the ASME reading, any
// other name the ISO reading. The revision year and the versioning levels are
// what the versioning services and the ASME 2018 condition read. Its named
// number attributes ("LayoutRatio", ...) are answered through
// QORISpecAttrAccess once a test sets one.
#pragma once

#include <map>
#include <string>

#include "QORObject.h"
#include "QORUnicodeString.h"

class QORTPSSetObject : public QORObject {
 public:
  QORTPSSetObject();

  void SetStandardName(const QORUnicodeString& iName) { _standardName = iName; }
  const QORUnicodeString& GetStandardName() const { return _standardName; }
  // The ASME reading: the standard name is "ASME" or "ANSI".
  bool IsAsmeOrAnsi() const;
  // The year of the standard's revision (2009, 2018, ...).
  void SetRevisionYear(int iYear) { _revisionYear = iYear; }
  int GetRevisionYear() const { return _revisionYear; }
  void SetActive(bool iActive) { _active = iActive; }
  bool Active() const { return _active; }
  void SetVersioningLevels(int iFirst, int iLevel) {
    _firstLevel = iFirst;
    _level = iLevel;
  }
  int FirstLevel() const { return _firstLevel; }
  int Level() const { return _level; }

  void SetDoubleAttribute(const std::string& iName, double iValue) { _doubles[iName] = iValue; }
  void RemoveDoubleAttribute(const std::string& iName) { _doubles.erase(iName); }
  // How many times the versioning services read this set's levels.
  int VersioningReads() const { return _versioningReads; }
  void CountVersioningRead() { ++_versioningReads; }

  // The set behind an object: iObject's identity when it is a set made by
  // this class, else null (no reference).
  static QORTPSSetObject* FromObject(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SetFacet;
  class AttributesFacet;
  std::map<std::string, double> _doubles;
  QORUnicodeString _standardName{"ISO"};
  int _revisionYear = 2009;
  bool _active = true;
  int _firstLevel = 0;
  int _level = 0;
  int _versioningReads = 0;
};

// 1 when the ASME Y14.5-2018 revision applies to the annotation set: a set in
// the ASME reading whose revision year is 2018 or later; 0 otherwise (also for
// a null object or an object that is not a set).
int QORTPSConditionIsASME_14Dot5_2018Rev_Applied(QORBaseUnknown* iSet);
