// The platform's PLM link service, created by name as "QORPLMLinkable": it
// leads a linkable object of the model to its PLM object.
#pragma once

#include "QORObject.h"

class QORPLMLinkable : public QORObject {
 public:
  static constexpr const char* Name = "QORPLMLinkable";
  QORPLMLinkable() : QORObject(Name) {}
  static QORBaseUnknown* Create();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class LinkFacet;
};
