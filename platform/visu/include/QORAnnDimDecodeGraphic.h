// The platform's decoder of a pick on a dimension: made over a copy of the
// pick path, it is put into the path element after the dimension and tells
// later readers which sub-element of the dimension was picked. A host object
// of late type "QORAnnDimDecodeGraphic" (a new one is held by its creator).
#pragma once

#include "QORObject.h"
#include "QORPickPath.h"

class QORAnnDimDecodeGraphic : public QORObject {
 public:
  // Null when it cannot be allocated.
  static QORAnnDimDecodeGraphic* Create(const QORPickPath& iPickPath);
  const QORPickPath& GetPickPath() const { return pickPath_; }
  int GetSubElement() const { return pickPath_.GetCurrentSubElement(); }

 protected:
  explicit QORAnnDimDecodeGraphic(const QORPickPath& iPickPath);
  ~QORAnnDimDecodeGraphic() override = default;

 private:
  QORPickPath pickPath_;
};
