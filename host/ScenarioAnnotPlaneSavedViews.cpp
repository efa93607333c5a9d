// The annotation-plane scenario in the exposed annotation model: a datum and
// a dimension are placed on the sample part, in an annotation set whose saved
// views are "Front" (current, showing an existing view) and "Top". For each
// the host prints what Compute answers, the view chosen or made and its plane
// (origin, directions), the offset, the 2D anchor and direction, the saved
// view the new view is shown in, and the key of any message left as the
// host's last error.
#include <cstdio>
#include <string>

#include "QORComponentFactory.h"
#include "QORError.h"
#include "QORITPSOperatorAnnotPlane.h"
#include "QORMsgCatalog.h"
#include "QORTPSDifAnnotationSetObject.h"
#include "QORTPSExposedSetNode.h"
#include "QORTPSSavedViewObject.h"
#include "QORTPSTreeAnnotation.h"
#include "QORTPSTypeInterfaces.h"
#include "QORTPSViewModelServices.h"
#include "QORTPSViewObject.h"
#include "QORTTRSSampleModel.h"
#include "Scenarios.h"

namespace {

// Places three annotations in turn, each in a new model of this type, and prints what the operator
// chose. Place ties an annotation to the model's set, view and saved views, runs the operator,
// then reads the views it made back from the set. The model keeps one reference on each of its
// objects until its destructor, so it is passed by reference: a copy would release the same
// objects twice.
struct SavedViewModel {
  QORTPSExposedSetNode* set = new QORTPSExposedSetNode();
  QORTPSModelNode* mbdView = new QORTPSModelNode("QORTPSMBDView");
  QORTPSDifAnnotationSetObject* savedViews = new QORTPSDifAnnotationSetObject();
  QORTPSSavedViewObject* front = new QORTPSSavedViewObject();
  QORTPSSavedViewObject* top = new QORTPSSavedViewObject();
  QORTPSViewObject* frontView;

  SavedViewModel() {
    // The directions x and z give this plane the normal -y, while x and y at z = 10 give the top
    // plane the normal +z.
    const QORMathPlane frontPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1));
    const QORMathPlane topPlane(QORMathPoint(0, 0, 10), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    frontView = new QORTPSViewObject(frontPlane, 1);
    frontView->SupportPlane()->SetAlias("AP.1");
    set->SetExposedModel(mbdView, savedViews);
    set->SetViewFactory(true);
    // "AP.1" is already taken by the support plane of the front view, so the next alias starts at
    // "AP.2".
    set->SetNextAlias("AP.2");
    const struct {
      QORTPSSavedViewObject* savedView;
      const char* name;
      const QORMathPlane& plane;
      unsigned char current;
    } given[] = {{front, "Front", frontPlane, 1}, {top, "Top", topPlane, 0}};
    for (const auto& entry : given) {
      entry.savedView->SetName(entry.name);
      entry.savedView->SetCurrentFlag(entry.current);
      entry.savedView->SetPosition3D(entry.plane);
      savedViews->AddSavedView(entry.savedView);
      // Each saved view is entered in both the annotation set and the exposed set.
      set->AddReaderSavedView(entry.savedView, 0);
      QORTPSViewModelServices::SetCaptureKind(entry.savedView, 0);
    }
    // Only "Front" receives a support plane, the one of frontView; this ties it to an existing
    // view. "Top" has just its 3D position.
    front->SetPlaneAndSupport(mbdView, frontPlane, frontView->SupportPlane());
  }
  ~SavedViewModel() {
    for (QORBaseUnknown* object : std::initializer_list<QORBaseUnknown*>{front, top, frontView, savedViews, mbdView, set})
      object->Release();
  }
};

// The annotation is tied to the model before Init, and the position and directions are set before
// Compute. iDirection may be null; the caller keeps ownership of the annotation.
void Place(const char* iWhat, SavedViewModel& iModel, QORTPSTreeAnnotation* iAnnotation, const double* iDirection) {
  iAnnotation->SetSet(iModel.set);
  iAnnotation->SetExposedModel(nullptr, iModel.mbdView);
  iAnnotation->SetAnnotationSet(iModel.savedViews);
  QORITPSOperatorAnnotPlane* op = nullptr;
  if (FAILED(QORInstantiateComponent("QORTPSOperatorAnnotPlane", IID_QORITPSOperatorAnnotPlane,
                                     reinterpret_cast<void**>(&op))) ||
      !op) {
    std::printf("  no annotation-plane operator\n");
    return;
  }
  // Clears the last error, so that a message printed below comes from this run.
  QORError::QORCleanLastError();
  QORITPS_var tps = QORQuery<QORITPS>(iAnnotation);
  op->Init(tps.get(), 0);
  const double position[3] = {5, 5, 12}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  op->SetPosition(position);
  // A null pointer skips the call, whereas the zero vector of the first case is still passed on.
  // That is the only difference between the two datum cases.
  if (iDirection) op->SetDirection(0, iDirection);
  op->SetViewDirections(sight, up);
  const HRESULT compute = op->Compute();
  std::printf("  %-32s Compute 0x%08X\n", iWhat, static_cast<unsigned>(compute));

  QORITPSView* view = nullptr;
  unsigned char created = 0;
  if (SUCCEEDED(op->GetOrCreateView(&view, &created)) && view) {
    bool made = created != 0;
    // The view counts as new if the operator flagged it or if it is among the set's created views.
    // That result takes precedence over the comparison with the front view.
    for (QORTPSViewObject* newView : iModel.set->CreatedViews()) made = made || QORComCmp(view, newView);
    const bool front = QORComCmp(view, iModel.frontView);
    std::printf("    %s\n", made ? "a new view" : front ? "the view of \"Front\"" : "an existing view");
    view->Release();
  }
  PrintAnnotPlaneResult(op, "plane");
  for (QORTPSViewObject* made : iModel.set->CreatedViews()) {
    // Null when the new view's support plane is tied to no saved view.
    QORBaseUnknown* shown = made->SupportPlane()->Capture();
    std::printf("    new view shown in %s\n", !shown                       ? "no saved view"
                                              : QORComCmp(shown, iModel.top) ? "\"Top\""
                                                                             : "another saved view");
  }
  if (const QORError* error = QORError::QORGetLastError()) {
    std::string parameters;
    for (const QORUnicodeString& parameter : error->GetNLSParameters())
      parameters += (parameters.empty() ? "" : ", ") + parameter.ToUTF8();
    std::printf("    message %s (%s)\n", error->GetIdentifier().c_str(), parameters.c_str());
  } else {
    std::printf("    no message\n");
  }
  op->Release();
}

// A dimension also gets the dimension interface added, besides its super type; a datum does not.
// The caller releases the result.
QORTPSTreeAnnotation* Annotation(const QORIID& iSuper, const QORIID& iSemantic, QORBaseUnknown* iTTRS) {
  auto* annotation = new QORTPSTreeAnnotation("QORTPSDimension", QORTPSRole::TPS);
  annotation->SetSuperType(iSuper);
  annotation->SetSemanticType(iSemantic);
  if (iSuper == IID_QORITPSDimension) annotation->AddTypeInterface(IID_QORITPSDimension);
  annotation->AddTTRS(iTTRS);
  return annotation;
}

}  // namespace

void RunAnnotPlaneSavedViewsScenario() {
  std::printf("== annotation plane and saved views\n");
  QORMsgCatalog::SetText("QORTPSErrors", "AnnotationPlaneAndSavedviewManagement.MSG.annotation", "annotation");
  QORMsgCatalog::SetText("QORTPSErrors", "AnnotationPlaneAndSavedviewManagement.MSG.dimension", "dimension");
  QORTTRSSampleModel sample;
  sample.Plane()->SetAdvancedClass(7);  // a plane: element code 9
  const double none[3] = {0, 0, 0};
  const struct {
    const char* what;
    const QORIID& super;
    const QORIID& semantic;
    const double* direction;
  } placed[] = {
      {"datum on the top face (mode 0)", IID_QORITPSDatum, IID_QORITPSDatum, none},
      {"datum without leader direction", IID_QORITPSDatum, IID_QORITPSDatum, nullptr},
      {"linear dimension on the top face", IID_QORITPSDimension, IID_QORITPSLinearDimension, nullptr},
  };
  // A new model for each case keeps the views created in one run out of the next. The annotation
  // is released at the end of the body, before the model it points to is destroyed.
  for (const auto& entry : placed) {
    SavedViewModel model;
    QORTPSTreeAnnotation* annotation = Annotation(entry.super, entry.semantic, sample.Plane());
    Place(entry.what, model, annotation, entry.direction);
    annotation->Release();
  }
  // The catalog texts and the capture kinds are set through static calls and outlast the models,
  // so both are reset once the last case is done.
  QORMsgCatalog::Reset();
  QORTPSViewModelServices::Reset();
}
