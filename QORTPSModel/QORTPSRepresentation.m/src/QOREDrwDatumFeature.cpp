/*
 * Registers one adapter class for both datum types and ties four drafting interfaces to it, each
 * tie naming that same class.
 */
#include "QOREDrwDatumFeature.h"

QOR_DEFINE_CLASS(QOREDrwDatumFeature, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticDatum", "QORTPSDatum")
QOR_DEFINE_TIE(QORIDrwDatumFeature, QOREDrwDatumFeature, QORTieNew)
QOR_DEFINE_TIE(QORIDrwAnnotationComponent, QOREDrwDatumFeature, QORTieNew)
QOR_DEFINE_TIE(QORIDrwText, QOREDrwDatumFeature, QORTieNew)
QOR_DEFINE_TIE(QORIDrwPrivateText, QOREDrwDatumFeature, QORTieNew)
