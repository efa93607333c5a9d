/*
 * Wraps a basis curve as a curve of its own, copying the basis's native data and holding a
 * reference on the basis for its lifetime.
 */
#include "QOREdgeCurve.h"

#include <cstring>
#include <new>

#include "QORGeomNative.h"

QOREdgeCurve::QOREdgeCurve(std::unique_ptr<Native> iNative, QORCurve* iBasis)
    : QORCurve(std::move(iNative)), basis_(iBasis) {
  basis_->AddRef();
}

QOREdgeCurve::~QOREdgeCurve() { basis_->Release(); }

QOREdgeCurve* QOREdgeCurve::Create(QORCurve* iBasis) {
  if (!iBasis) return nullptr;
  auto native = std::make_unique<Native>(iBasis->GetNative());
  return new (std::nothrow) QOREdgeCurve(std::move(native), iBasis);
}

int QOREdgeCurve::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORCurve::IsAKindOf(iClassName);
}

QORCurve* QOREdgeCurve::GetCurve() {
  // The caller receives its own reference and must release it.
  basis_->AddRef();
  return basis_;
}
