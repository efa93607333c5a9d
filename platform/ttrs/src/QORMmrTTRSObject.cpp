/*
 * Models a set of surfaces whose state is put in by plain setters and read back through many
 * interfaces. Each interface is a nested facet class that reads the owner's fields, and
 * QueryOwnInterface offers a facet only when the matching role bit or data is present. Facet calls
 * record their operation name whether or not they succeed, while ProjectPoint keeps a log of its
 * own with the points asked for. Faces and Geometry work from the component list and descend into
 * nested sets, so changing components also changes what later geometry calls return, unless a
 * geometry was given outright.
 */
#include "QORMmrTTRSObject.h"

#include "QORITPSTTRSProperties.h"

#include <algorithm>
#include <new>

#include "QORILinkableObject.h"
#include "QORITPSTTRSProperties.h"
#include "QORISpecAttrAccess.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSCanonicityRespec.h"
#include "QORITTRSFeatureType.h"
#include "QORITTRSQuantitativeData.h"
#include "QORITTRSRespecQuantDataManager.h"
#include "QORIZEKTTRS.h"
#include "QORMathComputeRGE.h"
#include "QORRGEObject.h"

namespace {
// Shared by both facets that hand out geometry. The caller receives a heap copy of its own, and
// the output is null after every failure except the one for a null output pointer. E_FAIL means
// the set could derive no geometry.
HRESULT NewGeometry(const QORMmrTTRSObject& iOwner, QORMathRGE** oGeometry) {
  if (!oGeometry) return E_POINTER;
  *oGeometry = nullptr;
  std::optional<QORMathRGE> geometry = iOwner.Geometry();
  if (!geometry) return E_FAIL;
  // The source is set on the local value, before the copy, so the object handed out already names
  // the set it came from.
  geometry->SetSource(static_cast<const QORBaseUnknown*>(&iOwner));
  *oGeometry = new (std::nothrow) QORMathRGE(*geometry);
  return *oGeometry ? S_OK : E_OUTOFMEMORY;
}

// Leaves the output untouched when there is no value, so whatever the caller put there beforehand
// survives a call that returns S_OK.
void GiveOut(const std::optional<double>& iValue, double* oValue) {
  if (iValue) *oValue = *iValue;
}
}  // namespace

class QORMmrTTRSObject::TTRSFacet : public QORFacet<QORITTRS, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetClass(int* oClass) override {
    owner().Record("GetClass");
    if (!oClass) return E_POINTER;
    *oClass = owner().ClassCode();
    return S_OK;
  }
  HRESULT IsComposite(int* oComposite) override {
    owner().Record("IsComposite");
    if (!oComposite) return E_POINTER;
    *oComposite = owner().Composite() ? 1 : 0;
    return S_OK;
  }
  HRESULT GetComponents(QORListValQORBaseUnknown_var* oComponents) override {
    owner().Record("GetComponents");
    if (!oComponents) return E_POINTER;
    // Tested after the pointer check and before the write, so a forced failure leaves the caller's
    // list as it was.
    if (owner().componentsFail_) return E_FAIL;
    *oComponents = owner().Components();
    return S_OK;
  }
  HRESULT GetGeometry(QORMathRGE** oGeometry) override {
    owner().Record("GetGeometry");
    return NewGeometry(owner(), oGeometry);
  }
  HRESULT GetRelatedTTRS(QORBaseUnknown** oRelated) override {
    owner().Record("GetRelatedTTRS");
    return Hand(owner().related_, oRelated);
  }
  HRESULT GetLinkState(int* oState) override {
    owner().Record("GetLinkState");
    if (!oState) return E_POINTER;
    *oState = owner().linkState_;
    return S_OK;
  }
  HRESULT GetLinkedTTRS(QORBaseUnknown** oLinked) override {
    owner().Record("GetLinkedTTRS");
    return Hand(owner().linked_, oLinked);
  }
  // Takes the component out of both lists that may hold it. Without an explicit member list,
  // Members derives its answer from the components, so the first removal is enough.
  HRESULT RemoveComponent(QORBaseUnknown* iComponent) override {
    owner().Record("RemoveComponent");
    // Positions start at 1 and Locate gives 0 for an object that is not in the list, which is why
    // 0 is treated as failure here and as nothing to remove below.
    const int position = owner().components_.Locate(QORBaseUnknown_var(iComponent));
    if (!iComponent || position == 0) return E_FAIL;
    owner().components_.RemovePosition(position);
    if (owner().members_) {
      const int member = owner().members_->Locate(QORBaseUnknown_var(iComponent));
      if (member) owner().members_->RemovePosition(member);
    }
    return S_OK;
  }
  HRESULT GetFeatureBits(int* oBits) override {
    owner().Record("GetFeatureBits");
    if (!oBits) return E_POINTER;
    *oBits = owner().featureBits_;
    return S_OK;
  }
  HRESULT GetKindBits(int* oBits) override {
    owner().Record("GetKindBits");
    if (!oBits) return E_POINTER;
    *oBits = owner().kindBits_;
    return S_OK;
  }

 private:
  // A missing object is reported as S_FALSE with a null output. S_FALSE passes SUCCEEDED, so
  // callers have to look at the pointer as well. An object that is present gets a reference that
  // the caller must release.
  static HRESULT Hand(const QORBaseUnknown_var& iObject, QORBaseUnknown** oObject) {
    if (!oObject) return E_POINTER;
    *oObject = iObject.get();
    if (!*oObject) return S_FALSE;
    (*oObject)->AddRef();
    return S_OK;
  }
};

class QORMmrTTRSObject::ZEKTTRSFacet : public QORFacet<QORIZEKTTRS, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetClass(int* oClass) override {
    // The prefix keeps this call apart from GetClass on the TTRS facet, since both record into the
    // same log.
    owner().Record("ZEK.GetClass");
    if (!oClass) return E_POINTER;
    *oClass = owner().ClassCode();
    return S_OK;
  }
  HRESULT GetRGE(QORMathRGE** oRGE) override {
    owner().Record("GetRGE");
    return NewGeometry(owner(), oRGE);
  }
  HRESULT GetComponentTTRS(QORListValQORBaseUnknown_var* oMembers) override {
    owner().Record("GetComponentTTRS");
    if (!oMembers) return E_POINTER;
    // The same flag also makes GetComponents fail, so the two lists cannot be made to fail
    // separately.
    if (owner().componentsFail_) return E_FAIL;
    *oMembers = owner().Members();
    return S_OK;
  }
  HRESULT GetCharacteristics(int* oFirstCode, int* oClass, int* oBits, int* oSubtype) override {
    owner().Record("GetCharacteristics");
    // All four outputs are required. On either failure none of them is written, so a caller never
    // sees a half-filled answer.
    if (!oFirstCode || !oClass || !oBits || !oSubtype) return E_POINTER;
    if (owner().characteristicsFail_) return E_FAIL;
    *oFirstCode = owner().firstCode_;
    *oClass = owner().ClassCode();
    *oBits = owner().bits_;
    *oSubtype = owner().subtype_;
    return S_OK;
  }
  // The classes of the two sets give the code 100a + 10b (a not above b);
  // the sub-case digit is not computed here and stays 0.
  HRESULT GetAssociationCase(QORBaseUnknown* iOther, int* oCase) override {
    owner().Record("ZEK.GetAssociationCase");
    if (!oCase) return E_POINTER;
    if (!iOther) return E_INVALIDARG;
    // A code found for this particular pair wins, and the classes are then not looked at.
    if (QORMathComputeRGE::FindPairCode(&owner(), iOther, oCase)) return S_OK;
    QORITTRS* other = nullptr;
    if (FAILED(iOther->QueryInterface(IID_QORITTRS, reinterpret_cast<void**>(&other))) || !other) return E_FAIL;
    int otherClass = 6;
    HRESULT result = other->GetClass(&otherClass);
    // Released before the result is tested, so that the failure path below gives the reference
    // back too.
    other->Release();
    if (FAILED(result)) return result;
    // Taking the smaller digit first makes the code independent of which set is asked: digits 5
    // and 2 give 100 * 2 + 10 * 5 = 250 either way. A digit of 0 on either side means there is no
    // code, and the call fails with the output unwritten.
    const int a = QORMathRGE::AssociationDigit(owner().ClassCode()), b = QORMathRGE::AssociationDigit(otherClass);
    if (!a || !b) return E_FAIL;
    *oCase = 100 * std::min(a, b) + 10 * std::max(a, b);
    return S_OK;
  }
};

class QORMmrTTRSObject::AdvancedFacet : public QORFacet<QORITTRSAdvanced, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAssociationCase(int* oCase) override {
    owner().Record("GetAssociationCase");
    if (!oCase) return E_POINTER;
    // The case is a preset value here, unlike the one the ZEK facet works out from two sets.
    if (owner().associationCaseFail_) return E_FAIL;
    *oCase = owner().associationCase_;
    return S_OK;
  }
  HRESULT GetAdvancedClass(int* oClass) override { return Give("GetAdvancedClass", owner().advancedClass_, oClass); }
  HRESULT GetMultiplicity(int* oCount) override { return Give("GetMultiplicity", owner().multiplicity_, oCount); }
  // Reads the same field as GetFeatureBits on the TTRS facet, so the two answers cannot differ.
  HRESULT GetFlags(int* oBits) override { return Give("GetFlags", owner().featureBits_, oBits); }
  HRESULT GetSizeKind(int* oKind) override { return Give("GetSizeKind", owner().sizeKind_, oKind); }
  HRESULT GetRepresentationCode(int* oCode) override {
    return Give("GetRepresentationCode", owner().representationCode_, oCode);
  }

 private:
  // Common body of the getters that have no failure switch: the call is recorded first, then a
  // null output is refused.
  HRESULT Give(const char* iOperation, int iValue, int* oValue) {
    owner().Record(iOperation);
    if (!oValue) return E_POINTER;
    *oValue = iValue;
    return S_OK;
  }
};

class QORMmrTTRSObject::FeatureTypeFacet : public QORFacet<QORITTRSFeatureType, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetFeatureTypes(QORRawCollint* oTypes, int iMode) override {
    owner().Record("GetFeatureTypes");
    if (!oTypes) return E_POINTER;
    // Each mode from 0 to 2 has a type list of its own. A mode outside that range is refused
    // before the caller's collection is emptied.
    if (iMode < 0 || iMode > 2) return E_INVALIDARG;
    // Emptied first, so the result replaces earlier content and a mode without types yields an
    // empty collection.
    oTypes->RemoveAll();
    for (int type : owner().featureTypes_[iMode]) oTypes->Append(type);
    return S_OK;
  }
};

class QORMmrTTRSObject::RespecFacet : public QORFacet<QORITTRSRespecQuantDataManager, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetCoverageValues(double* oA, double* oB) override {
    owner().Record("GetCoverageValues");
    if (!oA || !oB) return E_POINTER;
    // Failure switch 0 belongs to the coverage values, 1 to the minor angles and 2 to the high
    // angles; SetMeasureFail uses the same numbering.
    if (owner().measureFail_[0]) return E_FAIL;
    GiveOut(owner().coverage_[0], oA);
    GiveOut(owner().coverage_[1], oB);
    return S_OK;
  }
  HRESULT GetMinorAngles(double* o1, double* o2, double* o3, double* o4) override {
    owner().Record("GetMinorAngles");
    if (!o1 || !o2 || !o3 || !o4) return E_POINTER;
    if (owner().measureFail_[1]) return E_FAIL;
    GiveOut(owner().minor_[0], o1);
    GiveOut(owner().minor_[1], o2);
    GiveOut(owner().minor_[2], o3);
    GiveOut(owner().minor_[3], o4);
    return S_OK;
  }
  HRESULT GetHighAngles(double* o1, double* o2) override {
    owner().Record("GetHighAngles");
    if (!o1 || !o2) return E_POINTER;
    if (owner().measureFail_[2]) return E_FAIL;
    GiveOut(owner().high_[0], o1);
    GiveOut(owner().high_[1], o2);
    return S_OK;
  }
};

class QORMmrTTRSObject::QuantitativeFacet : public QORFacet<QORITTRSQuantitativeData, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetLength(double* oLength) override {
    owner().Record("GetLength");
    if (!oLength) return E_POINTER;
    // A preset failure code is passed on unchanged and the output stays unwritten. Any success
    // code ends up as S_OK.
    if (FAILED(owner().lengthResult_)) return owner().lengthResult_;
    *oLength = owner().length_;
    return S_OK;
  }
};

class QORMmrTTRSObject::LinkableFacet : public QORFacet<QORILinkableObject, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetLinkedPLMObject(QORBaseUnknown** oObject) override {
    owner().Record("GetLinkedPLMObject");
    if (!oObject) return E_POINTER;
    *oObject = owner().PLMObject();
    // Here a missing object is an error with a null output, not S_FALSE as for the related and
    // linked sets.
    if (!*oObject) return E_FAIL;
    (*oObject)->AddRef();
    return S_OK;
  }
  // Surface sets of this model belong to no document of their own.
  QORBaseUnknown_var GetDocument() override {
    owner().Record("GetDocument");
    return QORBaseUnknown_var();
  }
};

// A surface set has no named attribute: every name and key is unknown. The
// objects that point at it are those a test gave.
class QORMmrTTRSObject::SpecAttrAccessFacet : public QORFacet<QORISpecAttrAccess, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDouble(const char*, double*) override { return Unknown("GetDouble", E_FAIL); }
  HRESULT GetBoolean(const char*, int*) override { return Unknown("GetBoolean", E_FAIL); }
  // Returns a new list that the caller must delete, or null only when memory runs out. Objects
  // that are gone or do not answer the requested interface are left out, so the list can be
  // shorter than what was given, or empty.
  QORListValQORBaseUnknown_var* ListPointingObjects(const QORIID& iid, int, int) override {
    owner().Record("ListPointingObjects");
    auto* list = new (std::nothrow) QORListValQORBaseUnknown_var();
    if (!list) return nullptr;
    for (const QORWeakRef<QORBaseUnknown>& pointing : owner().pointing_) {
      // The owner refers to these objects weakly, so it does not keep them alive. The lock holds
      // the object for the duration of the query.
      QORBaseUnknown_var object = pointing.Lock();
      void* answered = nullptr;
      // QueryInterface has already added a reference for the answer. Adopt takes that one over;
      // wrapping the pointer the ordinary way would count it twice and leak the object.
      if (object && SUCCEEDED(object->QueryInterface(iid, &answered)) && answered)
        list->Append(QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(answered)));
    }
    return list;
  }
  HRESULT GetAttrKey(const char*, int*) override { return Unknown("GetAttrKey", E_FAIL); }
  HRESULT TestAttributeValue(int) override { return Unknown("TestAttributeValue", E_INVALIDARG); }
  HRESULT SetInteger(int, int, int) override { return Unknown("SetInteger", E_INVALIDARG); }
  HRESULT GetIntegerByKey(int, int*) override { return Unknown("GetIntegerByKey", E_INVALIDARG); }
  HRESULT GetBooleanByKey(int, int*) override { return Unknown("GetBooleanByKey", E_INVALIDARG); }
  HRESULT GetObjectByKey(int, QORBaseUnknown** oObject) override {
    // The output is cleared even though the call always fails, so the caller is not left with a
    // stale pointer.
    if (oObject) *oObject = nullptr;
    return Unknown("GetObjectByKey", E_FAIL);
  }
  HRESULT SetBooleanByKey(int, int, int) override { return Unknown("SetBooleanByKey", E_INVALIDARG); }
  // The live linked objects in order; no list when none was ever given.
  QORListValQORBaseUnknown_var* ListLinkedObjects() override {
    owner().Record("ListLinkedObjects");
    // Null means that no linked object was ever given. If some were given but all have since gone,
    // the result is an empty list instead.
    if (owner().linkedObjects_.empty()) return nullptr;
    auto* list = new (std::nothrow) QORListValQORBaseUnknown_var();
    if (!list) return nullptr;
    for (const QORWeakRef<QORBaseUnknown>& linked : owner().linkedObjects_)
      if (QORBaseUnknown_var object = linked.Lock()) list->Append(object);
    return list;
  }

 private:
  // Records the attempt and returns the fixed failure code of the operation; other outputs of
  // these calls stay untouched.
  HRESULT Unknown(const char* iOperation, HRESULT iResult) {
    owner().Record(iOperation);
    return iResult;
  }
};

QORMmrTTRSObject::QORMmrTTRSObject(int iClass) : QORObject("QORMmrTTRS"), class_(iClass) {}

// Lets the caller choose the late type name, where the other constructor always uses QORMmrTTRS.
QORMmrTTRSObject::QORMmrTTRSObject(int iClass, const char* iLateType) : QORObject(iLateType), class_(iClass) {}

// Null is ignored, so callers need not test what they pass. Duplicates are not filtered.
void QORMmrTTRSObject::AddComponent(QORBaseUnknown* iComponent) {
  if (iComponent) components_.Append(QORBaseUnknown_var(iComponent));
}

void QORMmrTTRSObject::AddFace(QORSurface* iSurface, short iOrientation, int iSide) {
  QORRGEObject* element = QORRGEObject::CreateOnSurface(iSurface, iOrientation, iSide);
  AddComponent(element);
  element->Release();
}

// An explicitly given member list wins, even an empty one. Otherwise a composite set reports its
// components as members, and a set that is not composite reports none.
QORListValQORBaseUnknown_var QORMmrTTRSObject::Members() const {
  if (members_) return *members_;
  return composite_ ? components_ : QORListValQORBaseUnknown_var();
}

void QORMmrTTRSObject::SetFeatureTypes(int iMode, const std::vector<int>& iTypes) {
  // A mode outside 0 to 2 is ignored; accepting it would write past the three lists.
  if (iMode >= 0 && iMode <= 2) featureTypes_[iMode] = iTypes;
}

void QORMmrTTRSObject::SetCoverageValues(double iA, double iB) {
  coverage_[0] = iA;
  coverage_[1] = iB;
  // Giving values also turns on the role, so the respecification interface is answered from now on
  // without a separate step.
  roles_ |= RoleRespec;
}

void QORMmrTTRSObject::SetMinorAngles(double i1, double i2, double i3, double i4) {
  minor_[0] = i1;
  minor_[1] = i2;
  minor_[2] = i3;
  minor_[3] = i4;
  roles_ |= RoleRespec;
}

void QORMmrTTRSObject::SetHighAngles(double i1, double i2) {
  high_[0] = i1;
  high_[1] = i2;
  roles_ |= RoleRespec;
}

void QORMmrTTRSObject::SetMeasureFail(int iWhich, bool iFail) {
  // An index outside 0 to 2 changes no switch, yet the role is turned on in any case, also when
  // iFail is false.
  if (iWhich >= 0 && iWhich <= 2) measureFail_[iWhich] = iFail;
  roles_ |= RoleRespec;
}

// Collects faces depth first in component order: components A, a set holding B and C, then D give
// A, B, C, D. The pointers carry no added reference, so they are good only while the components
// live. The recursion relies on sets not containing themselves, directly or through others.
std::vector<QORFace*> QORMmrTTRSObject::Faces() const {
  std::vector<QORFace*> faces;
  // The component list is counted from 1, hence the start value and the inclusive end.
  for (int position = 1; position <= components_.Size(); ++position) {
    QORBaseUnknown* component = components_[position].get();
    if (!component) continue;
    if (QORMmrTTRSObject* set = FromObject(component)) {
      std::vector<QORFace*> inner = set->Faces();
      faces.insert(faces.end(), inner.begin(), inner.end());
    } else if (auto* element = dynamic_cast<QORRGEObject*>(component->GetImpl())) {
      // An element without a face contributes nothing, so there can be fewer faces than
      // components.
      if (element->Face()) faces.push_back(element->Face());
    }
  }
  return faces;
}

// Looks in a fixed order: the geometry given outright, then for a composite set the nested one,
// and otherwise the surface of the first face. An empty result makes the facets' geometry calls
// fail.
std::optional<QORMathRGE> QORMmrTTRSObject::Geometry() const {
  if (geometry_) return geometry_;
  if (composite_) {
    // The first component that is itself a set decides, even when its own geometry turns out
    // empty; later sets are not tried.
    for (int position = 1; position <= components_.Size(); ++position)
      if (QORMmrTTRSObject* set = FromObject(components_[position].get())) return set->Geometry();
    return std::nullopt;
  }
  std::vector<QORFace*> faces = Faces();
  if (faces.empty() || !faces.front()->GetSurface()) return std::nullopt;
  // Only the first face counts. Its origin and axis serve for both the line and the plane, so the
  // line runs along the plane's axis direction through the same origin.
  const QORSurface& surface = *faces.front()->GetSurface();
  const QORMathLine axis(surface.GetOrigin(), surface.GetAxis());
  const QORMathPlane plane(surface.GetOrigin(), surface.GetAxis());
  return QORMathRGE(class_, surface.GetOrigin(), axis, plane);
}

// Names must match exactly, prefix included: one GetClass call on each of the two facets gives 1
// for "GetClass" and 1 for "ZEK.GetClass", not 2.
int QORMmrTTRSObject::CallCount(const std::string& iOperation) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), iOperation));
}

// Goes through GetImpl because the pointer may be one of the object's facets, which is not itself
// a set. Null, or an object of another kind, gives null. No reference is added.
QORMmrTTRSObject* QORMmrTTRSObject::FromObject(QORBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QORMmrTTRSObject*>(iObject->GetImpl());
}

class QORMmrTTRSObject::CanonicityRespecFacet : public QORFacet<QORITTRSCanonicityRespec, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetRespecState(int* oState) override {
    owner().Record("GetRespecState");
    if (!oState) return E_POINTER;
    *oState = owner().respecState_;
    return S_OK;
  }
  HRESULT GetCanonicalTTRS(QORBaseUnknown** oTTRS) override {
    owner().Record("GetCanonicalTTRS");
    if (!oTTRS) return E_POINTER;
    *oTTRS = owner().canonical_.get();
    // No canonical set is a normal answer, S_FALSE with a null output, so success alone does not
    // promise an object.
    if (!*oTTRS) return S_FALSE;
    (*oTTRS)->AddRef();
    return S_OK;
  }
  HRESULT GetCanonicityType(int* oType) override {
    owner().Record("GetCanonicityType");
    if (!oType) return E_POINTER;
    *oType = owner().canonicityType_;
    return S_OK;
  }
  HRESULT GetCanonicalSubType(int* oSubType) override {
    owner().Record("GetCanonicalSubType");
    if (!oSubType) return E_POINTER;
    *oSubType = owner().canonicalSubType_;
    return S_OK;
  }
  HRESULT GetCanonicityClass(int* oClass) override {
    owner().Record("GetCanonicityClass");
    if (!oClass) return E_POINTER;
    *oClass = owner().canonicityClass_;
    return S_OK;
  }
  HRESULT GetFeatureOfSizeSide(int* oSide) override {
    owner().Record("GetFeatureOfSizeSide");
    if (!oSide) return E_POINTER;
    *oSide = owner().featureOfSizeSide_;
    return S_OK;
  }
};

// The returned set belongs to the caller. A shape without faces yields an empty set, not null.
QORMmrTTRSObject* QORMmrTTRSObject::CreateOnShape(const QORGeomShape& iShape, int iClass) {
  auto* set = new QORMmrTTRSObject(iClass);
  set->AddBRepFaces(iShape);
  return set;
}

void QORMmrTTRSObject::AddBRepFaces(const QORGeomShape& iShape) {
  for (const QORGeomShape& face : iShape.Faces()) {
    // Faces for which no element can be made are left out. For the others the list keeps its own
    // reference, so the one from creation is released here.
    if (QORRGEObject* element = QORRGEObject::CreateOnBRepFace(face)) {
      AddComponent(element);
      element->Release();
    }
  }
}

class QORMmrTTRSObject::PropertiesFacet : public QORFacet<QORITPSTTRSProperties, QORMmrTTRSObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAxis(int iMode, QORMathPoint& oOrigin, QORMathVector& oFirst, QORMathVector& oSecond,
                  QORMathVector& oThird) override {
    QORMmrTTRSObject& ttrs = owner();
    ttrs.Record("GetAxis");
    // Only mode 0 is answered. The interface can be present without an axis, when SetProjection
    // alone turned it on, so a missing axis has to be caught here. On failure no output is
    // changed.
    if (iMode != 0 || ttrs.axisFail_ || !ttrs.axis_) return E_FAIL;
    oOrigin = ttrs.axis_->origin;
    oFirst = ttrs.axis_->first;
    oSecond = ttrs.axis_->second;
    oThird = ttrs.axis_->third;
    return S_OK;
  }
  HRESULT ProjectPoint(int iMode, const double iPoint[3], double oPoint[3], double oDirection[3]) override {
    if (!iPoint || !oPoint || !oDirection) return E_POINTER;
    QORMmrTTRSObject& ttrs = owner();
    // Logged before the preset result is looked at, so projections that fail are counted too;
    // calls with a null pointer are not.
    ttrs.projectionCalls_.push_back({iMode, QORMathPoint(iPoint[0], iPoint[1], iPoint[2])});
    if (FAILED(ttrs.projectionResult_)) return ttrs.projectionResult_;
    ttrs.projectedPoint_.GetCoord(oPoint);
    oDirection[0] = ttrs.projectedDirection_.GetX();
    oDirection[1] = ttrs.projectedDirection_.GetY();
    oDirection[2] = ttrs.projectedDirection_.GetZ();
    // Returns the preset code itself, so a success code other than S_OK reaches the caller
    // together with the outputs.
    return ttrs.projectionResult_;
  }
};

void QORMmrTTRSObject::SetAxis(const QORMathPoint& iOrigin, const QORMathVector& iFirst, const QORMathVector& iSecond) {
  // The third vector is worked out from the other two, so swapping the arguments changes it.
  // Storing an axis is by itself enough for the properties interface to be answered.
  axis_ = Axis{iOrigin, iFirst, iSecond, iFirst ^ iSecond};
}


void QORMmrTTRSObject::SetProjection(HRESULT iResult, const QORMathPoint& iPoint, const QORMathVector& iDirection) {
  // Turned on for failing results as well, so that a caller can obtain the interface and then see
  // the projection fail.
  roles_ |= RoleTTRSProperties;
  projectionResult_ = iResult;
  projectedPoint_ = iPoint;
  projectedDirection_ = iDirection;
}

// Offers an interface only while its role or data is there, so the answer can change after a
// setter runs. The facet classes are defined above because ProvideFacet has to build them.
// Whatever is not matched goes to the base class.
HRESULT QORMmrTTRSObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSTTRSProperties && (axis_ || (roles_ & RoleTTRSProperties)))
    return ProvideFacet<PropertiesFacet>(oObject);
  if (iid == IID_QORITTRSCanonicityRespec && (roles_ & RoleCanonicityRespec))
    return ProvideFacet<CanonicityRespecFacet>(oObject);
  if (iid == IID_QORITTRS && (roles_ & RoleTTRS)) return ProvideFacet<TTRSFacet>(oObject);
  if (iid == IID_QORIZEKTTRS && (roles_ & RoleZEKTTRS)) return ProvideFacet<ZEKTTRSFacet>(oObject);
  if (iid == IID_QORITTRSAdvanced && (roles_ & RoleAdvanced)) return ProvideFacet<AdvancedFacet>(oObject);
  if (iid == IID_QORITTRSFeatureType && (roles_ & RoleFeatureType)) return ProvideFacet<FeatureTypeFacet>(oObject);
  if (iid == IID_QORITTRSRespecQuantDataManager && (roles_ & RoleRespec)) return ProvideFacet<RespecFacet>(oObject);
  // Depends on a length having been given, not on a role bit.
  if (iid == IID_QORITTRSQuantitativeData && hasLength_) return ProvideFacet<QuantitativeFacet>(oObject);
  if (iid == IID_QORILinkableObject && (roles_ & RoleLinkable)) return ProvideFacet<LinkableFacet>(oObject);
  // Either kind of weak list is enough, and expired entries still count, since only the lists'
  // sizes are tested.
  if (iid == IID_QORISpecAttrAccess && (!pointing_.empty() || !linkedObjects_.empty()))
    return ProvideFacet<SpecAttrAccessFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
