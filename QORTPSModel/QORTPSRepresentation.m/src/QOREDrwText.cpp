/*
 * Registers the adapter as an extension of five annotation late types and ties it to three text
 * interfaces.
 */
#include "QOREDrwText.h"

QOR_DEFINE_CLASS(QOREDrwText, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSNoa", "QORTPSCapture", "QORTPSBalloon")
QOR_DEFINE_TIE(QORIDrwText, QOREDrwText, QORTieNew)
QOR_DEFINE_TIE(QORIDftComplexText, QOREDrwText, QORTieNew)
QOR_DEFINE_TIE(QORIDrwPrivateText, QOREDrwText, QORTieNew)
