// A body of the geometric modeler: a B-rep shape kept in a geometry factory
// (its container). Reference-counted; the factory holds each body it made.
//
//   GetDimension()      the highest dimension of what the body holds (3 solid,
//                       2 faces, 1 edges, 0 vertices; -1 empty).
//   GetNbDomains()      the number of its domains (QORGeomShape::Domains).
//   GetDomain(i)        domain i, from 1, with a reference for the caller;
//                       null outside [1, GetNbDomains()].
#pragma once

#include <vector>

#include "QORBaseUnknown.h"
#include "QORGeomShape.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"
#include "QORTolerance.h"
#include "QORVar.h"

class QORGeoFactory;
class QORDomain;
class QORPoint;
class QORLine;

class QORBody : public QORBaseUnknown {
 public:
  QORBody(QORGeoFactory* iFactory, const QORGeomShape& iShape) : factory_(iFactory), shape_(iShape) {}
  static constexpr const char* ClassName() { return "QORBody"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  const QORGeomShape& GetShape() const { return shape_; }
  // The factory that made the body (no reference; null once it is gone).
  QORGeoFactory* GetFactory() const { return factory_; }

  int GetDimension() const { return shape_.GetDimension(); }
  int GetNbDomains() const { return static_cast<int>(shape_.Domains().size()); }
  QORDomain* GetDomain(int iIndex) const;

  // Building a body cell by cell: a new empty domain of the dimension (the
  // two further arguments, the domain's low and high dimensions, are kept;
  // a reference for the caller), filled with QORDomain::AddCell and then
  // added to the body, whose shape becomes its domains' compound. AddDomain
  // answers E_INVALIDARG for a null or empty domain.
  QORDomain* CreateDomain(int iDimension, int iLowDimension, int iHighDimension);
  HRESULT AddDomain(QORDomain* iDomain, int iMode);

 private:
  friend class QORGeoFactory;
  QORGeoFactory* factory_;
  QORGeomShape shape_;
};
using QORBody_var = QORVar<QORBody>;

// A container of bodies and of the geometry made in it. Its tolerance follows
// the resolution it was made with (QORCreateWQZContainer): lengths below the
// resolution are equal, squared lengths below its square.
class QORGeoFactory : public QORBaseUnknown {
 public:
  explicit QORGeoFactory(double iResolution = 0.001);
  ~QORGeoFactory() override;
  static constexpr const char* ClassName() { return "QORGeoFactory"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  // A new body of the shape, kept by the factory (one more reference for the
  // caller); null for a null shape.
  QORBody* CreateBody(const QORGeomShape& iShape);
  // A new empty body (filled through QORBody::CreateDomain and AddDomain),
  // kept by the factory (one more reference for the caller). The arguments
  // (the body's dimension, its name, two reserved values) are kept as given.
  QORBody* CreateBody(int iDimension, const char* iName, int iFirst, int iSecond);
  int GetBodyCount() const { return static_cast<int>(bodies_.size()); }

  // A point, and a line through the origin along the direction (parameters
  // as QORLine gives them), kept by the factory (one more reference for the
  // caller); null for a null direction.
  QORPoint* CreatePoint(const QORMathPoint& iPoint);
  QORLine* CreateLine(const QORMathPoint& iOrigin, const QORMathVector& iDirection);
  // Keeps geometry that a higher layer made for this factory (one reference
  // taken); false for null or for an object already kept.
  bool Keep(QORBaseUnknown* iGeometry);
  // Forgets a body or a kept geometry (its reference released); E_FAIL when
  // the factory does not hold it.
  HRESULT Remove(QORBaseUnknown* iObject);
  // Forgets everything it holds.
  void Clear();
  bool Holds(const QORBaseUnknown* iObject) const;
  int GetGeometryCount() const { return static_cast<int>(geometry_.size()); }

  double GetResolution() const { return resolution_; }
  const QORTolerance& GetTolerance() const { return tolerance_; }

 private:
  double resolution_;
  QORTolerance tolerance_;
  std::vector<QORBody*> bodies_;
  std::vector<QORBaseUnknown*> geometry_;
};
using QORGeoFactory_var = QORVar<QORGeoFactory>;
