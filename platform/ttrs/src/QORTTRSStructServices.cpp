#include "QORTTRSStructServices.h"

#include "QORIRGE.h"
#include "QORITTRS.h"

namespace {
constexpr int DepthLimit = 64;  // composite sets never nest that deep; a cycle stops here

HRESULT CollectElements(QORBaseUnknown* iTTRS, int iDepth, QORListValQORBaseUnknown_var& ioList) {
  if (iDepth > DepthLimit) return E_FAIL;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  if (!ttrs) return E_FAIL;
  QORListValQORBaseUnknown_var components;
  if (FAILED(ttrs->GetComponents(&components))) return E_FAIL;
  for (const QORBaseUnknown_var& component : components) {
    if (!component) continue;
    if (QORQuery<QORIRGE>(component)) {
      ioList.Append(component);
    } else if (QORQuery<QORITTRS>(component)) {
      if (FAILED(CollectElements(component.get(), iDepth + 1, ioList))) return E_FAIL;
    }
  }
  return S_OK;
}
// The simple surface sets below a set: member sets that are composite are
// replaced by their own members, depth first.
HRESULT CollectLeafSets(QORBaseUnknown* iTTRS, int iDepth, QORListValQORBaseUnknown_var& ioList) {
  if (iDepth > DepthLimit) return E_FAIL;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  if (!ttrs) return E_FAIL;
  QORListValQORBaseUnknown_var components;
  if (FAILED(ttrs->GetComponents(&components))) return E_FAIL;
  for (const QORBaseUnknown_var& component : components) {
    QORITTRS_var member = QORQuery<QORITTRS>(component);
    if (!member) continue;
    int composite = 0;
    if (SUCCEEDED(member->IsComposite(&composite)) && composite == 1) {
      if (FAILED(CollectLeafSets(component.get(), iDepth + 1, ioList))) return E_FAIL;
    } else {
      ioList.Append(component);
    }
  }
  return S_OK;
}
}  // namespace

HRESULT QORTTRSStructServices::GetComponentsList(QORBaseUnknown* iTTRS, int iMode,
                                                 QORListValQORBaseUnknown_var* oList) {
  if (!oList) return E_POINTER;
  if (!iTTRS || iMode < 0 || iMode > 3) return E_INVALIDARG;
  QORListValQORBaseUnknown_var found;
  if (iMode == 0) {
    if (FAILED(CollectLeafSets(iTTRS, 0, found))) return E_FAIL;
  } else if (iMode == 3) {
    if (FAILED(CollectElements(iTTRS, 0, found))) return E_FAIL;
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
