#include "QORDrwFactoryStandIn.h"

#include <new>

#include "QORDrwPatternStandIn.h"
#include "QORIDrwFactory.h"

class QORDrwFactoryStandIn::FactoryFacet : public QORFacet<QORIDrwFactory, QORDrwFactoryStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT CreatePattern(const QORIID& iKind, QORBaseUnknown** oPattern) override {
    if (!oPattern) return E_POINTER;
    *oPattern = nullptr;
    for (int kind : {1, 2, 3, 4, 6})
      if (iKind == *QORDrwPatternStandIn::KindInterface(kind)) return owner().Make(kind, oPattern);
    return E_INVALIDARG;
  }
  HRESULT CreatePlainPattern(QORBaseUnknown** oPattern) override {
    if (!oPattern) return E_POINTER;
    *oPattern = nullptr;
    if (owner().plainFails_) return E_FAIL;
    return owner().Make(0, oPattern);
  }
};

QORDrwFactoryStandIn::QORDrwFactoryStandIn() : QORObject("QORDrwFactory") {}

QORBaseUnknown* QORDrwFactoryStandIn::Created(int iIndex) const {
  return iIndex >= 0 && iIndex < static_cast<int>(created_.size()) ? created_[iIndex].Target() : nullptr;
}

HRESULT QORDrwFactoryStandIn::Make(int iKind, QORBaseUnknown** oPattern) {
  auto* pattern = new (std::nothrow) QORDrwPatternStandIn(iKind, this);
  if (!pattern) return E_OUTOFMEMORY;
  kinds_.push_back(iKind);
  created_.emplace_back(pattern);
  *oPattern = pattern;
  return S_OK;
}

HRESULT QORDrwFactoryStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwFactory) return ProvideFacet<FactoryFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
