#include "QORZEKGeometryResolver.h"

#include <new>

#include "QORFace.h"
#include "QORITTRSGeometry.h"
#include "QORPerObject.h"
#include "QORIZEKGeometryQueries.h"
#include "QORZEKGeometryQueryAnswers.h"
#include "QORSurface.h"

namespace {
struct StandardInformation {
  int first, second, version;
};
QORPerObject<StandardInformation>& Standards() {
  static QORPerObject<StandardInformation> standards;
  return standards;
}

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
    HRESULT GetElements(QORListValQORBaseUnknown_var* oElements) override {
      if (!oElements) return E_POINTER;
      *oElements = QORListValQORBaseUnknown_var();
      oElements->Append(QORBaseUnknown_var(owner().surface_));
      return S_OK;
    }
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

class QORZEKGeometryResolver::StandardInformationFacet
    : public QORFacet<QORIZEKStandardInformation, QORZEKGeometryResolver> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetStandardInformation(QORBaseUnknown* iObject, int* oFirst, int* oSecond, int* oVersion) override {
    if (!iObject) return E_INVALIDARG;
    const StandardInformation* standard = Standards().Find(iObject);
    if (!standard) return E_FAIL;
    if (oFirst) *oFirst = standard->first;
    if (oSecond) *oSecond = standard->second;
    if (oVersion) *oVersion = standard->version;
    return S_OK;
  }
};

class QORZEKGeometryResolver::TopologyFacet : public QORFacet<QORIZEKGeometryQuery, QORZEKGeometryResolver> {
 public:
  using QORFacet::QORFacet;
  HRESULT NeedsTopology(QORBaseUnknown* iGeometry, int* oYes) override {
    return QORZEKGeometryQueryAnswers::AnswerNeedsTopology(iGeometry, oYes);
  }
};

QORZEKGeometryResolver::QORZEKGeometryResolver() : QORObject("QORZEKGeometryResolver") {}

QORBaseUnknown* QORZEKGeometryResolver::Create() { return new (std::nothrow) QORZEKGeometryResolver(); }

int QORZEKGeometryResolver::Resolutions() { return ResolutionCount(); }

void QORZEKGeometryResolver::SetStandardInformation(QORBaseUnknown* iObject, int iFirst, int iSecond, int iVersion) {
  Standards().Set(iObject, StandardInformation{iFirst, iSecond, iVersion});
}

void QORZEKGeometryResolver::Reset() {
  ResolutionCount() = 0;
  Standards().Clear();
}

HRESULT QORZEKGeometryResolver::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKGeometryResolution) return ProvideFacet<ResolutionFacet>(oObject);
  if (iid == IID_QORIZEKStandardInformation) return ProvideFacet<StandardInformationFacet>(oObject);
  if (iid == IID_QORIZEKGeometryQuery) return ProvideFacet<TopologyFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
