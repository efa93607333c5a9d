// A 2D point in single precision: screen positions of the visualization.
#pragma once

class QORMathPoint2Df {
 public:
  QORMathPoint2Df() = default;
  QORMathPoint2Df(float x, float y) : _x(x), _y(y) {}

  void GetCoord(float& x, float& y) const;
  void SetCoord(float x, float y);
  float GetX() const { return _x; }
  float GetY() const { return _y; }
  void SetX(float x) { _x = x; }
  void SetY(float y) { _y = y; }

  // Exact comparison: screen positions are compared as stored.
  bool operator==(const QORMathPoint2Df&) const = default;

 private:
  float _x = 0.0f;
  float _y = 0.0f;
};
