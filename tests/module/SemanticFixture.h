// A dimension of the semantic tests: a dimension stand-in of the annotation
// model with a drawing component that is a drafting dimension, and the
// drafting value graph behind it (value, main and second components, the two
// number formats, tolerances, texts, substitute value).
#pragma once

#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "QORComponentFactory.h"
#include "QORDftStandardStandIn.h"
#include "QORDrwComponent.h"
#include "QORDrwDimensionPart.h"
#include "QORExtensionMacros.h"
#include "QORIDftElementWithStandard.h"
#include "QORIJvdParm.h"
#include "QORIRGE.h"
#include "QORISpecObject.h"
#include "QORSpecObjectData.h"
#include "QORITTRS.h"
#include "QORIZEKGeometry.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSDimUtility.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSEditorUIZEKSettingCtrl.h"
#include "QORTPSSemanticDimBAULTextServices.h"
#include "QORTPSSetObject.h"
#include "QORTPSStandardFormatsService.h"
#include "QORTPSTTRSElementsService.h"
#include "QORThreadInterfaces.h"

// A surface set whose components a test gives.
class QORSemanticTestTTRS : public QORObject {
 public:
  QORSemanticTestTTRS() : QORObject("QORSemanticTestTTRS") {}
  QORListValQORBaseUnknown_var components_;

 protected:
  // The first match wins and asking for IID_QORITTRS yields the Facet below; every other interface
  // is left to the base class. A new interface needs its own test here, before the fallback.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITTRS) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORITTRS, QORSemanticTestTTRS> {
   public:
    using QORFacet::QORFacet;
    // These one-line bodies use the comma operator: the assignment runs first, then the value
    // after the comma is returned. So this stores 2 in *o and returns S_OK. The out pointer is
    // written unchecked, so a caller has to pass a valid one.
    HRESULT GetClass(int* o) override { return *o = 2, S_OK; }
    HRESULT IsComposite(int* o) override { return *o = 0, S_OK; }
    // The list is read from the owner at each call, so a test may fill components_ even after the
    // interface has been queried.
    HRESULT GetComponents(QORListValQORBaseUnknown_var* o) override { return *o = owner().components_, S_OK; }
    HRESULT GetGeometry(QORMathRGE** o) override { return *o = nullptr, E_FAIL; }
    // S_FALSE passes a SUCCEEDED test, so a caller learns that there is no related surface from
    // the null pointer, not from a failure. GetGeometry differs: it answers null with E_FAIL.
    HRESULT GetRelatedTTRS(QORBaseUnknown** o) override { return *o = nullptr, S_FALSE; }
    HRESULT GetLinkState(int* o) override { return *o = -1, S_OK; }
    HRESULT GetLinkedTTRS(QORBaseUnknown** o) override { return *o = nullptr, S_FALSE; }
    HRESULT RemoveComponent(QORBaseUnknown*) override { return E_FAIL; }
    HRESULT GetFeatureBits(int* o) override { return *o = 0, S_OK; }
    HRESULT GetKindBits(int* o) override { return *o = 0, S_OK; }
  };
};

// A thread of a standard behind a dimension: the thread geometry (a
// cylinder), its specification (a thread standard and a thread feature) and
// the pitch parameter.
class QORSemanticTestThread : public QORObject {
 public:
  QORSemanticTestThread() : QORObject("QORSemanticTestThread") {}
  // One class plays several parts: each flag switches on a group of interfaces in
  // QueryOwnInterface. With all of them false the object answers only what its base does, so a
  // test has to set the flag before the object is queried.
  bool geometry_ = false, specification_ = false, parameter_ = false, rge_ = false, technological_ = false;
  // Shared between roles: nominal_ feeds both the standard thread and the technological one, and
  // pitch_ feeds the technological thread and the parameter value. diameter_ is read by the
  // cylinder alone, standardDiameter_ by the standard alone.
  double diameter_ = 0.0, nominal_ = 0.0, standardDiameter_ = 0.0, pitch_ = 0.0;
  // text_ is the thread text of a specification or technological thread, but the value text of a
  // parameter. magnitude_ starts as a length, so a test sets it only to try a parameter of another
  // magnitude.
  QORUnicodeString text_, magnitude_{QORParmDictionary::LengthType};
  // With rge_ set, this is also the geometry that the RGE facet hands out.
  QORBaseUnknown_var next_;  // the geometry's specification, the specification's parameter

 protected:
  // IID_QORISpecObject is tested under three flags, and each gives the same Spec facet, so
  // combining flags can't change that answer. An object with only parameter_ or rge_ set doesn't
  // get it from here.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (geometry_ && iid == IID_QORIZEKGeometry) return ProvideFacet<Geometry>(oObject);
    if (geometry_ && iid == IID_QORISpecObject) return ProvideFacet<Spec>(oObject);
    if (rge_ && iid == IID_QORIRGE) return ProvideFacet<RGE>(oObject);
    if (technological_ && iid == IID_QORISpecObject) return ProvideFacet<Spec>(oObject);
    if (technological_ && iid == IID_QORIDrwConnector) return ProvideFacet<Connector>(oObject);
    if (technological_ && iid == IID_QORIDrwConnectorFeatureAccess) return ProvideFacet<Access>(oObject);
    if (technological_ && iid == IID_QORIPrtTechResThread) return ProvideFacet<TechThread>(oObject);
    if (geometry_ && iid == IID_QORITPSCylinder) return ProvideFacet<Cylinder>(oObject);
    if (specification_ && iid == IID_QORISpecObject) return ProvideFacet<Spec>(oObject);
    if (specification_ && iid == IID_QORIPrtThreadStandard) return ProvideFacet<Standard>(oObject);
    if (specification_ && iid == IID_QORIThread) return ProvideFacet<Thread>(oObject);
    if (parameter_ && iid == IID_QORIJvdParm) return ProvideFacet<Parm>(oObject);
    if (parameter_ && iid == IID_QORIJvdValue) return ProvideFacet<Value>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  // The temporary handle takes its own reference and Detach passes that one to the caller, who
  // must release it; the member handle keeps its own. An empty handle gives a null pointer and
  // E_FAIL.
  static HRESULT Give(const QORBaseUnknown_var& iObject, QORBaseUnknown** oObject) {
    *oObject = QORBaseUnknown_var(iObject).Detach();
    return *oObject ? S_OK : E_FAIL;
  }
  struct Geometry : QORFacet<QORIZEKGeometry, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    HRESULT GetGeometricalElement(QORBaseUnknown** o) override { return Give(owner().next_, o); }
    HRESULT GetGeometryType(int* o) override { return *o = 0, S_OK; }
    HRESULT GetSet(QORBaseUnknown** o) override { return *o = nullptr, E_FAIL; }
    HRESULT GetElementList(QORIUnknownList** o) override { return *o = nullptr, E_FAIL; }
    HRESULT GetConnector(QORBaseUnknown** o) override { return *o = nullptr, E_FAIL; }
    HRESULT HasStaticGeometryLink(unsigned char* o) override { return *o = 0, S_OK; }
  };
  struct RGE : QORFacet<QORIRGE, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    HRESULT GetClass(int* o) override { return *o = 2, S_OK; }
    HRESULT GetGeometry(QORBaseUnknown** o) override { return Give(owner().next_, o); }
  };
  // A connector of kind 5 that connects to itself, a technological thread.
  struct Connector : QORFacet<QORIDrwConnector, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    HRESULT GetConnectorKind(int* o) override { return *o = 5, S_OK; }
    int GetConnectorType() override { return 5; }
  };
  struct Access : QORFacet<QORIDrwConnectorFeatureAccess, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    // The object hands itself out, so it adds the reference that the caller will release. Without
    // it, that release would use up the one held by the test's owner list.
    HRESULT GetFeature(QORBaseUnknown** o) override {
      owner().AddRef();
      return *o = &owner(), S_OK;
    }
    QORBaseUnknown_var GetConnectorFeature() override { return QORBaseUnknown_var(&owner()); }
  };
  struct TechThread : QORFacet<QORIPrtTechResThread, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    // Only the first result is written. The other two out parameters stay as the caller left them,
    // so they need initial values if they are read; GetPitch below does the same.
    HRESULT GetNominal(double* o, double*, double*) override { return *o = owner().nominal_, S_OK; }
    HRESULT GetPitch(double* o, unsigned char*, unsigned char*) override { return *o = owner().pitch_, S_OK; }
    HRESULT GetThreadText(QORUnicodeString* o) override { return *o = owner().text_, S_OK; }
  };
  struct Cylinder : QORFacet<QORITPSCylinder, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    HRESULT GetDiameter(double* o) override { return *o = owner().diameter_, S_OK; }
    HRESULT GetPlacementFather(QORBaseUnknown** o) override { return *o = nullptr, E_FAIL; }
  };
  struct Spec : QORFacet<QORISpecObject, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    // Success with a null container: code under test has to check the pointer as well as the
    // result. GetFather answers in the same way.
    HRESULT GetContainer(QORBaseUnknown** o) override { return *o = nullptr, S_OK; }
    HRESULT SetUpToDate(int) override { return S_OK; }
    HRESULT Update(QORBaseUnknown*) override { return S_OK; }
    HRESULT GetFather(QORBaseUnknown** o) override { return *o = nullptr, S_OK; }
    HRESULT IsUpToDate(int* o) override { return *o = 1, S_OK; }
    HRESULT GetStampForView(int* o) override { return *o = 0, S_OK; }
    // Type and time stamp are looked up for the owner, since the facet is just a view of it and
    // has no such data itself.
    bool IsOfType(const char* iType) override { return QORSpecObjectData::IsOfType(&owner(), iType); }
    int GetTimeStamp() override { return QORSpecObjectData::TimeStamp(&owner()); }
  };
  struct Standard : QORFacet<QORIPrtThreadStandard, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    HRESULT GetNominalDiameter(double* o) override { return *o = owner().nominal_, S_OK; }
    HRESULT GetStandardDiameter(double* o) override { return *o = owner().standardDiameter_, S_OK; }
    HRESULT GetThreadText(QORUnicodeString* o) override { return *o = owner().text_, S_OK; }
  };
  struct Thread : QORFacet<QORIThread, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    // The pitch is reached in steps: this gives next_, whose Parm facet gives the value object,
    // whose Value facet reads pitch_. An unset next_ ends the chain here with E_FAIL.
    HRESULT GetPitchParameter(QORBaseUnknown** o) override { return Give(owner().next_, o); }
  };
  struct Parm : QORFacet<QORIJvdParm, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    HRESULT GetMagnitude(QORUnicodeString* o) override { return *o = owner().magnitude_, S_OK; }
    HRESULT GetValueText(QORUnicodeString* o) override { return *o = owner().text_, S_OK; }
    // The parameter is its own value object: parameter_ also switches on IID_QORIJvdValue, so the
    // returned pointer can be queried for the real value. The added reference belongs to the
    // caller.
    HRESULT GetValueObject(QORBaseUnknown** o) override {
      owner().AddRef();
      return *o = &owner(), S_OK;
    }
  };
  struct Value : QORFacet<QORIJvdValue, QORSemanticTestThread> {
    using QORFacet::QORFacet;
    // This is the pitch_ of the parameter object. Setting pitch_ on the specification that leads
    // here has no effect on it.
    HRESULT GetRealValue(double* o) override { return *o = owner().pitch_, S_OK; }
  };
};

// The drafting standard of dimensions, until the module answers
// QORIDftElementWithStandard on them: the standard a test gives (none: E_FAIL).
class QORETestDimensionStandard : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestDimensionStandard)
 public:
  // A function-local static, created at the first call and shared by all tests in the process. A
  // standard left in it would reach the next test, which is why TearDown empties it.
  static QORBaseUnknown_var& Standard() {
    static QORBaseUnknown_var standard;
    return standard;
  }
  // A null out pointer gives E_POINTER. Otherwise the caller receives its own reference, or null
  // with E_FAIL when no standard is set.
  HRESULT GetStandard(QORBaseUnknown** oStandard) {
    if (!oStandard) return E_POINTER;
    *oStandard = QORBaseUnknown_var(Standard()).Detach();
    return *oStandard ? S_OK : E_FAIL;
  }
};
// SetUp calls this before every test, so its definition has to tolerate repeated calls in one
// process.
void RegisterTestDimensionStandard();

// Records the reference that came with creation and adds none, so an object must be entered just
// once: TearDown releases each entry once. It returns the concrete type, which lets creation and
// assignment share one line.
template <class T>
T* Made(T* iObject, std::vector<QORBaseUnknown*>& ioOwned) {
  ioOwned.push_back(iObject);
  return iObject;
}

class SemanticDimensionTest : public ModuleTest {
 protected:
  // Builds the graph from the outside in: dimension, drawing component, value, then the value's
  // components with their formats, tolerances and texts. The base fixture comes first, so the
  // parts are created in a platform that is already set up.
  void SetUp() override {
    ModuleTest::SetUp();
    RegisterTestDimensionStandard();
    namespace P = QORDrwDimPartRole;
    dimension_ = Made(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::Drawable | QORTPSRole::TPS), owned_);
    component_ = Made(new QORDrwComponent(QORDrwRole::DraftingDimension | QORDrwRole::TextProperties), owned_);
    dimension_->SetDrawingComponent(component_);
    value_ = Part(P::Value);
    main_ = Part(P::ValueComponent);
    second_ = Part(P::ValueComponent);
    format1_ = Part(P::ValueFormat);
    format2_ = Part(P::ValueFormat);
    tolerance_ = Part(P::Tolerance);
    secondTolerance_ = Part(P::Tolerance);
    texts_ = Part(P::Texts);
    substitute_ = Part(P::Substitute);
    // The value isn't a member of the component but its answer to the operation named "GetValue";
    // the string has to match the name the component looks up.
    component_->SetHandleAnswer("GetValue", value_);
    value_->SetMainComponent(main_);
    value_->SetSecondComponent(second_);
    value_->SetSubstitute(substitute_);
    // Formats are numbered from 1, not 0.
    main_->SetFormat(1, format1_);
    main_->SetFormat(2, format2_);
    main_->SetTolerance(tolerance_);
    main_->SetTexts(texts_);
    // The second component gets a tolerance only. A test that needs formats or texts on it has to
    // set them itself.
    second_->SetTolerance(secondTolerance_);
  }
  // Drops everything the test created before the base fixture's TearDown runs. The standard's
  // handle is emptied too, because it holds a reference of its own that releasing owned_ doesn't
  // end.
  void TearDown() override {
    for (QORBaseUnknown* object : owned_) object->Release();
    owned_.clear();
    QORETestDimensionStandard::Standard() = nullptr;
    // The platform's services are reset by the module fixture.
    ModuleTest::TearDown();
  }

  QORDrwDimensionPart* Part(unsigned iRoles) { return Made(new QORDrwDimensionPart(iRoles), owned_); }
  template <class T>
  T* Own(T* iObject) {
    // For objects a test creates itself: they live until TearDown, so the test must not release
    // this reference.
    return Made(iObject, owned_);
  }
  // The dimension's set, with its standard name.
  QORTPSSetObject* GiveSet(const char* iStandard, bool iISO14405 = false) {
    QORTPSSetObject* set = Own(new QORTPSSetObject());
    set->SetStandardName(QORUnicodeString(iStandard));
    set->SetISO14405Supported(iISO14405);
    dimension_->SetSet(set);
    return set;
  }
  // The standard's format lists (and a drafting standard, so that they are read).
  void GiveFormatLists(std::vector<const char*> iNumerical, std::vector<const char*> iAlphanumerical) {
    // The static handle and owned_ each hold the standard, and TearDown lets go of both.
    QORETestDimensionStandard::Standard() = Own(new QORDftStandardStandIn());
    QORListValQORUnicodeString numerical, alphanumerical;
    for (const char* name : iNumerical) numerical.Append(QORUnicodeString(name));
    for (const char* name : iAlphanumerical) alphanumerical.Append(QORUnicodeString(name));
    // List 1 holds the numerical names and list 2 the alphanumerical ones, in the order given.
    // They are kept by the service, not by the dimension.
    QORTPSStandardFormatsService::SetFormats(1, numerical);
    QORTPSStandardFormatsService::SetFormats(2, alphanumerical);
  }

  // A thread dimension of a standard thread with the given diameters.
  QORSemanticTestThread* GiveThread(double iNominal, double iCylinder, double iStandard) {
    // Two objects share the data: the geometry has the cylinder's diameter and leads to the
    // specification, which has the other two. GiveThread(10, 8.5, 10.2) makes GetDiameter answer
    // 8.5, GetNominalDiameter 10 and GetStandardDiameter 10.2; note that the cylinder is the
    // middle argument.
    auto* geometry = Own(new QORSemanticTestThread());
    auto* specification = Own(new QORSemanticTestThread());
    geometry->geometry_ = true;
    geometry->diameter_ = iCylinder;
    geometry->next_ = specification;
    specification->specification_ = true;
    specification->nominal_ = iNominal;
    specification->standardDiameter_ = iStandard;
    dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, 3);
    dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionSubType, 3);
    dimension_->SetObjectAttribute(TPSAttrModelCste_MetricThreadDimension, geometry);
    // The specification is returned so that a test can add the thread text, or a parameter object
    // as next_. Until then GetPitchParameter fails.
    return specification;
  }

  // One creation reference for each object. The raw pointers below borrow from this list and are
  // valid from SetUp to TearDown.
  std::vector<QORBaseUnknown*> owned_;
  QORTPSDimensionStandIn* dimension_ = nullptr;
  QORDrwComponent* component_ = nullptr;
  QORDrwDimensionPart *value_ = nullptr, *main_ = nullptr, *second_ = nullptr;
  QORDrwDimensionPart *format1_ = nullptr, *format2_ = nullptr;
  QORDrwDimensionPart *tolerance_ = nullptr, *secondTolerance_ = nullptr;
  QORDrwDimensionPart *texts_ = nullptr, *substitute_ = nullptr;
};
