// Stand-in of a saved view of the exposed annotation model (late type
// "QORTPSSavedView"). It always answers QORITPSCurrentDifManager and
// QORIDifCapture; the other interfaces once a test gives their data:
//   SetIsometric                QORITPSDefaultIsometricSavedView (presence).
//   SetPosition3D               QORIDibPosition3D: its plane.
//   SetPlaneForPosition         QORITPSMultiplePlanSavedView: the plane (and
//                               view) it gives for an MBD view, whatever the
//                               position (the position and flag are recorded).
//   SetName                     QORIViewNameOwner: a name parameter.
//   SetAttribute                QORIJvdObject: its knowledge attributes (texts).
// Current flag: SetCurrentFlag sets it without a record; SetCurrent through the
// interface changes it and is recorded platform-wide, in order, with every
// saved view's changes (CurrentChanges), so that a test reads which saved view
// was made current or not, and when. Per MBD view (known by identity): the
// support (SetSupport), the plane and support (SetPlaneAndSupport; none: the
// call fails) and the support planes (AddSupportPlane). Objects given are kept
// by weak reference: whoever builds the model holds them. Every call is
// recorded (Calls).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "QORMathPlane.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"
#include "QORWeakRef.h"

class QORTPSSavedViewObject : public QORObject {
 public:
  QORTPSSavedViewObject();
  ~QORTPSSavedViewObject() override;

  void SetCurrentFlag(unsigned char iCurrent) { current_ = iCurrent; }
  unsigned char IsCurrentFlag() const { return current_; }
  void SetIsometric(bool iIsometric) { isometric_ = iIsometric; }
  void SetPosition3D(const QORMathPlane& iPlane, HRESULT iResult = S_OK);
  void SetSupport(QORBaseUnknown* iMBDView, QORBaseUnknown* iSupport);
  void SetPlaneAndSupport(QORBaseUnknown* iMBDView, const QORMathPlane& iPlane, QORBaseUnknown* iSupport);
  void AddSupportPlane(QORBaseUnknown* iMBDView, QORBaseUnknown* iSupportPlane);
  void SetPlaneForPosition(QORBaseUnknown* iMBDView, const QORMathPlane& iPlane, QORBaseUnknown* iView);
  void SetName(const QORUnicodeString& iName);
  void SetAttribute(const QORUnicodeString& iName, const QORUnicodeString& iValue);

  const QORStandInCalls& Calls() const { return calls_; }

  struct CurrentChange {
    QORBaseUnknown* savedView;  // identity, not held
    unsigned char current;
  };
  static std::vector<CurrentChange> CurrentChanges();
  static void ResetCurrentChanges();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class CurrentFacet;
  class CaptureFacet;
  class IsometricFacet;
  class Position3DFacet;
  class MultiplePlaneFacet;
  class NameOwnerFacet;
  class KnowledgeFacet;
  using Weak = QORWeakRef<QORBaseUnknown>;
  struct PerView {
    Weak view;
    bool hasSupport = false;
    Weak support;
    bool hasPlane = false;
    QORMathPlane plane;
    Weak planeSupport;
    std::vector<Weak> supportPlanes;
    bool multiple = false;
    QORMathPlane multiplePlane;
    Weak multipleView;
  };
  PerView* Find(QORBaseUnknown* iMBDView);
  PerView& Entry(QORBaseUnknown* iMBDView);

  QORStandInCalls calls_;
  unsigned char current_ = 0;
  bool isometric_ = false;
  bool position3D_ = false;
  QORMathPlane position3DPlane_;
  HRESULT position3DResult_ = S_OK;
  bool multiple_ = false;
  std::vector<PerView> views_;
  QORBaseUnknown* name_ = nullptr;  // the name parameter, owned
  bool knowledge_ = false;
  std::map<std::string, QORBaseUnknown*> attributes_;  // parameters, owned
};
