/*
 * Makes the annotation iterator for a slide's context, provided the slide switch is on; the
 * iterator does its collecting while it is being constructed.
 */
#include "QOREUSMEnumeratorTPS.h"

#include <new>

#include "QOREUSMEnumeratorIteratorTPS.h"
#include "QORZEKUSMToolbox.h"

QOR_DEFINE_CLASS(QOREUSMEnumeratorTPS, QORCacheExtension, QORIUSMEnumerator::MetaObject(), QORTracked, "USMEnum_TPS")
QOR_DEFINE_BOA(QORIUSMEnumerator, QOREUSMEnumeratorTPS)

QOREUSMEnumeratorTPS::QOREUSMEnumeratorTPS() = default;
QOREUSMEnumeratorTPS::~QOREUSMEnumeratorTPS() = default;

HRESULT QOREUSMEnumeratorTPS::CreateIterator(QORBaseUnknown* iContext, QORUSMObjIterator** oIterator) {
  if (!QORZEKUSMToolbox::IsSlideOn()) return E_FAIL;
  if (!oIterator) return E_POINTER;
  *oIterator = new (std::nothrow) QOREUSMEnumeratorIteratorTPS(QORBaseUnknown_var(iContext));
  // The nothrow form gives null instead of throwing, and *oIterator then holds that null.
  return *oIterator ? S_OK : E_OUTOFMEMORY;
}
