// The dotting of a drafting area (its dot primitives).
#pragma once

#include "QOR2DCustomRep.h"

class QORDrwDottingRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORDrwDottingRep)
 public:
  QORDrwDottingRep() = default;
  QORDrwDottingRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet)
      : QOR2DCustomRep(iPrimitive, iSet) {}
  static QORDrwDottingRep* CreateRep();  // null when it cannot be allocated

 protected:
  ~QORDrwDottingRep() override = default;
};
