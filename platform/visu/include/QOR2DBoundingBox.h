// The 2D bounding element of a 2D representation: an axis-aligned box in
// single precision, read as (minimum x, maximum x, minimum y, maximum y).
//
// Emptiness is the box's own state (a new or emptied box holds no point);
// besides it the box carries a word of state flags whose five low bits say
// what kind of box it is when it is not an ordinary finite box computed from
// its content. Emptying a box does not touch the flags; ClearLowStateFlags
// does.
#pragma once

class QOR2DBoundingBox {
 public:
  enum StateFlag : unsigned {
    Infinite = 0x01u,     // covers the whole plane (nothing to fit)
    Outdated = 0x02u,     // content changed since the box was computed
    PixelSized = 0x04u,   // extents are screen pixels, not model units
    Explicit = 0x08u,     // set by hand: a computation from the content keeps it
    Transformed = 0x10u,  // computed through a matrix
  };
  static constexpr unsigned LowStateFlagsMask = 0x1Fu;

  QOR2DBoundingBox() = default;
  // A box over the four parameters; a box whose minimum exceeds its maximum
  // in either direction is empty.
  QOR2DBoundingBox(float iXMin, float iXMax, float iYMin, float iYMax);

  bool IsEmpty() const { return empty_; }
  void SetEmpty();
  void GetParameter(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const;
  void SetParameter(float iXMin, float iXMax, float iYMin, float iYMax);
  // The centre; (0, 0) for an empty box.
  void GetCenter(float& oX, float& oY) const;
  float GetWidth() const;
  float GetHeight() const;
  bool Contains(float iX, float iY) const;

  void AddPoint(float iX, float iY);
  void AddBox(const QOR2DBoundingBox& iBox);  // an empty box adds nothing
  QOR2DBoundingBox& operator+=(const QOR2DBoundingBox& iBox) {
    AddBox(iBox);
    return *this;
  }

  unsigned GetStateFlags() const { return flags_; }
  void SetStateFlags(unsigned iFlags) { flags_ = iFlags; }
  bool HasStateFlag(StateFlag iFlag) const { return (flags_ & iFlag) != 0; }
  void SetStateFlag(StateFlag iFlag, bool iOn);
  void ClearLowStateFlags() { flags_ &= ~LowStateFlagsMask; }

  bool operator==(const QOR2DBoundingBox&) const = default;

 private:
  bool empty_ = true;
  float xmin_ = 0.0f;
  float xmax_ = 0.0f;
  float ymin_ = 0.0f;
  float ymax_ = 0.0f;
  unsigned flags_ = 0;
};
