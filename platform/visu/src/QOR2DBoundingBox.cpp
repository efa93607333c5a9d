/*
 * An axis-aligned 2D box that grows by points and boxes. Emptiness is a state of its own, so a box
 * holding just the origin differs from one holding nothing. The state flags are independent of the
 * limits: neither emptying nor growing the box changes them.
 */
#include "QOR2DBoundingBox.h"

#include <algorithm>

QOR2DBoundingBox::QOR2DBoundingBox(float iXMin, float iXMax, float iYMin, float iYMax) {
  SetParameter(iXMin, iXMax, iYMin, iYMax);
}

void QOR2DBoundingBox::SetEmpty() {
  empty_ = true;
  xmin_ = xmax_ = ymin_ = ymax_ = 0.0f;
}

void QOR2DBoundingBox::GetParameter(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const {
  oXMin = xmin_;
  oXMax = xmax_;
  oYMin = ymin_;
  oYMax = ymax_;
}

void QOR2DBoundingBox::SetParameter(float iXMin, float iXMax, float iYMin, float iYMax) {
  // Reversed limits make the box empty; equal limits are valid and give a point or a segment.
  if (iXMin > iXMax || iYMin > iYMax) {
    SetEmpty();
    return;
  }
  empty_ = false;
  xmin_ = iXMin;
  xmax_ = iXMax;
  ymin_ = iYMin;
  ymax_ = iYMax;
}

void QOR2DBoundingBox::GetCenter(float& oX, float& oY) const {
  oX = empty_ ? 0.0f : (xmin_ + xmax_) * 0.5f;
  oY = empty_ ? 0.0f : (ymin_ + ymax_) * 0.5f;
}

float QOR2DBoundingBox::GetWidth() const { return empty_ ? 0.0f : xmax_ - xmin_; }
float QOR2DBoundingBox::GetHeight() const { return empty_ ? 0.0f : ymax_ - ymin_; }

// Points on the border count as inside.
bool QOR2DBoundingBox::Contains(float iX, float iY) const {
  return !empty_ && iX >= xmin_ && iX <= xmax_ && iY >= ymin_ && iY <= ymax_;
}

void QOR2DBoundingBox::AddPoint(float iX, float iY) {
  // The first point sets all four limits; merging it with the zeros of an empty box would wrongly
  // pull in the origin.
  if (empty_) {
    empty_ = false;
    xmin_ = xmax_ = iX;
    ymin_ = ymax_ = iY;
    return;
  }
  xmin_ = std::min(xmin_, iX);
  xmax_ = std::max(xmax_, iX);
  ymin_ = std::min(ymin_, iY);
  ymax_ = std::max(ymax_, iY);
}

void QOR2DBoundingBox::AddBox(const QOR2DBoundingBox& iBox) {
  // The zero limits of an empty box must not be added as a point. For any other box two opposite
  // corners suffice, and its flags are not taken over.
  if (iBox.empty_) return;
  AddPoint(iBox.xmin_, iBox.ymin_);
  AddPoint(iBox.xmax_, iBox.ymax_);
}

void QOR2DBoundingBox::SetStateFlag(StateFlag iFlag, bool iOn) {
  if (iOn)
    flags_ |= iFlag;
  else
    flags_ &= ~static_cast<unsigned>(iFlag);
}
