/*
 * Makes a vertex body from a point, and finds the place on a body's edges nearest to a given
 * vertex. The operator creates its body on the first successful Run and holds references on the
 * container and the result until it is destroyed.
 */
#include "QORTopVertexOperator.h"

#include <new>

QORTopVertexOperator::QORTopVertexOperator(QORGeoFactory* iContainer, const QORMathPoint& iPoint)
    : container_(iContainer), point_(iPoint) {
  container_->AddRef();
}

QORTopVertexOperator::~QORTopVertexOperator() {
  if (result_) result_->Release();
  container_->Release();
}

HRESULT QORTopVertexOperator::Run() {
  // Repeated runs keep the first body, so references already handed out still match the result.
  if (result_) return S_OK;
  result_ = container_->CreateBody(QORGeomShape::MakeVertex(point_));
  return result_ ? S_OK : E_FAIL;
}

QORBody* QORTopVertexOperator::GetResult() const {
  if (result_) result_->AddRef();
  return result_;
}

QORTopVertexOperator* QORPGMCreateVertexOperator(QORGeoFactory* iContainer, QORTopData*, QORPoint* iPoint) {
  if (!iContainer || !iPoint) return nullptr;
  return new (std::nothrow) QORTopVertexOperator(iContainer, iPoint->GetPoint());
}

// Reads the start point from the first domain of the vertex body; further domains are ignored. The
// nearest-edge search then supplies both the point and the direction.
HRESULT QORGmoUtilitiesBody::GetTangent(QORBody* iBody, QORBody* iVertexBody, QORGeoFactory*, QORMathPoint& oPoint,
                                        QORMathVector& oDirection) {
  if (!iBody || !iVertexBody) return E_FAIL;
  QORMathPoint from;
  const std::vector<QORGeomShape> domains = iVertexBody->GetShape().Domains();
  if (domains.empty() || FAILED(domains.front().GetVertexPoint(from))) return E_FAIL;
  return iBody->GetShape().NearestOnEdges(from, oPoint, oDirection);
}
