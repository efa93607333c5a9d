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
//   SetVisu            QORITPSSetVisu: whether the set is visualized.
//   SetVisuManagement  QORIZEKSetVisuManagement: the set's visu state.
//   Property           QORIProperty: named values (SetProperty); a property
//                      can be made unreadable.
//   View3DGrid         QORIZEKView3DGrid: records ShowGrid and HideGrid.
//   SubNode            QORITPSSubNode: the items of its manager (a new list).
//   BrokenEntity       QORIZEKBrokenEntity: broken or not.
//   RestrictedArea     QORIZEKRestrictedArea: the surface set it restricts.
//   ZEKPlane           QORIZEKPlane: its support (none: GetSupport fails) and
//                      its placement fathers.
//   TPSPlane, TPSCylinder, ZEKCylinder, ZEKCenterMark   QORITPSPlane,
//                      QORITPSCylinder, QORIZEKCylinder, QORIZEKCenterMark:
//                      the placement fathers given for each interface
//                      (SetPlacementFathers; none: the operation fails); a
//                      cylinder's diameter is 0.
//   PrivateSet         QORITPSPrivateSet (presence only): a private set of a
//                      part's container.
//   AnnConnectorModel  QORIAnnBaseConnectorModel: its virtual-object
//                      descriptor (none: GetObjectDescriptor fails).
//   AnnObjectDescriptor  QORIAnnObjectDescriptor: the object it designates
//                      (none: GetObject fails).
//   RestrictedArea     QORIZEKRestrictedArea: the surface set it restricts, its
//                      drawing pattern, thickness (0.0 at start) and elements.
//   Linkable           QORILinkableObject: the document that holds the object
//                      (no PLM object).
//   ActivateDeactivate QORIZEKActivateDeactivate: active (1 at start) or not.
//   TPS                QORITPS: the surface sets of an annotation-like object
//                      (AddTPSTTRS; a new list at each GetTTRS; SetTTRS of
//                      QORITPS refused).
// A set (ZEKSet) also lists its annotations by interface and gives its two
// context flags (SetContextFlags; 0 at start).
//   SpecAttrAccess     QORISpecAttrAccess over the node's integer attributes
//                      (SetIntegerAttribute; keys from 1 in order of
//                      creation) and the objects that point at it
//                      (AddPointingObject, weak).
//   EarlySpec          QORIEarlySpec: creates integer attributes in a block
//                      of the same store, selects one and writes it.
// SpecObject also keeps the up-to-date state written (1 at start) and gives
// the view stamp a test sets (SetViewStamp); TPSView its yes/no state
// Operation22 (SetViewState, 0 at start).
// TPSView also answers the view's associated surface sets, the view's annotations, its active flag (1), kind (0)
// and scale (1.0); SubNodeManager the list of its sub-nodes (AddSubNode);
// ZEKSet the standard name and the annotations of the set (one gone since
// reads null); ZEKGeometry the
// geometry's kind code (100) and its set; SpecObject its container. Whether
// the host's toolbox presents a view is read by the model service. The
// versioning levels (QORTTRSVersionLevels) are what the versioning services
// read of the node.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <string>

#include "CORBAAny.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathPlane.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORTTRSVersionLevels.h"
#include "QORUnicodeString.h"
#include "QORWeakRef.h"

namespace QORTPSNodeRole {
enum : std::uint64_t {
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
  SetVisu = 1u << 14,
  SetVisuManagement = 1u << 15,
  Property = 1u << 16,
  View3DGrid = 1u << 17,
  SubNode = 1u << 18,
  BrokenEntity = 1u << 19,
  RestrictedArea = 1u << 20,
  ZEKPlane = 1u << 21,
  AnnConnectorModel = 1u << 22,
  AnnObjectDescriptor = 1u << 23,
  TPSPlane = 1u << 24,
  TPSCylinder = 1u << 25,
  ZEKCylinder = 1u << 26,
  ZEKCenterMark = 1u << 27,
  PrivateSet = 1u << 28,
  Linkable = 1u << 29,
  ActivateDeactivate = 1u << 30,
  TPS = 1u << 31,
  SpecAttrAccess = std::uint64_t{1} << 32,
  EarlySpec = std::uint64_t{1} << 33,
  // QORIParmPublisher (presence): a publisher of knowledge parameters (the
  // model services give the parameters a test gave it).
  ParmPublisher = std::uint64_t{1} << 34,
};
}  // namespace QORTPSNodeRole

class QORIUnknownList;

class QORTPSModelNode : public QORObject, public QORTTRSVersionLevels {
 public:
  explicit QORTPSModelNode(const char* iLateType, std::uint64_t iRoles = 0);
  ~QORTPSModelNode() override;

  void Give(std::uint64_t iRoles) { roles_ |= iRoles; }
  void Withdraw(std::uint64_t iRoles) { roles_ &= ~iRoles; }
  bool Has(std::uint64_t iRoles) const { return (roles_ & iRoles) == iRoles; }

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

  // The view's data (TPSView); a failing annotation list gives E_FAIL.
  void AddAnnotation(QORBaseUnknown* iAnnotation);
  void SetAnnotationsFail(bool iFail) { annotationsFail_ = iFail; }
  void SetActiveView(unsigned char iActive) { active_ = iActive; }
  void SetViewKind(int iKind) { kind_ = iKind; }
  void SetViewScale(double iScale) { scale_ = iScale; }
  // View: the integer of its standard element (none until set) and its plane
  // (QORITPSView::GetPlane).
  void SetStandardElement(int iElement) {
    standardElement_ = iElement;
    hasStandardElement_ = true;
  }
  void ClearStandardElement() { hasStandardElement_ = false; }
  void SetViewPlane(const QORMathPlane& iPlane) { viewPlane_ = iPlane; }
  // View: the surface sets it is associated with (GetAssociatedTTRS, a new
  // list in order; kept weakly); a failing read gives E_FAIL.
  void AddAssociatedTTRS(QORBaseUnknown* iTTRS) { associatedTTRS_.emplace_back(iTTRS); }
  void SetAssociatedTTRSFails(bool iFails) { associatedTTRSFail_ = iFails; }
  void SetToolboxPresentation(bool iPresented) { toolboxPresentation_ = iPresented; }
  bool IsToolboxPresentation() const { return toolboxPresentation_; }
  // The sub-nodes a manager lists, in order (SubNodeManager).
  void AddSubNode(QORBaseUnknown* iNode);
  // The sub-node at the index (from 0) of the lists GetSubNodes gives cannot
  // be read (-1: every one can); SetSubNodesFail makes GetSubNodes fail.
  void SetSubNodeUnreadable(int iIndex) { unreadableSubNode_ = iIndex; }
  void SetSubNodesFail(bool iFail) { subNodesFail_ = iFail; }
  // The father QORISpecObject::GetFather gives (kept by weak reference).
  void SetFather(QORBaseUnknown* iFather) { father_ = Weak(iFather); }
  // The object an extraction view unfolds (ExtractionView; kept by weak reference).
  void SetExtractionObject(QORBaseUnknown* iObject) { extractionObject_ = Weak(iObject); }
  void SetVisualized(unsigned char iShown);
  void SetVisuState(int iState);
  void SetProperty(const std::string& iName, const CORBAAny& iValue);
  void SetPropertyUnreadable(const std::string& iName);
  void SetBroken(int iBroken);
  // The items of a sub-node's manager (SubNode).
  void AddManagedItem(QORBaseUnknown* iItem);
  void SetContainer(QORBaseUnknown* iContainer);
  void SetStandardName(const QORUnicodeString& iName);
  void AddSetAnnotation(QORBaseUnknown* iAnnotation);
  void SetGeometryType(int iType);
  void SetGeometrySet(QORBaseUnknown* iSet);
  void SetTTRS(QORBaseUnknown* iTTRS);
  void SetPlaneSupport(QORBaseUnknown* iSupport);
  // The objects the geometry is placed on, as the placement interface named
  // gives them ("QORITPSPlane", "QORITPSCylinder", "QORIZEKPlane",
  // "QORIZEKCylinder", "QORIZEKCenterMark"; kept by weak reference); the
  // roles that answer them are given apart.
  void SetPlacementFathers(const std::string& iInterface, QORBaseUnknown* iFirst, QORBaseUnknown* iSecond = nullptr);
  void SetObjectDescriptor(QORBaseUnknown* iDescriptor);
  void SetDesignatedObject(QORBaseUnknown* iObject);
  void SetAreaPattern(QORBaseUnknown* iPattern);
  // GetAreaPattern fails (E_FAIL, a null handle) while set.
  void SetAreaPatternFails(bool iFails) {
    Give(QORTPSNodeRole::RestrictedArea);
    areaPatternFails_ = iFails;
  }
  void SetAreaThickness(double iThickness) {
    Give(QORTPSNodeRole::RestrictedArea);
    areaThickness_ = iThickness;
  }
  void AddAreaElement(QORBaseUnknown* iElement);
  void SetDocument(QORBaseUnknown* iDocument);
  void SetActivated(int iActivated);
  void AddTPSTTRS(QORBaseUnknown* iTTRS);
  void SetContextFlags(unsigned char iFlag, unsigned char iLegacyFlag) {
    contextFlag_ = iFlag;
    legacyContextFlag_ = iLegacyFlag;
  }

  // Attributes (SpecAttrAccess, EarlySpec): an integer attribute with its
  // value (iHasValue false: it holds none), read back with IntegerAttribute
  // (iDefault when missing or without value) and AttributeBlock.
  void SetIntegerAttribute(const std::string& iName, bool iHasValue, int iValue = 0);
  bool HasAttribute(const std::string& iName) const;
  int IntegerAttribute(const std::string& iName, int iDefault = 0) const;
  std::string AttributeBlock(const std::string& iName) const;
  void AddPointingObject(QORBaseUnknown* iObject);
  void SetViewStamp(int iStamp) { viewStamp_ = iStamp; }
  void SetViewState(unsigned char iState) { viewState_ = iState; }
  int UpToDate() const { return upToDate_; }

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
  class SetVisuFacet;
  class SetVisuManagementFacet;
  class PropertyFacet;
  class View3DGridFacet;
  class SubNodeFacet;
  class BrokenEntityFacet;
  class RestrictedAreaFacet;
  bool areaPatternFails_ = false;
  class ZEKPlaneFacet;
  class TPSPlaneFacet;
  class TPSCylinderFacet;
  class ZEKCylinderFacet;
  class ZEKCenterMarkFacet;
  class PrivateSetFacet;
  // The placement father asked for (second or first), handed out or E_FAIL.
  HRESULT HandPlacementFather(const char* iInterface, bool iSecond, QORBaseUnknown** oFather);
  class AnnConnectorModelFacet;
  class AnnObjectDescriptorFacet;
  class LinkableFacet;
  class ActivateDeactivateFacet;
  class TPSFacet;
  // Attributes (QORTPSModelNode.cpp, the block "Attributes").
  class SpecAttrAccessFacet;
  class EarlySpecFacet;
  class ParmPublisherFacet;
  HRESULT QueryAttributeInterface(const QORIID& iid, void** oObject);
  struct Attribute {
    std::string name, block;
    bool valued = false;
    int value = 0;
  };
  Attribute* FindAttribute(const std::string& iName);
  const Attribute* FindAttribute(const std::string& iName) const;
  Attribute* AttributeAt(int iKey);
  using Weak = QORWeakRef<QORBaseUnknown>;
  static HRESULT Hand(const Weak& iObject, QORBaseUnknown** oObject);
  // The same, E_FAIL when there is no object to hand out.
  static HRESULT HandGiven(const Weak& iObject, QORBaseUnknown** oObject);
  static void Fill(const std::vector<Weak>& iObjects, QORListValQORBaseUnknown_var* oList);
  // A new list of the live objects, in order.
  static HRESULT MakeList(const std::vector<Weak>& iObjects, QORIUnknownList** oList);

  std::uint64_t roles_ = 0;
  QORStandInCalls calls_;
  std::map<const void*, Weak> subNodes_;
  Weak set_, graphFather_, feature_, geometry_;
  std::vector<Weak> path_, views_, shownViews_, instances_;
  std::string updateError_;
  std::vector<Weak> annotations_, listedSubNodes_, managedItems_, setAnnotations_;
  Weak container_, geometrySet_, ttrs_;
  std::vector<Weak> associatedTTRS_;
  bool associatedTTRSFail_ = false;
  Weak planeSupport_, objectDescriptor_, designatedObject_;
  std::map<std::string, std::pair<Weak, Weak>> placementFathers_;
  bool annotationsFail_ = false;
  unsigned char active_ = 1;
  int kind_ = 0;
  double scale_ = 1.0;
  int standardElement_ = 0;
  bool hasStandardElement_ = false;
  QORMathPlane viewPlane_;
  bool toolboxPresentation_ = false;
  unsigned char visualized_ = 1;
  int visuState_ = 1;
  std::map<std::string, CORBAAny> properties_;
  std::vector<std::string> unreadable_;
  int broken_ = 0;
  QORUnicodeString standardName_;
  int geometryType_ = 100;
  Weak areaPattern_, document_;
  std::vector<Weak> areaElements_, tpsTTRS_;
  double areaThickness_ = 0.0;
  int activated_ = 1;
  unsigned char contextFlag_ = 0, legacyContextFlag_ = 0;
  std::vector<Attribute> attributes_;
  std::vector<Weak> pointing_;
  int selected_ = 0;
  int upToDate_ = 1;
  int viewStamp_ = 0;
  unsigned char viewState_ = 0;
  int unreadableSubNode_ = -1;
  bool subNodesFail_ = false;
  Weak father_;
  Weak extractionObject_;
};
