// The drafting datum feature of datums: QORIDrwDatumFeature, whose ten
// simple-text operations the datum answers itself and whose last operation
// goes to the drawing component's datum feature (nothing happens without
// one), and QORIDrwAnnotationComponent, QORIDrwText and QORIDrwPrivateText
// forwarded as every text-like adapter does.
#pragma once

#include "QOREDrwTextComponent.h"
#include "QORIDrwDatumFeature.h"

class QOREDrwDatumFeature : public QOREDrwTextComponent {
  QOR_DECLARE_CLASS(QOREDrwDatumFeature)
 public:
  using DatumFeatureImplementation = SimpleTextImplementation<QORIDrwDatumFeature>;
  QOR_IMPLEMENTATION_FOR(QOREDrwDatumFeature, QORIDrwDatumFeature, DatumFeatureImplementation)
};
