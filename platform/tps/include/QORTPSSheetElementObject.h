// Stand-in of an object of a 2D sheet's path (late type "QORDifSheetElement"):
// a sheet (SetSheet: QORIDifSheetInstance), a saved view placed on the sheet
// (SetCaptureInstance: QORIDifCaptureInstance, and QORIPLMNavInstance with the
// saved view it instantiates, kept weakly), with, once given, a 2D position
// (SetPosition2D: origin and scale; SetScaleResult makes the scale unreadable)
// and a 3D position (SetPosition3D: its plane). Calls are recorded (Calls).
#pragma once

#include "QORMathPlane.h"
#include "QORMathPoint2D.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORWeakRef.h"

class QORTPSSheetElementObject : public QORObject {
 public:
  QORTPSSheetElementObject() : QORObject("QORDifSheetElement") {}

  void SetSheet(bool iSheet) { sheet_ = iSheet; }
  void SetCaptureInstance(QORBaseUnknown* iSavedView) {
    capture_ = true;
    reference_ = QORWeakRef<QORBaseUnknown>(iSavedView);
  }
  void SetPosition2D(const QORMathPoint2D& iOrigin, double iScale) {
    position2D_ = true;
    origin_ = iOrigin;
    scale_ = iScale;
  }
  void SetScaleResult(HRESULT iResult) { scaleResult_ = iResult; }
  void SetPosition3D(const QORMathPlane& iPlane) {
    position3D_ = true;
    plane_ = iPlane;
  }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SheetFacet;
  class CaptureFacet;
  class NavInstanceFacet;
  class Position2DFacet;
  class Position3DFacet;
  QORStandInCalls calls_;
  bool sheet_ = false, capture_ = false, position2D_ = false, position3D_ = false;
  QORWeakRef<QORBaseUnknown> reference_;
  QORMathPoint2D origin_;
  double scale_ = 1.0;
  HRESULT scaleResult_ = S_OK;
  QORMathPlane plane_;
};
