// A 2D representation placed in 3D: the 2D rep (its only child) drawn in the
// plane of an origin and two directions (mode 0), or kept parallel to the
// screen at the origin (mode 1, the directions giving its orientation when
// laid out). With the 2D priority as Z, the 2D rep's drawing order decides
// what hides what instead of the depth.
#pragma once

#include "QOR3DRep.h"

class QOR2DRep;

class QOR2DTo3DRep : public QOR3DRep {
  QOR_VISU_DECLARE_CLASS(QOR2DTo3DRep)
 public:
  enum Mode : int { InPlane = 0, ParallelToScreen = 1 };

  // Places i2DRep (a kind of QOR2DRep, which becomes the new rep's child);
  // null for a null or non-2D rep, null vectors, or when it cannot be
  // allocated (i2DRep then stays the caller's). The bounding element is
  // computed at once.
  static QOR2DTo3DRep* CreateRep(QORRep* i2DRep, const float iOrigin[3], const float iFirstDirection[3],
                                 const float iSecondDirection[3], int iMode);

  QOR2DRep* Get2DRep() const;
  void GetOrigin(float oOrigin[3]) const;
  void GetDirections(float oFirst[3], float oSecond[3]) const;
  int GetMode() const { return mode_; }
  // Evaluates the 2D point (u, v) of the placed rep in 3D.
  void Evaluate(float iU, float iV, float oPoint[3]) const;

  void Set2DPriorityAsZ(int iOn) { priorityAsZ_ = iOn ? 1 : 0; }
  int Get2DPriorityAsZ() const { return priorityAsZ_; }

 protected:
  QOR2DTo3DRep(const float iOrigin[3], const float iFirstDirection[3], const float iSecondDirection[3], int iMode);
  ~QOR2DTo3DRep() override = default;
  // From the 2D rep's box: in the plane, the sphere over its four corners
  // placed in 3D; parallel to the screen, a sphere at the origin whose radius
  // is the box's half diagonal (the box's extents measured from the origin).
  void ComputeSphere(QOR3DBoundingSphere& oSphere) const override;

 private:
  float origin_[3];
  float first_[3];
  float second_[3];
  int mode_;
  int priorityAsZ_ = 0;
};
