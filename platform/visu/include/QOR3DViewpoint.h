// The 3D viewpoint of a viewer: the rotation that turns model directions into
// screen directions (identity: the model's x to the right, y up).
#pragma once

#include "QORMath3x3Matrix.h"

class QOR3DViewpoint {
 public:
  const QORMath3x3Matrix& GetRotation() const { return rotation_; }
  void SetRotation(const QORMath3x3Matrix& iRotation) { rotation_ = iRotation; }

 private:
  QORMath3x3Matrix rotation_;
};
