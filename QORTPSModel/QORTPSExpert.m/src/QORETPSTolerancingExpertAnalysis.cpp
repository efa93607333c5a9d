// The analysis of the tolerancing expert's surface sets: what the rules test,
// read once when a surface set is set, and the geometric helpers the rules
// ask about the analysed components.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "QORComponentFactory.h"
#include "QORETPSTolerancingExpert.h"
#include "QORIRGE.h"
#include "QORITPSTTRSElements.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathComputeRGE.h"
#include "QORMathPlane.h"
#include "QORRGEGeometryServices.h"
#include "QORTTRSBaseServices.h"
#include "QORTolerance.h"

namespace {
constexpr int RelatedElementsComponent = 17;
constexpr int ElementsOfKindRGE = 3;
constexpr int SearchCone = 2;
// Two component lines meet when their distance is at most this (model units).
constexpr double MeetDistance = 0.001;

// The own association cases under which two simple components are analysed.
bool IsAnalysedOwnCase(int iCase) {
  static constexpr int cases[] = {110, 111, 120, 130, 150, 220, 222, 223, 230, 232, 233, 250, 253,
                                  330, 331, 332, 333, 334, 335, 350, 351, 352, 550, 551, 552};
  return std::find(std::begin(cases), std::end(cases), iCase) != std::end(cases);
}

// The association cases the rules distinguish; any other code reads as 1.
bool IsListedAssociationCase(int iCode) {
  static constexpr int cases[] = {0,   110, 111, 120, 121, 130, 131, 150, 151, 160, 170, 220, 221, 222, 223, 230,
                                  231, 232, 233, 250, 253, 260, 262, 263, 270, 330, 331, 332, 333, 334, 335, 350,
                                  351, 352, 360, 362, 370, 550, 551, 552, 560, 562, 570, 660, 662, 670, 770};
  return std::find(std::begin(cases), std::end(cases), iCode) != std::end(cases);
}

// The component as a simple surface set (one made of surfaces), or null.
QORITTRS_var SimpleComponent(const QORBaseUnknown_var& iComponent) {
  QORITTRS_var component = QORQuery<QORITTRS>(iComponent.get());
  // Preset to composite, and the call has to succeed with 0, so a component that cannot tell is
  // not taken as simple.
  int composite = 1;
  if (!component || FAILED(component->IsComposite(&composite)) || composite != 0) return QORITTRS_var();
  return component;
}

// iPreset is the answer for an object without QORITTRSAdvanced. Callers pass the stored class,
// which is 0 after a reset.
int AdvancedClassOf(QORBaseUnknown* iTTRS, int iPreset) {
  QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(iTTRS);
  int advancedClass = iPreset;
  if (advanced) advanced->GetAdvancedClass(&advancedClass);
  return advancedClass;
}

// The geometry belongs to whoever asks for it, hence the unique_ptr. It is deleted on a failed
// call as well, in case a pointer was written before the failure.
std::unique_ptr<QORMathRGE> GeometryOf(QORITTRS* iTTRS) {
  QORMathRGE* geometry = nullptr;
  if (!iTTRS || FAILED(iTTRS->GetGeometry(&geometry))) {
    delete geometry;
    return nullptr;
  }
  return std::unique_ptr<QORMathRGE>(geometry);
}

QORListValQORBaseUnknown_var ComponentsOf(QORITTRS* iTTRS) {
  QORListValQORBaseUnknown_var components;
  // A failed call yields a new list, not the one the call may have partly filled, so a partial
  // list cannot pass the callers' tests on its size.
  if (iTTRS && FAILED(iTTRS->GetComponents(&components))) return QORListValQORBaseUnknown_var();
  return components;
}
}  // namespace

// True says only that a geometry was obtained, not that the line was written: a class without a
// case below, or a failed read, leaves ioLine as it was.
bool QORETPSTolerancingExpert::ReadComponentLine(QORITTRS* iComponent, QORMathLine& ioLine) {
  std::unique_ptr<QORMathRGE> geometry = GeometryOf(iComponent);
  if (!geometry) return false;
  int componentClass = 6;
  iComponent->GetClass(&componentClass);
  switch (componentClass) {
    case 0: {
      QORMathPoint point;
      // A point gives only an origin; the line keeps the direction it had.
      if (SUCCEEDED(geometry->GetMathPoint(point))) ioLine.SetOrigin(point);
      break;
    }
    case 1:
    case 4: {
      QORMathLine axis;
      if (SUCCEEDED(geometry->GetMathLine(axis))) ioLine = axis;
      break;
    }
    case 2:
    case 3: {
      QORMathPlane plane;
      // A plane is kept as the line through its origin along its normal, so later direction tests
      // on it compare the normal.
      if (SUCCEEDED(geometry->GetMathPlane(plane))) ioLine = QORMathLine(plane.GetOrigin(), plane.GetNormal());
      break;
    }
    default:
      break;
  }
  return true;
}

void QORETPSTolerancingExpert::StoreTolerancedTTRS(QORITTRS* iTTRS) {
  // The new reference is taken before the old one is released, so passing the set already held
  // cannot destroy it.
  iTTRS->AddRef();
  if (toleranced_) toleranced_->Release();
  toleranced_ = iTTRS;
  iTTRS->GetClass(&class_);
  iTTRS->IsComposite(&composite_);
}

// The results are not tested: a field that a call does not write keeps the value the reset gave
// it.
void QORETPSTolerancingExpert::ReadAdvancedCodes(QORITTRSAdvanced* iAdvanced) {
  int bits = 0;
  iAdvanced->GetFlags(&bits);
  bits_ = static_cast<unsigned>(bits);
  iAdvanced->GetAdvancedClass(&advancedClass_);
  iAdvanced->GetMultiplicity(&multiplicity_);
  iAdvanced->GetAssociationCase(&ownCase_);
}

// The result reports only whether the set answers QORITTRSAdvanced. Even when it does not, the set
// stays held, and the high-level flag and the component lines are still read.
HRESULT QORETPSTolerancingExpert::AnalyseTolerancedFeature(QORITTRS* iTTRS) {
  if (!iTTRS) return E_FAIL;
  StoreTolerancedTTRS(iTTRS);

  QORListValQORBaseUnknown_var components = ComponentsOf(iTTRS);
  const bool twoComponents = components.Size() == 2;
  QORITTRSAdvanced* advanced = nullptr;
  const HRESULT query = iTTRS->QueryInterface(IID_QORITTRSAdvanced, reinterpret_cast<void**>(&advanced));
  if (SUCCEEDED(query) && advanced) {
    ReadAdvancedCodes(advanced);
    // All three conditions are needed before components count as simple for the rules; otherwise
    // both notSimple_ entries stay 1 and both advanced classes 0.
    if (Has(0x2000) && IsAnalysedOwnCase(ownCase_) && twoComponents) {
      if (QORITTRS_var first = SimpleComponent(components[1])) {
        // Written before component 2 is looked at: with a simple first and a composite second
        // component, notSimple_ becomes 0 and 1, and neither advanced class is read.
        notSimple_[0] = 0;
        double firstAngle = 0.0;
        const HRESULT firstCone = ComputeConeAngle(first, firstAngle);
        if (QORITTRS_var second = SimpleComponent(components[2])) {
          double secondAngle = 0.0;
          const HRESULT secondCone = ComputeConeAngle(second, secondAngle);
          notSimple_[1] = 0;
          componentClass_[0] = AdvancedClassOf(first.get(), componentClass_[0]);
          componentClass_[1] = AdvancedClassOf(second.get(), componentClass_[1]);
          const QORTolerance& tolerance = QORGetDefaultTolerance();
          if (tolerance.GetErrorCount() > 0) QORToleranceError(tolerance);
          // Both cone reads must have succeeded: two components that lie on no cone would
          // otherwise compare equal with angles of 0.0 each.
          if (SUCCEEDED(firstCone) && SUCCEEDED(secondCone) &&
              std::fabs(firstAngle - secondAngle) < tolerance.EpsForAngleComparison())
            sameConeAngle_ = 1;
        }
      }
    }
    // Gives back the reference that QueryInterface added. The raw pointer is used so that the
    // query's own result can be returned at the end.
    advanced->Release();
  }

  // Asks about toleranced_, so it has to follow StoreTolerancedTTRS.
  highLevel_ = IsTolerancedFeatureHighLevel() ? 1 : 0;

  // The lines do not depend on the feature bits or the own case, so they may be filled while
  // notSimple_ still says 1.
  if (twoComponents) {
    QORITTRS_var first = SimpleComponent(components[1]);
    // Component 2 is read only when component 1 gave a geometry; otherwise both lines stay as the
    // reset left them.
    if (first && ReadComponentLine(first.get(), lines_[0])) {
      if (QORITTRS_var second = SimpleComponent(components[2])) ReadComponentLine(second.get(), lines_[1]);
    }
  }
  if (FAILED(query)) return query;
  return advanced ? S_OK : E_NOINTERFACE;
}

// Differs from the analysis of two components in that no feature bit or own case is required and
// each component is judged by itself. Cone angles and the high-level flag are not read here, and a
// set without QORITTRSAdvanced still gives S_OK.
HRESULT QORETPSTolerancingExpert::AnalyseTolerancedFeatureComponents(QORITTRS* iTTRS) {
  if (!iTTRS) return E_FAIL;
  StoreTolerancedTTRS(iTTRS);

  QORListValQORBaseUnknown_var components = ComponentsOf(iTTRS);
  const bool threeComponents = components.Size() == 3;
  if (QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(iTTRS)) {
    ReadAdvancedCodes(advanced.get());
    if (threeComponents) {
      for (int i = 0; i < 3; ++i) {
        // The list counts from 1, the arrays from 0. With a composite second component, notSimple_
        // ends as 0, 1, 0.
        if (QORITTRS_var component = SimpleComponent(components[i + 1])) {
          notSimple_[i] = 0;
          componentClass_[i] = AdvancedClassOf(component.get(), componentClass_[i]);
        }
      }
    }
  }
  if (threeComponents) {
    for (int i = 0; i < 3; ++i)
      if (QORITTRS_var component = SimpleComponent(components[i + 1])) ReadComponentLine(component.get(), lines_[i]);
  }
  return S_OK;
}

HRESULT QORETPSTolerancingExpert::AnalyseReferenceFrame(QORITTRS* iReferenceFrame) {
  // No frame is a valid state, not an error.
  if (!iReferenceFrame) return S_OK;
  iReferenceFrame->AddRef();
  if (referenceFrame_) referenceFrame_->Release();
  referenceFrame_ = iReferenceFrame;
  iReferenceFrame->GetClass(&referenceClass_);
  iReferenceFrame->IsComposite(&referenceComposite_);

  QORITTRSAdvanced* advanced = nullptr;
  const HRESULT query = iReferenceFrame->QueryInterface(IID_QORITTRSAdvanced, reinterpret_cast<void**>(&advanced));
  if (FAILED(query) || !advanced) return FAILED(query) ? query : E_NOINTERFACE;
  advanced->GetAdvancedClass(&referenceAdvancedClass_);

  // The case relates two sets; without a toleranced set, referenceCase_ keeps its value of 0.
  if (toleranced_) {
    std::unique_ptr<QORMathRGE> tolerancedGeometry = GeometryOf(toleranced_);
    std::unique_ptr<QORMathRGE> referenceGeometry = GeometryOf(iReferenceFrame);
    if (tolerancedGeometry && referenceGeometry) {
      int code = 0, second = 0, third = 0, fourth = 0, fifth = 0;
      // Only the association code is wanted, so the geometry that ComputeRGE returns is deleted at
      // once and the other four outputs go unused.
      delete QORMathComputeRGE::ComputeRGE(tolerancedGeometry.get(), referenceGeometry.get(), &code, &second, &third,
                                           &fourth, &fifth);
      // 253 and 0 are listed and stay as they are, while 240 is not and becomes 1.
      referenceCase_ = IsListedAssociationCase(code) ? code : 1;
    }
  }
  advanced->Release();
  return S_OK;
}

HRESULT QORETPSTolerancingExpert::ComputeConeAngle(QORITTRS_var iTTRS, double& oAngle) {
  if (!iTTRS) return E_INVALIDARG;
  oAngle = 0.0;
  QORListValQORBaseUnknown_var elements;
  // The element at position 1 decides alone: if it is no cone, the answer is E_FAIL even when a
  // later element is one.
  if (SUCCEEDED(iTTRS->GetComponents(&elements)) && elements.Size() > 0) {
    if (QORIRGE_var rge = QORQuery<QORIRGE>(elements[1].get())) {
      QORRGEGeometryServices services;
      services.SetSearchedType(SearchCone);
      // A successful search is not enough; the type found has to be the cone that was asked for.
      if (SUCCEEDED(services.SearchGeometry(rge.get(), 0)) && services.GetFoundType() == SearchCone) {
        QORMathPoint apex;
        QORMathLine axis;
        if (SUCCEEDED(services.GetConeAngleAndApex(oAngle, apex, axis))) return S_OK;
      }
    }
  }
  return E_FAIL;
}

// Which component is the reference does not change whether two lines meet:
// both readings of case 253 allow the same distance.
HRESULT QORETPSTolerancingExpert::DoComponentLinesMeet(bool& oMeet) {
  // Set before the first return, so the caller has a defined answer on failure too.
  oMeet = false;
  const QORMathLine& line1 = lines_[0];
  const QORMathLine& line2 = lines_[1];
  bool firstIsReference = false;
  if (componentClass_[0] == 3)
    firstIsReference = true;
  else if (componentClass_[1] != 3)
    return E_FAIL;
  // When both components are of advanced class 3, component 1 is the reference.
  const QORMathLine& reference = firstIsReference ? line1 : line2;
  const QORMathLine& other = firstIsReference ? line2 : line1;
  switch (ownCase_) {
    case 150:
      // Only the origin of the other component counts, not its direction: 0.0005 away from the
      // reference line meets, 0.002 does not.
      oMeet = reference.DistanceTo(other.GetOrigin()) <= MeetDistance;
      break;
    case 253: {
      // The plane passes through the reference origin with the reference direction as its normal;
      // the distance from the other origin to its projection is its distance to that plane.
      const QORMathPlane plane(reference.GetOrigin(), reference.GetDirection());
      const QORMathPoint origin = other.GetOrigin();
      oMeet = origin.DistanceTo(plane.Project(origin)) <= MeetDistance;
      break;
    }
    case 350:
    case 550:
      // Lines that are not orthogonal answer false with S_OK, and no distance is measured.
      if (line1.GetDirection().IsOrthogonal(line2.GetDirection()))
        oMeet = reference.DistanceTo(other.GetOrigin()) <= MeetDistance;
      break;
    // Any other own case also gives S_OK with false, so success alone does not mean that a
    // distance was tested.
    default:
      break;
  }
  return S_OK;
}

bool QORETPSTolerancingExpert::LinesMeet() {
  bool meet = false;
  return SUCCEEDED(DoComponentLinesMeet(meet)) && meet;
}

bool QORETPSTolerancingExpert::HasRGEOfClass2() {
  if (!toleranced_) return false;
  QORITPSTTRSElements_var elements;
  if (FAILED(QORTPSInstantiateComponent(RelatedElementsComponent, IID_QORITPSTTRSElements, elements.OutPointer())) ||
      !elements)
    return false;
  QORListValQORBaseUnknown_var list;
  if (FAILED(elements->GetElements(toleranced_, ElementsOfKindRGE, &list, 0))) return false;
  // List positions run from 1 up to and including Size().
  for (int position = 1; position <= list.Size(); ++position) {
    QORIRGE_var rge = QORQuery<QORIRGE>(list[position].get());
    // The preset differs from 2, and an element that is no QORIRGE or gives no class is passed
    // over without ending the search.
    int rgeClass = 6;
    if (rge && SUCCEEDED(rge->GetClass(&rgeClass)) && rgeClass == 2) return true;
  }
  return false;
}
