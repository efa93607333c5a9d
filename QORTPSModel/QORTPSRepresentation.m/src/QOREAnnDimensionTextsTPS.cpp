/*
 * Registers one dimension-texts adapter for three dimension types and ties its interface to it.
 */
#include "QOREAnnDimensionTextsTPS.h"

QOR_DEFINE_CLASS(QOREAnnDimensionTextsTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticDimension", "QORTPSDimension", "QORTPSBasicDim")
QOR_DEFINE_TIE(QORIAnnDimensionTexts, QOREAnnDimensionTextsTPS, QORTieNew)
