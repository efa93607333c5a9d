// The visu update of restricted areas: everything from the common base.
#pragma once

#include "QORETPSVisuUpdateBase.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateRestrictedArea : public QORETPSVisuUpdateBase {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateRestrictedArea)
 public:
  QORETPSVisuUpdateRestrictedArea();
  ~QORETPSVisuUpdateRestrictedArea() override;
};
