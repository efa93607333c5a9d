/*
 * Writes a datum target's label and size to its drafting side. The form decides how many sizes are
 * read, QORTPSSemanticGDTAdvance turns them into text, and WriteSizeText reads the placement again
 * to choose between the drafting target and the model. A missing interface ends the update with
 * S_OK, possibly after the label was written.
 */
#include "QORETPSSemanticAnnotationTarget.h"

#include <cstdlib>

#include "QORComponentFactory.h"
#include "QORIDftDatumTarget.h"
#include "QORITPS.h"
#include "QORITPSDatumTarget.h"
#include "QORITPSDrawable.h"
#include "QORITPSSemanticAnnotation.h"
#include "QORIZEKDatumTarget.h"
#include "QORIZEKStandardServices.h"
#include "QORTPSSemanticGDTAdvance.h"

QOR_DEFINE_CLASS(QORETPSSemanticAnnotationTarget, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSTarget")
QOR_DEFINE_TIE(QORITPSSemanticAnnotation, QORETPSSemanticAnnotationTarget, QORTieNew)

namespace {

// Size placements of a datum target.
constexpr int kInDraftingTarget = 1;
constexpr int kInModelTarget = 2;
// WriteSizeText has no branch for this placement; the drafting text is emptied after the switch
// instead.
constexpr int kNowhere = 3;

// The version of the annotation standard that applies to the target (0 when
// it cannot be read).
int StandardVersion(QORBaseUnknown* iTarget) {
  // The fallback 0 lies below the version 4 asked for by the caller, so with an unreadable
  // standard equal sizes are written as a pair.
  QORITPS_var tps = QORQuery<QORITPS>(iTarget);
  if (!tps) return 0;
  QORIZEKStandardServices_var standard;
  if (FAILED(QORZEKInstantiateComponent(0, IID_QORIZEKStandardServices, standard.OutPointer())) || !standard)
    return 0;
  int first = 0, version = 0;
  unsigned char second = 0;
  if (FAILED(standard->GetObjectStandard(tps.get(), &first, &second, &version))) return 0;
  return version;
}

void EmptySizeText(QORIDftDatumTarget* iTarget) {
  const QORUnicodeString empty;
  iTarget->Operation21(&empty);
  iTarget->Operation31(0);
}

}  // namespace

HRESULT QORETPSSemanticAnnotationTarget::UpdateDraftingRepresentation() {
  QORBaseUnknown* target = GetImpl();
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(target);
  if (!drawable) return S_OK;
  QORBaseUnknown_var component;
  if (FAILED(drawable->GetDrawingComponent(component.Out())) || !component) return S_OK;
  QORIDftDatumTarget_var drafting = QORQuery<QORIDftDatumTarget>(component.get());
  QORITPSDatumTarget_var datumTarget = QORQuery<QORITPSDatumTarget>(target);
  if (!drafting || !datumTarget) return S_OK;

  QORUnicodeString label;
  char16_t* read = nullptr;
  if (SUCCEEDED(datumTarget->GetLabel(&read)) && read) label = QORUnicodeString(read);
  // The buffer is released once label was built from it. After a failed read label is still empty
  // and is written that way.
  std::free(read);
  drafting->Operation23(label);

  QORIZEKDatumTarget_var model = QORQuery<QORIZEKDatumTarget>(target);
  if (!model) return S_OK;
  // The presets match no form and no placement, so a value that is not filled in leads to no size
  // being written.
  int form = 0, placement = 0;
  model->GetForm(&form);
  model->GetSizePlacement(&placement);
  model->Operation33();

  QORTPSSemanticGDTAdvance conversion;
  switch (form) {
    case 1:
      EmptySizeText(drafting.get());
      break;
    case 2: {
      // The conversion takes two values, so a single size goes in with 0.0 beside it and the
      // second text is dropped.
      double size = 0.0, none = 0.0;
      QORUnicodeString text, unused;
      model->GetSize(&size);
      conversion.ConvertValuesToCurrentUnitAndPrecision(target, size, none, text, unused);
      WriteSizeText(text, SizeKind::Single);
      break;
    }
    case 3: {
      double first = 0.0, second = 0.0;
      QORUnicodeString firstText, secondText;
      model->GetSizes(&first, &second);
      // If both sizes are equal and convert to "10", version 4 or later writes "10" with mark 2,
      // and version 3 writes "10x10" with mark 0.
      conversion.ConvertValuesToCurrentUnitAndPrecision(target, first, second, firstText, secondText);
      // Equal sizes are compared exactly, as read.
      if (StandardVersion(target) >= 4 && first == second)
        WriteSizeText(firstText, SizeKind::EqualPair);
      else
        WriteSizeText(firstText + QORUnicodeString("x") + secondText, SizeKind::Pair);
      break;
    }
    default:
      break;
  }
  // Clears a size that an earlier update may have left in the drafting target.
  if (placement == kNowhere) EmptySizeText(drafting.get());
  return S_OK;
}

// The size text goes to the drafting target or to the model's target, as
// the placement says, through the target annotation's own interfaces.
void QORETPSSemanticAnnotationTarget::WriteSizeText(const QORUnicodeString& iText, SizeKind iKind) {
  // An empty text returns before anything is changed, so it does not clear a size already there.
  if (iText.GetLengthInChar() == 0) return;
  QORBaseUnknown* target = GetImpl();
  QORIDftDatumTarget_var drafting = QORQuery<QORIDftDatumTarget>(target);
  QORIZEKDatumTarget_var model = QORQuery<QORIZEKDatumTarget>(target);
  if (!drafting || !model) return;
  int placement = 0;
  model->GetSizePlacement(&placement);
  const int mark = iKind == SizeKind::Single ? 1 : iKind == SizeKind::EqualPair ? 2 : 0;
  if (placement == kInDraftingTarget) {
    drafting->Operation21(&iText);
    drafting->Operation31(mark);
  } else if (placement == kInModelTarget) {
    // The drafting target is emptied when the model takes the size, so that it does not keep an
    // older one beside it.
    EmptySizeText(drafting.get());
    model->SetSizeText(iText, static_cast<unsigned char>(mark));
  }
}
