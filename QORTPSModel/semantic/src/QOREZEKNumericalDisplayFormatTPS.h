// The number formats of datum targets and reference frames
// (QORIZEKNumericalDisplayFormat): all fourteen operations are those of the
// model's tolerance format, for every format type.
#pragma once

#include "QORETPSSemanticGDTToleranceAdapt.h"
#include "QORExtensionMacros.h"

class QOREZEKNumericalDisplayFormatTPS : public QORETPSSemanticGDTToleranceAdapt {
  QOR_DECLARE_CLASS(QOREZEKNumericalDisplayFormatTPS)
};
