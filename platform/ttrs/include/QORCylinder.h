// The cylinder kind of QORSurface: a surface that is a cylinder answers
// IsAKindOf(QORCylinder::ClassName()).
#pragma once

struct QORCylinder {
  static constexpr const char* ClassName() { return "QORCylinder"; }
};
