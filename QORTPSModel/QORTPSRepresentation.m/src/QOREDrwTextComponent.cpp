/*
 * Reads simple texts from the drawing component for the adapters' simple-text operations, and
 * decides whether an object qualifies for the drafting-text extension. Both ask for the component
 * again at each call.
 */
#include "QOREDrwTextComponent.h"

#include "QORExtensionMacros.h"
#include "QORIDrwSimpleText.h"
#include "QORITPSDrawable.h"

QOREDrwTextComponent::QOREDrwTextComponent() noexcept = default;

QOREDrwTextComponent::~QOREDrwTextComponent() = default;

QORIDrwText_var QOREDrwTextComponent::ReadSimpleText() {
  QORIDrwText_var result;
  if (QORIDrwSimpleText_var simple = QueryDrawingComponent<QORIDrwSimpleText>(this)) result = simple.get()->GetText();
  return result;
}

QORIDrwText_var QOREDrwTextComponent::ReadSimpleTextAt(int iIndex) {
  QORIDrwText_var result;
  if (QORIDrwSimpleText_var simple = QueryDrawingComponent<QORIDrwSimpleText>(this))
    result = simple.get()->GetTextAt(iIndex);
  return result;
}

// Whether an annotation may be given the drafting-text extension: its drawing
// component must answer QORIDrwText.
extern "C" QOR_MODULE_EXPORT int QORTPSConditionQORIDrwText(QORBaseUnknown* iObject) {
  if (!iObject) return 0;
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(iObject);
  if (!drawable) return 0;
  QORBaseUnknown* component = nullptr;
  if (FAILED(drawable.get()->GetDrawingComponent(&component))) {
    // A failed call may still have filled the pointer, so that reference is given back here too.
    if (component) component->Release();
    return 0;
  }
  if (!component) return 0;
  // The handle takes its own reference before the raw one is released, which keeps the component
  // alive for the last query.
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(component);
  component->Release();
  return QORQuery<QORIDrwText>(identity) ? 1 : 0;
}
