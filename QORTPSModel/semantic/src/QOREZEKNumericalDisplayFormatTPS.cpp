/*
 * Registers the base class's tolerance-format operations for datum targets and reference frames,
 * without code of its own.
 */
#include "QOREZEKNumericalDisplayFormatTPS.h"

#include "QORIZEKNumericalDisplayFormat.h"

QOR_DEFINE_CLASS(QOREZEKNumericalDisplayFormatTPS, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSTarget", "QORTPSReferenceFrame")
QOR_DEFINE_TIE(QORIZEKNumericalDisplayFormat, QOREZEKNumericalDisplayFormatTPS, QORTieReuse)
