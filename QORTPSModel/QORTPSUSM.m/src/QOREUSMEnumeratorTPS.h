// The enumerator of the annotations that take part in a slide (late type
// "USMEnum_TPS"). Works only while QOR_ZEK_RVQ_SLIDE is present.
#pragma once

#include "QORExtensionMacros.h"
#include "QORIUSMEnumerator.h"

class QOREUSMEnumeratorTPS : public QORIUSMEnumerator {
  QOR_DECLARE_CLASS(QOREUSMEnumeratorTPS)
 public:
  QOREUSMEnumeratorTPS();
  ~QOREUSMEnumeratorTPS() override;
  // E_FAIL without the slide switch (*oIterator untouched); E_OUTOFMEMORY
  // when no iterator can be made; else a new iterator for the caller.
  HRESULT CreateIterator(QORBaseUnknown* iContext, QORUSMObjIterator** oIterator) override;
};
