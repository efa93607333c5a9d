/*
 * Answers two questions about a datum drawn without semantics: which tolerance flags it raises and
 * what label it shows. The flags come from the helper in QORTPSExpertDatumQueries; the label is
 * followed from the annotation to its drawing component, then to the drafting datum feature and
 * that feature's first text.
 */
#include "QORTPSExpertNSDatumQueries.h"

#include "QORIDrwDatumFeature.h"
#include "QORIDrwText.h"
#include "QORITPSDrawable.h"
#include "QORTPSExpertDatumQueries.h"
#include "QORTPSTypeInterfaces.h"
#include "QORVar.h"

QORTPSExpertNSDatumQueries::~QORTPSExpertNSDatumQueries() = default;

HRESULT QORTPSExpertNSDatumQueries::FillTolerancesOfNonSemanticDatum(QORBaseUnknown* iAnnotation,
                                                                     QORTPSExpertTolerances& ioTolerances) {
  if (!iAnnotation || !QORQuery<QORITPSNonSemanticDatum>(iAnnotation)) return E_FAIL;
  QORTPSExpertDatumQueries::SetDatumFlags(ioTolerances);
  return S_OK;
}

HRESULT QORTPSExpertNSDatumQueries::GetNonSemanticDatumLabel(QORBaseUnknown* iAnnotation, QORUnicodeString& oLabel) {
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(iAnnotation);
  QORBaseUnknown_var component;
  if (!drawable || FAILED(drawable->GetDrawingComponent(component.Out())) || !component) return E_FAIL;
  QORIDrwDatumFeature_var feature = QORQuery<QORIDrwDatumFeature>(component);
  if (!feature) return E_FAIL;
  QORIDrwText_var text = feature->GetTextAt(1);
  if (!text) return E_FAIL;
  // The text is read into a local, so the failures above leave oLabel as it was.
  QORUnicodeString label;
  text->GetString(&label, 0, 0);
  oLabel = label;
  return S_OK;
}
