/*
 * Fetches an annotation's first surface set by querying its interface for the list and taking item
 * 0.
 */
#include "QORTPSExpertAnnotationQueries.h"

#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORITTRSList.h"
#include "QORVar.h"

QORTPSExpertAnnotationQueries::~QORTPSExpertAnnotationQueries() = default;

HRESULT QORTPSExpertAnnotationQueries::GetFirstTTRS(QORBaseUnknown* iAnnotation, QORBaseUnknown** oTTRS) {
  if (!iAnnotation || !oTTRS) return E_FAIL;
  QORITPS_var tps = QORQuery<QORITPS>(iAnnotation);
  if (!tps) return E_FAIL;
  QORITTRSList_var list;
  if (FAILED(tps->GetTTRS(list.Out())) || !list) return E_FAIL;
  QORITTRS_var first;
  HRESULT result = list->Item(0, first.Out());
  if (FAILED(result)) return result;
  // Success with an empty result also counts as failure, so oTTRS is never written with null.
  if (!first) return E_FAIL;
  *oTTRS = first.get();
  (*oTTRS)->AddRef();
  return S_OK;
}
