/*
 * Implements a model object that can play several parts at once: geometric feature, boundary cell,
 * element collection, carrier of bodies or connector. Each setter stores its objects with a
 * reference and marks the part as present, and QueryOwnInterface then offers the facets for that
 * part. The facets read the owner's fields and hand out objects with a reference added for the
 * caller. Hold and HoldAll are the one route by which held objects are replaced, and the
 * destructor uses them to let everything go.
 */
#include "QORModelGeometryObject.h"

#include "QORIAnnConnectors.h"
#include "QORIBRepAccess.h"
#include "QORIGSMFeatures.h"
#include "QORIMfBRep.h"
#include "QORIMfGeom.h"
#include "QORITTRSGeometry.h"
#include "QORIZEKGeometry.h"

namespace {
// Replaces one held reference; null just lets the old one go. The new object is referenced before
// the old one is released, because both may be the same object and its last reference could
// otherwise vanish in between.
template <class T>
void Hold(T*& ioHeld, T* iObject) {
  if (iObject) iObject->AddRef();
  if (ioHeld) ioHeld->Release();
  ioHeld = iObject;
}
// Replaces the held list with the non-null objects given, each held.
template <class T>
void HoldAll(std::vector<T*>& ioHeld, const std::vector<T*>& iObjects) {
  // All new references are taken before any old one is dropped, so an object that is in both lists
  // survives the exchange.
  for (T* object : iObjects)
    if (object) object->AddRef();
  for (T* object : ioHeld) object->Release();
  ioHeld.clear();
  for (T* object : iObjects)
    if (object) ioHeld.push_back(object);
}
template <class T>
HRESULT HandOut(T* iHeld, T** oObject) {
  // A missing object gives E_FAIL with the output set to null, so the caller has nothing to
  // release on failure.
  if (!oObject) return E_POINTER;
  *oObject = iHeld;
  if (!iHeld) return E_FAIL;
  iHeld->AddRef();
  return S_OK;
}
}  // namespace

class QORModelGeometryObject::PointFacet : public QORFacet<QORIGSMPoint, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGeometry(QORBaseUnknown** oGeometry) override { return owner().GiveFeature(oGeometry); }
};
class QORModelGeometryObject::LineFacet : public QORFacet<QORIGSMLine, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGeometry(QORBaseUnknown** oGeometry) override { return owner().GiveFeature(oGeometry); }
};
class QORModelGeometryObject::PlaneFacet : public QORFacet<QORIGSMPlane, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGeometry(QORBaseUnknown** oGeometry) override { return owner().GiveFeature(oGeometry); }
};
// Adds no operation of its own; what matters is that the query for this interface succeeds.
class QORModelGeometryObject::AccessFacet : public QORFacet<QORIMmiGeometryAccess, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
};
class QORModelGeometryObject::BRepFacet : public QORFacet<QORIBRepAccess, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetCell(QORCell** oCell) override {
    owner().calls_.Record("QORIBRepAccess", "GetCell");
    return HandOut(owner().cell_, oCell);
  }
  HRESULT GetBody(QORBody** oBody) override {
    owner().calls_.Record("QORIBRepAccess", "GetBody");
    return HandOut(owner().body_, oBody);
  }
  int Operation61() override {
    owner().calls_.Record("QORIBRepAccess", "Operation61");
    // Without a cell the dimension is -1, which cannot be confused with 0.
    return owner().cell_ ? owner().cell_->GetDimension() : -1;
  }
};
class QORModelGeometryObject::MfBRepFacet : public QORFacet<QORIMfBRep, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetFeature(QORBaseUnknown** oFeature) override {
    owner().calls_.Record("QORIMfBRep", "GetFeature");
    // Succeeds with a null feature, so callers have to test the pointer and not just the result.
    if (!oFeature) return E_POINTER;
    *oFeature = nullptr;
    return S_OK;
  }
  short Operation57() override {
    owner().calls_.Record("QORIMfBRep", "Operation57");
    return static_cast<short>(owner().mfDimension_);
  }
};
class QORModelGeometryObject::GeometryFacet : public QORFacet<QORITTRSGeometry, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetElements(QORListValQORBaseUnknown_var* oElements) override {
    owner().calls_.Record("QORITTRSGeometry", "GetElements");
    if (!oElements) return E_POINTER;
    *oElements = QORListValQORBaseUnknown_var();
    // The output was replaced by a fresh list above, so earlier content does not mix with these
    // elements.
    for (QORBaseUnknown* element : owner().elements_) oElements->Append(QORBaseUnknown_var(element));
    return S_OK;
  }
};
class QORModelGeometryObject::ZEKFacet : public QORFacet<QORIZEKGeometry, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGeometryType(int* oType) override {
    owner().calls_.Record("QORIZEKGeometry", "GetGeometryType");
    if (!oType) return E_POINTER;
    // The forced failure leaves the output unwritten.
    if (owner().zekTypeFails_) return E_FAIL;
    *oType = owner().zekType_;
    return S_OK;
  }
  // This and the next three operations always fail, but clear a valid output first. They are not
  // recorded.
  HRESULT GetSet(QORBaseUnknown** oSet) override {
    if (!oSet) return E_POINTER;
    *oSet = nullptr;
    return E_FAIL;
  }
  HRESULT GetGeometricalElement(QORBaseUnknown** oElement) override {
    if (!oElement) return E_POINTER;
    *oElement = nullptr;
    return E_FAIL;
  }
  HRESULT GetElementList(QORIUnknownList** oList) override {
    if (!oList) return E_POINTER;
    *oList = nullptr;
    return E_FAIL;
  }
  HRESULT GetConnector(QORBaseUnknown** oConnector) override {
    if (!oConnector) return E_POINTER;
    *oConnector = nullptr;
    return E_FAIL;
  }
  // Succeeds, and always reports that there is no static link.
  HRESULT HasStaticGeometryLink(unsigned char* oLinked) override {
    if (!oLinked) return E_POINTER;
    *oLinked = 0;
    return S_OK;
  }
};

class QORModelGeometryObject::MfFacet : public QORFacet<QORIMfGeom, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDimension(int* oDimension) override {
    if (!oDimension) return E_POINTER;
    *oDimension = owner().mfDimension_;
    return S_OK;
  }
  HRESULT GetBody(QORBody** oBody) override {
    owner().calls_.Record("QORIMfGeom", "GetBody");
    return HandOut(owner().mfBody_, oBody);
  }
  HRESULT GetBodies(std::vector<QORBody*>* oBodies) override {
    owner().calls_.Record("QORIMfGeom", "GetBodies");
    if (!oBodies) return E_POINTER;
    // Bodies are appended without clearing the vector: one that holds 1 entry ends with 3 after a
    // call on an object with 2 bodies. The caller has to release each body added.
    for (QORBody* body : owner().mfBodies_) {
      body->AddRef();
      oBodies->push_back(body);
    }
    return S_OK;
  }
};

class QORModelGeometryObject::AnnotableFacet : public QORFacet<QORIAnnAnnotable, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
};
class QORModelGeometryObject::ConnectorFacet
    : public QORFacet<QORIAnnApplicativeConnectorBase, QORModelGeometryObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetConnectedElement(QORBaseUnknown** oElement) override {
    owner().calls_.Record("QORIAnnApplicativeConnectorBase", "GetConnectedElement");
    return HandOut(owner().connected_, oElement);
  }
};

QORModelGeometryObject::QORModelGeometryObject(const char* iLateType) : QORObject(iLateType) {}

QORModelGeometryObject::~QORModelGeometryObject() {
  // The cast is needed because the template cannot deduce its type from a bare nullptr. The empty
  // braces for the lists need none, as the type comes from the held list.
  Hold(featureGeometry_, static_cast<QORBaseUnknown*>(nullptr));
  Hold(cell_, static_cast<QORCell*>(nullptr));
  Hold(body_, static_cast<QORBody*>(nullptr));
  HoldAll(elements_, {});
  Hold(mfBody_, static_cast<QORBody*>(nullptr));
  HoldAll(mfBodies_, {});
  Hold(connected_, static_cast<QORBaseUnknown*>(nullptr));
}

void QORModelGeometryObject::SetConnectedElement(QORBaseUnknown* iElement) {
  // Marked even for a null element: the connector interfaces are then answered, but
  // GetConnectedElement fails.
  connector_ = true;
  Hold(connected_, iElement);
}

// The single body and the list are kept apart, so GetBody does not fall back on the list, nor
// GetBodies on the single body.
void QORModelGeometryObject::SetMfGeometry(int iDimension, QORBody* iBody, const std::vector<QORBody*>& iBodies) {
  mf_ = true;
  mfDimension_ = iDimension;
  Hold(mfBody_, iBody);
  HoldAll(mfBodies_, iBodies);
}

void QORModelGeometryObject::SetFeature(Feature iKind, QORBaseUnknown* iGeometry) {
  // An object has one feature kind at a time, so a second call replaces both kind and geometry.
  // After a change from Line to Plane, new queries for the line interface go to the base class.
  feature_ = iKind;
  Hold(featureGeometry_, iGeometry);
}

void QORModelGeometryObject::SetBRep(QORCell* iCell, QORBody* iBody) {
  // One flag serves both the access and the boundary interface; cell and body may each be null,
  // and then only their own getter fails.
  brep_ = true;
  Hold(cell_, iCell);
  Hold(body_, iBody);
}

void QORModelGeometryObject::SetElements(const std::vector<QORBaseUnknown*>& iElements) {
  geometry_ = true;
  HoldAll(elements_, iElements);
}

HRESULT QORModelGeometryObject::GiveFeature(QORBaseUnknown** oGeometry) {
  // The point, line and plane facets all record under this one name, so the log does not show
  // which of them was called.
  calls_.Record("QORIGSMFeature", "GetGeometry");
  return HandOut(featureGeometry_, oGeometry);
}

HRESULT QORModelGeometryObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIGSMPoint && feature_ == Feature::Point) return ProvideFacet<PointFacet>(oObject);
  if (iid == IID_QORIGSMLine && feature_ == Feature::Line) return ProvideFacet<LineFacet>(oObject);
  if (iid == IID_QORIGSMPlane && feature_ == Feature::Plane) return ProvideFacet<PlaneFacet>(oObject);
  if (iid == IID_QORIMmiGeometryAccess && brep_) return ProvideFacet<AccessFacet>(oObject);
  if (iid == IID_QORIBRepAccess && brep_) return ProvideFacet<BRepFacet>(oObject);
  if (iid == IID_QORIAnnAnnotable && connector_) return ProvideFacet<AnnotableFacet>(oObject);
  if (iid == IID_QORIAnnApplicativeConnectorBase && connector_) return ProvideFacet<ConnectorFacet>(oObject);
  if (iid == IID_QORIMfGeom && mf_) return ProvideFacet<MfFacet>(oObject);
  if (iid == IID_QORIMfBRep && mf_) return ProvideFacet<MfBRepFacet>(oObject);
  if (iid == IID_QORITTRSGeometry && geometry_) return ProvideFacet<GeometryFacet>(oObject);
  // Elements alone are not enough here: the object must also be set to answer this interface,
  // whereas QORITTRSGeometry needs only the elements part.
  if (iid == IID_QORIZEKGeometry && geometry_ && answersZEK_) return ProvideFacet<ZEKFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
