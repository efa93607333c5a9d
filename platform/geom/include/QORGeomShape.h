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
#include "QORMath3x3Matrix.h"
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
  // A vertex at the point.
  static QORGeomShape MakeVertex(const QORMathPoint& iPoint);
  // An edge on the curve between two of its parameters; null when the range
  // is empty or the curve cannot bound it.
  static QORGeomShape MakeEdge(const QORCurve& iCurve, const QORCrvParam& iLow, const QORCrvParam& iHigh);
  // The box with a corner at iCorner (sides along x, y, z) less a through hole
  // along z of the radius about (iHoleX, iHoleY); null when it cannot be made.
  static QORGeomShape MakeBoxWithHole(const QORMathPoint& iCorner, double iDx, double iDy, double iDz, double iHoleX,
                                      double iHoleY, double iRadius);

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsSame(const QORGeomShape& iOther) const;

  // The highest dimension of what the shape holds: 3 solids, 2 faces or
  // shells, 1 edges or wires, 0 vertices; -1 for a null or empty shape.
  int GetDimension() const;
  // The shape's domains: the pieces of a compound (compounds within it
  // flattened), in order; a shape that is not a compound is its own domain.
  std::vector<QORGeomShape> Domains() const;
  // Vertices: the vertex's point.
  HRESULT GetVertexPoint(QORMathPoint& oPoint) const;
  // The orientation of this shape where the container holds it: 1 forward,
  // -1 reversed, 0 when the container does not hold it.
  int GetOrientationIn(const QORGeomShape& iContainer) const;
  // The point of the shape's edges nearest to iPoint and the unit tangent of
  // the edge there (along the edge's curve); E_FAIL without edges.
  HRESULT NearestOnEdges(const QORMathPoint& iPoint, QORMathPoint& oPoint, QORMathVector& oTangent) const;

  // Faces: the analytic surface beneath the face in its own frame (not the
  // face's orientation): a right-handed frame (origin, unit axis, unit
  // reference), the radii and half angle, the face's parameter box in the
  // parametrisation of MakeAnalyticFace, and the sense: 1 when the modeler's
  // surface normal is the frame's normal, -1 when it is its opposite.
  struct Analytic {
    Surface surface = Surface::Other;
    QORMathPoint origin;
    QORMathVector axis, reference;
    double radius = 0.0, minorRadius = 0.0, halfAngle = 0.0;
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    int sense = 1;
  };
  HRESULT GetAnalytic(Analytic& oAnalytic) const;

  // Sub-shapes, each once, in the modeler's order.
  std::vector<QORGeomShape> Faces() const;
  std::vector<QORGeomShape> Edges() const;
  // Faces: the boundary wires of the face, the outer one first, each with
  // its edges in the order the wire runs through them (an edge's own curve
  // direction may run against the wire's).
  struct Wire {
    std::vector<QORGeomShape> edges;
    bool outer = false;
  };
  std::vector<Wire> Wires() const;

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

  // A solid made by thickening the faces of the shape: each face is offset by
  // the thickness and the space between the face and its offset filled. With
  // a positive thickness the solid lies on the side of the face's normal (its
  // outward normal, the face's orientation included), with a negative one on
  // the other side. Null when the shape has no face or the modeler fails.
  QORGeomShape Thickened(double iThickness) const;
  // The smallest distance between the two shapes; E_FAIL when either is null
  // or the modeler finds none.
  HRESULT MinDistance(const QORGeomShape& iOther, double& oDistance) const;
  // A copy of the shape moved by the transformation (a new shape that shares
  // nothing with this one); null for a null shape or a singular matrix.
  QORGeomShape Transformed(const QORMath3x3Matrix& iMatrix, const QORMathVector& iTranslation) const;
  // The first planar face whose outward normal is the unit direction (within
  // 1e-9); null when there is none.
  QORGeomShape PlanarFaceAlong(const QORMathVector& iNormal) const;
  // The same shape reversed (its faces' normals turned round).
  QORGeomShape Reversed() const;

  // The modeler's shape, for the geometric modeler's own sources.
  struct Native;
  const Native* GetNative() const { return native_.get(); }
  explicit QORGeomShape(std::shared_ptr<Native> iNative);

 private:
  std::shared_ptr<Native> native_;
};
