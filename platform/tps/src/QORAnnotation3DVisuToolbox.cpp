#include "QORAnnotation3DVisuToolbox.h"

#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineGP.h"
#include "QOR2DLineRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORRepPath.h"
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

HRESULT QORAnnotation3DVisuToolbox::BuildAnnHLLookRep(QORBaseUnknown* iDraftingAnnotation, QORRep* iRep, int iMode,
                                                      const QORPathElement&, QORRepPath& ioRepPath,
                                                      QORRep* ioHighlight) {
  State().calls.Record("QORAnnotation3DVisuToolbox", "BuildAnnHLLookRep", iDraftingAnnotation, iRep, iMode,
                       ioHighlight);
  if (!iDraftingAnnotation || !ioHighlight) return E_INVALIDARG;
  // The outline of the 2D geometry the representation places in 3D.
  QOR2DRep* drawing = nullptr;
  for (int index = 0; iRep && !drawing && index < iRep->GetChildCount(); ++index)
    if (auto* placed = dynamic_cast<QOR2DTo3DRep*>(iRep->GetChild(index))) drawing = placed->Get2DRep();
  if (drawing) {
    drawing->ComputeBoundingElement(1);
    const QOR2DBoundingBox& box = drawing->GetBoundingElement();
    if (!box.IsEmpty()) {
      float xMin, xMax, yMin, yMax;
      box.GetParameter(xMin, xMax, yMin, yMax);
      const float corners[8] = {xMin, yMin, xMin, yMax, xMax, yMax, xMax, yMin};
      if (QOR2DLineRep* outline = QOR2DLineRep::CreateRep(corners, 4, 1))
        if (FAILED(ioHighlight->AddChild(outline))) outline->Destroy();
    }
  }
  ioRepPath.AddRep(ioHighlight);
  return S_OK;
}

void QORAnnotation3DVisuToolbox::SetBuildFails(bool iFails) { State().buildFails = iFails; }

const QORStandInCalls& QORAnnotation3DVisuToolbox::Calls() { return State().calls; }

void QORAnnotation3DVisuToolbox::ClearCalls() {
  State().calls.Clear();
  State().lastBuilt = nullptr;
}

const QORBaseUnknown* QORAnnotation3DVisuToolbox::LastBuiltAnnotation() { return State().lastBuilt; }
