// The kind shared by every geometry of the modeler (cells, surfaces, curves,
// points): callers test an object with IsAKindOf(QORGeometry::ClassName()).
#pragma once

struct QORGeometry {
  static constexpr const char* ClassName() { return "QORGeometry"; }
};
