// The annotation-plane operators' reduction of an annotation to numbers: its
// kind, the codes and geometry of up to three elements of its surface set,
// and the case code that selects the fit and the new plane.
#include "IsOneOf.h"
#include "QORITPSBasicDim.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSRoughness.h"
#include "QORITPSSemanticValidity.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSCanonicityRespec.h"
#include "QORMathRGE.h"
#include "QORTPSOperatorAnnotPlaneBase.h"
#include "QORTPSTypeInterfaces.h"

namespace {

// Codes 1 and 2 pass; the fits of cases 7 to 9 use such an element through its slot's point.
bool InP(int iCode) { return IsOneOf(iCode, {1, 2}); }
bool InM(int iCode) { return IsOneOf(iCode, {3, 4, 6, 8}); }
// InQ is InM plus code 7. ComputeCaseCode tests linear pairs with InQ; for angular pairs it uses
// InM, except beside a code 5 element, where code 7 is accepted again.
bool InQ(int iCode) { return IsOneOf(iCode, {3, 4, 6, 7, 8}); }
bool InW(int iCode) { return IsOneOf(iCode, {9, 10}); }

// Either order of the pair: one code in the first set and the other in the second.
template <class First, class Second>
bool EitherWay(int iC1, int iC2, First iFirst, Second iSecond) {
  return (iFirst(iC1) && iSecond(iC2)) || (iFirst(iC2) && iSecond(iC1));
}
bool IsFive(int iCode) { return iCode == 5; }

// A surface set counts as composite only through its canonicity: type 0, or
// type 2 without a canonical set, and then its own answer.
bool CountsAsComposite(QORITTRS* iTTRS) {
  QORITTRSCanonicityRespec_var respec = QORQuery<QORITTRSCanonicityRespec>(iTTRS);
  if (!respec) return false;
  QORBaseUnknown* canonical = nullptr;
  // Only the presence of a canonical set matters, so the reference is released as soon as it has
  // been noted. With type 2 the set counts as composite only if this pointer stayed null; with
  // type 0 the pointer plays no part.
  respec->GetCanonicalTTRS(&canonical);
  const bool hasCanonical = canonical != nullptr;
  if (canonical) canonical->Release();
  int type = -1;
  if (FAILED(respec->GetCanonicityType(&type))) return false;
  if (!(type == 0 || (type == 2 && !hasCanonical))) return false;
  int composite = 0;
  return SUCCEEDED(iTTRS->IsComposite(&composite)) && composite == 1;
}

struct ClassCode {
  int advancedClass;
  int code;
};
// The element code of an advanced class (class 1 is read from the set's class).
constexpr ClassCode kAdvancedClassCodes[] = {{2, 2}, {3, 5},   {4, 7},  {5, 8},  {6, 6},  {7, 9},
                                             {8, 4}, {18, 11}, {19, 1}, {20, 3}, {21, 12}};

}  // namespace

// The super type is tested first, and the semantic type is asked for only where it splits a family
// further. Kind 8 has two sources: a basic dimension and a non-semantic dimension. Kind 0 means
// unrecognised or a failed query, and ComputeCaseCode turns it into case 0 when a surface set with
// an advanced interface is present.
int QORTPSOperatorAnnotPlaneBase::ComputeKind() const {
  QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(annotation_);
  if (!validity) return 0;
  QORIID super{};
  if (FAILED(validity->GetSuperType(&super))) return 0;
  QORIID type{};
  if (super == IID_QORITPSDimension) {
    if (FAILED(validity->GetSemanticType(&type))) return 0;
    if (type == IID_QORITPSLinearDimension || type == IID_QORITPSOrientedLinearDimension) return 1;
    if (type == IID_QORITPSAngularDimension || type == IID_QORITPSOrientedAngularDimension) return 2;
    if (type == IID_QORITPSSecondLinearDim) return 3;
    if (type == IID_QORITPSChamferDimension) return 4;
    if (type == IID_QORITPSBasicDim) return 8;
    return 0;
  }
  if (super == IID_QORITPSNonSemantic) {
    if (FAILED(validity->GetSemanticType(&type))) return 0;
    return type == IID_QORITPSNonSemanticDimension ? 8 : 5;
  }
  if (super == IID_QORITPSDatum) return 6;
  if (super == IID_QORITPSForm || super == IID_QORITPSOrientation || super == IID_QORITPSPosition ||
      super == IID_QORITPSRunOut || super == IID_QORITPSRoughness)
    return 7;
  return 0;
}

// The slots are reset before the first early return, so an annotation without a surface set never
// keeps the codes of an earlier reading. Slot 0 starts at 13, the code for an element that nothing
// recognised.
void QORTPSOperatorAnnotPlaneBase::ReadElements() {
  slots_[0] = ElementSlot();
  slots_[0].code = 13;
  slots_[1] = ElementSlot();
  slots_[2] = ElementSlot();
  QORITTRS_var set = AnnotationTTRS();
  if (!set) return;

  QORBaseUnknown_var elements[3];
  if (CountsAsComposite(set.get())) {
    QORListValQORBaseUnknown_var components;
    set->GetComponents(&components);
    QORITTRS_var first = components.Size() >= 1 ? QORQuery<QORITTRS>(components[1]) : QORITTRS_var();
    // Only the first component is opened one level deeper, and its members then replace the outer
    // list. For an outer list (A, B) where A is a composite of a1 and a2, the elements become a1
    // and a2, and B is not read.
    if (first && CountsAsComposite(first.get())) {
      QORListValQORBaseUnknown_var inner;
      first->GetComponents(&inner);
      // The component lists count from 1 while elements counts from 0, hence the shift by one.
      for (int i = 0; i < 3 && i < inner.Size(); ++i) elements[i] = inner[i + 1];
    } else {
      elements[0] = QORBaseUnknown_var(first.get());
      for (int i = 1; i < 3 && i < components.Size(); ++i) elements[i] = components[i + 1];
    }
  } else {
    elements[0] = QORBaseUnknown_var(set.get());
  }

  if (elements[0]) CodeElement(elements[0].get(), slots_[0]);
  const int c1 = slots_[0].code;
  // Coding is a chain. The second element is read only after a first with code 1 to 9 or 12, and
  // the third only after a second with code 4, 8 or 9. A first element left at 13 therefore stops
  // the reading, even when further components exist.
  if (((c1 >= 1 && c1 <= 9) || c1 == 12) && elements[1]) CodeElement(elements[1].get(), slots_[1]);
  if (IsOneOf(slots_[1].code, {4, 8, 9}) && elements[2]) CodeElement(elements[2].get(), slots_[2]);
}

// Fills one slot from three sources in order: the raw geometry, then the canonical subtype, then
// the advanced class. The geometry has to come first because the later branches build a missing
// point or plane from the line and point read here.
void QORTPSOperatorAnnotPlaneBase::CodeElement(QORBaseUnknown* iElement, ElementSlot& oSlot) {
  oSlot.code = 13;
  QORITTRS_var element = QORQuery<QORITTRS>(iElement);
  if (element) {
    QORMathRGE* geometry = nullptr;
    if (SUCCEEDED(element->GetGeometry(&geometry)) && geometry) {
      geometry->GetMathPoint(oSlot.point);
      geometry->GetMathLine(oSlot.line);
      geometry->GetMathPlane(oSlot.plane);
    }
    delete geometry;
  }
  if (QORITTRSCanonicityRespec_var respec = QORQuery<QORITTRSCanonicityRespec>(iElement)) {
    int type = -1;
    if (SUCCEEDED(respec->GetCanonicityType(&type)) && (type == 1 || type == 3)) {
      // The starting value 6 matches none of the tests below, so if the call sets nothing the code
      // stays 13 and the advanced class decides.
      int subType = 6;
      respec->GetCanonicalSubType(&subType);
      if (subType == 0) oSlot.code = 2;
      if (subType == 1) oSlot.code = 4;
      if (subType == 2) oSlot.code = 9;
    }
  }
  if (oSlot.code != 13) return;
  QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(iElement);
  int advancedClass = 0;
  if (!advanced || FAILED(advanced->GetAdvancedClass(&advancedClass))) return;
  // Class 1 has no table entry, since its code depends on the class of the set: 0 gives code 1, 1
  // gives code 3 and 2 gives code 9. Other set classes leave 13.
  if (advancedClass == 1) {
    int setClass = 6;
    if (element) element->GetClass(&setClass);
    if (setClass == 0) oSlot.code = 1;
    if (setClass == 1) {
      oSlot.code = 3;
      oSlot.point = oSlot.line.GetOrigin();
    }
    if (setClass == 2) oSlot.code = 9;
    return;
  }
  for (const ClassCode& entry : kAdvancedClassCodes)
    if (entry.advancedClass == advancedClass) oSlot.code = entry.code;
  // Class 3 becomes code 5, whose fits read the slot's plane, so one is made through the point
  // with the line's direction as its normal.
  if (advancedClass == 3) oSlot.plane = QORMathPlane(oSlot.point, oSlot.line.GetDirection());
  // These classes become codes 8 and 4. Taking the line's origin as the point lets the fits that
  // work from a point handle them too.
  if (advancedClass == 5 || advancedClass == 8) oSlot.point = oSlot.line.GetOrigin();
}

// Reads slots_, so ReadElements must have run for the same annotation. The result is what
// FitByCase switches on; 0 matches no case there and rejects whatever plane is offered.
int QORTPSOperatorAnnotPlaneBase::ComputeCaseCode() {
  QORITTRS_var set = AnnotationTTRS();
  if (!set) return 38;
  int setClass = 6;
  set->GetClass(&setClass);
  QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(set.get());
  if (!advanced) return 0;
  int flags = 0, representation = 0, advancedClass = 0;
  advanced->GetFlags(&flags);
  advanced->GetRepresentationCode(&representation);
  advanced->GetAdvancedClass(&advancedClass);
  // Where the element codes alone don't settle the case, the representation code is believed only
  // if this flag is set; without it those branches give 0.
  const bool bit = (flags & 0x2000) != 0;
  const int kind = ComputeKind();
  const int c1 = slots_[0].code, c2 = slots_[1].code, c3 = slots_[2].code;

  if (kind == 1 || kind == 3) {
    if (c2 == 0) {
      switch (c1) {
        case 2:
          return 1;
        case 3:
        case 4:
        case 5:
          return 2;
        case 7:
          return kind == 1 ? 4 : 3;
        case 9:
          return 33;
        case 11:
          return 5;
        case 12:
          return 6;
        case 13:
          return bit && ((setClass == 5 && representation == 770) || (setClass == 3 && representation == 662)) ? 37 : 0;
        default:
          return 0;
      }
    }
    // The sets behind InP, InQ and InW share no code and none holds 5, so at most one of these
    // pair tests can match and their order is free. For example, codes (9, 1) fail the first two
    // tests and give case 9 through the swapped order.
    if (InP(c1) && InP(c2)) return 7;
    if (EitherWay(c1, c2, InP, InQ)) return 8;
    if (EitherWay(c1, c2, InP, InW)) return 9;
    if (InW(c1) && InW(c2)) return 10;
    if (EitherWay(c1, c2, InW, InQ)) return 11;
    if (InQ(c1) && InQ(c2)) {
      if (!bit) return 0;
      if (IsOneOf(representation, {250, 332, 350, 352, 550, 552})) return 12;
      if (IsOneOf(representation, {330, 333})) return 14;
      if (IsOneOf(representation, {331, 551})) return 33;
      return 0;
    }
    if (EitherWay(c1, c2, IsFive, InP)) return 15;
    if (EitherWay(c1, c2, IsFive, InQ)) return 16;
    if (EitherWay(c1, c2, IsFive, InW)) return 17;
    if (c1 == 5 && c2 == 5) return 18;
    if (c1 == 12 && c2 == 12) return 37;
    return 0;
  }
  if (kind == 2) {
    if (c1 == 8 && c2 == 0) return 19;
    if (InW(c1) && InW(c2)) return 20;
    if (EitherWay(c1, c2, InW, InM)) return 21;
    if (InM(c1) && InM(c2)) {
      if (!bit) return 0;
      if (IsOneOf(representation, {250, 253, 334, 335, 350, 550})) return 22;
      if (IsOneOf(representation, {330, 333})) return 23;
      return 0;
    }
    if (EitherWay(c1, c2, IsFive, InQ)) return 24;
    if (EitherWay(c1, c2, IsFive, InW)) return 25;
    if (c1 == 5 && c2 == 5) return 26;
    return 0;
  }
  if (kind == 4) return 27;
  if (kind == 5 || kind == 6 || kind == 7) return 28;
  // Kind 8 goes by the class of the whole set first and uses the element codes only to refine it.
  if (kind == 8) {
    switch (setClass) {
      case 0:
        return 29;
      case 1:
        return advancedClass == 8 || advancedClass == 12 ? 30 : 33;
      case 2:
        return advancedClass == 10 ? 34 : c2 == 0 ? 33 : 31;
      case 3:
        return advancedClass == 11 ? 35 : c3 == 9 ? 27 : 30;
      case 4:
        // The third element is tested first. Codes (1, 2) with a third of 8 give 27, the same pair
        // with no third element gives 32, and (1, 3) with no third gives 30.
        return IsOneOf(c3, {4, 8, 9}) ? 27 : InP(c1) && InP(c2) ? 32 : 30;
      case 5:
        return 36;
      default:
        return 0;
    }
  }
  return 0;
}
