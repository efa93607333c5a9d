// The dimension-plane scenario of the host program, on the sample part's
// kernel block: the Z operator (TPS 6) judges Zs of a dimension of the hole
// and searches a valid one; the fillet operator gives the rounded edge's
// radius, its three 2D points and the plane that carries them; the
// general-surface operator gives the ends of the hole's diameter.
#include <cstdio>

#include "QORComponentFactory.h"
#include "QORITPSOperatorPlaneOfDimOnFillet.h"
#include "QORITPSOperatorPlaneOfDimOnGSM.h"
#include "QORITPSOperatorZConv.h"
#include "QORMathConstants.h"
#include "QORSketchStandIn.h"
#include "QORSurface.h"
#include "QORTPSAnnotation.h"
#include "QORTTRSSampleModel.h"
#include "QORZEKViewStandIn.h"
#include "Scenarios.h"

namespace {

// A dimension on the set, of main type 1 and the sub type, in the view
// plane z = 5 (its own plane that view's).
QORTPSAnnotation* NewDimension(QORBaseUnknown* iTTRS, int iSubType, QORZEKViewStandIn* iView) {
  // The creator's hold passes to the caller, which releases the dimension at the end of the
  // scenario.
  auto* dimension =
      new QORTPSAnnotation("QORTPSDimension", QORTPSRole::TPS | QORTPSRole::Drawable | QORTPSRole::ZEKDrawable);
  dimension->AddTTRS(iTTRS);
  // This plane repeats the one the scenario gives its view, through (0, 0, 5) along x and y.
  // Change both together, or the dimension no longer lies in its view's plane. Without a view the
  // plane stays at its default.
  dimension->SetPlane(iView ? QORMathPlane(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0))
                            : QORMathPlane());
  if (iView) dimension->SetView(iView);
  dimension->AddIntegerAttribute("DimensionMainType", true, 1);
  dimension->AddIntegerAttribute("DimensionSubType", true, iSubType);
  return dimension;
}

// Tries one Z on an operator that already has its annotation. The operator is reused between
// calls, so Z is set and Compute run again before either answer is read.
void JudgeZ(QORITPSOperatorZConv* iOperator, double iZ) {
  iOperator->SetZ(iZ);
  const HRESULT computed = iOperator->Compute();
  // Both results start at 0, so if a getter writes nothing, the output shows 0 rather than a
  // leftover from the previous Z.
  unsigned char valid = 0;
  double found = 0.0;
  iOperator->IsZValid(&valid);
  // The search has its own status, printed apart from that of Compute, so a Z judged not valid can
  // still be followed by a found one.
  const HRESULT searched = iOperator->GetZ(&found);
  std::printf("  Z %g: Compute 0x%08X, valid %d, GetZ 0x%08X -> %g\n", iZ, static_cast<unsigned>(computed), valid,
              static_cast<unsigned>(searched), found);
}

}  // namespace

void RunDimensionPlanesScenario() {
  std::printf("== Dimension planes on the sample block\n");
  QORTTRSSampleModel model;

  // The hole of the block (radius 2 about z, z in [0, 10]) as a set of its own.
  auto* hole = new QORMmrTTRSObject(1);
  QORSurface* cylinder = QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 2.0);
  // The frame fixes where the angle starts, at the x direction, and the parameter box then covers
  // a full turn and the heights 0 to 10, matching the hole through the block.
  cylinder->SetFrame(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0));
  cylinder->SetParamBox(0.0, 2.0 * QORPI, 0.0, 10.0);
  hole->AddFace(cylinder);
  // The set is the cylinder's only user from here on, so the creator's hold is dropped at once,
  // while the hole itself is needed by two dimensions and released last.
  cylinder->Release();
  hole->SetAdvancedClass(8);
  hole->SetCanonicity(0, 0, nullptr);

  std::printf("-- Z operator (TPS 6) on a dimension of the hole, drawn in a sketch at z = 0\n");
  auto* sketch = new QORSketchStandIn();
  sketch->SetPlaneType(1);
  auto* zDimension = new QORTPSAnnotation("QORTPSText", QORTPSRole::TPS | QORTPSRole::ZEKDrawable);
  zDimension->AddTTRS(hole);
  // This dimension gets a sketch and no view, unlike the two made by NewDimension.
  zDimension->SetSketch(sketch);
  QORITPSOperatorZConv* zOperator = nullptr;
  if (SUCCEEDED(QORTPSInstantiateComponent(6, IID_QORITPSOperatorZConv, reinterpret_cast<void**>(&zOperator)))) {
    QORITPS_var tps = QORQuery<QORITPS>(zDimension);
    zOperator->SetAnnotation(tps.get());
    // The first Z lies within the hole's range of 0 to 10, the second 2 beyond its end, so the two
    // calls put both situations to the operator.
    JudgeZ(zOperator, 4.0);
    JudgeZ(zOperator, 12.0);
    zOperator->Release();
  } else {
    std::printf("  no Z operator\n");
  }

  // One view serves the fillet and the diameter dimension; its support element is set before
  // either operator runs.
  auto* view = new QORZEKViewStandIn(QORMathPlane(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  auto* support = new QORObject("QORViewSupport");
  view->SetSupportElement(support);

  std::printf("-- fillet operator on the rounded edge x = 10, y = 10\n");
  QORTPSAnnotation* filletDimension = NewDimension(model.BlockFillet(), 2, view);
  QORITPSOperatorPlaneOfDimOnFillet* fillet = nullptr;
  if (SUCCEEDED(QORInstantiateComponent("QORTPSOperatorPlaneOfDimOnFillet", IID_QORITPSOperatorPlaneOfDimOnFillet,
                                        reinterpret_cast<void**>(&fillet)))) {
    // The queried interface stays held until the block ends, so it is still there while the
    // operator computes and answers.
    QORITPS_var tps = QORQuery<QORITPS>(filletDimension);
    fillet->SetDimension(tps.get());
    const HRESULT computed = fillet->Compute();
    double radius = 0.0, offset = 0.0;
    QORMathPoint2D p1, p2, p3;
    std::printf("  Compute 0x%08X\n", static_cast<unsigned>(computed));
    // Each result is tested on its own, so a failing getter only leaves out its line and the
    // others still print.
    if (SUCCEEDED(fillet->GetValue(&radius))) std::printf("  radius %.4f\n", radius);
    if (SUCCEEDED(fillet->GetPoints2D(&p1, &p2, &p3)))
      std::printf("  2D points (%.4f, %.4f) (%.4f, %.4f) (%.4f, %.4f)\n", p1.GetX(), p1.GetY(), p2.GetX(), p2.GetY(),
                  p3.GetX(), p3.GetY());
    if (SUCCEEDED(fillet->GetOffset(&offset))) std::printf("  offset %.4f\n", offset);
    QORMathPlane plane;
    if (SUCCEEDED(fillet->GetPlane(&plane))) {
      const QORMathPoint& o = plane.GetOrigin();
      const QORMathVector n = plane.GetNormal();
      std::printf("  plane through (%.4f, %.4f, %.4f), normal (%.4f, %.4f, %.4f)\n", o.GetX(), o.GetY(), o.GetZ(),
                  n.GetX(), n.GetY(), n.GetZ());
    }
    fillet->Release();
  }
  std::printf("-- general-surface operator on the hole's diameter\n");
  QORTPSAnnotation* diameter = NewDimension(hole, 1, view);
  QORITPSOperatorPlaneOfDimOnGSM* gsm = nullptr;
  if (SUCCEEDED(QORInstantiateComponent("QORTPSOperatorPlaneOfDimOnGSM", IID_QORITPSOperatorPlaneOfDimOnGSM,
                                        reinterpret_cast<void**>(&gsm)))) {
    QORITPS_var tps = QORQuery<QORITPS>(diameter);
    gsm->SetDimension(tps.get());
    std::printf("  Compute 0x%08X\n", static_cast<unsigned>(gsm->Compute()));
    double first[3] = {0, 0, 0}, second[3] = {0, 0, 0};
    // The ends are numbered 1 and 2, and both must be delivered for the line to print. A diameter
    // of this hole is 4 long, twice the radius of 2, which gives a quick check of the printed
    // points.
    if (SUCCEEDED(gsm->GetPoint(1, first)) && SUCCEEDED(gsm->GetPoint(2, second)))
      std::printf("  ends (%.4f, %.4f, %.4f) and (%.4f, %.4f, %.4f)\n", first[0], first[1], first[2], second[0],
                  second[1], second[2]);
    gsm->Release();
  }

  // The dimensions go before the view, sketch and hole they were given. The model is a local
  // object and is destroyed after all of these, so the rounded edge's set outlasts the dimension
  // placed on it.
  diameter->Release();
  filletDimension->Release();
  support->Release();
  view->Release();
  zDimension->Release();
  sketch->Release();
  hole->Release();
}
