// Stand-in of a generated shape of a drawing view (late type "QORDrawShape"):
// it answers QORIDrawShape with the link, current pattern and pattern-state
// object a test gives it (each held with a reference), keeps the pattern it
// is given, counts its refreshes and records every call.
#pragma once

#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORVar.h"

class QORDrawShapeStandIn : public QORObject {
 public:
  QORDrawShapeStandIn();
  void SetLink(QORBaseUnknown* iLink) { link_ = iLink; }
  void SetCurrentPattern(QORBaseUnknown* iPattern) { pattern_ = iPattern; }
  void SetState(QORBaseUnknown* iState) { state_ = iState; }
  QORBaseUnknown* CurrentPattern() const { return pattern_.get(); }
  int RefreshCount() const { return refreshes_; }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ShapeFacet;
  QORBaseUnknown_var link_, pattern_, state_;
  int refreshes_ = 0;
  QORStandInCalls calls_;
};
