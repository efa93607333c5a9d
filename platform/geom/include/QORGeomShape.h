// A B-rep shape of the geometric modeler (Open CASCADE behind it): a solid,
// a face, an edge, a vertex or a compound. A value that shares its shape:
// copies designate the same shape.
//
// Faces are meshed on request (Tessellate): a grid over the face's parameter
// box, fine enough for the sag and the angle, its cells kept where the face's
// boundary says the face is; the vertices and normals in floats (x, y, z
// each) and the triangles as triples of indices into them, turned along the
// face's orientation.
#pragma once

#include <memory>
#include <vector>

#include "QORCrvParam.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"
#include "QORTypes.h"

class QORCurve;

class QORGeomShape {
 public:
  enum class Kind { Null, Compound, Solid, Shell, Face, Edge, Vertex };
  // The analytic surfaces a face can be built on (see MakeAnalyticFace).
  enum class Surface { Plane, Cylinder, Cone, Sphere, Torus, Other };

  QORGeomShape();
  ~QORGeomShape();
  QORGeomShape(const QORGeomShape&);
  QORGeomShape& operator=(const QORGeomShape&);

  // The box with a corner at iCorner and the sides along x, y, z; a null
  // shape when a side is not positive.
  static QORGeomShape MakeBox(const QORMathPoint& iCorner, double iDx, double iDy, double iDz);
  // The rectangle origin + u first + v second, u in [u0, u1], v in [v0, v1]
  // (the directions normalised and made square); null when degenerate.
  static QORGeomShape MakeRectangle(const QORMathPoint& iOrigin, const QORMathVector& iFirst,
                                    const QORMathVector& iSecond, double iU0, double iU1, double iV0, double iV1);
  // A face on an analytic surface in a frame (origin, unit axis, unit
  // reference square to it), bounded by the parameter box (the surfaces'
  // parameters as the surface-set model gives them: plane (u, v) along
  // reference and axis ^ reference; cylinder angle and height; cone angle and
  // distance from the apex; sphere longitude and latitude; torus two angles).
  // iRadius is the cylinder's, sphere's or the torus's major radius,
  // iMinorRadius the torus's, iHalfAngle the cone's. Null when it cannot be made.
  static QORGeomShape MakeAnalyticFace(Surface iSurface, const QORMathPoint& iOrigin, const QORMathVector& iAxis,
                                       const QORMathVector& iReference, double iRadius, double iMinorRadius,
                                       double iHalfAngle, double iU0, double iU1, double iV0, double iV1);
  // A compound of the shapes (null ones left out).
  static QORGeomShape MakeCompound(const std::vector<QORGeomShape>& iShapes);

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsSame(const QORGeomShape& iOther) const;

  // Sub-shapes, each once, in the modeler's order.
  std::vector<QORGeomShape> Faces() const;
  std::vector<QORGeomShape> Edges() const;

  // Faces: the kind of surface; for a plane its origin and unit normal (the
  // face's outward normal).
  Surface GetSurface() const;
  HRESULT GetPlane(QORMathPoint& oOrigin, QORMathVector& oNormal) const;
  // Faces: the mesh within the sag (a length) and the angle (radians).
  HRESULT Tessellate(double iSag, double iAngle, std::vector<float>& oVertices, std::vector<float>& oNormals,
                     std::vector<int>& oTriangles) const;
  // Total area of the faces; volume of the solids.
  double Area() const;
  double Volume() const;

  // Edges: a new curve (one reference for the caller) and the edge's two
  // parameters on it; null for an edge without a curve.
  QORCurve* GetCurve(QORCrvParam& oFirst, QORCrvParam& oLast) const;

  // The modeler's shape, for the geometric modeler's own sources.
  struct Native;
  const Native* GetNative() const { return native_.get(); }
  explicit QORGeomShape(std::shared_ptr<Native> iNative);

 private:
  std::shared_ptr<Native> native_;
};
