// The updater of a slide: puts back the show state a slide remembered of one
// object, while QOR_ZEK_RVQ_SLIDE is present (without it nothing happens).
#pragma once

#include "QORBaseUnknown.h"
#include "QORExtensionMacros.h"

class QORUSMOverload;

class QOREUSMUpdaterTPS : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QOREUSMUpdaterTPS)
 public:
  QOREUSMUpdaterTPS();
  ~QOREUSMUpdaterTPS() override;
  HRESULT Update(QORUSMOverload* iSlideObject);
};
