/*
 * Models a drawn shape with a link, a pattern, a pattern state and a refresh counter. ShapeFacet
 * logs each call in the owner's calls_, then reads or changes those fields, so a pattern set
 * through SetPattern is the one GetPattern hands out next.
 */
#include "QORDrawShapeStandIn.h"

#include "QORIDrawShape.h"

namespace {
// Hands out an object with a reference added for the caller, who must release it. An empty handle
// gives E_FAIL and a null output.
HRESULT HandOut(const QORBaseUnknown_var& iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = iObject.get();
  if (!*oObject) return E_FAIL;
  (*oObject)->AddRef();
  return S_OK;
}
}  // namespace

class QORDrawShapeStandIn::ShapeFacet : public QORFacet<QORIDrawShape, QORDrawShapeStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetLink(QORIDftLinkableObject** oLink) override {
    owner().calls_.Record("QORIDrawShape", "GetLink");
    if (!oLink) return E_POINTER;
    *oLink = nullptr;
    if (!owner().link_) return E_FAIL;
    // QueryInterface supplies the typed pointer and, by COM rules, the caller's reference, so no
    // AddRef follows.
    return owner().link_->QueryInterface(IID_QORIDftLinkableObject, reinterpret_cast<void**>(oLink));
  }
  HRESULT GetPattern(QORBaseUnknown** oPattern) override {
    owner().calls_.Record("QORIDrawShape", "GetPattern");
    return HandOut(owner().pattern_, oPattern);
  }
  HRESULT GetPatternState(QORBaseUnknown** oState) override {
    owner().calls_.Record("QORIDrawShape", "GetPatternState");
    return HandOut(owner().state_, oState);
  }
  HRESULT SetPattern(QORBaseUnknown* iPattern) override {
    owner().calls_.Record("QORIDrawShape", "SetPattern", iPattern);
    owner().pattern_ = iPattern;
    return S_OK;
  }
  HRESULT Refresh() override {
    owner().calls_.Record("QORIDrawShape", "Refresh");
    ++owner().refreshes_;
    return S_OK;
  }
};

QORDrawShapeStandIn::QORDrawShapeStandIn() : QORObject("QORDrawShape") {}

HRESULT QORDrawShapeStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrawShape) return ProvideFacet<ShapeFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
