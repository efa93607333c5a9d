/*
 * Ties a sub-element model to its primitive, holding a reference from construction to destruction;
 * a null primitive is accepted and simply not counted.
 */
#include "QORModelForSubElement.h"

#include <cstring>

QORModelForSubElement::QORModelForSubElement(QORGraphicPrimitive* iPrimitive) : primitive_(iPrimitive) {
  if (primitive_) primitive_->AddRef();
}

QORModelForSubElement::~QORModelForSubElement() {
  if (primitive_) primitive_->Release();
}

int QORModelForSubElement::IsAKindOf(const char* iClassName) const {
  if (iClassName && std::strcmp(iClassName, ClassName()) == 0) return 1;
  return QORBaseUnknown::IsAKindOf(iClassName);
}
