// Small builders of stand-in surface sets for the platform's surface-set tests.
#pragma once

#include "QORMmrTTRSObject.h"
#include "QORSurface.h"

// A surface set owned by the test (one reference, released at the end).
class TestSet {
 public:
  explicit TestSet(int iClass, bool iComposite = false) : set_(new QORMmrTTRSObject(iClass)) {
    set_->SetComposite(iComposite);
  }
  ~TestSet() { set_->Release(); }
  TestSet(const TestSet&) = delete;
  TestSet& operator=(const TestSet&) = delete;
  QORMmrTTRSObject* operator->() const { return set_; }
  QORMmrTTRSObject* get() const { return set_; }
  // Adds a face on a new surface (the surface's reference is handed over).
  TestSet& With(QORSurface* iSurface, short iOrientation = 1) {
    set_->AddFace(iSurface, iOrientation);
    iSurface->Release();
    return *this;
  }

 private:
  QORMmrTTRSObject* set_;
};

inline QORSurface* Plane(double iZ, const QORMathVector& iNormal = QORMathVector(0, 0, 1)) {
  return QORSurface::CreatePlane(QORMathPoint(0, 0, iZ), iNormal);
}
inline QORSurface* PlaneAt(const QORMathPoint& iOrigin, const QORMathVector& iNormal) {
  return QORSurface::CreatePlane(iOrigin, iNormal);
}
inline QORSurface* Cylinder(double iRadius, const QORMathPoint& iOrigin = QORMathPoint()) {
  return QORSurface::CreateCylinder(iOrigin, QORMathVector(0, 0, 1), iRadius);
}
inline QORSurface* Cone(double iHalfAngle) {
  return QORSurface::CreateCone(QORMathPoint(), QORMathVector(0, 0, 1), iHalfAngle);
}
inline QORSurface* Sphere(double iRadius) { return QORSurface::CreateSphere(QORMathPoint(), iRadius); }
inline QORSurface* Torus(double iMajor, double iMinor) {
  return QORSurface::CreateTorus(QORMathPoint(), QORMathVector(0, 0, 1), iMajor, iMinor);
}
