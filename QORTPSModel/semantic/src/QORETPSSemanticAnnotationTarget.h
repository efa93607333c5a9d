// The semantic annotation of datum targets: after a change the target's
// label is written into its drafting datum target, and its size texts,
// converted to the current unit and precision, go where the target's size
// placement says. Whatever is missing ends the update quietly: it always
// succeeds, and what was written before stays written.
#pragma once

#include "QORExtensionMacros.h"
#include "QORUnicodeString.h"

class QORETPSSemanticAnnotationTarget : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETPSSemanticAnnotationTarget)
 public:
  HRESULT UpdateDraftingRepresentation();

 private:
  // How a size text shows its sizes: one value, two equal values shown as
  // one, or two values joined by "x".
  enum class SizeKind { Single = 1, EqualPair = 2, Pair = 3 };
  void WriteSizeText(const QORUnicodeString& iText, SizeKind iKind);
};
