// The polygons a drafting fill representation is made on: one point count
// per polygon and the (x, y) pairs of all points, polygon after polygon
// (copied). They bound the fill's geometry.
#pragma once

#include <vector>

#include "QOR2DBoundingBox.h"

struct QORDrwFillPolygons {
  std::vector<int> counts;
  std::vector<double> coordinates;

  // Reads iPolygonCount counts and as many (x, y) pairs as they add up to;
  // nothing for null arrays or a negative count.
  void Assign(int iPolygonCount, const int* iCounts, const double* iCoordinates) {
    counts.clear();
    coordinates.clear();
    if (iPolygonCount <= 0 || !iCounts) return;
    counts.assign(iCounts, iCounts + iPolygonCount);
    std::size_t points = 0;
    for (int count : counts) points += count > 0 ? static_cast<std::size_t>(count) : 0;
    if (iCoordinates) coordinates.assign(iCoordinates, iCoordinates + 2 * points);
  }
  void AddTo(QOR2DBoundingBox& ioBox) const {
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2)
      ioBox.AddPoint(static_cast<float>(coordinates[i]), static_cast<float>(coordinates[i + 1]));
  }
};
