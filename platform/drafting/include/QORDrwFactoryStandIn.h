// Stand-in of a drawing's drafting factory (late type "QORDrwFactory"): it
// answers QORIDrwFactory and makes real pattern stand-ins
// (QORDrwPatternStandIn) of the kind asked for, whose container it is. It
// records every creation (the kind: 0 for the plain pattern) and keeps the
// patterns it made by weak reference; a test can make the plain pattern's
// creation fail.
#pragma once

#include <vector>

#include "QORObject.h"
#include "QORWeakRef.h"

class QORDrwFactoryStandIn : public QORObject {
 public:
  QORDrwFactoryStandIn();
  void SetPlainCreationFails(bool iFails) { plainFails_ = iFails; }
  // The kinds of the patterns created, in order.
  const std::vector<int>& CreatedKinds() const { return kinds_; }
  // The pattern created at a position from 0 (null once gone).
  QORBaseUnknown* Created(int iIndex) const;

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class FactoryFacet;
  HRESULT Make(int iKind, QORBaseUnknown** oPattern);
  bool plainFails_ = false;
  std::vector<int> kinds_;
  std::vector<QORWeakRef<QORBaseUnknown>> created_;
};
