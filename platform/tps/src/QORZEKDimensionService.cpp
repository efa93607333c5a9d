#include "QORZEKDimensionService.h"

#include <new>

#include "QORIZEKDimensionConversion.h"
#include "QORIZEKSameSizeServices.h"

namespace {
QORStandInCalls& Record() {
  static QORStandInCalls calls;
  return calls;
}
}  // namespace

class QORZEKDimensionService::ConversionFacet : public QORFacet<QORIZEKDimensionConversion, QORZEKDimensionService> {
 public:
  using QORFacet::QORFacet;
  HRESULT ConvertDoubledValues(QORITPSAdvDim* iDimension) override {
    Record().Record("QORIZEKDimensionConversion", "ConvertDoubledValues", QORIdentityOf(iDimension));
    return iDimension ? S_OK : E_INVALIDARG;
  }
  HRESULT ConvertHalvedValues(QORITPSAdvDim* iDimension) override {
    Record().Record("QORIZEKDimensionConversion", "ConvertHalvedValues", QORIdentityOf(iDimension));
    return iDimension ? S_OK : E_INVALIDARG;
  }
};

// No feature of the same size is known to the stand-in; adjustments are recorded.
class QORZEKDimensionService::SameSizeFacet : public QORFacet<QORIZEKSameSizeServices, QORZEKDimensionService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSameSizeFeature(QORBaseUnknown* iDimension, QORBaseUnknown** oFeature) override {
    Record().Record("QORIZEKSameSizeServices", "GetSameSizeFeature", QORIdentityOf(iDimension));
    if (!oFeature) return E_POINTER;
    *oFeature = nullptr;
    return E_FAIL;
  }
  HRESULT AdjustNewDimension(QORBaseUnknown* iDimension) override {
    Record().Record("QORIZEKSameSizeServices", "AdjustNewDimension", QORIdentityOf(iDimension));
    return iDimension ? S_OK : E_INVALIDARG;
  }
};

QORZEKDimensionService::QORZEKDimensionService() : QORObject("QORZEKDimensionService") {}

QORBaseUnknown* QORZEKDimensionService::Create() { return new (std::nothrow) QORZEKDimensionService(); }

const QORStandInCalls& QORZEKDimensionService::Calls() { return Record(); }

void QORZEKDimensionService::Reset() { Record().Clear(); }

HRESULT QORZEKDimensionService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKDimensionConversion) return ProvideFacet<ConversionFacet>(oObject);
  if (iid == IID_QORIZEKSameSizeServices) return ProvideFacet<SameSizeFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
