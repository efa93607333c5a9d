// The platform's stand-in of an annotation of the annotation model: a host
// object of an annotation late type ("QORTPSText", "QORTPSDatum", ...). A test
// gives it the roles it plays (QORTPSRole) and the data of each role; it
// answers the interfaces of those roles only, through facets, and records the
// calls it receives. It never answers itself an interface that the module
// answers on its late type: those are the module's extensions.
//
// Roles and their data:
//   Drawable          QORITPSDrawable: the drawing component, offset, plane.
//   DrawableAdvanced  QORITPSDrawableAdvanced: the list of drawing components.
//   AssociativeVisu   QORITPSAssociativeVisu: records its modification brackets;
//                     the annotation it is associated with (not held).
//   ZEKDrawable       QORIZEKDrawable: the 2D drafting annotation, the 2D
//                     annotation object it is drawn with, and its plane (the
//                     plane of Drawable, as nine doubles).
//   TPS               QORITPS: the surface sets.
//   DefaultAnnotation QORITPSDefaultAnnotation: the count of its surface sets.
//   Roughness         QORITPSRoughness (presence only).
//   BrokenEntity      QORIZEKBrokenEntity: broken or not.
//   ActivateDeactivate  QORIZEKActivateDeactivate: active or deactivated.
//   PresentationRep   QORIZEKPMIPresentationRep: a builder of the presentation
//                     representation (each request makes a new one) and the mode.
//   Capture           QORIZEKCapture: the display flag and the camera (none:
//                     GetCamera fails).
//   PrincipalFeature  QORIZEKPrincipalFeature: principal or not, the
//                     complementary features.
//   ReqIdentifier     QORIZEKReqIdentifier: the identified annotation.
//   SpecObject        QORISpecObject: the container, the father, and the
//                     error its Update throws (none by default).
//   SettingsProvider  QORIDibSettingsProvider: the provider status (a container).
//   WorkModeStatus    QORITTRSWorkModeStatus: the statuses of the work modes.
//   NoaRepresentation QORITPSNoaRepresentation: the representation mode, the ditto.
//   BasicDim          QORITPSBasicDim (presence only).
//   SemanticValidity  QORITPSSemanticValidity: the validity status, the message and the
//                     semantic type (none until set).
//   MajorVersion      QORIZEKMajorVersion: written by a newer version or not,
//                     and whether that version is its reference feature's.
//   ZEKTPS            QORIZEKTPS: linked to static geometry or not.
//   ParallelOnScreen  QORIZEKParallelOnScreen: its own parallel-on-screen
//                     choice and whether its screen part is geometry.
//   DrwAnnotation     QORIDrwAnnotation: its position in its plane.
//   SpecAttrAccess    QORISpecAttrAccess: named attributes (numbers, booleans,
//                     integers by key) and the objects that point at the
//                     annotation.
//   TPSParallelOnScreen  QORITPSParallelOnScreen: shown parallel to the
//                     screen, and the second flag of that layout.
//   SpecAttrAccess    QORISpecAttrAccess: named attributes (numbers, booleans)
//                     and the objects that point at the annotation.
//   Alias             QORIAlias: the name a user sees.
//   RedrawEvent       QORIRedrawEvent: counts the redraws asked.
//   MCXProxy          QORIZEKMCXProxy: a proxy or not.
//   GeometricalRequirement  QORIZEKTPSGeometricalRequirement: an instance or
//                     not, and its requirement.
//   Type interfaces   the type interfaces of QORTPSTypeInterfaces.h given
//                     with AddTypeInterface (presence only).
//   (no role bit) QORIZEKAssociativeGroup once a member is given: the members
//                     of the group.
//   (no role bit) QORIProperty once a property is given or AnswerProperty:
//                     named values (SetProperty); what SetValue writes is
//                     kept; SetPropertyWriteFails refuses writes.
//   Dimension pattern QORITPSDimensionPattern, given with SetPatternTTRS or
//                     AddTypeInterface: the pattern's surface set (none:
//                     GetTTRS fails).
//   ModelEvents       QORIModelEvents: its dispatcher (whose event,
//                     GetConnexion, fires on Dispatch); Dispatch, ConnectTo,
//                     DeconnectFrom and Receive are recorded.
//   SpecEvents        QORISpecEvents: its change event (a name of its own) and
//                     its subscriptions by interface name, recorded.
//   JvdLinks          QORIZEKJvdLinks: what CheckLinks answers (true unless set).
// ZEK drawable also keeps the annotation's Z (GetZ, SetZ recorded); the
// drafting annotation its two drafting links (SetDrwLinks); the associative
// visu records ApplyAssociation. (QORTPSAnnotationSubscriptions.cpp)
// Its versioning levels (QORTTRSVersionLevels) are what the versioning
// services read of it.
// TPS also answers the annotation's set (SetSet); ZEK drawable its view (SetView)
// and the sketch it is drawn in (SetSketch).
// The setters of a role's data give the role. Whether the host's toolbox
// presents the annotation is read by the model service (QORZEKModelServices).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "CORBAAny.h"
#include "QORETPSSemanticGDTToleranceAdapt.h"
#include "QORNotificationDispatcher.h"
#include "QORITTRSList.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathPlane.h"
#include "QORMathSetOfPoints.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORTTRSVersionLevels.h"
#include "QORUnicodeString.h"
#include "QORWeakRef.h"

namespace QORTPSRole {
enum : unsigned {
  Drawable = 1u << 0,
  DrawableAdvanced = 1u << 1,
  AssociativeVisu = 1u << 2,
  ZEKDrawable = 1u << 3,
  TPS = 1u << 4,
  Roughness = 1u << 5,
  BrokenEntity = 1u << 6,
  ActivateDeactivate = 1u << 7,
  PresentationRep = 1u << 8,
  Capture = 1u << 9,
  PrincipalFeature = 1u << 10,
  ReqIdentifier = 1u << 11,
  SpecObject = 1u << 12,
  SettingsProvider = 1u << 13,
  WorkModeStatus = 1u << 14,
  NoaRepresentation = 1u << 15,
  BasicDim = 1u << 16,
  SemanticValidity = 1u << 17,
  MajorVersion = 1u << 18,
  ZEKTPS = 1u << 19,
  ParallelOnScreen = 1u << 20,
  DrwAnnotation = 1u << 21,
  SpecAttrAccess = 1u << 22,
  TPSParallelOnScreen = 1u << 23,
  DefaultAnnotation = 1u << 24,
  Alias = 1u << 25,
  RedrawEvent = 1u << 26,
  MCXProxy = 1u << 27,
  GeometricalRequirement = 1u << 28,
  ModelEvents = 1u << 29,
  SpecEvents = 1u << 30,
  JvdLinks = 1u << 31,
};
}  // namespace QORTPSRole

class QORRep;

class QORTPSAnnotation : public QORObject, public QORTTRSVersionLevels {
 public:
  explicit QORTPSAnnotation(const char* iLateType, unsigned iRoles = 0);
  ~QORTPSAnnotation() override;

  void Give(unsigned iRoles) { roles_ |= iRoles; }
  void Withdraw(unsigned iRoles) { roles_ &= ~iRoles; }
  bool Has(unsigned iRoles) const { return (roles_ & iRoles) == iRoles; }

  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

  // Drawable: the drawing component (null: a drawable without component); the
  // result GetDrawingComponent answers (a failure gives no component).
  void SetDrawingComponent(QORBaseUnknown* iComponent);
  QORBaseUnknown* DrawingComponent() const { return component_.get(); }
  void SetDrawingComponentResult(HRESULT iResult) { componentResult_ = iResult; }
  void SetOffset(double iOffset) { offset_ = iOffset; }
  void SetPlane(const QORMathPlane& iPlane) { plane_ = iPlane; }

  // Drawable advanced: the drawing components in order; the result
  // GetDrawingComponents answers (a failure gives no list).
  void AddDrawingComponent(QORBaseUnknown* iComponent);
  void SetDrawingComponentsResult(HRESULT iResult) { componentsResult_ = iResult; }

  // Associative visu: how deep in modification brackets the annotation is,
  // and a copy of the clash points last handed to it (HasClashPoints false
  // when none were, or null was given last).
  int ModificationDepth() const { return modificationDepth_; }
  bool HasClashPoints() const { return hasClashPoints_; }
  const QORMathSetOfPoints& ClashPoints() const { return clashPoints_; }

  // What the subscribers of annotations read of it (QORTPSAnnotationSubscriptions.cpp).
  // ZEK drawable: its Z (0.0 at start).
  void SetZ(double iZ) { z_ = iZ; }
  double Z() const { return z_; }
  // Drafting annotation: its first and second drafting links (held; null: none).
  void SetDrwLinks(DrwLinkA* iFirst, DrwLinkB* iSecond);
  // Model events: the annotation's dispatcher.
  QORNotificationDispatcher& Dispatcher() { return dispatcher_; }
  // Spec events: the name of its change event (its own name object).
  const char* ChangeEventName() const { return changeEventName_.c_str(); }
  void SetChangeEventName(const std::string& iName) { changeEventName_ = iName; }
  // JVD links: what CheckLinks answers.
  void SetLinksChecked(bool iChecked) {
    Give(QORTPSRole::JvdLinks);
    linksChecked_ = iChecked;
  }

  // ZEK drawable: the drafting annotation (asked for QORIDftAnnotation when
  // given out); the result GetDraftingAnnotation answers.
  void SetDraftingAnnotation(QORBaseUnknown* iAnnotation);
  void SetDraftingAnnotationResult(HRESULT iResult) { draftingResult_ = iResult; }

  // TPS: the surface sets, in order. With SetGivesNoTTRSList, GetTTRS
  // succeeds without giving a list.
  void AddTTRS(QORBaseUnknown* iTTRS);
  const QORListValQORBaseUnknown_var& TTRS() const { return ttrs_; }
  void SetGivesNoTTRSList(bool iNone) { givesNoTTRSList_ = iNone; }

  // ZEK drawable: the 2D annotation object (null: none); with
  // SetGivesNoPlane, GetPlane fails.
  void SetAnnotation2D(QORBaseUnknown* iAnnotation2D);
  QORBaseUnknown* Annotation2D() const { return annotation2D_.get(); }
  void SetGivesNoPlane(bool iNone) { givesNoPlane_ = iNone; }

  // Presented by the host's annotation toolbox (read by the model service).
  void SetToolboxPresentation(bool iPresented) { toolboxPresentation_ = iPresented; }
  // Lets its drafting annotation go when a leader is removed (read by the
  // model service's AcceptsDraftingAnnotation; false at start).
  void SetAcceptsDraftingAnnotation(bool iAccepts) { acceptsDrafting_ = iAccepts; }
  bool AcceptsDraftingAnnotation() const { return acceptsDrafting_; }
  bool IsToolboxPresentation() const { return toolboxPresentation_; }

  void SetBroken(int iBroken) {
    Give(QORTPSRole::BrokenEntity);
    broken_ = iBroken;
  }
  void SetActivated(int iActivated) {
    Give(QORTPSRole::ActivateDeactivate);
    activated_ = iActivated;
  }
  // Presentation representation: each GetPresentationRep makes one with the
  // builder (held by the caller as its creator); without a builder the
  // annotation has none.
  void SetPresentationRep(std::function<QORRep*()> iBuilder, int iMode) {
    Give(QORTPSRole::PresentationRep);
    presentationBuilder_ = std::move(iBuilder);
    presentationMode_ = iMode;
  }
  void SetDisplayFlag(int iFlag) {
    Give(QORTPSRole::Capture);
    displayFlag_ = iFlag;
  }
  // The capture's camera (asked for QORI3DCamera when given out; null: none).
  void SetCamera(QORBaseUnknown* iCamera) {
    Give(QORTPSRole::Capture);
    camera_ = iCamera;
  }
  // The annotation this one is associated with (null: none). Not held: both
  // belong to the model.
  void SetAssociation(QORBaseUnknown* iAssociation) {
    Give(QORTPSRole::AssociativeVisu);
    association_ = iAssociation;
  }
  void SetPrincipal(int iPrincipal, const QORListValQORBaseUnknown_var& iComplementaryFeatures) {
    Give(QORTPSRole::PrincipalFeature);
    principal_ = iPrincipal;
    complementary_ = iComplementaryFeatures;
  }
  void SetIdentifiedAnnotation(QORBaseUnknown* iAnnotation) {
    Give(QORTPSRole::ReqIdentifier);
    identified_ = iAnnotation;
  }
  void SetContainer(QORBaseUnknown* iContainer) {
    Give(QORTPSRole::SpecObject);
    container_ = iContainer;
  }
  void SetFather(QORBaseUnknown* iFather) {
    Give(QORTPSRole::SpecObject);
    father_ = iFather;
  }
  // Update records the call, then throws a QORError with this identifier
  // (empty: it does not throw).
  void SetUpdateError(const std::string& iIdentifier) {
    Give(QORTPSRole::SpecObject);
    updateError_ = iIdentifier;
  }
  void SetProviderStatus(int iStatus) {
    Give(QORTPSRole::SettingsProvider);
    providerStatus_ = iStatus;
  }
  void SetWorkModeStatuses(std::vector<int> iStatuses) {
    Give(QORTPSRole::WorkModeStatus);
    workModeStatuses_ = std::move(iStatuses);
  }
  void SetRepresentationMode(int iMode, QORBaseUnknown* iDitto = nullptr) {
    Give(QORTPSRole::NoaRepresentation);
    representationMode_ = iMode;
    ditto_ = iDitto;
  }
  void SetValidityStatus(int iStatus) {
    Give(QORTPSRole::SemanticValidity);
    validityStatus_ = iStatus;
  }

  void SetSemanticType(const QORIID& iType) {
    Give(QORTPSRole::SemanticValidity);
    semanticType_ = iType;
    hasSemanticType_ = true;
  }
  // Semantic validity: the message and its int (GetValidityMessage; none
  // until set).
  void SetValidityMessage(const QORUnicodeString& iText, int iValue = 0) {
    Give(QORTPSRole::SemanticValidity);
    validityMessage_ = iText;
    validityMessageValue_ = iValue;
    hasValidityMessage_ = true;
  }
  // Semantic validity: the family (GetSuperType; none until set).
  void SetSuperType(const QORIID& iType) {
    Give(QORTPSRole::SemanticValidity);
    superType_ = iType;
    hasSuperType_ = true;
  }
  void SetNewerVersion(int iNewer, int iOfReferenceFeature = 0) {
    Give(QORTPSRole::MajorVersion);
    newerVersion_ = iNewer;
    newerOfReference_ = iOfReferenceFeature;
  }
  void SetProxy(int iProxy) {
    Give(QORTPSRole::MCXProxy);
    proxy_ = iProxy;
  }
  // An instance of a geometrical requirement (or not), and its requirement
  // (held with a reference; null: none).
  void SetGeometricalRequirement(int iInstance, QORBaseUnknown* iRequirement) {
    Give(QORTPSRole::GeometricalRequirement);
    requirementInstance_ = iInstance;
    requirement_ = iRequirement;
  }
  // Spec attribute access: an object linked to the annotation (held with a
  // reference; null entries are kept). ListLinkedObjects gives them in order
  // once one is given, and null before.
  void AddLinkedObject(QORBaseUnknown* iObject) {
    Give(QORTPSRole::SpecAttrAccess);
    linked_.Append(QORBaseUnknown_var(iObject));
    hasLinked_ = true;
  }
  void SetStaticGeometryLink(int iHas) {
    Give(QORTPSRole::ZEKTPS);
    staticLink_ = iHas;
  }
  void SetParallelOnScreen(int iOn, int iGeometricDisplay) {
    Give(QORTPSRole::ParallelOnScreen);
    parallelOnScreen_ = iOn;
    geometricDisplay_ = iGeometricDisplay;
  }
  void SetPosition(double iX, double iY) {
    Give(QORTPSRole::DrwAnnotation);
    positionX_ = iX;
    positionY_ = iY;
  }
  void SetDoubleAttribute(const std::string& iName, double iValue) {
    Give(QORTPSRole::SpecAttrAccess);
    doubles_[iName] = iValue;
  }
  void SetBooleanAttribute(const std::string& iName, int iValue) {
    Give(QORTPSRole::SpecAttrAccess);
    booleans_[iName] = iValue;
  }
  // Spec attribute access: an integer attribute, holding a value or none
  // (GetAttrKey, TestAttributeValue, SetInteger); IntegerAttribute reads it
  // back (the default when it holds none).
  void AddIntegerAttribute(const std::string& iName, bool iHasValue, int iValue = 0) {
    Give(QORTPSRole::SpecAttrAccess);
    integerNames_.push_back(iName);
    if (iHasValue) integers_[iName] = iValue;
  }
  // Spec attribute access by key, for the attributes of other kinds: an
  // integer attribute with a value, an object attribute (held with a
  // reference; null: the attribute holds none), an attribute without value,
  // and a boolean attribute known by key as well. BooleanAttribute reads a
  // boolean back (-1 when it holds none).
  void SetIntegerAttribute(const std::string& iName, int iValue) {
    AddKeyName(iName);
    integers_[iName] = iValue;
  }
  void SetObjectAttribute(const std::string& iName, QORBaseUnknown* iObject) {
    AddKeyName(iName);
    objects_[iName] = iObject;
  }
  void SetValuelessAttribute(const std::string& iName) { AddKeyName(iName); }
  void SetKeyedBooleanAttribute(const std::string& iName, int iValue) {
    AddKeyName(iName);
    booleans_[iName] = iValue;
  }
  int BooleanAttribute(const std::string& iName) const {
    auto found = booleans_.find(iName);
    return found == booleans_.end() ? -1 : found->second;
  }
  int IntegerAttribute(const std::string& iName, int iDefault = 0) const {
    auto found = integers_.find(iName);
    return found == integers_.end() ? iDefault : found->second;
  }
  // QORITPSParallelOnScreen: shown parallel to the screen, and its second flag.
  void SetTPSParallelOnScreen(bool iOn, bool iSecondFlag) {
    Give(QORTPSRole::TPSParallelOnScreen);
    tpsParallelOnScreen_ = iOn;
    tpsSecondFlag_ = iSecondFlag;
  }
  void AddTypeInterface(const QORIID& iType) { types_.push_back(iType); }
  // Makes the annotation a dimension of a pattern whose surface set is this
  // one (held with a reference; null allowed).
  void SetPatternTTRS(QORBaseUnknown* iTTRS);
  // How many features the pattern repeats (GetNumberOfFeatures; 1 unless set).
  void SetPatternFeatureCount(int iCount);
  // The annotation model's tolerance number format of the annotation (what
  // QORETPSSemanticGDTToleranceAdapt reads and writes).
  QORTPSToleranceNumberFormat& ToleranceFormat() { return toleranceFormat_; }
  void SetSet(QORBaseUnknown* iSet) {
    Give(QORTPSRole::TPS);
    set_ = iSet;
  }
  void SetView(QORBaseUnknown* iView) {
    Give(QORTPSRole::ZEKDrawable);
    view_ = iView;
  }
  // ZEK drawable: its depth (GetZ, SetZ; 0 at start).
  void SetZValue(double iZ) {
    Give(QORTPSRole::ZEKDrawable);
    z_ = iZ;
  }
  // ZEK drawable: the sketch it is drawn in (none gives E_FAIL).
  void SetSketch(QORBaseUnknown* iSketch) {
    Give(QORTPSRole::ZEKDrawable);
    sketch_ = iSketch;
  }
  // ZEK drawable: the support plane (asked for QORIDibSupportPlane when given
  // out; none gives E_FAIL).
  void SetSupportPlane(QORBaseUnknown* iPlane) {
    Give(QORTPSRole::ZEKDrawable);
    supportPlane_ = iPlane;
  }
  // Spec attribute access: an object that points at the annotation (held
  // with a reference; ListPointingObjects gives those answering the
  // interface asked, in the order added).
  void AddPointingObject(QORBaseUnknown* iObject) {
    Give(QORTPSRole::SpecAttrAccess);
    pointing_.Append(QORBaseUnknown_var(iObject));
  }

  // The stand-in behind an interface pointer (null when the object is not one).
  static QORTPSAnnotation* From(QORBaseUnknown* iObject);

  // Property: a named value (its kind as given), read back with Property.
  void SetProperty(const std::string& iName, const CORBAAny& iValue) {
    answersProperty_ = true;
    properties_[iName] = iValue;
  }
  void AnswerProperty(bool iAnswers) { answersProperty_ = iAnswers; }
  const CORBAAny* Property(const std::string& iName) const {
    auto found = properties_.find(iName);
    return found == properties_.end() ? nullptr : &found->second;
  }
  void SetPropertyWriteFails(bool iFails) { propertyWriteFails_ = iFails; }
  // Associative group: its members in order (held by weak link: a group lists
  // itself among its members; members gone are left out).
  void AddGroupMember(QORBaseUnknown* iMember) { members_.emplace_back(iMember); }

  // Alias.
  void SetAlias(const QORUnicodeString& iAlias) {
    alias_ = iAlias;
    Give(QORTPSRole::Alias);
  }
  // RedrawEvent.
  int RedrawCount() const { return redraws_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;
  // Where a derived stand-in records the calls its own facets receive.
  QORStandInCalls& RecordedCalls() { return calls_; }

 private:
  class DrawableFacet;
  class DefaultAnnotationFacet;
  class DrawableAdvancedFacet;
  class AssociativeVisuFacet;
  class ZEKDrawableFacet;
  class TPSFacet;
  class RoughnessFacet;
  class BrokenEntityFacet;
  class ActivateDeactivateFacet;
  class PresentationRepFacet;
  class CaptureFacet;
  class PrincipalFeatureFacet;
  class ReqIdentifierFacet;
  class SpecObjectFacet;
  class SettingsProviderFacet;
  class WorkModeStatusFacet;
  class NoaRepresentationFacet;
  class BasicDimFacet;
  class SemanticValidityFacet;
  class MajorVersionFacet;
  class ZEKTPSFacet;
  class ParallelOnScreenFacet;
  class DrwAnnotationFacet;
  class SpecAttrAccessFacet;
  class TPSParallelOnScreenFacet;
  class AliasFacet;
  class RedrawEventFacet;
  class MCXProxyFacet;
  class GeometricalRequirementFacet;
  template <class Itf>
  class TypeFacet;
  class TextFacet;
  class DimensionPatternFacet;
  class PropertyFacet;
  class AssociativeGroupFacet;
  HRESULT QueryTypeInterface(const QORIID& iid, void** oObject);
  class ModelEventsFacet;
  class SpecEventsFacet;
  class JvdLinksFacet;
  HRESULT QuerySubscriptionInterface(const QORIID& iid, void** oObject);

  unsigned roles_ = 0;
  QORStandInCalls calls_;
  QORBaseUnknown_var component_;
  HRESULT componentResult_ = S_OK;
  double offset_ = 0.0;
  QORMathPlane plane_;
  QORListValQORBaseUnknown_var components_;
  HRESULT componentsResult_ = S_OK;
  int modificationDepth_ = 0;
  bool hasClashPoints_ = false;
  QORMathSetOfPoints clashPoints_;
  QORBaseUnknown_var drafting_;
  HRESULT draftingResult_ = S_OK;
  QORListValQORBaseUnknown_var ttrs_;
  bool givesNoTTRSList_ = false;
  QORBaseUnknown_var annotation2D_;
  bool givesNoPlane_ = false;
  bool toolboxPresentation_ = false;
  bool acceptsDrafting_ = false;
  int broken_ = 0;
  int activated_ = 1;
  std::function<QORRep*()> presentationBuilder_;
  int presentationMode_ = 0;
  int displayFlag_ = 1;
  QORBaseUnknown_var camera_;
  QORBaseUnknown* association_ = nullptr;
  int principal_ = 0;
  QORListValQORBaseUnknown_var complementary_;
  QORBaseUnknown_var identified_;
  QORBaseUnknown_var container_;
  QORBaseUnknown_var father_;
  std::string updateError_;
  QORUnicodeString alias_;
  int redraws_ = 0;
  int providerStatus_ = 0;
  std::vector<int> workModeStatuses_;
  int representationMode_ = 0;
  QORBaseUnknown_var ditto_;
  int validityStatus_ = 1;
  QORIID semanticType_{};
  bool hasSemanticType_ = false;
  QORIID superType_{};
  bool hasSuperType_ = false;
  QORUnicodeString validityMessage_;
  int validityMessageValue_ = 0;
  bool hasValidityMessage_ = false;
  int newerVersion_ = 0;
  int newerOfReference_ = 0;
  int proxy_ = 0;
  int requirementInstance_ = 0;
  QORBaseUnknown_var requirement_;
  QORListValQORBaseUnknown_var linked_;
  bool hasLinked_ = false;
  int staticLink_ = 0;
  int parallelOnScreen_ = 0;
  int geometricDisplay_ = 0;
  double positionX_ = 0.0;
  double positionY_ = 0.0;
  std::map<std::string, double> doubles_;
  std::map<std::string, int> booleans_;
  std::map<std::string, QORBaseUnknown_var> objects_;
  QORTPSToleranceNumberFormat toleranceFormat_;
  std::vector<QORIID> types_;
  QORBaseUnknown_var patternTTRS_;
  int patternFeatureCount_ = 1;
  std::vector<std::string> integerNames_;
  std::map<std::string, int> integers_;
  bool tpsParallelOnScreen_ = false;
  bool tpsSecondFlag_ = false;
  void AddKeyName(const std::string& iName) {
    Give(QORTPSRole::SpecAttrAccess);
    for (const std::string& name : integerNames_)
      if (name == iName) return;
    integerNames_.push_back(iName);
  }
  const std::string* IntegerName(int iKey) const {
    if (iKey < 1 || iKey > static_cast<int>(integerNames_.size())) return nullptr;
    return &integerNames_[static_cast<std::size_t>(iKey - 1)];
  }
  QORBaseUnknown_var set_;
  QORBaseUnknown_var view_;
  QORBaseUnknown_var sketch_;
  QORBaseUnknown_var supportPlane_;
  QORListValQORBaseUnknown_var pointing_;
  // What the subscribers read.
  double z_ = 0.0;
  QORVar<DrwLinkA> drwLinkA_;
  QORVar<DrwLinkB> drwLinkB_;
  QORNotificationDispatcher dispatcher_;
  std::string changeEventName_ = "SpecObjectChanged";
  bool linksChecked_ = true;
  std::map<std::string, CORBAAny> properties_;
  bool propertyWriteFails_ = false;
  bool answersProperty_ = false;
  std::vector<QORWeakRef<QORBaseUnknown>> members_;
};
