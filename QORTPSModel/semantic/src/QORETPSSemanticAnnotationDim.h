// The semantic annotation of dimensions: after a change the drafting
// dimension is brought in step with the dimension. A size's display is
// emptied of tolerance and texts; a basic dimension gets its frame; a
// non-semantic dimension of drafting kind 3 shows the value of its curve;
// every other dimension is rebuilt from its semantic parameters
// (BuildSemanticDimensionTexts). A successful update ends with the refresh of
// the annotation's drafting properties.
#pragma once

#include "QORExtensionMacros.h"

class QORETPSSemanticAnnotationDim : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETPSSemanticAnnotationDim)
 public:
  HRESULT UpdateDraftingRepresentation();
};
