// The modeler's vertex operator: makes, in a container, the body of one
// vertex at a point (QORPGMCreateVertexOperator; the caller releases it).
//
//   Run()        makes the body (kept by the container); E_FAIL when the
//                container is gone.
//   GetResult()  the body, with a reference for the caller; null before Run.
#pragma once

#include "QORBody.h"
#include "QORPoint.h"
#include "QORSoftwareConfiguration.h"

class QORTopVertexOperator : public QORBaseUnknown {
 public:
  QORTopVertexOperator(QORGeoFactory* iContainer, const QORMathPoint& iPoint);
  ~QORTopVertexOperator() override;
  static constexpr const char* ClassName() { return "QORTopVertexOperator"; }
  const char* IsA() const override { return ClassName(); }

  HRESULT Run();
  QORBody* GetResult() const;

 private:
  QORGeoFactory* container_;  // one reference held
  QORMathPoint point_;
  QORBody* result_ = nullptr;  // one reference held
};

// Null for a null container or point.
QORTopVertexOperator* QORPGMCreateVertexOperator(QORGeoFactory* iContainer, QORTopData* iData, QORPoint* iPoint);

// Utilities on bodies.
class QORGmoUtilitiesBody {
 public:
  // The point of the body's edges nearest to the vertex body's point and the
  // unit tangent of the edge there. E_FAIL for a null body, a vertex body
  // without a vertex or a body without edges.
  static HRESULT GetTangent(QORBody* iBody, QORBody* iVertexBody, QORGeoFactory* iContainer, QORMathPoint& oPoint,
                            QORMathVector& oDirection);
};
