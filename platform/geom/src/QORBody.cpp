#include "QORBody.h"

#include <cstring>
#include <new>

int QORBody::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}

QORGeoFactory::~QORGeoFactory() {
  for (QORBody* body : bodies_) {
    body->factory_ = nullptr;
    body->Release();
  }
}

int QORGeoFactory::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}

QORBody* QORGeoFactory::CreateBody(const QORGeomShape& iShape) {
  if (iShape.IsNull()) return nullptr;
  auto* body = new (std::nothrow) QORBody(this, iShape);
  if (!body) return nullptr;
  bodies_.push_back(body);
  body->AddRef();
  return body;
}
