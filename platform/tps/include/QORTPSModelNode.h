// The platform's stand-in of the objects around annotations in the annotation
// tree and the part: sets, views and their sub-nodes, support planes, product
// instances, features and the geometry of surfaces. A test (or the host
// program) builds one with a late type and the roles it plays
// (QORTPSNodeRole); it answers the interfaces of those roles only, through
// facets, and records the calls it receives. It never answers itself an
// interface that the module answers on its late type: a view that must answer
// QORITPSVisuUpdate through this stand-in has a late type of its own (the
// module answers that interface on "QORTPSView").
//
// Every object a node is given is kept by weak reference: the tree links both
// ways (a set lists its views, a view gives its set), so the node keeps no
// object alive and whoever builds the model holds the objects.
//
// Roles and their data:
//   SubNodeManager     QORITPSSubNodeManager: the sub-node of each annotation.
//   TPSView            QORITPSView: the set that holds the view.
//   VisuUpdate         QORITPSVisuUpdate: records every operation; the graph
//                      father; the other operations answer S_OK.
//   PathAccess         QORIPathAccess: the path of the object, root first.
//   ZEKSet             QORIZEKSet: the views of the set (its other operations
//                      answer E_NOTIMPL: see QORTPSSetObject).
//   ExtractionView     QORITPSExtractionView: the views it shows.
//   PLMNavReference    QORIPLMNavReference: the instances of the reference.
//   SupportPlane       QORIDibSupportPlane (presence only).
//   SupplementalGeometry  QORIDifSupplementalGeometry (presence only).
//   SpecObject         QORISpecObject: no container; Update records and, once
//                      a test gave an error (SetUpdateError), throws it.
//   MfBRep             QORIMfBRep: the feature of the geometry.
//   ZEKGeometry        QORIZEKGeometry (presence only): construction geometry.
//   RGE                QORIRGE: the geometry of the element, class 2.
//   TPSGeometry        QORITPSGeometry (presence only): construction geometry
//                      of an annotation set.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "QORListValQORBaseUnknown_var.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORWeakRef.h"

namespace QORTPSNodeRole {
enum : unsigned {
  SubNodeManager = 1u << 0,
  TPSView = 1u << 1,
  VisuUpdate = 1u << 2,
  PathAccess = 1u << 3,
  ZEKSet = 1u << 4,
  ExtractionView = 1u << 5,
  PLMNavReference = 1u << 6,
  SupportPlane = 1u << 7,
  SupplementalGeometry = 1u << 8,
  SpecObject = 1u << 9,
  MfBRep = 1u << 10,
  ZEKGeometry = 1u << 11,
  RGE = 1u << 12,
  TPSGeometry = 1u << 13,
};
}  // namespace QORTPSNodeRole

class QORTPSModelNode : public QORObject {
 public:
  explicit QORTPSModelNode(const char* iLateType, unsigned iRoles = 0);
  ~QORTPSModelNode() override;

  void Give(unsigned iRoles) { roles_ |= iRoles; }
  void Withdraw(unsigned iRoles) { roles_ &= ~iRoles; }
  bool Has(unsigned iRoles) const { return (roles_ & iRoles) == iRoles; }

  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

  // The setters give the role of their data.
  void SetSubNode(QORBaseUnknown* iAnnotation, QORBaseUnknown* iNode);
  void SetSet(QORBaseUnknown* iSet);
  void SetGraphFather(QORBaseUnknown* iFather);
  void SetPath(const std::vector<QORBaseUnknown*>& iRootFirst);
  void AddView(QORBaseUnknown* iView);
  void AddShownView(QORBaseUnknown* iView);
  void AddInstance(QORBaseUnknown* iInstance);
  void SetFeature(QORBaseUnknown* iFeature);
  void SetGeometry(QORBaseUnknown* iGeometry);
  // The identifier of the QORError that QORISpecObject::Update throws (empty: none).
  void SetUpdateError(const std::string& iIdentifier) { updateError_ = iIdentifier; }

  static QORTPSModelNode* From(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SubNodeManagerFacet;
  class TPSViewFacet;
  class VisuUpdateFacet;
  class PathAccessFacet;
  class ZEKSetFacet;
  class ExtractionViewFacet;
  class PLMNavReferenceFacet;
  class SupportPlaneFacet;
  class SupplementalGeometryFacet;
  class SpecObjectFacet;
  class MfBRepFacet;
  class ZEKGeometryFacet;
  class RGEFacet;
  class TPSGeometryFacet;
  using Weak = QORWeakRef<QORBaseUnknown>;
  static HRESULT Hand(const Weak& iObject, QORBaseUnknown** oObject);
  static void Fill(const std::vector<Weak>& iObjects, QORListValQORBaseUnknown_var* oList);

  unsigned roles_ = 0;
  QORStandInCalls calls_;
  std::map<const void*, Weak> subNodes_;
  Weak set_, graphFather_, feature_, geometry_;
  std::vector<Weak> path_, views_, shownViews_, instances_;
  std::string updateError_;
};
