/*
 * Specialises the annotation visu for datums in two places, highlighting and related
 * representations. Each override does its datum-specific part first and then relies on another
 * visu: the datum target's or the base class for the highlight, and the base class for the related
 * representations.
 */
#include "QORE3DGeoVisuTPSDatumSimple.h"

#include "QORI3DGeoVisu.h"
#include "QORITPSDatumSimple.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKDatumTarget.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTPSDatumSimple, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSDatum")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuTPSDatumSimple, QORTieReuse)

namespace {

// Active unless the object says it is deactivated.
bool IsActive(QORBaseUnknown* iObject) {
  QORIZEKActivateDeactivate_var activation = QORQuery<QORIZEKActivateDeactivate>(iObject);
  // An object without the activation interface keeps this value and counts as active.
  int active = 1;
  if (activation) activation->IsActivated(&active);
  return active != 0;
}

}  // namespace

HRESULT QORE3DGeoVisuTPSDatumSimple::BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) {
  QORPathElement path(iPathElement);
  path.InitToLeafElement();
  QORBaseUnknown* above = path.NextFatherElement();
  if (QORIZEKDatumTarget_var target = QORQuery<QORIZEKDatumTarget>(above)) {
    if (QORI3DGeoVisu_var targetVisu = QORQuery<QORI3DGeoVisu>(above)) {
      if (QORRep* rep = GiveRep()) ioRepPath.AddRep(rep);
      return targetVisu->BuildHighlightLook(iPathElement, ioRepPath);
    }
  }
  return QORE3DGeoVisuTPSAdapt::BuildHighlightLook(iPathElement, ioRepPath);
}

HRESULT QORE3DGeoVisuTPSDatumSimple::AddRelatedElementReps(QORRep* iBag) {
  if (!iBag) return E_FAIL;
  QORBaseUnknown* datum = GetImpl();
  HRESULT result = E_FAIL;
  QORITPSDatumSimple_var simple = QORQuery<QORITPSDatumSimple>(datum);
  QORIUnknownList* related = nullptr;
  // An inactive datum never asks for its list, so the result stays E_FAIL.
  if (simple && IsActive(datum) && SUCCEEDED(simple->GetRelatedObject(&related)) && related) {
    unsigned count = 0;
    related->Count(&count);
    unsigned added = 0;
    for (unsigned index = 0; index < count; ++index) {
      QORBaseUnknown_var item;
      if (FAILED(related->Item(index, item.Out())) || !item) continue;
      if (!IsActive(item.get())) continue;
      QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(item.get());
      QORRep* rep = visu ? visu->GiveRep() : nullptr;
      if (!rep) continue;
      iBag->AddChild(rep);
      ++added;
    }
    // Skipped items count as failures: with three related objects, one of them inactive, two are
    // added and the result is E_FAIL, though both stay in the bag. An empty list gives S_OK.
    result = added == count ? S_OK : E_FAIL;
  }
  if (related) related->Release();
  // The base part runs even after a failure above, and its own result does not change the one
  // returned.
  QORE3DGeoVisuTPSAdapt::AddRelatedElementReps(iBag);
  return result;
}
