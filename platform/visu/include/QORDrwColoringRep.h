// The colour fill of a drafting area (its filled-area primitives).
#pragma once

#include "QOR2DCustomRep.h"

class QORDrwColoringRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORDrwColoringRep)
 public:
  QORDrwColoringRep() = default;
  QORDrwColoringRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet)
      : QOR2DCustomRep(iPrimitive, iSet) {}
  static QORDrwColoringRep* CreateRep();  // null when it cannot be allocated

 protected:
  ~QORDrwColoringRep() override = default;
};
