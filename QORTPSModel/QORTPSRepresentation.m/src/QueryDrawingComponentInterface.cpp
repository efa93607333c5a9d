/*
 * Finds the drafting object behind an annotation and returns one of its interfaces, either from
 * the single drawing component or from the first of a list. Both functions work as a chain of
 * lookups in which each failed step releases what was obtained so far and returns null.
 */
#include "QueryDrawingComponentInterface.h"

#include "QORITPSDrawable.h"
#include "QORITPSDrawableAdvanced.h"
#include "QORITPSList.h"

QORBaseUnknown* QueryDrawingComponentInterface(QORBaseUnknown* iObject, const QORIID& iid,
                                               QORBaseUnknown* iDrawableSource) {
  QORBaseUnknown* source = iDrawableSource ? iDrawableSource : iObject;
  if (!source) return nullptr;
  QORITPSDrawable* drawable = nullptr;
  if (FAILED(source->QueryInterface(IID_QORITPSDrawable, reinterpret_cast<void**>(&drawable))) || !drawable)
    return nullptr;
  QORBaseUnknown* component = nullptr;
  if (FAILED(drawable->GetDrawingComponent(&component)) || !component) {
    // Covers a call that fails but still sets the pointer, whose reference would otherwise leak.
    if (component) component->Release();
    drawable->Release();
    return nullptr;
  }
  // Only the pointer tells whether the component answers the interface.
  void* result = nullptr;
  component->QueryInterface(iid, &result);
  component->Release();
  drawable->Release();
  // The pointer is the iid interface carried under the base type, so the caller must cast it to
  // that interface, as the header's templates do, and release it.
  return static_cast<QORBaseUnknown*>(result);
}

QORBaseUnknown* QueryFirstDrawingComponentInterface(QORBaseUnknown* iObject, const QORIID& iid,
                                                    QORBaseUnknown* iDrawableSource) {
  QORBaseUnknown* source = iDrawableSource ? iDrawableSource : iObject;
  if (!source) return nullptr;
  QORITPSDrawableAdvanced* advanced = nullptr;
  if (FAILED(source->QueryInterface(IID_QORITPSDrawableAdvanced, reinterpret_cast<void**>(&advanced))) || !advanced)
    return nullptr;
  QORITPSList* components = nullptr;
  if (FAILED(advanced->GetDrawingComponents(&components)) || !components) {
    if (components) components->Release();
    advanced->Release();
    return nullptr;
  }
  // A count that cannot be read counts as an empty list.
  int count = 0;
  if (FAILED(components->Count(&count))) count = 0;
  QORBaseUnknown* first = nullptr;
  // The count is tested first, so Item is not called on an empty list.
  if (count <= 0 || FAILED(components->Item(0, &first)) || !first) {
    if (first) first->Release();
    components->Release();
    advanced->Release();
    return nullptr;
  }
  void* result = nullptr;
  first->QueryInterface(iid, &result);
  // The result holds its own reference, so the objects that led to it can be released.
  first->Release();
  components->Release();
  advanced->Release();
  return static_cast<QORBaseUnknown*>(result);
}
