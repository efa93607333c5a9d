// The hatching of a drafting area (its hatch-line primitives).
#pragma once

#include "QOR2DCustomRep.h"

class QORDrwHatchingRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORDrwHatchingRep)
 public:
  QORDrwHatchingRep() = default;
  QORDrwHatchingRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet)
      : QOR2DCustomRep(iPrimitive, iSet) {}
  static QORDrwHatchingRep* CreateRep();  // null when it cannot be allocated

 protected:
  ~QORDrwHatchingRep() override = default;
};
