/*
 * Puts the component's Operation17 between the start and the end of a modification, which is
 * closed whether or not the call succeeds.
 */
#include "QORETPSDftAnnotationBase.h"

#include "QORITPSAssociativeVisu.h"

QORETPSDftAnnotationBase::QORETPSDftAnnotationBase() noexcept = default;

QORETPSDftAnnotationBase::~QORETPSDftAnnotationBase() = default;

HRESULT QORETPSDftAnnotationBase::Operation17(void* iArgument, int iValue) {
  QORITPSAssociativeVisu_var visu = QORQuery<QORITPSAssociativeVisu>(this);
  if (!visu) return E_FAIL;
  visu.get()->BeginModification(0);
  // The base is named explicitly, since an unqualified call would enter this method again.
  const HRESULT result = AnnotationDelegation::Operation17(iArgument, iValue);
  visu.get()->EndModification();
  return result;
}
