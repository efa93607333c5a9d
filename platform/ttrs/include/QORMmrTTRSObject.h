// Stand-in of a surface set of the model (late type "QORMmrTTRS").
//
// A test or the sample model gives it its class, its components (reference
// geometric elements for a simple set, surface sets for a composite one), its
// feature types in each reading, its characteristics and codes, its measures
// and the representation reference it lies in. It answers, each through a
// facet that a test can switch off:
//   QORITTRS, QORIZEKTTRS, QORITTRSAdvanced, QORITTRSFeatureType,
//   QORITTRSRespecQuantDataManager (only once a measure is given),
//   QORITTRSCanonicityRespec (only once a re-specification state is given),
//   QORITTRSQuantitativeData (only once a length is given),
//   QORISpecAttrAccess (only once an object pointing at it or linked to it
//   is given: the set has no named attribute, ListPointingObjects lists the
//   objects pointing at it and ListLinkedObjects those linked to it),
//   QORILinkableObject and QORITPSTTRSProperties (only once an axis is given).
// It never answers the interfaces that the module answers on its late type
// (the tolerancing engines). Every operation received through a facet is
// recorded by name (Calls).
//
// Its geometry (GetGeometry, GetRGE) is the one given with SetGeometry, or
// else computed from the first face: a plane gives its origin, its normal
// line and itself; a cylinder, cone, sphere or torus its origin, its axis
// line and the plane through the origin square to the axis. A composite set
// without own geometry gives its first component's.
//
// Model precisions (read through QORTTRSGeometryServices): linear 0.001 and
// angular 1e-5 unless set; QORdoubleMax means that the model gives none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "QORFace.h"
#include "QORGeomShape.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathRGE.h"
#include "QORObject.h"
#include "QORRawCollint.h"
#include "QORUnicodeString.h"
#include "QORVar.h"
#include "QORWeakRef.h"

class QORMmrTTRSObject : public QORObject {
 public:
  // The interfaces a stand-in answers (Answers / SetAnswers).
  enum Role : unsigned {
    RoleTTRS = 1u << 0,
    RoleZEKTTRS = 1u << 1,
    RoleAdvanced = 1u << 2,
    RoleFeatureType = 1u << 3,
    RoleRespec = 1u << 4,
    RoleLinkable = 1u << 5,
    RoleCanonicityRespec = 1u << 6,
    RoleAll = 0x7Fu,
    // Not in RoleAll: QORITPSTTRSProperties (SetProjection).
    RoleTTRSProperties = 1u << 7,
  };

  // The thread a set carries (its first cylinder gives the diameter).
  struct Thread {
    QORUnicodeString name;         // e.g. "Thread.1"
    QORUnicodeString designation;  // e.g. "M10"
    QORUnicodeString standard;     // e.g. "ISO metric"
    double pitch = 0.0;
    double depth = 0.0;
    int kind = 0;
    bool rightHanded = true;
  };

  explicit QORMmrTTRSObject(int iClass = 6);
  // A surface set of the model's other surface-set late type ("QORMfTTRS").
  QORMmrTTRSObject(int iClass, const char* iLateType);
  // A simple surface set of the given class on the faces of a B-rep shape
  // (one reference geometric element per face, see AddBRepFaces).
  static QORMmrTTRSObject* CreateOnShape(const QORGeomShape& iShape, int iClass);

  // ---- configuration -------------------------------------------------------
  void SetAnswers(unsigned iRoles) { roles_ = iRoles; }
  // QORITPSTTRSProperties::ProjectPoint answers the result with the point
  // and direction given here (turns RoleTTRSProperties on) and records each
  // call's mode and point.
  void SetProjection(HRESULT iResult, const QORMathPoint& iPoint, const QORMathVector& iDirection);
  struct Projection {
    int mode;
    QORMathPoint point;
  };
  const std::vector<Projection>& ProjectionCalls() const { return projectionCalls_; }
  unsigned Answers() const { return roles_; }
  void SetClassCode(int iClass) { class_ = iClass; }
  int ClassCode() const { return class_; }
  void SetComposite(bool iComposite) { composite_ = iComposite; }
  bool Composite() const { return composite_; }
  // A component (reference geometric element, or surface set for a composite
  // set), held with a reference.
  void AddComponent(QORBaseUnknown* iComponent);
  // A new reference geometric element on a face of the surface, added as a component.
  void AddFace(QORSurface* iSurface, short iOrientation = 1, int iSide = 1);
  // One new reference geometric element per face of the shape (its face and
  // edges as cells), added as components.
  void AddBRepFaces(const QORGeomShape& iShape);
  const QORListValQORBaseUnknown_var& Components() const { return components_; }
  // The members (QORIZEKTTRS::GetComponentTTRS); by default the components
  // of a composite set and none for a simple one.
  void SetMembers(const QORListValQORBaseUnknown_var& iMembers) { members_ = iMembers; }
  QORListValQORBaseUnknown_var Members() const;

  // Feature types by reading: 0 ISO, 1 ASME, 2 reference.
  void SetFeatureTypes(int iMode, const std::vector<int>& iTypes);
  void SetCharacteristics(int iFirstCode, int iBits, int iSubtype) {
    firstCode_ = iFirstCode;
    bits_ = iBits;
    subtype_ = iSubtype;
  }
  void SetAssociationCase(int iCase) { associationCase_ = iCase; }
  void SetAdvancedClass(int iClass) { advancedClass_ = iClass; }
  void SetMultiplicity(int iCount) { multiplicity_ = iCount; }
  void SetFeatureBits(int iBits) { featureBits_ = iBits; }
  void SetSizeKind(int iKind) { sizeKind_ = iKind; }
  void SetRepresentationCode(int iCode) { representationCode_ = iCode; }
  void SetKindBits(int iBits) { kindBits_ = iBits; }
  void SetLinkState(int iState) { linkState_ = iState; }
  // Makes the set answer QORITTRSCanonicityRespec with this state.
  void SetRespecState(int iState) {
    respecState_ = iState;
    roles_ |= RoleCanonicityRespec;
  }
  // Makes the set answer QORITTRSCanonicityRespec with this canonicity type,
  // canonical subtype and canonical surface set (held; null: none).
  void SetCanonicity(int iType, int iSubType, QORBaseUnknown* iCanonical) {
    canonicityType_ = iType;
    canonicalSubType_ = iSubType;
    canonical_ = iCanonical;
    roles_ |= RoleCanonicityRespec;
  }
  // Makes the set answer QORITTRSCanonicityRespec with this canonicity class
  // (0 unless set).
  void SetCanonicityClass(int iClass) {
    canonicityClass_ = iClass;
    roles_ |= RoleCanonicityRespec;
  }
  // The side of the set as a feature of size (QORITTRSCanonicityRespec).
  void SetFeatureOfSizeSide(int iSide) {
    featureOfSizeSide_ = iSide;
    roles_ |= RoleCanonicityRespec;
  }
  void SetLinkedTTRS(QORBaseUnknown* iLinked) { linked_ = iLinked; }
  void SetRelatedTTRS(QORBaseUnknown* iRelated) { related_ = iRelated; }
  // An object that points at the set (an annotation on it), kept by weak
  // reference (an annotation holds its surface sets); the set then answers
  // QORISpecAttrAccess.
  void AddPointingObject(QORBaseUnknown* iObject) { pointing_.emplace_back(iObject); }
  // An object linked to the set (a dimension on it, another surface set),
  // kept by weak reference (a dimension holds its surface sets; two sets may
  // link each other); the set then answers QORISpecAttrAccess, whose
  // ListLinkedObjects gives the live ones in order.
  void AddLinkedObject(QORBaseUnknown* iObject) { linkedObjects_.emplace_back(iObject); }
  void SetGeometry(const QORMathRGE& iGeometry) { geometry_ = iGeometry; }
  // Failing queries, for tests: GetCharacteristics, GetComponents, GetGeometry.
  void SetCharacteristicsFail(bool iFail) { characteristicsFail_ = iFail; }
  void SetComponentsFail(bool iFail) { componentsFail_ = iFail; }
  void SetAssociationCaseFail(bool iFail) { associationCaseFail_ = iFail; }

  // Measures (QORITTRSRespecQuantDataManager): giving one makes the set
  // answer the interface. A value left out stays as the caller preset it.
  void SetCoverageValues(double iA, double iB);
  void SetMinorAngles(double i1, double i2, double i3, double i4);
  void SetHighAngles(double i1, double i2);
  // Makes a query fail (E_FAIL): 0 coverage, 1 minor angles, 2 high angles.
  void SetMeasureFail(int iWhich, bool iFail);
  // The length QORITTRSQuantitativeData gives; giving one makes the set answer
  // the interface, and a failing result makes GetLength answer it.
  void SetLength(double iLength, HRESULT iResult = S_OK) {
    length_ = iLength;
    lengthResult_ = iResult;
    hasLength_ = true;
  }

  void SetModelPrecisions(double iLinear, double iAngular) {
    linearPrecision_ = iLinear;
    angularPrecision_ = iAngular;
  }
  double LinearPrecision() const { return linearPrecision_; }
  double AngularPrecision() const { return angularPrecision_; }
  void SetPrecisionFail(bool iFail) { precisionFail_ = iFail; }
  bool PrecisionFail() const { return precisionFail_; }

  // The axis system QORITPSTTRSProperties::GetAxis gives (mode 0); giving one
  // makes the set answer the interface. SetAxisFail makes GetAxis fail.
  void SetAxis(const QORMathPoint& iOrigin, const QORMathVector& iFirst, const QORMathVector& iSecond);
  void SetAxisFail(bool iFail) { axisFail_ = iFail; }

  void SetThread(const Thread& iThread) { thread_ = iThread; }
  // The gender of the set's feature (QORTTRSUtility::AreSameGender compares
  // it): any int a test gives, 0 at start.
  void SetGender(int iGender) { gender_ = iGender; }
  int Gender() const { return gender_; }
  const std::optional<Thread>& GetThread() const { return thread_; }

  // The representation reference the set lies in (QORILinkableObject).
  void SetPLMObject(QORBaseUnknown* iReference) { plmObject_ = iReference; }
  QORBaseUnknown* PLMObject() const { return plmObject_.get(); }

  // ---- reading -------------------------------------------------------------
  // The faces of the set: its elements' faces, or its components' faces for a
  // composite set, depth first, in list order (no references).
  std::vector<QORFace*> Faces() const;
  // The geometry as GetGeometry gives it (nothing for a set without faces).
  std::optional<QORMathRGE> Geometry() const;
  // The operations received, by name, in order.
  const std::vector<std::string>& Calls() const { return calls_; }
  int CallCount(const std::string& iOperation) const;
  void ClearCalls() { calls_.clear(); }
  void Record(const char* iOperation) { calls_.emplace_back(iOperation); }

  // The stand-in behind an object: its identity when it is a surface set
  // made by this class (an extension or facet leads to it), else null.
  static QORMmrTTRSObject* FromObject(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class TTRSFacet;
  HRESULT projectionResult_ = E_FAIL;
  QORMathPoint projectedPoint_;
  QORMathVector projectedDirection_;
  std::vector<Projection> projectionCalls_;
  class ZEKTTRSFacet;
  class AdvancedFacet;
  class FeatureTypeFacet;
  class RespecFacet;
  class QuantitativeFacet;
  class LinkableFacet;
  class CanonicityRespecFacet;
  class PropertiesFacet;
  struct Axis {
    QORMathPoint origin;
    QORMathVector first, second, third;
  };
  class SpecAttrAccessFacet;

  unsigned roles_ = RoleAll & ~(RoleRespec | RoleCanonicityRespec);
  int respecState_ = 0;
  int canonicityType_ = 0, canonicalSubType_ = 0;
  QORBaseUnknown_var canonical_;
  int canonicityClass_ = 0;
  int class_;
  bool composite_ = false;
  QORListValQORBaseUnknown_var components_;
  std::optional<QORListValQORBaseUnknown_var> members_;
  std::vector<int> featureTypes_[3];
  int firstCode_ = 0, bits_ = 0, subtype_ = 0;
  int associationCase_ = 0, advancedClass_ = 0, multiplicity_ = 1, featureBits_ = 0, sizeKind_ = 0,
      representationCode_ = 0, kindBits_ = 0, linkState_ = -1;
  QORBaseUnknown_var linked_, related_, plmObject_;
  std::optional<QORMathRGE> geometry_;
  bool characteristicsFail_ = false, componentsFail_ = false, associationCaseFail_ = false;
  std::optional<double> coverage_[2], minor_[4], high_[2];
  bool measureFail_[3] = {false, false, false};
  bool hasLength_ = false;
  int featureOfSizeSide_ = 0;
  double length_ = 0.0;
  HRESULT lengthResult_ = S_OK;
  double linearPrecision_ = 0.001, angularPrecision_ = 1.0e-5;
  bool precisionFail_ = false;
  std::optional<Thread> thread_;
  int gender_ = 0;
  std::optional<Axis> axis_;
  bool axisFail_ = false;
  std::vector<std::string> calls_;
  std::vector<QORWeakRef<QORBaseUnknown>> pointing_;
  std::vector<QORWeakRef<QORBaseUnknown>> linkedObjects_;
};
