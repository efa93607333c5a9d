/*
 * Hands the operations that have their own answer without a component to the drawing component,
 * and tells from outside whether an object has such a component. Each operation goes through
 * OnComponent, which looks the component up at every call, so no component pointer is kept between
 * calls.
 */
#include "QORETPSAnnDimensionTPS.h"

#include "QORITPSDrawable.h"

QOR_DEFINE_CLASS(QORETPSAnnDimensionTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSNonSemanticDimension", "QORTPSDimension", "QORTPSBasicDim")
QOR_DEFINE_TIE(QORIAnnDimension, QORETPSAnnDimensionTPS, QORTieNew)

int QORTPSConditionQORIAnnDimension(QORBaseUnknown* iObject) {
  if (!iObject) return 0;
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(iObject);
  if (!drawable) return 0;
  // A blank extension asks nothing itself: the drawable is the one asked for
  // its drawing component.
  QORETPSExtensionBase blank;
  QORBaseUnknown* dimension = QueryDrawingComponentInterface(&blank, IID_QORIAnnDimension, drawable.get());
  if (!dimension) return 0;
  // Only the existence of the answer counts. The reference that came with it is given back here,
  // or each evaluation of the condition would leave one behind.
  dimension->Release();
  return 1;
}

namespace {
// Ret follows the type of the fallback iWithout, so the fallback has to be of the operation's own
// result type. iCall runs only with a non-null component, which the local handle holds until the
// call returns.
template <class Ret, class Call>
Ret OnComponent(QORBaseUnknown* iAdapter, Ret iWithout, Call iCall) {
  QORIAnnDimension_var dimension = QueryDrawingComponent<QORIAnnDimension>(iAdapter);
  return dimension ? iCall(dimension.get()) : iWithout;
}
}  // namespace

HRESULT QORETPSAnnDimensionTPS::Operation32(int* oMode) {
  return OnComponent(this, S_OK, [&](QORIAnnDimension* iDimension) { return iDimension->Operation32(oMode); });
}
HRESULT QORETPSAnnDimensionTPS::Operation33(int iMode) {
  return OnComponent(this, S_OK, [&](QORIAnnDimension* iDimension) { return iDimension->Operation33(iMode); });
}
int QORETPSAnnDimensionTPS::Operation34() {
  return OnComponent(this, 20, [&](QORIAnnDimension* iDimension) { return iDimension->Operation34(); });
}
HRESULT QORETPSAnnDimensionTPS::Operation36(unsigned char iFlag) {
  return OnComponent(this, S_OK, [&](QORIAnnDimension* iDimension) { return iDimension->Operation36(iFlag); });
}
HRESULT QORETPSAnnDimensionTPS::Operation37(int iValue, void* iArgument) {
  return OnComponent(this, S_OK,
                     [&](QORIAnnDimension* iDimension) { return iDimension->Operation37(iValue, iArgument); });
}
