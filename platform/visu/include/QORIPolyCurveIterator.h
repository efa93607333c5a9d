// An intersection curve of the polyhedral clash: polylines, walked one after
// the other. A plain object: whoever receives one deletes it.
//
//   Begin()              back to the first polyline
//   IsDone()             past the last polyline
//   Next()               to the next polyline
//   GetVertexCount()     the current polyline's count of vertices
//   GetVertex(i, xyz)    its vertex i (from 0); E_FAIL outside the polyline
//   IsClosed()           the polyline joins its last vertex to its first
#pragma once

#include <vector>

#include "QORGeomTriangleClash.h"
#include "QORTypes.h"

class QORIPolyCurveIterator {
 public:
  virtual ~QORIPolyCurveIterator() = default;
  virtual void Begin() = 0;
  virtual bool IsDone() const = 0;
  virtual void Next() = 0;
  virtual int GetVertexCount() const = 0;
  virtual HRESULT GetVertex(int iIndex, double oPosition[3]) const = 0;
  virtual bool IsClosed() const = 0;
};

// The curve of a list of polylines (what the clash hands out; tests build their own).
class QORPolyCurve : public QORIPolyCurveIterator {
 public:
  explicit QORPolyCurve(std::vector<QORGeomPolyline> iPolylines) : polylines_(std::move(iPolylines)) {}
  void Begin() override { current_ = 0; }
  bool IsDone() const override { return current_ >= polylines_.size(); }
  void Next() override {
    if (current_ < polylines_.size()) ++current_;
  }
  int GetVertexCount() const override;
  HRESULT GetVertex(int iIndex, double oPosition[3]) const override;
  bool IsClosed() const override { return !IsDone() && polylines_[current_].closed; }
  const std::vector<QORGeomPolyline>& GetPolylines() const { return polylines_; }

 private:
  std::vector<QORGeomPolyline> polylines_;
  std::size_t current_ = 0;
};
