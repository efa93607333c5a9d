// Stand-in of a support plane of an annotation set, beside its plane
// (QORDibSupportPlaneStandIn, which it is, with its layout shuttle switched
// on): once given an alias it also answers QORIAlias; its calls are recorded
// with the shuttle's (Calls).
#pragma once

#include "QORDibSupportPlaneStandIn.h"
#include "QORUnicodeString.h"

class QORTPSSupportPlaneObject : public QORDibSupportPlaneStandIn {
 public:
  QORTPSSupportPlaneObject() { SetShuttle(true); }
  explicit QORTPSSupportPlaneObject(const QORMathPlane& iPlane) : QORDibSupportPlaneStandIn(iPlane) {
    SetShuttle(true);
  }

  void SetAlias(const QORUnicodeString& iAlias) {
    alias_ = iAlias;
    hasAlias_ = true;
  }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class AliasFacet;
  bool hasAlias_ = false;
  QORUnicodeString alias_;
};
