#include "QORMathRGE.h"

QORMathRGE::QORMathRGE(int iTTRSClass, const QORMathPoint& iPoint, const QORMathLine& iLine, const QORMathPlane& iPlane)
    : _class(iTTRSClass),
      _point(iPoint),
      _line(iLine),
      _plane(iPlane),
      _hasPoint(true),
      _hasLine(true),
      _hasPlane(true) {}

HRESULT QORMathRGE::GetMathPoint(QORMathPoint& oPoint) const {
  if (!_hasPoint) return E_FAIL;
  oPoint = _point;
  return S_OK;
}

HRESULT QORMathRGE::GetMathLine(QORMathLine& oLine) const {
  if (!_hasLine) return E_FAIL;
  oLine = _line;
  return S_OK;
}

HRESULT QORMathRGE::GetMathPlane(QORMathPlane& oPlane) const {
  if (!_hasPlane) return E_FAIL;
  oPlane = _plane;
  return S_OK;
}
