// The 2D bag of a drafting geometric tolerance (its frame cells, texts and
// leaders).
#pragma once

#include "QOR2DBagRep.h"

class QORDftGDT2DBagRep : public QOR2DBagRep {
  QOR_VISU_DECLARE_CLASS(QORDftGDT2DBagRep)
 public:
  QORDftGDT2DBagRep() = default;
  static QORDftGDT2DBagRep* CreateRep();  // null when it cannot be allocated

 protected:
  ~QORDftGDT2DBagRep() override = default;
};
