// The geometric element of a surface set: a point, an axis line and a plane
// that describe it, with the class of the surface set it was taken from.
// A surface set's GetGeometry hands out a new one that the caller deletes.
#pragma once

#include "QORMathLine.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"
#include "QORTypes.h"

class QORMathRGE {
 public:
  // An element with no part set yet.
  QORMathRGE() = default;
  // An element with all three parts.
  QORMathRGE(int iTTRSClass, const QORMathPoint& iPoint, const QORMathLine& iLine, const QORMathPlane& iPlane);
  virtual ~QORMathRGE() = default;

  // The point, axis line and plane of the element; E_FAIL when the element has
  // no such part (a plane has no axis, a cylinder no plane).
  HRESULT GetMathPoint(QORMathPoint& oPoint) const;
  HRESULT GetMathLine(QORMathLine& oLine) const;
  HRESULT GetMathPlane(QORMathPlane& oPlane) const;
  // The same queries under their other names.
  HRESULT GetPoint(QORMathPoint& oPoint) const { return GetMathPoint(oPoint); }
  HRESULT GetLine(QORMathLine& oLine) const { return GetMathLine(oLine); }
  HRESULT GetPlane(QORMathPlane& oPlane) const { return GetMathPlane(oPlane); }
  // The class of the surface set the element describes (0 spherical ... 5 complex).
  int GetTTRSclass() const { return _class; }

  void SetPoint(const QORMathPoint& iPoint) {
    _point = iPoint;
    _hasPoint = true;
  }
  void SetLine(const QORMathLine& iLine) {
    _line = iLine;
    _hasLine = true;
  }
  void SetPlane(const QORMathPlane& iPlane) {
    _plane = iPlane;
    _hasPlane = true;
  }
  void SetTTRSclass(int iClass) { _class = iClass; }

 private:
  int _class = 6;
  QORMathPoint _point;
  QORMathLine _line;
  QORMathPlane _plane;
  bool _hasPoint = false;
  bool _hasLine = false;
  bool _hasPlane = false;
};
