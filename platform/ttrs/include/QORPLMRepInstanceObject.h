// Stand-in of a representation instance (late type "QORPLMRepInstance"):
// answers QORIPLMNavRepInstance with the reference it instantiates.
#pragma once

#include "QORObject.h"
#include "QORVar.h"

class QORPLMRepInstanceObject : public QORObject {
 public:
  QORPLMRepInstanceObject();
  // The reference it instantiates, held with a reference (null: none).
  void SetReference(QORBaseUnknown* iReference) { reference_ = iReference; }
  QORBaseUnknown* Reference() const { return reference_.get(); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class InstanceFacet;
  QORBaseUnknown_var reference_;
};
