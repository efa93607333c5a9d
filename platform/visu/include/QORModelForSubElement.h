// A sub-element of a shown object in a decoded path: the part of a
// representation that was reached (its graphic primitive, held with a
// reference).
#pragma once

#include "QORBaseUnknown.h"
#include "QORGraphicPrimitive.h"

class QORModelForSubElement : public QORBaseUnknown {
 public:
  explicit QORModelForSubElement(QORGraphicPrimitive* iPrimitive);
  ~QORModelForSubElement() override;

  static constexpr const char* ClassName() { return "QORModelForSubElement"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  // The primitive, without a reference for the caller.
  QORGraphicPrimitive* GetGeometricPrimitive() const { return primitive_; }

 private:
  QORGraphicPrimitive* primitive_;
};
