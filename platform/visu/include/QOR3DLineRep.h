// A 3D line segment between two points.
#pragma once

#include "QOR3DRep.h"
#include "QORMathPoint.h"

// Holds its own copies of two end points, set only at construction, and overrides ComputeSphere to
// give the segment's bounds.
class QOR3DLineRep : public QOR3DRep {
  QOR_VISU_DECLARE_CLASS(QOR3DLineRep)
 public:
  QOR3DLineRep(const QORMathPoint& iStart, const QORMathPoint& iEnd) : start_(iStart), end_(iEnd) {}
  static QOR3DLineRep* CreateRep(const QORMathPoint& iStart, const QORMathPoint& iEnd);

  const QORMathPoint& GetStart() const { return start_; }
  const QORMathPoint& GetEnd() const { return end_; }

 protected:
  // Protected, so outside code can neither delete a rep directly nor put one on the stack.
  ~QOR3DLineRep() override = default;
  void ComputeSphere(QOR3DBoundingSphere& oSphere) const override;

 private:
  QORMathPoint start_, end_;
};
