/*
 * Stands for a sheet element whose interfaces are switched on by flags of the owner:
 * QueryOwnInterface tests the flag and hands out a facet, which answers from the owner's fields.
 * Getter calls go to the owner's calls_, so one log holds the order of calls across the facets.
 */
#include "QORTPSSheetElementObject.h"

#include "QORDifMarkerInterfaces.h"
#include "QORIDibPosition2D.h"
#include "QORIDibPosition3D.h"
#include "QORIPLMNavInstance.h"

// Adds no methods: what a caller learns is that the query succeeds.
class QORTPSSheetElementObject::SheetFacet : public QORFacet<QORIDifSheetInstance, QORTPSSheetElementObject> {
 public:
  using QORFacet::QORFacet;
};

class QORTPSSheetElementObject::CaptureFacet : public QORFacet<QORIDifCaptureInstance, QORTPSSheetElementObject> {
 public:
  using QORFacet::QORFacet;
};

class QORTPSSheetElementObject::NavInstanceFacet : public QORFacet<QORIPLMNavInstance, QORTPSSheetElementObject> {
 public:
  using QORFacet::QORFacet;
  // Detach passes the locked reference on to the caller. When Lock gives nothing, the output
  // becomes null and the answer is E_FAIL.
  HRESULT GetReference(QORBaseUnknown** oReference) override {
    owner().calls_.Record("QORIPLMNavInstance", "GetReference");
    if (!oReference) return E_POINTER;
    *oReference = owner().reference_.Lock().Detach();
    return *oReference ? S_OK : E_FAIL;
  }
};

class QORTPSSheetElementObject::Position2DFacet : public QORFacet<QORIDibPosition2D, QORTPSSheetElementObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetScale(double* oScale) override {
    owner().calls_.Record("QORIDibPosition2D", "GetScale");
    if (!oScale) return E_POINTER;
    // A preset failure is returned unchanged, and the caller's scale keeps its former value.
    if (FAILED(owner().scaleResult_)) return owner().scaleResult_;
    *oScale = owner().scale_;
    return S_OK;
  }
  HRESULT GetOrigin(QORMathPoint2D& oOrigin) override {
    owner().calls_.Record("QORIDibPosition2D", "GetOrigin");
    oOrigin = owner().origin_;
    return S_OK;
  }
};

class QORTPSSheetElementObject::Position3DFacet : public QORFacet<QORIDibPosition3D, QORTPSSheetElementObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPlane(QORMathPlane& oPlane) override {
    owner().calls_.Record("QORIDibPosition3D", "GetPlane");
    oPlane = owner().plane_;
    return S_OK;
  }
};

HRESULT QORTPSSheetElementObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDifSheetInstance && sheet_) return ProvideFacet<SheetFacet>(oObject);
  if (iid == IID_QORIDifCaptureInstance && capture_) return ProvideFacet<CaptureFacet>(oObject);
  // Shares capture_ with the capture interface, so the two appear and disappear together.
  if (iid == IID_QORIPLMNavInstance && capture_) return ProvideFacet<NavInstanceFacet>(oObject);
  if (iid == IID_QORIDibPosition2D && position2D_) return ProvideFacet<Position2DFacet>(oObject);
  if (iid == IID_QORIDibPosition3D && position3D_) return ProvideFacet<Position3DFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
