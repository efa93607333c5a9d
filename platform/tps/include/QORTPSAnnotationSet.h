// The platform's stand-in of an annotation set of the annotation model
// (late type "QORTPSSet" or "QORTPSResultSet"): the set of the surface-set
// model (QORTPSSetObject: its standard, levels and attributes) with the
// interfaces of the annotation model.
//
// These interfaces are answered once a test gives their role
// (QORTPSSetRole); the setters of a role's data give the role. Every object
// the set is given is kept by weak reference (annotations hold their set),
// and every call of those interfaces is recorded.
//   ZEKSet             QORIZEKSet: annotations, construction geometry, grid,
//                      owner, link mode, access container, occurrence mode,
//                      surface sets of the annotations; Connect and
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
//   SubNodeManager     QORITPSSubNodeManager: the sub-node of each object
//                      (SetSubNode) and the list of sub-nodes (AddSubNode).
// VisuManagement also gives the visualization state (SetVisuState; by
// default 1 while active, else 0) and the second mode (SetSecondVisuMode).
#pragma once

#include <vector>

#include "QORStandInCalls.h"
#include "QORTPSSetObject.h"
#include "QORWeakRef.h"

class QORIUnknownList;

namespace QORTPSSetRole {
enum : unsigned {
  ZEKSet = 1u << 0,
  SpecObject = 1u << 1,
  Linkable = 1u << 2,
  ResultSet = 1u << 3,
  VisuManagement = 1u << 4,
  StdModifObserver = 1u << 5,
  DesignTableAlert = 1u << 6,
  SubNodeManager = 1u << 7,
};
}  // namespace QORTPSSetRole

class QORTPSAnnotationSet : public QORTPSSetObject {
 public:
  explicit QORTPSAnnotationSet(const char* iLateType = "QORTPSSet", unsigned iRoles = 0);

  void Give(unsigned iRoles) { roles_ |= iRoles; }
  void Withdraw(unsigned iRoles) { roles_ &= ~iRoles; }
  bool Has(unsigned iRoles) const { return (roles_ & iRoles) == iRoles; }
  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

  void AddAnnotation(QORBaseUnknown* iAnnotation);
  // The set's two context flags (QORIZEKSet; 0 at start).
  void SetContextFlags(unsigned char iFlag, unsigned char iLegacyFlag) {
    contextFlag_ = iFlag;
    legacyContextFlag_ = iLegacyFlag;
  }
  void AddGeometry(QORBaseUnknown* iGeometry);
  void SetGrid(QORBaseUnknown* iGrid);
  void SetOwner(QORBaseUnknown* iOwner);
  void SetLinkMode(int iMode);
  void SetAccessContainer(QORBaseUnknown* iContainer);
  void SetContainer(QORBaseUnknown* iContainer);
  void SetDocument(QORBaseUnknown* iDocument);
  void SetVisuActive(bool iActive);
  // A state given here replaces the one that follows from the activity (-1: none).
  void SetVisuState(int iState) { visuState_ = iState; }
  void SetSecondVisuMode(bool iSecond) { secondVisuMode_ = iSecond; }
  void SetSubNode(QORBaseUnknown* iObject, QORBaseUnknown* iNode) {
    Give(QORTPSSetRole::SubNodeManager);
    subNodeOf_.emplace_back(Weak(QORQuery<QORBaseUnknown>(iObject).get()), Weak(iNode));
  }
  void AddSubNode(QORBaseUnknown* iNode) {
    Give(QORTPSSetRole::SubNodeManager);
    subNodes_.emplace_back(iNode);
  }
  // QORIZEKSet: the occurrence mode (0 at start) and the surface sets of the
  // set's annotations (GetTTRSList, which a test can make fail).
  void SetOccurrenceMode(unsigned char iMode) { occurrenceMode_ = iMode; }
  void AddTTRS(QORBaseUnknown* iTTRS) { ttrs_.emplace_back(iTTRS); }
  void SetTTRSListFails(bool iFails) { ttrsListFails_ = iFails; }
  int ConnectDepth() const { return connects_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ZEKSetFacet;
  class SpecObjectFacet;
  class LinkableFacet;
  template <class Itf>
  class MarkerFacet;
  class VisuManagementFacet;
  class DesignTableFacet;
  class SubNodeManagerFacet;
  using Weak = QORWeakRef<QORBaseUnknown>;
  static HRESULT Hand(const Weak& iObject, QORBaseUnknown** oObject);
  static HRESULT HandList(const std::vector<Weak>& iObjects, QORIUnknownList** oList);

  unsigned roles_ = 0;
  QORStandInCalls calls_;
  std::vector<Weak> annotations_, geometry_;
  unsigned char contextFlag_ = 0, legacyContextFlag_ = 0;
  Weak grid_, owner_, accessContainer_, container_, document_;
  int linkMode_ = 0;
  bool visuActive_ = false;
  int connects_ = 0;
  unsigned char occurrenceMode_ = 0;
  std::vector<Weak> ttrs_;
  bool ttrsListFails_ = false;
  int visuState_ = -1;
  bool secondVisuMode_ = false;
  std::vector<std::pair<Weak, Weak>> subNodeOf_;
  std::vector<Weak> subNodes_;
};
