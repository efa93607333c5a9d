// The annotation-plane scenario of the host program: the annotation-plane
// operator (created by name) runs Init on annotations of the sample part and
// the host prints what it decided (the kind, the element codes and the case
// code, from the host's log), what Compute answers and the new plane it
// builds (origin, directions, offset, 2D anchor and direction); then the
// annotation services (TPS component 27) give the point of the top face
// nearest to a point above it and beside it.
#include <cstdio>
#include <string>

#include "QORComponentFactory.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSOperatorAnnotPlane.h"
#include "QORLog.h"
#include "QORTPSAnnotation.h"
#include "QORTPSTypeInterfaces.h"
#include "QORTTRSSampleModel.h"
#include "Scenarios.h"

// Runs a fresh annotation-plane operator on each of six sample annotations, then asks the
// annotation services for two nearest points. Each run goes through Init, the position and view
// directions, Compute and finally this function, which prints its line only when all three getters
// succeed. It stands outside the unnamed namespace because the saved-views scenario calls it too.
// The plane and both arrays that the operator hands out belong to the caller and are freed here.
void PrintAnnotPlaneResult(QORITPSOperatorAnnotPlane* iOperator, const char* iWhat) {
  QORMathPlane* plane = nullptr;
  double offset = 0.0;
  double *anchor = nullptr, *direction = nullptr;
  if (SUCCEEDED(iOperator->GetPlane(&plane)) && plane && SUCCEEDED(iOperator->GetOffset(&offset)) &&
      SUCCEEDED(iOperator->GetPoints2D(&anchor, &direction))) {
    const QORMathPoint& o = plane->GetOrigin();
    const QORMathVector& u = plane->GetFirstDirection();
    const QORMathVector& v = plane->GetSecondDirection();
    std::printf(
        "    %s (%.3f, %.3f, %.3f) directions (%.3f, %.3f, %.3f), (%.3f, %.3f, %.3f), offset %.3f, anchor "
        "(%.3f, %.3f) direction (%.5f, %.5f)\n",
        iWhat, o.GetX(), o.GetY(), o.GetZ(), u.GetX(), u.GetY(), u.GetZ(), v.GetX(), v.GetY(), v.GetZ(), offset,
        anchor[0], anchor[1], direction[0], direction[1]);
  }
  // Reached also when a getter failed: the pointers start as null, so deleting one that was never
  // filled does nothing. The anchor and the direction are arrays and need delete[].
  delete plane;
  delete[] anchor;
  delete[] direction;
}

namespace {

void InitOn(const char* iWhat, QORTPSAnnotation* iAnnotation) {
  QORITPSOperatorAnnotPlane* op = nullptr;
  if (FAILED(QORInstantiateComponent("QORTPSOperatorAnnotPlane", IID_QORITPSOperatorAnnotPlane,
                                     reinterpret_cast<void**>(&op))) ||
      !op) {
    std::printf("  no annotation-plane operator\n");
    return;
  }
  // Emptied before Init, so that the entries read below belong to this annotation and not to the
  // previous one.
  QORLog::Clear();
  QORITPS_var tps = QORQuery<QORITPS>(iAnnotation);
  const HRESULT init = op->Init(tps.get(), 0);
  std::string decided = "(nothing logged)";
  // The last matching entry wins. The prefix has 17 characters, so substr(18) also drops the
  // separator after it: "annotation plane: x" gives "x".
  for (const QORLogEntry& entry : QORLog::Entries())
    if (entry.text.rfind("annotation plane:", 0) == 0) decided = entry.text.substr(18);
  // Compared exactly, because 0x4020A has its top bit clear and would pass SUCCEEDED like S_OK.
  // This text replaces whatever the log gave.
  if (init == 0x4020A) decided = "no surface set: case 38";
  const double position[3] = {5, 5, 12}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  op->SetPosition(position);
  op->SetViewDirections(sight, up);
  const HRESULT compute = op->Compute();
  std::printf("  %-34s Init 0x%08X  %s  Compute 0x%08X\n", iWhat, static_cast<unsigned>(init), decided.c_str(),
              static_cast<unsigned>(compute));
  PrintAnnotPlaneResult(op, "new plane");
  op->Release();
}

// The caller owns the returned annotation and must release it. A null iTTRS leaves it without a
// surface set, as the last entry of the scenario's table needs.
QORTPSAnnotation* Annotation(const QORIID& iSuper, const QORIID& iSemantic, QORBaseUnknown* iTTRS) {
  auto* annotation = new QORTPSAnnotation("QORTPSDimension", QORTPSRole::TPS);
  annotation->SetSuperType(iSuper);
  annotation->SetSemanticType(iSemantic);
  if (iTTRS) annotation->AddTTRS(iTTRS);
  return annotation;
}

}  // namespace

void RunAnnotPlaneScenario() {
  std::printf("== annotation plane\n");
  QORTTRSSampleModel model;
  model.Plane()->SetAdvancedClass(7);      // a plane: element code 9
  model.Cylinder()->SetAdvancedClass(20);  // an axis: element code 3
  model.Holes()->SetAdvancedClass(8);
  // All six annotations are created here, before the first InitOn; the loop gives up each creation
  // reference after its run.
  struct {
    const char* what;
    QORTPSAnnotation* annotation;
  } annotations[] = {
      {"datum on the top face", Annotation(IID_QORITPSDatum, IID_QORITPSDatum, model.Plane())},
      {"linear dimension on the top face", Annotation(IID_QORITPSDimension, IID_QORITPSLinearDimension, model.Plane())},
      {"linear dimension on the shaft", Annotation(IID_QORITPSDimension, IID_QORITPSLinearDimension, model.Cylinder())},
      {"form tolerance on the holes", Annotation(IID_QORITPSForm, IID_QORITPSForm, model.Holes())},
      {"text on the top face", Annotation(IID_QORITPSText, IID_QORITPSText, model.Plane())},
      {"note without surface set", Annotation(IID_QORITPSText, IID_QORITPSText, nullptr)},
  };
  for (const auto& entry : annotations) {
    InitOn(entry.what, entry.annotation);
    entry.annotation->Release();
  }

  QORITPSAnnotationServices* services = nullptr;
  if (FAILED(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services))) ||
      !services) {
    std::printf("  no annotation services\n");
    return;
  }
  // The x and y directions at z = 10 make the normal the z axis, so the two points lie 15 and 2
  // above the plane.
  const QORMathPlane plane(QORMathPoint(0, 0, 10), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  const double points[][3] = {{0.5, -0.25, 25}, {3, 0.5, 12}};
  for (const auto& point : points) {
    // Zeroed for each point, so that a call that writes nothing shows zeros and not the previous
    // answer.
    double nearest[3] = {0, 0, 0};
    const HRESULT result = services->ComputeTTRSBodyOperation(point, &plane, QORBaseUnknown_var(model.Plane()), 1, 0.0,
                                                              10, nullptr, nearest);
    std::printf("  top face point nearest (%g, %g, %g): 0x%08X (%.3f, %.3f, %.3f)\n", point[0], point[1], point[2],
                static_cast<unsigned>(result), nearest[0], nearest[1], nearest[2]);
  }
  services->Release();
}
