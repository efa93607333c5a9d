// A 2D bag: a 2D representation that groups other representations.
#pragma once

#include "QOR2DRep.h"

class QOR2DBagRep : public QOR2DRep {
  QOR_VISU_DECLARE_CLASS(QOR2DBagRep)
 public:
  QOR2DBagRep() = default;
  static QOR2DBagRep* CreateRep();  // null when it cannot be allocated

 protected:
  ~QOR2DBagRep() override = default;
};
