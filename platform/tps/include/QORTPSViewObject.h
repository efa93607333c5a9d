// Stand-in of an annotation view made by an annotation set (late type
// "QORTPSView"): a model node with the TPSView role, its plane and standard
// element set from what it was made with, that also answers QORIZEKView: its
// support plane (held with a reference: the view owns it), its scale (1.0)
// and plane (also as a new block), the element it is placed on once a test
// gives one (SetSupportElement; none: E_FAIL); no 3D context. It keeps what it was made with (MadeWith) and
// records the calls of QORIZEKView (ViewCalls).
#pragma once

#include <vector>

#include "QORTPSModelNode.h"
#include "QORTPSSupportPlaneObject.h"

class QORTPSViewObject : public QORTPSModelNode {
 public:
  QORTPSViewObject(const QORMathPlane& iPlane, int iViewCode);
  ~QORTPSViewObject() override;

  // The support plane (made with the view's plane), for a test to configure.
  QORTPSSupportPlaneObject* SupportPlane() const { return supportPlane_; }
  void SetSupportPlaneResult(HRESULT iResult) { supportPlaneResult_ = iResult; }
  void SetSupportElement(QORBaseUnknown* iElement) { supportElement_ = QORBaseUnknown_var(iElement); }

  struct Creation {
    QORMathPlane plane;
    int viewCode = 0;
    std::vector<QORBaseUnknown*> ttrs;  // identities, not held
    int options[4] = {0, 0, 0, 0};
  };
  Creation& MadeWith() { return madeWith_; }
  // The calls received through QORIZEKView.
  const QORStandInCalls& ViewCalls() const { return viewCalls_; }
  const Creation& MadeWith() const { return madeWith_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ZEKViewFacet;
  QORTPSSupportPlaneObject* supportPlane_ = nullptr;  // owned
  HRESULT supportPlaneResult_ = S_OK;
  QORBaseUnknown_var supportElement_;
  Creation madeWith_;
  QORStandInCalls viewCalls_;
};
