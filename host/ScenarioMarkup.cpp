// The markup scenario of the host program: a markup context set on the sample
// part's top face (a support plane across it, the section segments from the
// clash operator, TPS component 5), then the anchor of a pick snapped onto the
// section and a leader orientation for another pick, printed with the
// supporting segment the orientation chose.
#include <cstdio>
#include <numbers>

#include "QORComponentFactory.h"
#include "QORDibSupportPlaneStandIn.h"
#include "QORIDrwExtensionLineSupport.h"
#include "QORIDrwMarkupable.h"
#include "QORIDrwOrientable.h"
#include "QORITPSMarkupableContext.h"
#include "QORITPSOperatorClash.h"
#include "QORTTRSSampleModel.h"
#include "Scenarios.h"

namespace {

// The section of the surface set in the plane (null when none).
QORMathSetOfPoints* Section(QORBaseUnknown* iTTRS, const QORMathPlane& iPlane) {
  QORITPSOperatorClash* clash = nullptr;
  if (FAILED(QORTPSInstantiateComponent(5, IID_QORITPSOperatorClash, reinterpret_cast<void**>(&clash))) || !clash)
    return nullptr;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  clash->SetTTRS(ttrs.get());
  clash->SetPlane(&iPlane);
  QORMathSetOfPoints* points = nullptr;
  if (FAILED(clash->Compute()) || FAILED(clash->GetPoints(&points))) points = nullptr;
  clash->Release();
  return points;
}

}  // namespace

void RunMarkupScenario() {
  std::printf("== markup on a surface set\n");
  QORTTRSSampleModel model;
  QORMmrTTRSObject* top = model.Plane();
  // The support plane x = 1 across the top face; the face's axis plane the same.
  const QORMathPlane support(QORMathPoint(1, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  top->SetAxis(support.GetOrigin(), support.GetFirstDirection(), support.GetSecondDirection());
  QORITPSMarkupableContext_var context = QORQuery<QORITPSMarkupableContext>(top);
  if (!context) {
    std::printf("  no markup context\n");
    return;
  }
  auto* plane = new QORDibSupportPlaneStandIn(support);
  context->SetSupportPlane(QORQuery<QORIDibSupportPlane>(plane));
  QORMathSetOfPoints* section = Section(top, support);
  context->SetSegmentPoints(section);
  std::printf("  section of %d segments\n", section ? section->GetNumberOfPoints() / 2 : 0);
  for (int i = 0; section && i + 1 < section->GetNumberOfPoints(); i += 2) {
    const QORMathPoint a = section->GetPoint(i), b = section->GetPoint(i + 1);
    std::printf("    (%.3f, %.3f, %.3f) - (%.3f, %.3f, %.3f)\n", a.GetX(), a.GetY(), a.GetZ(), b.GetX(), b.GetY(),
                b.GetZ());
  }
  delete section;
  context->SetSnapToSegments(1);
  const double margin = 0.25;
  context->SetEndMargin(&margin);

  QORIDrwMarkupable_var markupable = QORQuery<QORIDrwMarkupable>(top);
  const QORMathPoint2D pick(0.8, 11);
  QORMathPoint2D anchor;
  double depth = 0.0;
  const HRESULT anchored = markupable->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 0, nullptr, nullptr);
  std::printf("  pick (%.3f, %.3f): ComputeAnchor 0x%08X, anchor (%.3f, %.3f), depth %.3f\n", pick.GetX(), pick.GetY(),
              static_cast<unsigned>(anchored), anchor.GetX(), anchor.GetY(), depth);

  QORIDrwOrientable_var orientable = QORQuery<QORIDrwOrientable>(top);
  const QORMathPoint2D leaderPick(0.5, 13);
  QORRawCollPV points, directions;
  const int found =
      orientable->ComputeOrientation(&leaderPick, std::numbers::pi / 2.0, &points, &directions, 0, nullptr);
  std::printf("  leader pick (%.3f, %.3f): %d orientation\n", leaderPick.GetX(), leaderPick.GetY(), found);
  if (found == 1 && points.Size() == 1 && directions.Size() == 1) {
    const double* foot = static_cast<const double*>(points[1]);
    const double* direction = static_cast<const double*>(directions[1]);
    std::printf("    foot (%.3f, %.3f), direction (%.3f, %.3f)\n", foot[0], foot[1], direction[0], direction[1]);
  }
  for (int i = 1; i <= points.Size(); ++i) delete[] static_cast<double*>(points[i]);
  for (int i = 1; i <= directions.Size(); ++i) delete[] static_cast<double*>(directions[i]);
  QORMathPoint2D start, end;
  if (SUCCEEDED(QORQuery<QORIDrwExtensionLineSupport>(top)->GetSupportSegment2D(&start, &end)))
    std::printf("    supporting segment (%.3f, %.3f) - (%.3f, %.3f)\n", start.GetX(), start.GetY(), end.GetX(),
                end.GetY());
  else
    std::printf("    no supporting segment\n");
  context->SetSupportPlane(QORIDibSupportPlane_var());
  plane->Release();
}
