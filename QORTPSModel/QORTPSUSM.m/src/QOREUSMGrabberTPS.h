// The grabber of a slide: remembers the show state of one object (not gated
// by the slide switch).
#pragma once

#include "QORExtensionMacros.h"
#include "QORIUSMGrabber.h"

class QOREUSMGrabberTPS : public QORIUSMGrabber {
  QOR_DECLARE_CLASS(QOREUSMGrabberTPS)
 public:
  QOREUSMGrabberTPS();
  ~QOREUSMGrabberTPS() override;
  HRESULT Grab(QORUSMOverload* iSlideObject) override;
  // Not grabbed by this class (E_FAIL).
  HRESULT GrabList(QORUSMOverload* iSlideObjects, int iCount) override;
  HRESULT GetGrabbedKinds(int* oKinds) override;
};
