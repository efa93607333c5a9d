// A 3D representation of wires: a custom representation whose primitives
// (lines, markers) carry the host's primitive kinds 0, 1, 2 and 8.
#pragma once

#include "QOR3DCustomRep.h"

class QORMonoWireRep : public QOR3DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORMonoWireRep)
 public:
  QORMonoWireRep() = default;
  static QORMonoWireRep* CreateRep();  // null when it cannot be allocated

 protected:
  ~QORMonoWireRep() override = default;
};
