// Stand-in of a surface set of the model (late type "QORMmrTTRS").
//
// A test or the sample model gives it its class, its components (reference
// geometric elements for a simple set, surface sets for a composite one), its
// feature types in each reading, its characteristics and codes, its measures
// and the representation reference it lies in. It answers, each through a
// facet that a test can switch off:
//   QORITTRS, QORIZEKTTRS, QORITTRSAdvanced, QORITTRSFeatureType,
//   QORITTRSRespecQuantDataManager (only once a measure is given) and
//   QORILinkableObject.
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
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathRGE.h"
#include "QORObject.h"
#include "QORRawCollint.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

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
    RoleAll = 0x3Fu,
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

  // ---- configuration -------------------------------------------------------
  void SetAnswers(unsigned iRoles) { _roles = iRoles; }
  unsigned Answers() const { return _roles; }
  void SetClassCode(int iClass) { _class = iClass; }
  int ClassCode() const { return _class; }
  void SetComposite(bool iComposite) { _composite = iComposite; }
  bool Composite() const { return _composite; }
  // A component (reference geometric element, or surface set for a composite
  // set), held with a reference.
  void AddComponent(QORBaseUnknown* iComponent);
  // A new reference geometric element on a face of the surface, added as a component.
  void AddFace(QORSurface* iSurface, short iOrientation = 1, int iSide = 1);
  const QORListValQORBaseUnknown_var& Components() const { return _components; }
  // The members (QORIZEKTTRS::GetComponentTTRS); by default the components
  // of a composite set and none for a simple one.
  void SetMembers(const QORListValQORBaseUnknown_var& iMembers) { _members = iMembers; }
  QORListValQORBaseUnknown_var Members() const;

  // Feature types by reading: 0 ISO, 1 ASME, 2 reference.
  void SetFeatureTypes(int iMode, const std::vector<int>& iTypes);
  void SetCharacteristics(int iFirstCode, int iBits, int iSubtype) {
    _firstCode = iFirstCode;
    _bits = iBits;
    _subtype = iSubtype;
  }
  void SetAssociationCase(int iCase) { _associationCase = iCase; }
  void SetAdvancedClass(int iClass) { _advancedClass = iClass; }
  void SetMultiplicity(int iCount) { _multiplicity = iCount; }
  void SetFeatureBits(int iBits) { _featureBits = iBits; }
  void SetSizeKind(int iKind) { _sizeKind = iKind; }
  void SetRepresentationCode(int iCode) { _representationCode = iCode; }
  void SetKindBits(int iBits) { _kindBits = iBits; }
  void SetLinkState(int iState) { _linkState = iState; }
  void SetLinkedTTRS(QORBaseUnknown* iLinked) { _linked = iLinked; }
  void SetRelatedTTRS(QORBaseUnknown* iRelated) { _related = iRelated; }
  void SetGeometry(const QORMathRGE& iGeometry) { _geometry = iGeometry; }
  // Failing queries, for tests: GetCharacteristics, GetComponents, GetGeometry.
  void SetCharacteristicsFail(bool iFail) { _characteristicsFail = iFail; }
  void SetComponentsFail(bool iFail) { _componentsFail = iFail; }
  void SetAssociationCaseFail(bool iFail) { _associationCaseFail = iFail; }

  // Measures (QORITTRSRespecQuantDataManager): giving one makes the set
  // answer the interface. A value left out stays as the caller preset it.
  void SetCoverageValues(double iA, double iB);
  void SetMinorAngles(double i1, double i2, double i3, double i4);
  void SetHighAngles(double i1, double i2);
  // Makes a query fail (E_FAIL): 0 coverage, 1 minor angles, 2 high angles.
  void SetMeasureFail(int iWhich, bool iFail);

  void SetModelPrecisions(double iLinear, double iAngular) {
    _linearPrecision = iLinear;
    _angularPrecision = iAngular;
  }
  double LinearPrecision() const { return _linearPrecision; }
  double AngularPrecision() const { return _angularPrecision; }
  void SetPrecisionFail(bool iFail) { _precisionFail = iFail; }
  bool PrecisionFail() const { return _precisionFail; }

  void SetThread(const Thread& iThread) { _thread = iThread; }
  const std::optional<Thread>& GetThread() const { return _thread; }

  // The representation reference the set lies in (QORILinkableObject).
  void SetPLMObject(QORBaseUnknown* iReference) { _plmObject = iReference; }
  QORBaseUnknown* PLMObject() const { return _plmObject.get(); }

  // ---- reading -------------------------------------------------------------
  // The faces of the set: its elements' faces, or its components' faces for a
  // composite set, depth first, in list order (no references).
  std::vector<QORFace*> Faces() const;
  // The geometry as GetGeometry gives it (nothing for a set without faces).
  std::optional<QORMathRGE> Geometry() const;
  // The operations received, by name, in order.
  const std::vector<std::string>& Calls() const { return _calls; }
  int CallCount(const std::string& iOperation) const;
  void ClearCalls() { _calls.clear(); }
  void Record(const char* iOperation) { _calls.emplace_back(iOperation); }

  // The stand-in behind an object: its identity when it is a surface set
  // made by this class (an extension or facet leads to it), else null.
  static QORMmrTTRSObject* FromObject(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class TTRSFacet;
  class ZEKTTRSFacet;
  class AdvancedFacet;
  class FeatureTypeFacet;
  class RespecFacet;
  class LinkableFacet;

  unsigned _roles = RoleAll & ~RoleRespec;
  int _class;
  bool _composite = false;
  QORListValQORBaseUnknown_var _components;
  std::optional<QORListValQORBaseUnknown_var> _members;
  std::vector<int> _featureTypes[3];
  int _firstCode = 0, _bits = 0, _subtype = 0;
  int _associationCase = 0, _advancedClass = 0, _multiplicity = 1, _featureBits = 0, _sizeKind = 0,
      _representationCode = 0, _kindBits = 0, _linkState = -1;
  QORBaseUnknown_var _linked, _related, _plmObject;
  std::optional<QORMathRGE> _geometry;
  bool _characteristicsFail = false, _componentsFail = false, _associationCaseFail = false;
  std::optional<double> _coverage[2], _minor[4], _high[2];
  bool _measureFail[3] = {false, false, false};
  double _linearPrecision = 0.001, _angularPrecision = 1.0e-5;
  bool _precisionFail = false;
  std::optional<Thread> _thread;
  std::vector<std::string> _calls;
};
