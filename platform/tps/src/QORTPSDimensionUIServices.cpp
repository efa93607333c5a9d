#include "QORTPSDimensionUIServices.h"

namespace {
QORStandInCalls& Log() {
  static QORStandInCalls calls;
  return calls;
}
}  // namespace

HRESULT QORTPSDimensionUIServices::ReplaceDraftingDimensionWithNewTTRS(QORITPS* iAnnotation, unsigned char iFirst,
                                                                       unsigned char iSecond,
                                                                       QORListPtrQORMathPoint2D* iPoints) {
  Log().Record("QORTPSDimensionUIServices", "ReplaceDraftingDimensionWithNewTTRS", QORIdentityOf(iAnnotation), iFirst,
               iSecond, static_cast<const void*>(iPoints));
  return iAnnotation ? S_OK : E_INVALIDARG;
}

const QORStandInCalls& QORTPSDimensionUIServices::Calls() { return Log(); }
void QORTPSDimensionUIServices::Reset() { Log().Clear(); }
