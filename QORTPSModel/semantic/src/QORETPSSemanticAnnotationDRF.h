// The semantic annotation of reference frames: after a change the frame's
// node in the annotation tree is redrawn, and the redraw's result is the
// update's.
#pragma once

#include "QORExtensionMacros.h"

class QORETPSSemanticAnnotationDRF : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETPSSemanticAnnotationDRF)
 public:
  HRESULT UpdateDraftingRepresentation();
};
