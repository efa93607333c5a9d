/*
 * Builds a thickened body from an input body. The operator holds a reference on its input for its
 * whole life, and Run creates the new body through the input's own factory.
 */
#include "QORPGMThickPlus.h"

#include <new>

QORPGMThickPlus::QORPGMThickPlus(QORBody* iBody) : body_(iBody), result_(nullptr) {
  if (body_) body_->AddRef();
}

QORPGMThickPlus::~QORPGMThickPlus() {
  if (result_) result_->Release();
  if (body_) body_->Release();
}

HRESULT QORPGMThickPlus::Run() {
  // The earlier result goes first, so a failed rerun leaves GetResult returning null instead of an
  // outdated body.
  if (result_) {
    result_->Release();
    result_ = nullptr;
  }
  QORGeoFactory* factory = body_ ? body_->GetFactory() : nullptr;
  if (!factory) return E_FAIL;
  const QORGeomShape solid = body_->GetShape().Thickened(thickness_);
  if (solid.IsNull()) return E_FAIL;
  result_ = factory->CreateBody(solid);
  return result_ ? S_OK : E_OUTOFMEMORY;
}

QORBody* QORPGMThickPlus::GetResult() const {
  // The caller receives its own reference and must release it.
  if (result_) result_->AddRef();
  return result_;
}

QORPGMThickPlus* QORPGMCreateThickPlus(QORTopData*, QORBody* iBody) {
  return iBody ? new (std::nothrow) QORPGMThickPlus(iBody) : nullptr;
}
