// The drafting properties of annotations: QORIDrwProperties::Refresh runs the
// refresh of the annotation's own text properties (Operation110 of its
// QORIDrwTextProperties). An annotation without text properties is reported
// as an assertion and answers E_UNEXPECTED.
#pragma once

#include "QORExtensionMacros.h"
#include "QORIDrwProperties.h"

class QOREDrwProperties : public QORIDrwProperties {
  QOR_DECLARE_CLASS(QOREDrwProperties)
 public:
  HRESULT Refresh(int& iMode) override;
};
