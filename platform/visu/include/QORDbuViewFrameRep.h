// The host's representation of the frame of an annotation view: a rectangle
// between two corners (through a matrix), drawn in the colour of its type.
// It keeps what it was given, for the scene graph and for tests.
#pragma once

#include "QOR2DRep.h"
#include "QOR3x3Matrix.h"
#include "QORMathPoint2Df.h"

// The colour of a view frame: 0 active view, 1 active projection view, 2
// active section view, 3 to 5 the same for a view that is not active.
using QORDbuViewRepType = int;

class QORDbuViewFrameRep : public QOR2DRep {
  QOR_VISU_DECLARE_CLASS(QORDbuViewFrameRep)
 public:
  explicit QORDbuViewFrameRep(int iMode = 0) : mode_(iMode) {}
  static QORDbuViewFrameRep* CreateRep(int iMode = 0);

  void SetFrameSize(const QORMathPoint2Df& iLowCorner, const QORMathPoint2Df& iHighCorner, const QOR3x3Matrix& iMatrix);
  void SetFrameColor(QORDbuViewRepType iType) { colorType_ = iType; }

  int GetMode() const { return mode_; }
  const QORMathPoint2Df& GetLowCorner() const { return low_; }
  const QORMathPoint2Df& GetHighCorner() const { return high_; }
  const QOR3x3Matrix& GetMatrix() const { return matrix_; }
  // -1 until a colour is given.
  QORDbuViewRepType GetFrameColor() const { return colorType_; }

 protected:
  ~QORDbuViewFrameRep() override = default;

 private:
  int mode_;
  QORMathPoint2Df low_, high_;
  QOR3x3Matrix matrix_;
  QORDbuViewRepType colorType_ = -1;
};
