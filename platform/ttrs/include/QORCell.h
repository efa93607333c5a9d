// A topological cell of the geometric modeler (reference-counted). Faces are
// the cells that the surface-set model builds; callers test a cell's type
// with IsAKindOf (QORFace::ClassName()).
#pragma once

#include "QORBaseUnknown.h"

class QORCell : public QORBaseUnknown {
 public:
  static constexpr const char* ClassName() { return "QORCell"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;
};
