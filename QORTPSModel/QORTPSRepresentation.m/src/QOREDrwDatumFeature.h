// The drafting datum feature of datums: QORIDrwDatumFeature, whose simple-text
// head the datum answers itself and whose last operation goes to the drawing
// component's datum feature, and QORIDrwAnnotationComponent, QORIDrwText and
// QORIDrwPrivateText forwarded as every text-like adapter does.
#pragma once

#include "QOREDrwTextComponent.h"
#include "QORIDrwDatumFeature.h"

class QOREDrwDatumFeature : public QOREDrwTextComponent {
  QOR_DECLARE_CLASS(QOREDrwDatumFeature)
 public:
  // Passed to the drawing component's datum feature when it has one; nothing
  // happens otherwise.
  void SetFeatureValue(void* iValue);
};
