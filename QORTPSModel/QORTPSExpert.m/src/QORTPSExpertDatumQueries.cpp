/*
 * Answers what the rule checks need to know of a datum: its specification flags, its targets'
 * statuses and its label. An annotation counts as a datum when it answers QORITPSDatumSimple;
 * otherwise the query fails with E_FAIL, except that the target query looks at deactivation first.
 * The queries keep nothing between calls and write only into the caller's objects.
 */
#include "QORTPSExpertDatumQueries.h"

#include "QORITPSDatumSimple.h"
#include "QORITPSSemanticValidity.h"
#include "QORIUnknownList.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORVar.h"
#include "QORWideString.h"

namespace {
bool IsDeactivated(QORBaseUnknown* iObject) {
  QORIZEKActivateDeactivate_var activation = QORQuery<QORIZEKActivateDeactivate>(iObject);
  // Active is the default, so an object without the activation interface, or whose state cannot be
  // read, is not deactivated.
  int active = 1;
  return activation && SUCCEEDED(activation->IsActivated(&active)) && !active;
}
}  // namespace

QORTPSExpertDatumQueries::~QORTPSExpertDatumQueries() = default;

void QORTPSExpertDatumQueries::SetDatumFlags(QORTPSExpertTolerances& ioTolerances) {
  for (int flag : {0, 1, 2, 3, 4, 5, 129, 178, 179, 180}) ioTolerances.Set(flag);
}

HRESULT QORTPSExpertDatumQueries::FillTolerancesOfDatum(QORBaseUnknown* iAnnotation,
                                                        QORTPSExpertTolerances& ioTolerances) {
  if (!iAnnotation || !QORQuery<QORITPSDatumSimple>(iAnnotation)) return E_FAIL;
  SetDatumFlags(ioTolerances);
  return S_OK;
}

HRESULT QORTPSExpertDatumQueries::GetDatumTargetsStatus(QORBaseUnknown* iAnnotation, QORRawCollint& ioStatuses) {
  if (!iAnnotation) return E_FAIL;
  if (IsDeactivated(iAnnotation)) {
    ioStatuses.Append(1);
    return S_OK;
  }
  QORITPSDatumSimple_var datum = QORQuery<QORITPSDatumSimple>(iAnnotation);
  QORIUnknownList_var targets;
  if (!datum || FAILED(datum->GetRelatedObject(targets.Out())) || !targets) return E_FAIL;
  unsigned count = 0;
  targets->Count(&count);
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var target;
    // Unreadable targets, and below those without a validity status, add nothing, so the list can
    // be shorter than the target count. Targets with statuses 1 and 4 followed by a deactivated
    // one give 1, 4, 1.
    if (FAILED(targets->Item(index, target.Out())) || !target) continue;
    if (IsDeactivated(target.get())) {
      ioStatuses.Append(1);
      break;
    }
    QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(target);
    int status = 0;
    if (validity && SUCCEEDED(validity->GetValidityStatus(&status))) ioStatuses.Append(status);
  }
  return S_OK;
}

HRESULT QORTPSExpertDatumQueries::GetDatumLabel(QORBaseUnknown* iAnnotation, QORUnicodeString& oLabel) {
  QORITPSDatumSimple_var datum = QORQuery<QORITPSDatumSimple>(iAnnotation);
  if (!datum) return E_FAIL;
  char16_t* label = nullptr;
  if (FAILED(datum->GetLabel(&label))) {
    QORFreeWideString(label);
    return E_FAIL;
  }
  oLabel = QORTakeWideString(label);
  return S_OK;
}
