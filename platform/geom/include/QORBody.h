// A body of the geometric modeler: a B-rep shape kept in a geometry factory
// (its container). Reference-counted; the factory holds each body it made.
#pragma once

#include <vector>

#include "QORBaseUnknown.h"
#include "QORGeomShape.h"
#include "QORVar.h"

class QORGeoFactory;

class QORBody : public QORBaseUnknown {
 public:
  QORBody(QORGeoFactory* iFactory, const QORGeomShape& iShape) : factory_(iFactory), shape_(iShape) {}
  static constexpr const char* ClassName() { return "QORBody"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  const QORGeomShape& GetShape() const { return shape_; }
  // The factory that made the body (no reference; null once it is gone).
  QORGeoFactory* GetFactory() const { return factory_; }

 private:
  friend class QORGeoFactory;
  QORGeoFactory* factory_;
  QORGeomShape shape_;
};
using QORBody_var = QORVar<QORBody>;

// A container of bodies.
class QORGeoFactory : public QORBaseUnknown {
 public:
  QORGeoFactory() = default;
  ~QORGeoFactory() override;
  static constexpr const char* ClassName() { return "QORGeoFactory"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  // A new body of the shape, kept by the factory (one more reference for the
  // caller); null for a null shape.
  QORBody* CreateBody(const QORGeomShape& iShape);
  int GetBodyCount() const { return static_cast<int>(bodies_.size()); }

 private:
  std::vector<QORBody*> bodies_;
};
using QORGeoFactory_var = QORVar<QORGeoFactory>;
