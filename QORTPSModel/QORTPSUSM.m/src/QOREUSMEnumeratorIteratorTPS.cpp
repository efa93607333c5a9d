/*
 * Collects the annotations of a context once, at construction, and then hands them out one at a
 * time. Init fills the list and sets the position on its first entry; Next reads at the position
 * and moves it on. Annotations added to the context later are not seen.
 */
#include "QOREUSMEnumeratorIteratorTPS.h"

#include <cstdio>

#include "QORAssertion.h"
#include "QORUSMObject.h"
#include "QORZEKUSMToolbox.h"

QOREUSMEnumeratorIteratorTPS::QOREUSMEnumeratorIteratorTPS(const QORBaseUnknown_var& iContext) { Init(iContext); }

QOREUSMEnumeratorIteratorTPS::~QOREUSMEnumeratorIteratorTPS() = default;

HRESULT QOREUSMEnumeratorIteratorTPS::Init(const QORBaseUnknown_var& iContext) {
  if (!iContext) return S_OK;
  if (QORZEKUSMToolbox::IsTraceOn())
    QORZEKUSMToolbox::TraceObject("QOREUSMEnumeratorIteratorTPS::Init Context", iContext);
  QORZEKUSMToolbox::GetAllTPSFromContext(iContext, objects_);
  if (objects_.Size() >= 1) {
    position_ = 1;
    if (QORZEKUSMToolbox::IsTraceOn()) std::fprintf(stderr, "QOREUSMEnumeratorIteratorTPS::Init TPS Successful\n\n");
  } else {
    std::fprintf(stderr, "QOREUSMEnumeratorIteratorTPS::Init No TPS\n\n");
  }
  return S_OK;
}

HRESULT QOREUSMEnumeratorIteratorTPS::Next(QORUSMObject& oObject) {
  // Positions count from 1: with three objects, 1 to 3 are served and 4 gives E_FAIL. The starting
  // -1 fails here too, which covers a null or empty context.
  if (position_ < 1 || position_ > objects_.Size()) return E_FAIL;
  QORBaseUnknown_var object = objects_[position_];
  // A null entry is reported and passed over, so that the walk goes on.
  ++position_;
  if (!object) {
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler,
                       "QORTPSModel\\QORTPSUSM.m\\src\\QOREUSMEnumeratorIteratorTPS", 71);
    return E_UNEXPECTED;
  }
  oObject.SetObject(object.get());
  if (QORZEKUSMToolbox::IsTraceOn()) QORZEKUSMToolbox::TraceObject("QOREUSMEnumeratorIteratorTPS::Next TPS", object);
  return S_OK;
}
