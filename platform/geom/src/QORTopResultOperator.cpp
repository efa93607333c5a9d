/*
 * Runs an operator once: Run turns the shape from the derived Compute into a body, keeps it, and
 * GetResult hands out references.
 */
#include "QORTopResultOperator.h"

QORTopResultOperator::QORTopResultOperator(QORGeoFactory* iContainer) : container_(iContainer) { container_->AddRef(); }

QORTopResultOperator::~QORTopResultOperator() {
  if (result_) result_->Release();
  container_->Release();
}

HRESULT QORTopResultOperator::Run() {
  // A finished operator is not recomputed; after a failure result_ is still null, so Run tries
  // again.
  if (result_) return S_OK;
  const QORGeomShape shape = Compute();
  if (shape.IsNull() || shape.GetDimension() < 0) return E_FAIL;
  result_ = container_->CreateBody(shape);
  return result_ ? S_OK : E_FAIL;
}

QORBody* QORTopResultOperator::GetResult() const {
  if (result_) result_->AddRef();
  return result_;
}
