// A face: a bounded part of a surface, with a parameter inside it and an
// orientation (1: the face's normal is the surface's, -1: its opposite).
#pragma once

#include "QORCell.h"
#include "QORMathPoint2D.h"
#include "QORMathVector.h"
#include "QORSurface.h"

class QORFace : public QORCell {
 public:
  // Holds a reference on the surface (which may be null: a face without
  // geometry). The parameter inside defaults to the middle of the surface's box.
  explicit QORFace(QORSurface* iSurface, short iOrientation = 1);
  ~QORFace() override;

  static constexpr const char* ClassName() { return "QORFace"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  // The face's surface, without a reference for the caller; null when none.
  QORSurface* GetSurface(int iMode = 0) const;
  void GetParamInside(QORMathPoint2D& oParam) const { oParam = inside_; }
  void SetParamInside(const QORMathPoint2D& iParam) { inside_ = iParam; }
  // The surface's normal at the parameter (of unit length when iNormalized),
  // on the surface's side; the face's orientation is read apart. A face
  // without surface gives the null vector.
  void EvalNormal(const QORMathPoint2D& iParam, QORMathVector& oNormal, bool iNormalized) const;
  short GetOrientation() const { return orientation_; }
  void SetOrientation(short iOrientation) { orientation_ = iOrientation; }

 private:
  QORSurface* surface_;
  short orientation_;
  QORMathPoint2D inside_;
};
