/*
 * Gets an annotation's first TTRS by taking item 0 of its list, and hands out a counted reference,
 * or null with E_FAIL when the list or item is missing.
 */
#include "QORTPSSetDefaultSizeOperator.h"

#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORITTRSList.h"
#include "QORVar.h"

HRESULT QORTPSSetDefaultSizeOperator::GetFirstTTRSOfTPS(QORBaseUnknown* iAnnotation, QORBaseUnknown** oTTRS) {
  if (!oTTRS) return E_POINTER;
  *oTTRS = nullptr;
  QORVar<QORITPS> tps = QORQuery<QORITPS>(iAnnotation);
  QORVar<QORITTRSList> list;
  if (!tps || FAILED(tps->GetTTRS(list.Out())) || !list) return E_FAIL;
  QORVar<QORITTRS> first;
  if (FAILED(list->Item(0, first.Out())) || !first) return E_FAIL;
  return first->QueryInterface(IID_QORBaseUnknown, reinterpret_cast<void**>(oTTRS));
}
