/*
 * Provides a generated view with two interfaces, both working on the owner's lists and logging to
 * calls_. GenViewFacet hands out sub-views and the projection plane; HlrFacet filters the draw
 * items registered through AddDrawItem and lists shapes. The second interface is answered when
 * hlr_ is set.
 */
#include "QORDftGenViewStandIn.h"

#include <algorithm>
#include <new>

#include "QORIDftGenView.h"
#include "QORIHlrView.h"

class QORDftGenViewStandIn::GenViewFacet : public QORFacet<QORIDftGenView, QORDftGenViewStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetViewAt(int iIndex, QORBaseUnknown** oView) override {
    owner().calls_.Record("QORIDftGenView", "GetViewAt", iIndex);
    if (!oView) return E_POINTER;
    *oView = nullptr;
    // Indices start at 0 here: with two sub-views, 0 and 1 are in range and 2 fails. The output is
    // already null by then.
    if (iIndex < 0 || iIndex >= static_cast<int>(owner().subViews_.size())) return E_FAIL;
    *oView = owner().subViews_[iIndex].get();
    if (*oView) (*oView)->AddRef();
    return *oView ? S_OK : E_FAIL;
  }
  HRESULT GetProjectionPlane(QORMathPlane** oPlane) override {
    owner().calls_.Record("QORIDftGenView", "GetProjectionPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = nullptr;
    // The caller gets its own heap copy and must delete it. The nothrow form turns a failed
    // allocation into E_OUTOFMEMORY instead of an exception.
    if (!owner().plane_) return E_FAIL;
    *oPlane = new (std::nothrow) QORMathPlane(*owner().plane_);
    return *oPlane ? S_OK : E_OUTOFMEMORY;
  }
};

class QORDftGenViewStandIn::HlrFacet : public QORFacet<QORIHlrView, QORDftGenViewStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT Prepare(int iMode) override {
    owner().calls_.Record("QORIHlrView", "Prepare", iMode);
    return S_OK;
  }
  HRESULT GetDrawItems(QORListValQORIDrawItem_var& oItems, const QORListPtrQORGeometry& iGeometry,
                       const QORIDftLinkableObject_var& iLink) override {
    owner().calls_.Record("QORIHlrView", "GetDrawItems", static_cast<int>(iGeometry.size()), iLink);
    // Walks the registered items rather than the geometry passed in, so items come out in
    // registration order, and an item appears once even if its geometry is listed twice. Matching
    // is by identity, since pointers to two interfaces of one object may differ. oItems is not
    // cleared first.
    for (const DrawItem& item : owner().items_) {
      const bool generated = std::any_of(iGeometry.begin(), iGeometry.end(), [&](QORBaseUnknown* geometry) {
        return geometry && QORIdentityOf(geometry) == item.geometry;
      });
      if (generated) oItems.Append(item.item);
    }
    return S_OK;
  }
  HRESULT GetShapes(QORListValQORBaseUnknown_var& oShapes) override {
    owner().calls_.Record("QORIHlrView", "GetShapes");
    for (const QORBaseUnknown_var& shape : owner().shapes_) oShapes.Append(shape);
    return S_OK;
  }
};

QORDftGenViewStandIn::QORDftGenViewStandIn() : QORObject("QORDftGenView") {}

void QORDftGenViewStandIn::AddDrawItem(QORBaseUnknown* iItem, QORBaseUnknown* iGeometry) {
  // The geometry is kept as a bare identity: it is compared, not used, and does not keep the
  // geometry alive.
  items_.push_back({QORBaseUnknown_var(iItem), QORIdentityOf(iGeometry)});
}

HRESULT QORDftGenViewStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDftGenView) return ProvideFacet<GenViewFacet>(oObject);
  if (iid == IID_QORIHlrView && hlr_) return ProvideFacet<HlrFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
