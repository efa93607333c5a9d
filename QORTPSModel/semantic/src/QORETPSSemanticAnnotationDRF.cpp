/*
 * Hands the update of a reference frame to RedrawNode of its QORITPSVisuUpdate, and returns E_FAIL
 * when the frame does not answer that interface.
 */
#include "QORETPSSemanticAnnotationDRF.h"

#include "QORITPSSemanticAnnotation.h"
#include "QORITPSVisuUpdate.h"

QOR_DEFINE_CLASS(QORETPSSemanticAnnotationDRF, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSReferenceFrame")
QOR_DEFINE_TIE(QORITPSSemanticAnnotation, QORETPSSemanticAnnotationDRF, QORTieNew)

HRESULT QORETPSSemanticAnnotationDRF::UpdateDraftingRepresentation() {
  QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(GetImpl());
  if (!update) return E_FAIL;
  return update->RedrawNode(0);
}
