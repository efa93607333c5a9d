// One int property of an annotation's text properties: GetPropertyValue reads
// Operation101 of the annotation's own QORIDrwTextProperties (E_FAIL, out
// value untouched, when the annotation has none).
#pragma once

#include "QORExtensionMacros.h"
#include "QORIZEKAnnotationTextProperties.h"

class QOREZEKAnnotationTextProperties : public QORIZEKAnnotationTextProperties {
  QOR_DECLARE_CLASS(QOREZEKAnnotationTextProperties)
 public:
  HRESULT GetPropertyValue(int* oValue) override;
};
