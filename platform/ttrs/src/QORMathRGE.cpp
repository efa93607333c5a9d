#include "QORMathRGE.h"

QORMathRGE::QORMathRGE(int iTTRSClass, const QORMathPoint& iPoint, const QORMathLine& iLine, const QORMathPlane& iPlane)
    : class_(iTTRSClass),
      point_(iPoint),
      line_(iLine),
      plane_(iPlane),
      hasPoint_(true),
      hasLine_(true),
      hasPlane_(true) {}

HRESULT QORMathRGE::GetMathPoint(QORMathPoint& oPoint) const {
  if (!hasPoint_) return E_FAIL;
  oPoint = point_;
  return S_OK;
}

HRESULT QORMathRGE::GetMathLine(QORMathLine& oLine) const {
  if (!hasLine_) return E_FAIL;
  oLine = line_;
  return S_OK;
}

HRESULT QORMathRGE::GetMathPlane(QORMathPlane& oPlane) const {
  if (!hasPlane_) return E_FAIL;
  oPlane = plane_;
  return S_OK;
}
