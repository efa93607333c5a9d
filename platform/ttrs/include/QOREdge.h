// An edge: a piece of a curve between two parameters (in either order).
// Holds a reference on its curve.
#pragma once

#include "QORCell.h"
#include "QORCurve.h"

class QOREdge : public QORCell {
 public:
  QOREdge(QORCurve* iCurve, const QORCrvParam& iFirst, const QORCrvParam& iLast);
  ~QOREdge() override;
  // The straight edge between two points; null when they coincide.
  static QOREdge* CreateLine(const QORMathPoint& iStart, const QORMathPoint& iEnd);

  static constexpr const char* ClassName() { return "QOREdge"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;
  int GetDimension() const override { return 1; }
  HRESULT GetFirstGeometry(QORBaseUnknown** oGeometry) const override;

  QORCurve* GetCurve() const { return curve_; }  // no reference for the caller
  // The edge's two parameters on its curve, in the edge's order.
  void GetParams(QORCrvParam& oFirst, QORCrvParam& oLast) const {
    oFirst = first_;
    oLast = last_;
  }

 private:
  QORCurve* curve_;
  QORCrvParam first_, last_;
};

// A vertex: a point. Holds a reference on its point.
class QORVertex : public QORCell {
 public:
  explicit QORVertex(const QORMathPoint& iPoint);
  ~QORVertex() override;
  static constexpr const char* ClassName() { return "QORVertex"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;
  int GetDimension() const override { return 0; }
  HRESULT GetFirstGeometry(QORBaseUnknown** oGeometry) const override;

 private:
  QORBaseUnknown* point_;
};
