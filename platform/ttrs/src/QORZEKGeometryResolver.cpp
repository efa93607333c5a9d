#include "QORZEKGeometryResolver.h"

#include <new>

#include "QORFace.h"
#include "QORITTRSGeometry.h"
#include "QORSurface.h"

namespace {
int& ResolutionCount() {
  static int resolutions = 0;
  return resolutions;
}

// The resolved geometry of a face: its surface, held with a reference.
class ResolvedGeometry : public QORObject {
 public:
  explicit ResolvedGeometry(QORSurface* iSurface) : QORObject("QORTTRSGeometry"), surface_(iSurface) {
    surface_->AddRef();
  }
  ~ResolvedGeometry() override { surface_->Release(); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITTRSGeometry) return ProvideFacet<GeometryFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class GeometryFacet : public QORFacet<QORITTRSGeometry, ResolvedGeometry> {
   public:
    using QORFacet::QORFacet;
  };
  QORSurface* surface_;
};
}  // namespace

class QORZEKGeometryResolver::ResolutionFacet : public QORFacet<QORIZEKGeometryResolution, QORZEKGeometryResolver> {
 public:
  using QORFacet::QORFacet;
  HRESULT ResolveGeometry(QORBaseUnknown* iGeometry, QORBaseUnknown** oResolved) override {
    ++ResolutionCount();
    if (!oResolved) return E_POINTER;
    *oResolved = nullptr;
    if (!iGeometry) return E_INVALIDARG;
    auto* face = dynamic_cast<QORFace*>(iGeometry);
    QORSurface* surface = face ? face->GetSurface() : nullptr;
    if (!surface) return E_FAIL;
    *oResolved = new (std::nothrow) ResolvedGeometry(surface);
    return *oResolved ? S_OK : E_OUTOFMEMORY;
  }
};

QORZEKGeometryResolver::QORZEKGeometryResolver() : QORObject("QORZEKGeometryResolver") {}

QORBaseUnknown* QORZEKGeometryResolver::Create() { return new (std::nothrow) QORZEKGeometryResolver(); }

int QORZEKGeometryResolver::Resolutions() { return ResolutionCount(); }

void QORZEKGeometryResolver::Reset() { ResolutionCount() = 0; }

HRESULT QORZEKGeometryResolver::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKGeometryResolution) return ProvideFacet<ResolutionFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
