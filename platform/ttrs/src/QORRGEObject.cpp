#include "QORRGEObject.h"

#include <new>

#include "QOREdge.h"
#include "QORIRGE.h"
#include "QORIRGEGeomServicesForVisProperties.h"
#include "QORIRGETopology.h"
#include "QORIZEKRGETopology.h"

class QORRGEObject::RGEFacet : public QORFacet<QORIRGE, QORRGEObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetClass(int* oClass) override {
    if (!oClass) return E_POINTER;
    *oClass = owner().GetClassCode();
    return S_OK;
  }
  HRESULT GetGeometry(QORBaseUnknown** oObject) override {
    if (!oObject) return E_POINTER;
    *oObject = owner().Geometry();
    if (!*oObject) return E_FAIL;
    (*oObject)->AddRef();
    return S_OK;
  }
};

class QORRGEObject::TopologyFacet : public QORFacet<QORIRGETopology, QORRGEObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetTopologicalObject(QORListPtrQORCell** oCells) override {
    if (!oCells) return E_POINTER;
    *oCells = nullptr;
    auto* cells = new (std::nothrow) QORListPtrQORCell();
    if (!cells) return E_OUTOFMEMORY;
    if (QORFace* face = owner().Face()) {
      face->AddRef();
      cells->Append(face);
    }
    for (QORCell* cell : owner().Cells()) {
      cell->AddRef();
      cells->Append(cell);
    }
    *oCells = cells;
    return S_OK;
  }
  HRESULT GetCells(QORListPtrQORCell** oCells) override { return GetTopologicalObject(oCells); }
  HRESULT GetTransformation(QORMathTransformation** oTransformation) override {
    if (!oTransformation) return E_POINTER;
    *oTransformation = nullptr;
    if (!owner().Transformation()) return S_FALSE;
    *oTransformation = new (std::nothrow) QORMathTransformation(*owner().Transformation());
    return *oTransformation ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT GetCellsAndDomains(QORListValQORBaseUnknown_var** oCells, QORListValQORBaseUnknown_var** oBodies) override {
    if (!oCells || !oBodies) return E_POINTER;
    *oCells = nullptr;
    *oBodies = nullptr;
    std::vector<QORCell*> all;
    if (owner().Face()) all.push_back(owner().Face());
    all.insert(all.end(), owner().Cells().begin(), owner().Cells().end());
    if (all.empty()) return E_FAIL;
    auto* cells = new (std::nothrow) QORListValQORBaseUnknown_var();
    auto* bodies = new (std::nothrow) QORListValQORBaseUnknown_var();
    if (!cells || !bodies) {
      delete cells;
      delete bodies;
      return E_OUTOFMEMORY;
    }
    for (QORCell* cell : all) {
      cells->Append(QORBaseUnknown_var(cell));
      bodies->Append(QORBaseUnknown_var(owner().body_));
    }
    *oCells = cells;
    *oBodies = bodies;
    return S_OK;
  }
  HRESULT GetCellDimension(int* oSign) override {
    if (!oSign) return E_POINTER;
    *oSign = owner().Side();
    return S_OK;
  }
};

class QORRGEObject::VisPropertiesFacet : public QORFacet<QORIRGEGeomServicesForVisProperties, QORRGEObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsConcerned(unsigned char* oConcerned) override {
    if (!oConcerned) return E_POINTER;
    if (owner().concerned_ < 0) return E_FAIL;
    *oConcerned = owner().concerned_ ? 1 : 0;
    return S_OK;
  }
  HRESULT GetVisualTargets(QORBaseUnknown** oVisual, QORBaseUnknown** oEvents) override {
    if (!oVisual || !oEvents) return E_POINTER;
    *oVisual = owner().visual_;
    *oEvents = owner().events_;
    if (*oVisual) (*oVisual)->AddRef();
    if (*oEvents) (*oEvents)->AddRef();
    return S_OK;
  }
};

QORRGEObject::QORRGEObject(QORFace* iFace, int iClass) : QORObject("QORRGE"), face_(iFace), class_(iClass) {
  if (face_) face_->AddRef();
}

QORRGEObject::~QORRGEObject() {
  if (face_) face_->Release();
  if (geometry_) geometry_->Release();
  for (QORCell* cell : cells_) cell->Release();
  if (visual_) visual_->Release();
  if (events_) events_->Release();
  if (body_) body_->Release();
}

void QORRGEObject::SetBody(QORBody* iBody) {
  if (iBody) iBody->AddRef();
  if (body_) body_->Release();
  body_ = iBody;
  QORGeoFactory* factory = body_ ? body_->GetFactory() : nullptr;
  if (face_) face_->SetContainer(factory);
  if (QORSurface* surface = face_ ? face_->GetSurface(0) : nullptr) surface->SetContainer(factory);
  for (QORCell* cell : cells_) cell->SetContainer(factory);
}

QORRGEObject* QORRGEObject::CreateOnBodyFace(QORBody* iBody, const QORGeomShape& iFace) {
  QORRGEObject* element = CreateOnBRepFace(iFace);
  if (element) element->SetBody(iBody);
  return element;
}

void QORRGEObject::SetVisPropertiesServices(int iConcerned, QORBaseUnknown* iVisual, QORBaseUnknown* iEvents) {
  answersVisProperties_ = true;
  concerned_ = iConcerned;
  if (iVisual) iVisual->AddRef();
  if (iEvents) iEvents->AddRef();
  if (visual_) visual_->Release();
  if (events_) events_->Release();
  visual_ = iVisual;
  events_ = iEvents;
}

int QORRGEObject::ClassOfSurface(QORGeomShape::Surface iSurface) {
  switch (iSurface) {
    case QORGeomShape::Surface::Plane:
      return 2;
    case QORGeomShape::Surface::Cylinder:
      return 1;
    case QORGeomShape::Surface::Sphere:
      return 0;
    case QORGeomShape::Surface::Cone:
    case QORGeomShape::Surface::Torus:
      return 4;
    case QORGeomShape::Surface::Other:
      break;
  }
  return 5;
}

QORRGEObject* QORRGEObject::CreateOnSurface(QORSurface* iSurface, short iOrientation, int iSide) {
  const int cls = ClassOfSurface(iSurface ? iSurface->GetGeomSurface() : QORGeomShape::Surface::Other);
  auto* face = new QORFace(iSurface, iOrientation);
  auto* element = new QORRGEObject(face, cls);
  face->Release();
  element->SetSide(iSide);
  return element;
}

void QORRGEObject::AddCell(QORCell* iCell) {
  if (!iCell) return;
  iCell->AddRef();
  cells_.push_back(iCell);
}

class QORRGEObject::ZEKTopologyFacet : public QORFacet<QORIZEKRGETopology, QORRGEObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetMatrixFromTransformation(const QORMathTransformation* iTransformation,
                                      QORMathTransformation* oMatrix) override {
    if (!oMatrix) return E_POINTER;
    ++owner().matrixConversions_;
    *oMatrix = iTransformation ? *iTransformation : QORMathTransformation();
    return S_OK;
  }
};

HRESULT QORRGEObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKRGETopology && answersZEKTopology_) return ProvideFacet<ZEKTopologyFacet>(oObject);
  if (iid == IID_QORIRGE) return ProvideFacet<RGEFacet>(oObject);
  if (iid == IID_QORIRGETopology && answersTopology_) return ProvideFacet<TopologyFacet>(oObject);
  if (iid == IID_QORIRGEGeomServicesForVisProperties && answersVisProperties_)
    return ProvideFacet<VisPropertiesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}

void QORRGEObject::SetGeometry(QORBaseUnknown* iGeometry) { QORReplaceHeld(geometry_, iGeometry); }

QORRGEObject* QORRGEObject::CreateOnBRepFace(const QORGeomShape& iFace) {
  if (iFace.GetKind() != QORGeomShape::Kind::Face) return nullptr;
  QORSurface* surface = nullptr;
  if (iFace.GetSurface() == QORGeomShape::Surface::Plane) {
    QORMathPoint origin;
    QORMathVector normal;
    if (SUCCEEDED(iFace.GetPlane(origin, normal))) surface = QORSurface::CreatePlane(origin, normal);
  }
  const int cls = ClassOfSurface(iFace.GetSurface());
  auto* face = new QORFace(surface, 1);
  if (surface) surface->Release();
  face->SetShape(iFace);
  auto* element = new QORRGEObject(face, cls);
  face->Release();
  for (const QORGeomShape& edgeShape : iFace.Edges()) {
    QORCrvParam first, last;
    QORCurve* curve = edgeShape.GetCurve(first, last);
    if (!curve) continue;
    auto* edge = new QOREdge(curve, first, last);
    curve->Release();
    element->AddCell(edge);
    edge->Release();
  }
  return element;
}

QORRGEObject* QORRGEObject::CreateOnGeometry(QORBaseUnknown* iGeometry, int iClass) {
  auto* element = new QORRGEObject(nullptr, iClass);
  element->SetGeometry(iGeometry);
  return element;
}
