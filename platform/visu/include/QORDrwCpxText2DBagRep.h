// The 2D bag of a drafting complex text (its texts, frame and decorations).
#pragma once

#include "QOR2DBagRep.h"

class QORDrwCpxText2DBagRep : public QOR2DBagRep {
  QOR_VISU_DECLARE_CLASS(QORDrwCpxText2DBagRep)
 public:
  QORDrwCpxText2DBagRep() = default;
  static QORDrwCpxText2DBagRep* CreateRep();  // null when it cannot be allocated

 protected:
  ~QORDrwCpxText2DBagRep() override = default;
};
