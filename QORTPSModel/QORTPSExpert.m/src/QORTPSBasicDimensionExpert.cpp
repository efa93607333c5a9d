/*
 * Holds the inputs and results of a basic-dimension computation and picks the rule that fills
 * them. The setters store the two surface sets with their element lists, and
 * ComputeBasicDimensions then deletes the old records, may swap the pair in place, stores the
 * association case and calls one Build rule. That rule reads its elements through ReadRuleElements
 * and appends to two record lists. The getters copy out record pointers, but the records stay
 * owned by the expert and are deleted by the next computation or the destructor, so a caller must
 * not use them after that. Both sets have to be given before computing.
 */
#include "QORTPSBasicDimensionExpert.h"

#include <memory>

#include "QORMathComputeRGE.h"
#include "QORMathRGE.h"
#include "QORTPSBasicDimData.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QORTPSBasicDimensionExpert, QORComponent, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSBasicDimensionExpert")
QOR_DEFINE_TIE(QORIZEKBasicDimensionExpert, QORTPSBasicDimensionExpert, QORTieReuse)
QOR_DEFINE_CREATION_BY_NAME(QORTPSBasicDimensionExpert)

namespace {

// Class codes of surface sets (QORITTRS::GetClass).
constexpr int kSpherical = 0, kCylindrical = 1, kPlanar = 2, kPrismatic = 3, kRevolute = 4, kComplex = 5;
// Lies just past the six class codes, so ClassOrder gives -1 for it, ElementCount gives 0, and the
// dispatch finds no rule.
constexpr int kUnreadClass = 6;

// The order of a class in a pair: spherical 0, planar 1, cylindrical 2,
// revolute 3, prismatic 4, complex 5; -1 for any other class.
int ClassOrder(int iClass) {
  // The order differs from the numeric class codes: cylindrical (1) and planar (2) change places,
  // and so do prismatic (3) and revolute (4). Comparing the raw codes would therefore send pairs
  // to the wrong side of the dispatch.
  switch (iClass) {
    case kSpherical:
      return 0;
    case kPlanar:
      return 1;
    case kCylindrical:
      return 2;
    case kRevolute:
      return 3;
    case kPrismatic:
      return 4;
    case kComplex:
      return 5;
    default:
      return -1;
  }
}

// The number of elements of a set's element list, by its class.
int ElementCount(int iClass) {
  switch (iClass) {
    case kSpherical:
    case kPlanar:
    case kCylindrical:
      return 1;
    case kRevolute:
    case kPrismatic:
      return 2;
    case kComplex:
      return 3;
    default:
      return 0;
  }
}

// A failed call gives kUnreadClass whatever it may have written to cls.
int ClassOf(QORITTRS* iTTRS) {
  int cls = kUnreadClass;
  if (!iTTRS || FAILED(iTTRS->GetClass(&cls))) return kUnreadClass;
  return cls;
}

// The pointer is nulled after the release, so dropping the same member twice does nothing the
// second time.
template <class T>
void Drop(T*& ioHeld) {
  if (ioHeld) ioHeld->Release();
  ioHeld = nullptr;
}

// The geometry handed out becomes the caller's to delete. The result code is not looked at; a null
// pointer is the sign that there is none.
std::unique_ptr<QORMathRGE> GeometryOf(QORITTRS* iTTRS) {
  QORMathRGE* geometry = nullptr;
  if (iTTRS) iTTRS->GetGeometry(&geometry);
  return std::unique_ptr<QORMathRGE>(geometry);
}

// Only the first code is used. The object returned by ComputeRGE is deleted at once, and the
// argument order is passed on as given, so callers must keep to the order their case codes expect.
int CaseOfGeometries(const QORMathRGE& iA, const QORMathRGE& iB) {
  int code = 0, second = 0, third = 0, fourth = 0, fifth = 0;
  delete QORMathComputeRGE::ComputeRGE(&iA, &iB, &code, &second, &third, &fourth, &fifth);
  return QORTPSConvertAssocCase(code);
}

// A null ioList is replaced by a new list that the caller has to delete, while an existing one is
// extended, so passing the same list twice gives each record twice. The pointers are copied, not
// the records behind them.
HRESULT AppendAll(const QORRawCollPV* iOwn, QORRawCollPV*& ioList) {
  if (!iOwn) return E_FAIL;
  if (!ioList) {
    ioList = new (std::nothrow) QORRawCollPV();
    if (!ioList) return E_OUTOFMEMORY;
  }
  for (int position = 1; position <= iOwn->Size(); ++position) ioList->Append((*iOwn)[position]);
  return S_OK;
}

}  // namespace

// Either list can be null after a failed allocation, which is why ComputeBasicDimensions and
// ReadRuleElements test them. The provider made here serves until SetGeometryProvider replaces it.
QORTPSBasicDimensionExpert::QORTPSBasicDimensionExpert()
    : basicDimensions_(new (std::nothrow) QORRawCollPV()), constructions_(new (std::nothrow) QORRawCollPV()) {
  QORCreateQORITTRSList(&provider_);
}

QORTPSBasicDimensionExpert::~QORTPSBasicDimensionExpert() {
  Drop(first_);
  Drop(second_);
  Drop(firstElements_);
  Drop(secondElements_);
  Drop(provider_);
  // Must run before the two lists are deleted, because it walks them to delete their records.
  ClearRecords();
  delete constructions_;
  delete basicDimensions_;
}

// The lists hold untyped pointers, so each record is cast back to the type its list was filled
// with, which lets the right destructor run. The lists are emptied afterwards and stay usable.
void QORTPSBasicDimensionExpert::ClearRecords() {
  if (constructions_) {
    for (int position = 1; position <= constructions_->Size(); ++position)
      delete static_cast<QORTPSCGData*>((*constructions_)[position]);
    constructions_->RemoveAll();
  }
  if (basicDimensions_) {
    for (int position = 1; position <= basicDimensions_->Size(); ++position)
      delete static_cast<QORTPSBasicDimData*>((*basicDimensions_)[position]);
    basicDimensions_->RemoveAll();
  }
}

namespace {
// Both handles of a setter, or E_FAIL and nothing taken.
HRESULT TakePair(QORBaseUnknown* iTTRS, QORBaseUnknown* iElements, QORITTRS*& ioTTRS, QORITTRSList*& ioElements) {
  QORITTRS_var ttrs = QORITTRS_var::FromQuery(iTTRS);
  QORITTRSList_var elements = QORITTRSList_var::FromQuery(iElements);
  // Both queries come before either replacement, so a bad element list cannot leave a new set
  // paired with the old list.
  if (!ttrs || !elements) return E_FAIL;
  QORReplaceHeld(ioTTRS, ttrs.get());
  QORReplaceHeld(ioElements, elements.get());
  return S_OK;
}
}  // namespace

HRESULT QORTPSBasicDimensionExpert::SetFirstTTRS(QORBaseUnknown* iTTRS, QORBaseUnknown* iElements) {
  return TakePair(iTTRS, iElements, first_, firstElements_);
}

HRESULT QORTPSBasicDimensionExpert::SetSecondTTRS(QORBaseUnknown* iTTRS, QORBaseUnknown* iElements) {
  return TakePair(iTTRS, iElements, second_, secondElements_);
}

HRESULT QORTPSBasicDimensionExpert::SetGeometryProvider(QORBaseUnknown* iList) {
  QORITTRSList_var list = QORITTRSList_var::FromQuery(iList);
  if (!list) return E_FAIL;
  QORReplaceHeld(provider_, list.get());
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::GetBasicDimensions(QORRawCollPV*& ioList) {
  return AppendAll(basicDimensions_, ioList);
}

HRESULT QORTPSBasicDimensionExpert::GetConstructedGeometries(QORRawCollPV*& ioList) {
  return AppendAll(constructions_, ioList);
}

HRESULT QORTPSBasicDimensionExpert::ComputeBasicDimensions() {
  if (!first_ || !second_ || !basicDimensions_ || !constructions_) return E_FAIL;
  ClearRecords();

  // Equal classes keep the caller's order, as the comparison is strict. With a cylinder first
  // (order 2) and a plane second (order 1), 1 < 2 swaps them and BuildPlaneCylinder runs. The swap
  // changes the members themselves, so FirstTTRS may afterwards return the set given as second.
  if (ClassOrder(ClassOf(second_)) < ClassOrder(ClassOf(first_)) && firstElements_ && secondElements_) {
    std::swap(first_, second_);
    std::swap(firstElements_, secondElements_);
  }
  const int firstClass = ClassOf(first_), secondClass = ClassOf(second_);
  // A pair whose case cannot be computed takes the case no rule accepts, not
  // the case of the pair computed before.
  if (FAILED(ComputePairAssociationCase(first_, second_, &associationCase_))) associationCase_ = 1;

  // Only pairs in class order have a rule. Two complex sets, a set of unread class, or a pair left
  // unswapped for want of an element list reach E_FAIL.
  switch (firstClass) {
    case kSpherical:
      switch (secondClass) {
        case kSpherical:
          return BuildSphereSphere();
        case kPlanar:
          return BuildSpherePlane();
        case kCylindrical:
          return BuildSphereCylinder();
        case kRevolute:
          return BuildSphereRevolute();
        case kPrismatic:
          return BuildSpherePrismatic();
        case kComplex:
          return BuildSphereComplex();
      }
      break;
    case kPlanar:
      switch (secondClass) {
        case kPlanar:
          return BuildPlanePlane();
        case kCylindrical:
          return BuildPlaneCylinder();
        case kRevolute:
          return BuildPlaneRevolute();
        case kPrismatic:
          return BuildPlanePrismatic();
        case kComplex:
          return BuildPlaneComplex();
      }
      break;
    case kCylindrical:
      switch (secondClass) {
        case kCylindrical:
          return BuildCylinderCylinder();
        case kRevolute:
          return BuildCylinderRevolute();
        case kPrismatic:
          return BuildCylinderPrismatic();
        case kComplex:
          return BuildCylinderComplex();
      }
      break;
    case kRevolute:
      switch (secondClass) {
        case kRevolute:
          return BuildRevoluteRevolute();
        case kPrismatic:
          return BuildRevolutePrismatic();
        case kComplex:
          return BuildRevoluteComplex();
      }
      break;
    case kPrismatic:
      switch (secondClass) {
        case kPrismatic:
          return BuildPrismaticPrismatic();
        case kComplex:
          return BuildPrismaticComplex();
      }
      break;
  }
  return E_FAIL;
}

HRESULT QORTPSBasicDimensionExpert::ComputePairAssociationCase(QORITTRS* iA, QORITTRS* iB, int* oCase) {
  if (!iA || !iB || !oCase) return E_FAIL;
  std::unique_ptr<QORMathRGE> a = GeometryOf(iA), b = GeometryOf(iB);
  if (!a || !b) return E_FAIL;
  *oCase = CaseOfGeometries(*a, *b);
  return S_OK;
}

// ---- the frame every rule shares -------------------------------------------

HRESULT QORTPSBasicDimensionExpert::ReadRuleElements(bool iNeedsProvider, RuleElements& oElements) {
  if (!firstElements_ || !secondElements_ || !basicDimensions_ || !constructions_) return E_FAIL;
  if (iNeedsProvider && !provider_) return E_FAIL;
  auto read = [](QORITTRSList* iList, int iCount, std::vector<QORITTRS_var>& oRead) {
    oRead.clear();
    for (int index = 0; index < iCount; ++index) {
      // Element lists count from 0, unlike the record lists, which count from 1. The rules take
      // raw pointers out of these vectors, so the RuleElements must outlive them.
      QORITTRS_var element;
      if (FAILED(iList->GetTTRS(index, element.Out())) || !element) return E_FAIL;
      oRead.push_back(element);
    }
    return S_OK;
  };
  if (FAILED(read(firstElements_, ElementCount(ClassOf(first_)), oElements.first)) ||
      FAILED(read(secondElements_, ElementCount(ClassOf(second_)), oElements.second)))
    return E_FAIL;
  return S_OK;
}

// ---- constructed elements --------------------------------------------------

int QORTPSBasicDimensionExpert::ElementCase(QORITTRS* iA, QORITTRS* iB) {
  // The 0 for unreadable geometry matches none of the codes the rules look for. A test by
  // inequality, such as != 121, does pass on it and adds its record.
  std::unique_ptr<QORMathRGE> a = GeometryOf(iA), b = GeometryOf(iB);
  if (!a || !b) return 0;
  return CaseOfGeometries(*a, *b);
}

int QORTPSBasicDimensionExpert::ElementCase(QORITTRS* iA, const QORMathRGE& iB) {
  std::unique_ptr<QORMathRGE> a = GeometryOf(iA);
  if (!a) return 0;
  return CaseOfGeometries(*a, iB);
}

int QORTPSBasicDimensionExpert::ElementCase(const QORMathRGE& iA, QORITTRS* iB) {
  std::unique_ptr<QORMathRGE> b = GeometryOf(iB);
  if (!b) return 0;
  return CaseOfGeometries(iA, *b);
}

int QORTPSBasicDimensionExpert::CaseOf(const QORMathRGE& iA, const QORMathRGE& iB) { return CaseOfGeometries(iA, iB); }

HRESULT QORTPSBasicDimensionExpert::PlaneOf(QORITTRS* iElement, QORMathPlane& oPlane) {
  std::unique_ptr<QORMathRGE> geometry = GeometryOf(iElement);
  return geometry ? geometry->GetMathPlane(oPlane) : E_FAIL;
}

HRESULT QORTPSBasicDimensionExpert::AxisOf(QORITTRS* iElement, QORMathLine& oAxis) {
  std::unique_ptr<QORMathRGE> geometry = GeometryOf(iElement);
  return geometry ? geometry->GetMathLine(oAxis) : E_FAIL;
}

HRESULT QORTPSBasicDimensionExpert::EdgeLine(const QORMathPlane& iFirst, const QORMathPlane& iSecond,
                                             QORMathLine& oLine) {
  return iFirst.Intersect(iSecond, oLine) == 1 ? S_OK : E_FAIL;
}

HRESULT QORTPSBasicDimensionExpert::AxisFootPoint(const QORMathLine& iAxis, const QORMathPlane& iPlane,
                                                  QORMathPoint& oPoint) {
  double t = 0.0, u = 0.0, v = 0.0;
  // Only t, the parameter along the axis, is used afterwards; u and v are the plane's parameters,
  // which the call requires.
  if (iPlane.Intersect(iAxis, t, u, v, QORGetDefaultTolerance().EpsgForLengthTest()) != 1) return E_FAIL;
  iAxis.EvalPoint(t, oPoint);
  return S_OK;
}
