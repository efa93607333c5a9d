// A 2D point in single precision: screen positions of the visualization.
#pragma once

class QORMathPoint2Df {
 public:
  QORMathPoint2Df() = default;
  QORMathPoint2Df(float x, float y) : x_(x), y_(y) {}

  void GetCoord(float& x, float& y) const;
  void SetCoord(float x, float y);
  float GetX() const { return x_; }
  float GetY() const { return y_; }
  void SetX(float x) { x_ = x; }
  void SetY(float y) { y_ = y; }

  // Exact comparison: screen positions are compared as stored.
  bool operator==(const QORMathPoint2Df&) const = default;

 private:
  float x_ = 0.0f;
  float y_ = 0.0f;
};
