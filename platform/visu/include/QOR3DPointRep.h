// A 3D marker: a point drawn with a symbol (symbol type: the host's code of
// the marker's shape, kept as given).
#pragma once

#include "QOR3DRep.h"
#include "QORMathPoint.h"

class QOR3DPointRep : public QOR3DRep {
  QOR_VISU_DECLARE_CLASS(QOR3DPointRep)
 public:
  QOR3DPointRep(const QORMathPoint& iPoint, int iSymbolType) : point_(iPoint), symbol_(iSymbolType) {}
  static QOR3DPointRep* CreateRep(const QORMathPoint& iPoint, int iSymbolType);

  const QORMathPoint& GetPoint() const { return point_; }
  // Moves the marker to the point.
  void Modify(const QORMathPoint& iPoint);
  int GetSymbolType() const { return symbol_; }

 protected:
  ~QOR3DPointRep() override = default;
  void ComputeSphere(QOR3DBoundingSphere& oSphere) const override;

 private:
  QORMathPoint point_;
  int symbol_;
};
