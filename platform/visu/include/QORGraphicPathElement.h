// A picked element that carries a whole path of the model (a pick on a 2D
// sheet: the path from the drawing down to what was picked). Recognised by
// class name (IsAKindOf); the path is a copy of the one it was made with.
#pragma once

#include "QORBaseUnknown.h"
#include "QORPathElement.h"

class QORGraphicPathElement : public QORBaseUnknown {
 public:
  explicit QORGraphicPathElement(const QORPathElement& iPath) : path_(iPath) {}
  static constexpr const char* ClassName() { return "QORGraphicPathElement"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  const QORPathElement& GetPath() const { return path_; }

 private:
  QORPathElement path_;
};
