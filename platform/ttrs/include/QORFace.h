// A face: a bounded part of a surface, with a parameter inside it and an
// orientation (1: the face's normal is the surface's, -1: its opposite).
//
// A face of a B-rep body (SetShape) also answers QORIMfGeom, and is meshed
// from its B-rep; an analytic face is meshed from the part of its surface
// that its parameter box bounds.
#pragma once

#include <vector>

#include "QORCell.h"
#include "QORGeomShape.h"
#include "QORMathPoint2D.h"
#include "QORMathVector.h"
#include "QORSurface.h"

class QORLoop;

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

  int GetDimension() const override { return 2; }
  // The surface (E_FAIL for a face without one).
  HRESULT GetFirstGeometry(QORBaseUnknown** oGeometry) const override;

  // The face of a B-rep body that this face is.
  void SetShape(const QORGeomShape& iShape) { shape_ = iShape; }
  const QORGeomShape& GetShape() const { return shape_; }
  // The face's B-rep: its own, or the one built on its surface and box.
  QORGeomShape GetOrBuildShape() const;
  // The face's domains (its boundary loops), without a reference for the
  // caller: the loops given with AddDomain, else, for a face of a B-rep
  // body, one loop per wire of its B-rep (the outer one first, side 1; the
  // holes side -1), made at the first request and kept.
  const std::vector<QORLoop*>& GetDomains() const;
  // Appends a domain (a reference is taken; null is ignored).
  void AddDomain(QORLoop* iLoop);

  // The mesh of the face (see QORGeomShape::Tessellate); E_FAIL without geometry.
  HRESULT Tessellate(double iSag, double iAngle, std::vector<float>& oVertices, std::vector<float>& oNormals,
                     std::vector<int>& oTriangles) const;

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  QORGeomShape shape_;
  QORSurface* surface_;
  short orientation_;
  QORMathPoint2D inside_;
  mutable std::vector<QORLoop*> domains_;  // one reference held on each
  mutable bool domainsMade_ = false;
};
