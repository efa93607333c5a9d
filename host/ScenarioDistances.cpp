// The distance, view-plane, plane-conversion and inclusion scenario of the
// host program, on a sample block (x, y in [-10, 10], z in [0, 10], a through
// hole of radius 2 along z): the distance of points from the section of the
// block in an annotation's plane, a view plane oriented by two view
// directions, a datum's plane tested by the plane-conversion operator, and
// inclusions of the block's top face and the block.
#include <cstdio>

#include "QORComponentFactory.h"
#include "QORGeomShape.h"
#include "QORITPSOperatorDistPtTTRS.h"
#include "QORITPSOperatorIncludedTTRS.h"
#include "QORITPSOperatorPlaneConv.h"
#include "QORITPSOperatorViewPlane.h"
#include "QORMmrTTRSObject.h"
#include "QORRGEObject.h"
#include "QORTPSAnnotation.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTPSTypeInterfaces.h"
#include "Scenarios.h"

namespace {

// Builds a holed block as a surface set and drives four operators over it, each through the same
// path: create the operator, set its inputs, call Compute, read the outputs, print the HRESULT
// with the values. Every helper creates its own operator, and Distance and Conversion also wrap
// the given set in a temporary annotation that they release on each exit. RunDistancesScenario
// keeps ownership of the block and of its top-face set and only lends them to the helpers. The
// inclusion step also relies on shared static state, the related elements recorded in
// QORTPSTTRSElementsService, which must be filled before it and reset after it.
QORMathPlane Horizontal(double iZ) {
  // With x as first and y as second direction the cross product points along +z, and in-plane
  // coordinates measured along these directions are the model's own x and y.
  return QORMathPlane(QORMathPoint(0, 0, iZ), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
}

// The operator receives neither the block nor the plane directly: both travel on a temporary
// annotation, and only the point is set on the operator itself.
void Distance(QORBaseUnknown* iBlock, double iZ, const double iPoint[3]) {
  auto* annotation = new QORTPSAnnotation("QORTPSText", QORTPSRole::Drawable | QORTPSRole::TPS);
  annotation->AddTTRS(iBlock);
  annotation->SetPlane(Horizontal(iZ));
  QORITPSOperatorDistPtTTRS_var op;
  // The returned HRESULT is not kept, because the test of op just below decides whether the
  // operator exists.
  QORInstantiateComponent("QORTPSOperatorDistPtTTRS", IID_QORITPSOperatorDistPtTTRS, op.OutPointer());
  if (!op) {
    std::printf("  no distance operator\n");
    annotation->Release();
    return;
  }
  op->SetAnnotation(QORQuery<QORITPS>(annotation).get());
  op->SetPoint(iPoint);
  const HRESULT computed = op->Compute();
  // The outputs start from defined values, so the printf has something valid to read even when a
  // getter fails without writing.
  double distance = 0.0;
  double nearest[3] = {0, 0, 0};
  op->GetDistance(&distance);
  // This result is kept separately from Compute's, since it alone decides whether coordinates or
  // "no nearest point" are printed.
  const HRESULT found = op->GetNearestPoint(nearest);
  unsigned char cut = 0;
  op->IsCutByPlane(&cut);
  std::printf("  plane z = %g, point (%g, %g, %g): Compute 0x%08X, distance %.4f", iZ, iPoint[0], iPoint[1],
              iPoint[2], static_cast<unsigned>(computed), distance);
  if (SUCCEEDED(found))
    std::printf(", nearest (%.4f, %.4f, %.4f)", nearest[0], nearest[1], nearest[2]);
  else
    std::printf(", no nearest point");
  std::printf(", cut by its plane %d\n", cut);
  annotation->Release();
}

void ViewPlane() {
  std::printf("-- view plane\n");
  QORITPSOperatorViewPlane_var op;
  QORInstantiateComponent("QORTPSOperatorViewPlane", IID_QORITPSOperatorViewPlane, op.OutPointer());
  if (!op) {
    std::printf("  no view-plane operator\n");
    return;
  }
  // The directions are deliberately not unit vectors. Their cross product is (6, 0, 0), so the
  // plane is x = 0 with its normal along +x.
  const QORMathPlane plane(QORMathPoint(0, 0, 5), QORMathVector(0, 2, 0), QORMathVector(0, 0, 3));
  // parallel is sight times -2, so these two span no plane and cannot fix an orientation. sight
  // and up can: their cross product is (1, -2, 2).
  const QORMathVector sight(2, 1, 0), up(0, 1, 1), parallel(-4, -2, 0);
  op->SetPlane(&plane);
  std::printf("  parallel view directions: 0x%08X\n", static_cast<unsigned>(op->SetViewDirections(&sight, &parallel)));
  // The usable pair must be set after the parallel one and before Compute, so that Compute works
  // from the last directions given.
  op->SetViewDirections(&sight, &up);
  const HRESULT computed = op->Compute();
  QORMathPlane* result = nullptr;
  // The short circuit asks for the plane only after a successful Compute. Otherwise result stays
  // null, which the delete at the end accepts.
  if (SUCCEEDED(computed) && SUCCEEDED(op->GetPlane(&result)) && result) {
    const QORMathPoint o = result->GetOrigin();
    const QORMathVector u = result->GetFirstDirection(), v = result->GetSecondDirection();
    std::printf("  plane x = 0 seen along (2, 1, 0), up (0, 1, 1): origin (%g, %g, %g), (%g, %g, %g), (%g, %g, %g)\n",
                o.GetX(), o.GetY(), o.GetZ(), u.GetX(), u.GetY(), u.GetZ(), v.GetX(), v.GetY(), v.GetZ());
  } else {
    std::printf("  Compute 0x%08X\n", static_cast<unsigned>(computed));
  }
  // GetPlane hands over a plane that the caller has to delete.
  delete result;
}

// Tests iPlane against a temporary datum that carries iTop. iType goes to SetPlane unchanged, so
// calls that differ only in it show its effect on the same plane.
void Conversion(QORBaseUnknown* iTop, const QORMathPlane& iPlane, int iType, const char* iWhat) {
  auto* datum = new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS);
  datum->SetSuperType(IID_QORITPSDatum);
  datum->SetSemanticType(IID_QORITPSDatum);
  datum->AddTTRS(iTop);
  QORITPSOperatorPlaneConv_var op;
  QORTPSInstantiateComponent(7, IID_QORITPSOperatorPlaneConv, op.OutPointer());
  if (!op) {
    std::printf("  no plane-conversion operator\n");
    datum->Release();
    return;
  }
  // The point lies 2 above the plane z = 10 and 12 above z = 0. The direction has length 5, so its
  // unit form is (0, 0.6, 0.8), and its part within a horizontal plane runs along y.
  const double position[3] = {3, 4, 12};
  const double direction[3] = {0, 3, 4};
  op->Init(QORQuery<QORITPS>(datum).get());
  op->SetPosition(position);
  op->SetDirection(1, direction);
  const HRESULT set = op->SetPlane(&iPlane, iType);
  const HRESULT computed = op->Compute();
  unsigned char fits = 0;
  double offset = 0.0;
  // GetPoints2D allocates both arrays for the caller. They start null so that the delete[] calls
  // below also hold when it is never reached.
  double* point = nullptr;
  double* vector = nullptr;
  std::printf("  %s, type %d: SetPlane 0x%08X, Compute 0x%08X", iWhat, iType, static_cast<unsigned>(set),
              static_cast<unsigned>(computed));
  // All three getters must succeed before anything is printed, because the printf dereferences
  // point and vector.
  if (SUCCEEDED(op->GetFits(&fits)) && SUCCEEDED(op->GetOffset(&offset)) &&
      SUCCEEDED(op->GetPoints2D(&point, &vector)))
    std::printf(", fits %d, offset %g, position (%g, %g), direction (%.4f, %.4f)", fits, offset, point[0], point[1],
                vector[0], vector[1]);
  std::printf("\n");
  delete[] point;
  delete[] vector;
  datum->Release();
}

// iFirst is the containing set and iSecond the one looked for inside it, as the two calls below
// show, so swapping them asks the opposite question.
void Inclusion(const char* iWhat, QORBaseUnknown* iFirst, QORBaseUnknown* iSecond) {
  QORITPSOperatorIncludedTTRS_var op;
  QORTPSInstantiateComponent(37, IID_QORITPSOperatorIncludedTTRS, op.OutPointer());
  if (!op) {
    std::printf("  no inclusion operator\n");
    return;
  }
  op->SetFirstTTRS(QORQuery<QORITTRS>(iFirst).get());
  op->SetSecondTTRS(QORQuery<QORITTRS>(iSecond).get());
  const HRESULT computed = op->Compute();
  int result = -1;
  if (SUCCEEDED(op->GetResult(&result)))
    std::printf("  %s: Compute 0x%08X, result %d\n", iWhat, static_cast<unsigned>(computed), result);
  else
    std::printf("  %s: Compute 0x%08X, no result\n", iWhat, static_cast<unsigned>(computed));
}

}  // namespace

void RunDistancesScenario() {
  std::printf("== Distances, view plane, plane conversion and inclusion on the sample block\n");
  // The corner (-10, -10, 0) with sizes 20, 20 and 10 gives the block, and the last three numbers
  // put a hole of radius 2 at x = 0, y = 0.
  QORMmrTTRSObject* block =
      QORMmrTTRSObject::CreateOnShape(QORGeomShape::MakeBoxWithHole(QORMathPoint(-10, -10, 0), 20, 20, 10, 0, 0, 2), 7);
  // The top face alone: a planar set on the block's own top element.
  auto* top = new QORMmrTTRSObject(2);
  top->SetAdvancedClass(10);
  QORListValQORBaseUnknown_var elements;
  QORQuery<QORITTRS>(block)->GetComponents(&elements);
  QORListValQORBaseUnknown_var topElements;
  // These lists count from 1, so the last valid index is Size() itself.
  for (int i = 1; i <= elements.Size(); ++i) {
    auto* element = elements[i] ? dynamic_cast<QORRGEObject*>(elements[i]->GetImpl()) : nullptr;
    QORMathPoint origin;
    QORMathVector normal;
    // A face without a plane, such as the hole's wall, drops out at GetPlane. The normal test
    // rejects the side faces, whose normals are horizontal, and the height test the bottom at z =
    // 0; 9.999 leaves room for rounding around 10.
    if (element && element->Face() && SUCCEEDED(element->Face()->GetShape().GetPlane(origin, normal)) &&
        origin.GetZ() > 9.999 && normal.GetZ() > 0.5) {
      // The element itself is added, not a copy of its face, so block and top share one object.
      // The first inclusion relies on that sharing.
      top->AddComponent(elements[i].get());
      topElements.Append(elements[i]);
    }
  }

  std::printf("-- distance from the section\n");
  // The first point is 2 outside the wall x = 10 and 5 above the section plane z = 4. The second
  // lies in that plane, inside the hole and 1.5 from its wall. The third goes with the plane z =
  // 20, which misses the block altogether.
  const double beside[3] = {12, 3, 9};
  const double inHole[3] = {0.5, 0, 4};
  const double above[3] = {13, 3, 20};
  Distance(block, 4, beside);
  Distance(block, 4, inHole);
  Distance(block, 20, above);

  ViewPlane();

  std::printf("-- plane conversion of a datum on the top face, at (3, 4, 12) along (0, 3, 4)\n");
  Conversion(top, Horizontal(10), 3, "the plane z = 10");
  Conversion(top, Horizontal(0), 10, "the plane z = 0");
  Conversion(top, Horizontal(0), 8, "the plane z = 0");

  std::printf("-- inclusion\n");
  // Both sets need their elements recorded before the first Inclusion call, as the operator is
  // given nothing but the sets.
  QORTPSTTRSElementsService::SetRelatedElements(block, 3, elements);
  QORTPSTTRSElementsService::SetRelatedElements(top, 3, topElements);
  Inclusion("the top face within the block (shared elements)", block, top);
  // The block's reps are read from the surface-set visu, whose elements show
  // nothing here: no result.
  Inclusion("the block within its top face", top, block);
  // The table is static and would outlive this scenario, so it is emptied while the sets it refers
  // to still exist.
  QORTPSTTRSElementsService::Reset();

  top->Release();
  block->Release();
}
