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
#include <vector>

#include "QORObject.h"
#include "QORUnicodeString.h"
#include "QORWeakRef.h"

class QORTPSSetObject : public QORObject {
 public:
  explicit QORTPSSetObject(const char* iLateType = "QORTPSSet");

  void SetStandardName(const QORUnicodeString& iName) { standardName_ = iName; }
  const QORUnicodeString& GetStandardName() const { return standardName_; }
  // The ASME reading: the standard name is "ASME" or "ANSI".
  bool IsAsmeOrAnsi() const;
  // The year of the standard's revision (2009, 2018, ...).
  void SetRevisionYear(int iYear) { revisionYear_ = iYear; }
  int GetRevisionYear() const { return revisionYear_; }
  // Whether the set's standard supports the ISO 14405 (2016) indications.
  void SetISO14405Supported(bool iSupported) { iso14405_ = iSupported; }
  bool ISO14405Supported() const { return iso14405_; }
  // The two flags of the set's standard that the older layout of trailing
  // texts reads (QORZEKComputeServerServices::GetStandardandSetInfo); 0, 0 unless set.
  void SetStandardSetInfo(unsigned char iFirst, unsigned char iSecond) {
    standardFirst_ = iFirst;
    standardSecond_ = iSecond;
  }
  unsigned char StandardFirstFlag() const { return standardFirst_; }
  unsigned char StandardSecondFlag() const { return standardSecond_; }
  // Whether the set complies with ISO 1101 and ISO 14405 together.
  void SetISO1101_14405Compliant(bool iCompliant) { iso1101_14405_ = iCompliant; }
  bool ISO1101_14405Compliant() const { return iso1101_14405_; }
  void SetActive(bool iActive) { active_ = iActive; }
  bool Active() const { return active_; }
  void SetVersioningLevels(int iFirst, int iLevel) {
    firstLevel_ = iFirst;
    level_ = iLevel;
  }
  int FirstLevel() const { return firstLevel_; }
  int Level() const { return level_; }

  void SetDoubleAttribute(const std::string& iName, double iValue) { doubles_[iName] = iValue; }
  void RemoveDoubleAttribute(const std::string& iName) { doubles_.erase(iName); }
  // How many times the versioning services read this set's levels.
  int VersioningReads() const { return versioningReads_; }
  void CountVersioningRead() { ++versioningReads_; }

  // The set behind an object: iObject's identity when it is a set made by
  // this class, else null (no reference).
  static QORTPSSetObject* FromObject(QORBaseUnknown* iObject);
  // An object of the set (an annotation) written at the set's levels: the
  // versioning services answer the set's levels for it. Kept by identity
  // while the set lives.
  void AddVersionedObject(QORBaseUnknown* iObject);
  // The set whose levels an object was written at: the set itself, or the
  // set it was given to with AddVersionedObject; null otherwise.
  static QORTPSSetObject* VersionedSetOf(QORBaseUnknown* iObject);
  // Forgets every object given with AddVersionedObject.
  static void ClearVersionedObjects();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SetFacet;
  class AttributesFacet;
  std::map<std::string, double> doubles_;
  QORUnicodeString standardName_{"ISO"};
  int revisionYear_ = 2009;
  bool iso14405_ = false;
  unsigned char standardFirst_ = 0, standardSecond_ = 0;
  bool iso1101_14405_ = false;
  bool active_ = true;
  int firstLevel_ = 0;
  int level_ = 0;
  int versioningReads_ = 0;
};

// 1 when the ASME Y14.5-2018 revision applies to the annotation set: a set in
// the ASME reading whose revision year is 2018 or later; 0 otherwise (also for
// a null object or an object that is not a set).
int QORTPSConditionIsASME_14Dot5_2018Rev_Applied(QORBaseUnknown* iSet);
// 1 when the annotation set complies with ISO 1101 and ISO 14405 (as its
// stand-in was told); 0 otherwise, also for an object that is not a set.
int QORTPSConditionIsISO1101_14405StandardCompliant(QORBaseUnknown* iSet);
