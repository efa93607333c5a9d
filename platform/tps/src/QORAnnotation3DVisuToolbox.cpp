#include "QORAnnotation3DVisuToolbox.h"

#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineGP.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORVar.h"

namespace {
struct ToolboxState {
  QORStandInCalls calls;
  bool buildFails = false;
  const QORBaseUnknown* lastBuilt = nullptr;
};
ToolboxState& State() {
  static ToolboxState state;
  return state;
}
}  // namespace

QORRep* QORAnnotation3DVisuToolbox::BuildRep(QORBaseUnknown* iDraftingAnnotation) {
  State().calls.Record("QORAnnotation3DVisuToolbox", "BuildRep", iDraftingAnnotation);
  if (!iDraftingAnnotation || State().buildFails) return nullptr;
  State().lastBuilt = QORQuery<QORBaseUnknown>(iDraftingAnnotation).get();
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  QOR2DBagRep* drawing = QOR2DBagRep::CreateRep();
  QOR2DCustomRep* line = new QOR2DCustomRep(new QOR2DLineGP(0.0f, 0.0f, 10.0f, 0.0f), QORGraphicAttributeSet());
  drawing->AddChild(line);
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  const float first[3] = {1.0f, 0.0f, 0.0f};
  const float second[3] = {0.0f, 1.0f, 0.0f};
  if (QOR2DTo3DRep* placed = QOR2DTo3DRep::CreateRep(drawing, origin, first, second, QOR2DTo3DRep::InPlane))
    bag->AddChild(placed);
  else
    drawing->Destroy();
  bag->ComputeBoundingElement(1);
  return bag;
}

HRESULT QORAnnotation3DVisuToolbox::CleanAnnHLLookRep(QORRep* iRep) {
  State().calls.Record("QORAnnotation3DVisuToolbox", "CleanAnnHLLookRep", iRep);
  if (!iRep) return E_INVALIDARG;
  iRep->Empty();
  return S_OK;
}

void QORAnnotation3DVisuToolbox::SetBuildFails(bool iFails) { State().buildFails = iFails; }

const QORStandInCalls& QORAnnotation3DVisuToolbox::Calls() { return State().calls; }

void QORAnnotation3DVisuToolbox::ClearCalls() {
  State().calls.Clear();
  State().lastBuilt = nullptr;
}

const QORBaseUnknown* QORAnnotation3DVisuToolbox::LastBuiltAnnotation() { return State().lastBuilt; }
