// A domain of a body (QORBody::GetDomain): one connected piece of its shape
// (a solid, a shell, a face, a wire, an edge or a vertex).
#pragma once

#include "QORBaseUnknown.h"
#include "QORGeomShape.h"
#include "QORVar.h"

class QORDomain : public QORBaseUnknown {
 public:
  explicit QORDomain(const QORGeomShape& iShape) : shape_(iShape) {}
  static constexpr const char* ClassName() { return "QORDomain"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  // 3 solid, 2 faces, 1 edges, 0 a vertex.
  int GetLowDimension() const { return shape_.GetDimension(); }
  int GetDimension() const { return shape_.GetDimension(); }
  const QORGeomShape& GetShape() const { return shape_; }
  // Adds a cell (its B-rep: a face, an edge, a vertex) to a domain under
  // construction (QORBody::CreateDomain), with its orientation (1 as it is,
  // -1 reversed). E_INVALIDARG for a null shape.
  HRESULT AddCell(const QORGeomShape& iCell, int iOrientation);

 private:
  QORGeomShape shape_;
};
using QORDomain_var = QORVar<QORDomain>;
