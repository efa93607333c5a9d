#include "QOREDrwText.h"

QOR_DEFINE_CLASS(QOREDrwText, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSNoa", "QORTPSCapture", "QORTPSBalloon")
QOR_DEFINE_TIE(QORIDrwText, QOREDrwText, QORTieNew)
QOR_DEFINE_TIE(QORIDftComplexText, QOREDrwText, QORTieNew)
QOR_DEFINE_TIE(QORIDrwPrivateText, QOREDrwText, QORTieNew)

HRESULT QOREDrwText::Operation16(QORUnicodeString iString) {
  // The component gets a copy; the member's own string goes when it returns.
  return ForwardTo<QORIDftComplexText>([&](QORIDftComplexText* iText) { return iText->Operation16(iString); });
}

HRESULT QOREDrwText::Operation17(QORDftComplexTextData* iData) {
  return ForwardTo<QORIDftComplexText>([&](QORIDftComplexText* iText) { return iText->Operation17(iData); });
}
