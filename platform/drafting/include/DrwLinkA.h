// The first drafting link of a leader or of a drafting annotation: where the
// leader starts on its annotation. A configurable stand-in (reference-counted):
// a test gives it its 2D position; what is written is kept and every call is
// recorded in order (Calls).
//
//   GetPosition2D(oPoint)               the link's 2D position (two doubles) in
//                                       the frame of the leader's points.
//   SetPosition2D(iPoint, iMode)        moves it there (the mode is kept as
//                                       given).
//   SetLeaderDistance(iDistance)        the distance of the leader from its
//                                       annotation (kept).
//   GetLinkedObjects(oFirst, oSecond)   the two linked objects a test gives
//                                       (SetLinkedObjects), each with a
//                                       reference for the caller (null when
//                                       none); E_POINTER for a null
//                                       out-pointer; counted (GetCallCount).
// As a specification object (QORISpecObject) a link gives the father a test
// sets (the drafting annotation it belongs to, held with a reference).
#pragma once

#include "QORMathPoint2D.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class DrwLinkA : public QORObject {
 public:
  DrwLinkA() : QORObject("DrwLinkA") {}
  explicit DrwLinkA(const QORMathPoint2D& iPosition) : QORObject("DrwLinkA"), position_(iPosition) {}
  void SetFather(QORBaseUnknown* iFather) { father_ = iFather; }
  QORBaseUnknown* Father() const { return father_.get(); }

  HRESULT GetPosition2D(double* oPoint) {
    calls_.Record("DrwLinkA", "GetPosition2D");
    if (!oPoint) return E_POINTER;
    oPoint[0] = position_.GetX();
    oPoint[1] = position_.GetY();
    return S_OK;
  }
  HRESULT SetPosition2D(const QORMathPoint2D& iPoint, int iMode) {
    calls_.Record("DrwLinkA", "SetPosition2D", iPoint.GetX(), iPoint.GetY(), iMode);
    position_ = iPoint;
    mode_ = iMode;
    return S_OK;
  }
  HRESULT SetLeaderDistance(double iDistance) {
    calls_.Record("DrwLinkA", "SetLeaderDistance", iDistance);
    distance_ = iDistance;
    hasDistance_ = true;
    return S_OK;
  }

  void SetLinkedObjects(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond) {
    first_ = iFirst;
    second_ = iSecond;
  }
  HRESULT GetLinkedObjects(QORBaseUnknown** oFirst, QORBaseUnknown** oSecond) {
    ++count_;
    calls_.Record("DrwLinkA", "GetLinkedObjects");
    if (!oFirst || !oSecond) return E_POINTER;
    *oFirst = QORBaseUnknown_var(first_).Detach();
    *oSecond = QORBaseUnknown_var(second_).Detach();
    return S_OK;
  }
  int GetCallCount() const { return count_; }

  QORMathPoint2D Position() const { return position_; }
  int Mode() const { return mode_; }
  // The leader distance last written (hasDistance false: never written).
  double LeaderDistance() const { return distance_; }
  bool HasLeaderDistance() const { return hasDistance_; }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  QORBaseUnknown_var father_;
  QORBaseUnknown_var first_;
  QORBaseUnknown_var second_;
  int count_ = 0;
  QORMathPoint2D position_;
  int mode_ = 0;
  double distance_ = 0.0;
  bool hasDistance_ = false;
  QORStandInCalls calls_;
};
