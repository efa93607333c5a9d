#include "QORTransfoManager.h"

#include <new>

QORTransfoManager::QORTransfoManager(const QORMathTransformation& iTransformation, QORGeoFactory* iFactory, int iType,
                                     QORSoftwareConfiguration*)
    : transformation_(iTransformation), factory_(iFactory), type_(iType) {
  if (factory_) factory_->AddRef();
}

QORTransfoManager::~QORTransfoManager() {
  for (auto& [source, image] : images_) {
    source->Release();
    if (image) image->Release();
  }
  if (factory_) factory_->Release();
}

void QORTransfoManager::Add(QORFace* iFace) {
  if (!iFace) return;
  iFace->AddRef();
  images_.emplace_back(iFace, nullptr);
}

HRESULT QORTransfoManager::Run() {
  if (type_ != 10) return E_FAIL;
  const bool identity = transformation_.IsIdentity();
  for (auto& [source, image] : images_) {
    if (image) continue;
    const QORGeomShape moved =
        source->GetOrBuildShape().Transformed(transformation_.GetMatrix(), transformation_.GetTranslation());
    if (moved.IsNull()) return E_FAIL;
    QORSurface* surface = nullptr;
    if (identity) {
      surface = source->GetSurface(0);
      if (surface) surface->AddRef();
    } else if (moved.GetSurface() == QORGeomShape::Surface::Plane) {
      QORMathPoint origin;
      QORMathVector normal;
      if (SUCCEEDED(moved.GetPlane(origin, normal))) surface = QORSurface::CreatePlane(origin, normal);
    }
    auto* copy = new (std::nothrow) QORFace(surface, source->GetOrientation());
    if (surface) surface->Release();
    if (!copy) return E_OUTOFMEMORY;
    copy->SetShape(moved);
    copy->SetParamInside([&] {
      QORMathPoint2D inside;
      source->GetParamInside(inside);
      return inside;
    }());
    copy->SetMode(source->GetMode());
    copy->SetContainer(factory_);
    image = copy;
  }
  return S_OK;
}

QORFace* QORTransfoManager::ReadImage(QORFace* iFace) const {
  for (const auto& [source, image] : images_)
    if (source == iFace && image) {
      image->AddRef();
      return image;
    }
  return nullptr;
}
