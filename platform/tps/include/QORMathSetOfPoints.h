// A set of 3D points in order, e.g. the section of a surface set cut by a
// plane, each section segment as two consecutive points.
#pragma once

#include <vector>

#include "QORMathPoint.h"

class QORMathSetOfPoints {
 public:
  QORMathSetOfPoints() = default;
  explicit QORMathSetOfPoints(std::vector<QORMathPoint> iPoints) : points_(std::move(iPoints)) {}

  int GetNumberOfPoints() const { return static_cast<int>(points_.size()); }
  // The point at an index from 0; the origin outside the set.
  QORMathPoint GetPoint(int iIndex) const {
    return iIndex >= 0 && iIndex < GetNumberOfPoints() ? points_[static_cast<std::size_t>(iIndex)] : QORMathPoint();
  }
  void AddPoint(const QORMathPoint& iPoint) { points_.push_back(iPoint); }
  // Grows (new points at the origin) or shrinks the set to the count.
  void SetNumberOfPoints(int iCount) { points_.resize(iCount > 0 ? static_cast<std::size_t>(iCount) : 0u); }
  // Writes the point at an index from 0; nothing outside the set.
  void SetPoint(int iIndex, const QORMathPoint& iPoint) {
    if (iIndex >= 0 && iIndex < GetNumberOfPoints()) points_[static_cast<std::size_t>(iIndex)] = iPoint;
  }
  void RemoveAll() { points_.clear(); }

 private:
  std::vector<QORMathPoint> points_;
};
