/*
 * Copies a datum's label into the text at index 1 of its drafting datum feature, refreshes the
 * annotation, then calls the thread specification. Drawable, component and simple datum are all
 * required, and a missing one ends the update before anything is written. The thread step does not
 * depend on the label step: it runs even when the component is no datum feature.
 */
#include "QORETPSSemanticAnnotationDatum.h"

#include <cstdlib>

#include "QORIDrwAnnotationComponent.h"
#include "QORIDrwDatumFeature.h"
#include "QORITPSDatumSimple.h"
#include "QORITPSDrawable.h"
#include "QORITPSSemanticAnnotation.h"
#include "QORIZEKThreadGeometrySpecification.h"

QOR_DEFINE_CLASS(QORETPSSemanticAnnotationDatum, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSDatum")
QOR_DEFINE_TIE(QORITPSSemanticAnnotation, QORETPSSemanticAnnotationDatum, QORTieNew)

HRESULT QORETPSSemanticAnnotationDatum::UpdateDraftingRepresentation() {
  QORBaseUnknown* datum = GetImpl();
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(datum);
  if (!drawable) return S_OK;
  QORBaseUnknown_var component;
  if (FAILED(drawable->GetDrawingComponent(component.Out())) || !component) return S_OK;
  QORITPSDatumSimple_var simple = QORQuery<QORITPSDatumSimple>(datum);
  if (!simple) return S_OK;

  // A label that cannot be read is written empty.
  QORUnicodeString label;
  char16_t* read = nullptr;
  if (SUCCEEDED(simple->GetLabel(&read)) && read) label = QORUnicodeString(read);
  // The buffer is released here, after label was built from it. std::free accepts null, so a
  // failed read needs no case of its own.
  std::free(read);

  if (QORIDrwDatumFeature_var feature = QORQuery<QORIDrwDatumFeature>(component.get())) {
    // The label text's own write: the drafting text takes its string with
    // SetString (0, 1).
    if (QORIDrwText_var text = feature->GetTextAt(1)) {
      text->SetString(label, 0, 1);
      if (QORIDrwAnnotationComponent_var annotation = QORQuery<QORIDrwAnnotationComponent>(component.get()))
        annotation->Refresh();
    }
  }
  if (QORIZEKThreadGeometrySpecification_var thread = QORQuery<QORIZEKThreadGeometrySpecification>(datum))
    thread->Operation24();
  return S_OK;
}
