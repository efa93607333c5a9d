// A 3D camera of the visualization (a saved viewpoint, as captures keep
// one): its sight and up directions, set by whoever makes it, answered
// through QORI3DCamera. Each answer is counted for tests.
#pragma once

#include "QORI3DCamera.h"
#include "QORMathVector.h"
#include "QORObject.h"

class QOR3DCamera : public QORObject {
 public:
  // Looking down -z with y up, by default.
  QOR3DCamera();
  QOR3DCamera(const QORMathVector& iSight, const QORMathVector& iUp);

  void SetDirections(const QORMathVector& iSight, const QORMathVector& iUp) {
    sight_ = iSight;
    up_ = iUp;
  }
  int GetAnswerCount() const { return answers_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class CameraFacet;
  QORMathVector sight_;
  QORMathVector up_;
  int answers_ = 0;
};
