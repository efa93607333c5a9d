// Stand-in of an annotation set (late type "QORTPSSet"). It answers
// QORITPSSet. Its standard name is the one setting from which every ASME
// reading of the set derives: "ASME" or "ANSI" selects the ASME reading, any
// other name the ISO reading. The revision year and the versioning levels are
// what the versioning services and the ASME 2018 condition read. Its named
// number attributes ("LayoutRatio", ...) are answered through
// QORISpecAttrAccess once a test sets one.
//
// The set's other interfaces are answered once a test gives their role
// (QORTPSSetRole); the setters of a role's data give the role. Every object
// the set is given is kept by weak reference (annotations hold their set),
// and every call of those interfaces is recorded.
//   ZEKSet             QORIZEKSet: annotations, construction geometry, grid,
//                      owner, link mode, access container; Connect and
//                      Disconnect counted (ConnectDepth: connects less
//                      disconnects).
//   SpecObject         QORISpecObject: the container; SetUpToDate and Update
//                      recorded.
//   Linkable           QORILinkableObject: the document.
//   ResultSet          QORIZEKResultSet (presence only).
//   VisuManagement     QORIZEKSetVisuManagement: whether the visu is active.
//   StdModifObserver   QORIDftStdModifObserver (presence only).
//   DesignTableAlert   QORIZEKMainDesignTableChangeAlert: Connect and
//                      Disconnect recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"
#include "QORWeakRef.h"

namespace QORTPSSetRole {
enum : unsigned {
  ZEKSet = 1u << 0,
  SpecObject = 1u << 1,
  Linkable = 1u << 2,
  ResultSet = 1u << 3,
  VisuManagement = 1u << 4,
  StdModifObserver = 1u << 5,
  DesignTableAlert = 1u << 6,
};
}  // namespace QORTPSSetRole

class QORIUnknownList;

class QORTPSSetObject : public QORObject {
 public:
  explicit QORTPSSetObject(const char* iLateType = "QORTPSSet", unsigned iRoles = 0);

  void Give(unsigned iRoles) { roles_ |= iRoles; }
  void Withdraw(unsigned iRoles) { roles_ &= ~iRoles; }
  bool Has(unsigned iRoles) const { return (roles_ & iRoles) == iRoles; }
  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

  void AddAnnotation(QORBaseUnknown* iAnnotation);
  void AddGeometry(QORBaseUnknown* iGeometry);
  void SetGrid(QORBaseUnknown* iGrid);
  void SetOwner(QORBaseUnknown* iOwner);
  void SetLinkMode(int iMode);
  void SetAccessContainer(QORBaseUnknown* iContainer);
  void SetContainer(QORBaseUnknown* iContainer);
  void SetDocument(QORBaseUnknown* iDocument);
  void SetVisuActive(bool iActive);
  int ConnectDepth() const { return connects_; }

  void SetStandardName(const QORUnicodeString& iName) { standardName_ = iName; }
  const QORUnicodeString& GetStandardName() const { return standardName_; }
  // The ASME reading: the standard name is "ASME" or "ANSI".
  bool IsAsmeOrAnsi() const;
  // The year of the standard's revision (2009, 2018, ...).
  void SetRevisionYear(int iYear) { revisionYear_ = iYear; }
  int GetRevisionYear() const { return revisionYear_; }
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

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SetFacet;
  class AttributesFacet;
  class ZEKSetFacet;
  class SpecObjectFacet;
  class LinkableFacet;
  template <class Itf>
  class MarkerFacet;
  class VisuManagementFacet;
  class DesignTableFacet;
  using Weak = QORWeakRef<QORBaseUnknown>;
  static HRESULT Hand(const Weak& iObject, QORBaseUnknown** oObject);
  static HRESULT HandList(const std::vector<Weak>& iObjects, QORIUnknownList** oList);

  unsigned roles_ = 0;
  QORStandInCalls calls_;
  std::vector<Weak> annotations_, geometry_;
  Weak grid_, owner_, accessContainer_, container_, document_;
  int linkMode_ = 0;
  bool visuActive_ = false;
  int connects_ = 0;
  std::map<std::string, double> doubles_;
  QORUnicodeString standardName_{"ISO"};
  int revisionYear_ = 2009;
  bool active_ = true;
  int firstLevel_ = 0;
  int level_ = 0;
  int versioningReads_ = 0;
};

// 1 when the ASME Y14.5-2018 revision applies to the annotation set: a set in
// the ASME reading whose revision year is 2018 or later; 0 otherwise (also for
// a null object or an object that is not a set).
int QORTPSConditionIsASME_14Dot5_2018Rev_Applied(QORBaseUnknown* iSet);
