#include "QORFace.h"

#include <cstring>

QORFace::QORFace(QORSurface* iSurface, short iOrientation) : surface_(iSurface), orientation_(iOrientation) {
  if (surface_) {
    surface_->AddRef();
    double uMin, uMax, vMin, vMax;
    surface_->GetParamBox(uMin, uMax, vMin, vMax);
    inside_ = QORMathPoint2D((uMin + uMax) / 2.0, (vMin + vMax) / 2.0);
  }
}

QORFace::~QORFace() {
  if (surface_) surface_->Release();
}

int QORFace::IsAKindOf(const char* iClassName) const {
  if (iClassName && std::strcmp(iClassName, ClassName()) == 0) return 1;
  return QORCell::IsAKindOf(iClassName);
}

QORSurface* QORFace::GetSurface(int) const { return surface_; }

void QORFace::EvalNormal(const QORMathPoint2D& iParam, QORMathVector& oNormal, bool iNormalized) const {
  if (!surface_) {
    oNormal = QORMathVector();
    return;
  }
  surface_->EvalNormal(iParam, oNormal);
  if (iNormalized && !oNormal.IsNull()) oNormal = oNormal.Normalized();
}
