#include "QORTTRSStructServices.h"

#include "QORIRGE.h"
#include "QORITTRS.h"
#include "QORTPSTTRSElementsService.h"

namespace {
constexpr int DepthLimit = 64;  // composite sets never nest that deep; a cycle stops here

// What a depth-first collection does with a component.
enum class Step { Keep, Descend, Skip };

HRESULT CollectDepthFirst(QORBaseUnknown* iTTRS, int iDepth, QORListValQORBaseUnknown_var& ioList,
                          Step (*iStep)(const QORBaseUnknown_var&)) {
  if (iDepth > DepthLimit) return E_FAIL;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  if (!ttrs) return E_FAIL;
  QORListValQORBaseUnknown_var components;
  if (FAILED(ttrs->GetComponents(&components))) return E_FAIL;
  for (const QORBaseUnknown_var& component : components) {
    const Step step = iStep(component);
    if (step == Step::Keep) {
      ioList.Append(component);
    } else if (step == Step::Descend) {
      if (FAILED(CollectDepthFirst(component.get(), iDepth + 1, ioList, iStep))) return E_FAIL;
    }
  }
  return S_OK;
}

// Every reference geometric element below a set, member sets searched.
Step ElementStep(const QORBaseUnknown_var& iComponent) {
  if (!iComponent) return Step::Skip;
  if (QORQuery<QORIRGE>(iComponent)) return Step::Keep;
  return QORQuery<QORITTRS>(iComponent) ? Step::Descend : Step::Skip;
}

// The simple surface sets below a set: member sets that are composite are
// replaced by their own members.
Step LeafSetStep(const QORBaseUnknown_var& iComponent) {
  QORITTRS_var member = QORQuery<QORITTRS>(iComponent);
  if (!member) return Step::Skip;
  int composite = 0;
  return SUCCEEDED(member->IsComposite(&composite)) && composite == 1 ? Step::Descend : Step::Keep;
}
}  // namespace

HRESULT QORTTRSStructServices::GetComponentsList(QORBaseUnknown* iTTRS, int iMode,
                                                 QORListValQORBaseUnknown_var* oList) {
  if (!oList) return E_POINTER;
  if (!iTTRS || iMode < 0 || iMode > 3) return E_INVALIDARG;
  QORListValQORBaseUnknown_var found;
  if (iMode == 0) {
    if (FAILED(CollectDepthFirst(iTTRS, 0, found, &LeafSetStep))) return E_FAIL;
  } else if (iMode == 3) {
    if (FAILED(CollectDepthFirst(iTTRS, 0, found, &ElementStep))) return E_FAIL;
  } else {
    QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
    if (!ttrs) return E_FAIL;
    QORListValQORBaseUnknown_var components;
    if (FAILED(ttrs->GetComponents(&components))) return E_FAIL;
    for (const QORBaseUnknown_var& component : components)
      if (component && (iMode == 1 || QORQuery<QORITTRS>(component))) found.Append(component);
  }
  for (const QORBaseUnknown_var& element : found) oList->Append(element);
  return S_OK;
}

HRESULT QORTTRSStructServices::GetTTRSComposedOfTTRS(QORBaseUnknown* iTTRS, QORITTRSList** oList) {
  if (!oList) return E_POINTER;
  *oList = nullptr;
  if (!iTTRS) return E_INVALIDARG;
  QORITTRSList* list = nullptr;
  const HRESULT created = QORCreateQORITTRSList(&list);
  if (FAILED(created)) return created;
  int index = 0;
  for (const QORBaseUnknown_var& set : QORTPSTTRSElementsService::ContainingOf(iTTRS))
    if (set && SUCCEEDED(list->AddTTRS(index, set.get()))) ++index;
  *oList = list;
  return S_OK;
}
