// The semantic annotation of datums: after a change the datum's label is
// written into the label text of its drafting datum feature, which is then
// refreshed, and the datum's thread geometry specification is brought up to
// date. Whatever is missing ends the update quietly: it always succeeds.
#pragma once

#include "QORExtensionMacros.h"

class QORETPSSemanticAnnotationDatum : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETPSSemanticAnnotationDatum)
 public:
  HRESULT UpdateDraftingRepresentation();
};
