// Geometric queries on one surface set of the model: its model precisions and
// the sizes of the features it is made of, computed from its faces.
//
// The queries read the surface set given with SetTTRS (a reference is held;
// the destructor releases it). Each answers E_FAIL when no surface set is set,
// when it is not a set of the model, or when its faces do not make the
// feature asked about; the outputs are then left as they were.
#pragma once

#include <initializer_list>

#include "QORBaseUnknown.h"
#include "QORMathPoint.h"
#include "QORVar.h"

class QORMmrTTRSObject;

// 0 linear (a length), 1 angular (radians).
using QORResolutionType = int;

class QORTTRSGeometryServices {
 public:
  QORTTRSGeometryServices() = default;
  QORTTRSGeometryServices(const QORTTRSGeometryServices&) = delete;
  QORTTRSGeometryServices& operator=(const QORTTRSGeometryServices&) = delete;
  ~QORTTRSGeometryServices() = default;

  // E_INVALIDARG for null.
  HRESULT SetTTRS(QORBaseUnknown* iTTRS);

  // The model precision of a type. The model read is the context's surface set
  // when a context is given (an object that leads to a surface set of the
  // model, such as an extension of one), else the set one. A model that gives
  // no precision leaves the value as it was (callers preset QORdoubleMax).
  // E_INVALIDARG for another type.
  HRESULT GetModelPrecision(double& oValue, QORResolutionType iType, QORBaseUnknown* iContext = nullptr);

  // A revolute set with a conical face: the full angle at the apex (twice the
  // half angle, radians), the apex, and the axial height of the face.
  HRESULT GetConeAngleAndApex(double& oAngle, QORMathPoint& oApex, double& oHeight);
  // The radius of the set's first face of the kind: spherical, cylindrical,
  // toroidal (its first radius, the centre circle's).
  HRESULT GetSphereRadius(double& oRadius);
  HRESULT GetCylinderRadius(double& oRadius);
  HRESULT GetFirstTorusRadius(double& oRadius);
  // The radius of the set's first circular feature: a cylinder's or sphere's
  // radius, a torus's centre circle.
  HRESULT GetCircleRadius(double& oRadius);
  // Two coaxial cylindrical faces: the difference of their radii.
  HRESULT GetCylTabSlotDistance(double& oDistance);
  // Two cylindrical faces of one radius r and parallel planes: the length
  // (distance of the axes plus 2r), the width (2r) and r.
  HRESULT GetLengthWidthForElongPinHole(double& oLength, double& oWidth, double& oRadius);
  // Planar faces in two pairs of parallel planes: the larger distance (length)
  // and the smaller (width).
  HRESULT GetLengthWidthForRectPinHole(double& oLength, double& oWidth);
  // The same with the radius of the cylindrical corner faces.
  HRESULT GetLengthWidthRadiusForRectRoundPinHole(double& oLength, double& oWidth, double& oRadius);
  // Two parallel planar faces: their distance.
  HRESULT GetTabSlotDistance(double& oDistance);
  // Two planar faces: the angle between their normals.
  HRESULT GetAngleForPrismaticAngTabSlot(double& oAngle);

 private:
  QORMmrTTRSObject* Model() const;
  HRESULT FirstRadius(std::initializer_list<int> iKinds, double& oRadius) const;
  QORBaseUnknown_var ttrs_;
};
