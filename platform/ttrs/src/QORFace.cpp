#include "QORFace.h"

#include <cstring>

QORFace::QORFace(QORSurface* iSurface, short iOrientation) : _surface(iSurface), _orientation(iOrientation) {
  if (_surface) {
    _surface->AddRef();
    double uMin, uMax, vMin, vMax;
    _surface->GetParamBox(uMin, uMax, vMin, vMax);
    _inside = QORMathPoint2D((uMin + uMax) / 2.0, (vMin + vMax) / 2.0);
  }
}

QORFace::~QORFace() {
  if (_surface) _surface->Release();
}

int QORFace::IsAKindOf(const char* iClassName) const {
  if (iClassName && std::strcmp(iClassName, ClassName()) == 0) return 1;
  return QORCell::IsAKindOf(iClassName);
}

QORSurface* QORFace::GetSurface(int) const { return _surface; }

void QORFace::EvalNormal(const QORMathPoint2D& iParam, QORMathVector& oNormal, bool iNormalized) const {
  if (!_surface) {
    oNormal = QORMathVector();
    return;
  }
  _surface->EvalNormal(iParam, oNormal);
  if (iNormalized && !oNormal.IsNull()) oNormal = oNormal.Normalized();
}
