// The 2D bag of the indicators of a geometric tolerance (the cells of its
// indicator row): a bag whose children are the indicator parts in order.
#pragma once

#include "QOR2DBagRep.h"

class QORAnnIndicatorSetRep : public QOR2DBagRep {
  QOR_VISU_DECLARE_CLASS(QORAnnIndicatorSetRep)
 public:
  QORAnnIndicatorSetRep() = default;
  static QORAnnIndicatorSetRep* CreateRep();  // null when it cannot be allocated

 protected:
  ~QORAnnIndicatorSetRep() override = default;
};
