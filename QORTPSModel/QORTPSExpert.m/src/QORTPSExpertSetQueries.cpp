/*
 * Goes from an annotation to the set that owns it and reads datum labels or the standard name from
 * there. Both methods start with SetOf, so an annotation without a reachable set gives E_FAIL
 * before any output is touched. Labels are read by the two datum query classes, one for each kind
 * of datum, while this code walks the list and filters it.
 */
#include "QORTPSExpertSetQueries.h"

#include "QORITPS.h"
#include "QORITPSDatumSimple.h"
#include "QORIUnknownList.h"
#include "QORIZEKMCXProxy.h"
#include "QORIZEKSet.h"
#include "QORTPSExpertDatumQueries.h"
#include "QORTPSExpertNSDatumQueries.h"
#include "QORTPSTypeInterfaces.h"
#include "QORVar.h"
#include "QORWideString.h"

namespace {
// The annotation's set as QORIZEKSet (null when it has none).
QORIZEKSet_var SetOf(QORBaseUnknown* iAnnotation) {
  QORITPS_var tps = QORQuery<QORITPS>(iAnnotation);
  QORBaseUnknown_var set;
  if (!tps || FAILED(tps->GetSet(set.Out()))) return QORIZEKSet_var();
  return QORQuery<QORIZEKSet>(set);
}

bool IsProxy(QORBaseUnknown* iAnnotation) {
  QORIZEKMCXProxy_var proxy = QORQuery<QORIZEKMCXProxy>(iAnnotation);
  int isProxy = 0;
  // A failed read counts as not being a proxy, so such an annotation stays in the walk.
  return proxy && SUCCEEDED(proxy->IsProxy(&isProxy)) && isProxy;
}
}  // namespace

QORTPSExpertSetQueries::~QORTPSExpertSetQueries() = default;

HRESULT QORTPSExpertSetQueries::GetDatumLabelsOfSet(QORBaseUnknown* iAnnotation, int iKind,
                                                    QORListValQORUnicodeString& ioLabels) {
  QORIZEKSet_var zekSet = SetOf(iAnnotation);
  QORIUnknownList_var annotations;
  if (!zekSet || FAILED(zekSet->GetTPSList(annotations.Out(), 0, 0)) || !annotations) return E_FAIL;
  unsigned count = 0;
  annotations->Count(&count);
  QORTPSExpertDatumQueries datumQueries;
  QORTPSExpertNSDatumQueries nonSemanticQueries;
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var item;
    // An unreadable item is skipped rather than ending the walk, so the labels after it are still
    // collected.
    if (FAILED(annotations->Item(index, item.Out()))) continue;
    QORBaseUnknown_var annotation = QORQuery<QORBaseUnknown>(item);
    if (!annotation || IsProxy(annotation.get())) continue;
    QORUnicodeString label;
    // The two tests are independent: with kind 0, an annotation that answers both interfaces can
    // append two labels.
    if ((iKind == 0 || iKind == 1) && QORQuery<QORITPSNonSemanticDatum>(annotation) &&
        SUCCEEDED(nonSemanticQueries.GetNonSemanticDatumLabel(annotation.get(), label)))
      ioLabels.Append(label);
    if ((iKind == 0 || iKind == 2) && QORQuery<QORITPSDatumSimple>(annotation) &&
        SUCCEEDED(datumQueries.GetDatumLabel(annotation.get(), label)))
      ioLabels.Append(label);
  }
  return S_OK;
}

HRESULT QORTPSExpertSetQueries::GetStandardName(QORBaseUnknown* iAnnotation, QORUnicodeString& oName) {
  QORIZEKSet_var set = SetOf(iAnnotation);
  if (!set) return E_FAIL;
  char16_t* name = nullptr;
  HRESULT result = set->GetStandardName(&name);
  // The pointer, not the result, decides whether oName is written.
  if (name) oName = QORTakeWideString(name);
  return result;
}
