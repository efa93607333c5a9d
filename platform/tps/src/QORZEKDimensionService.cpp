#include "QORZEKDimensionService.h"

#include <new>

#include "QORIZEKDimensionConversion.h"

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

QORZEKDimensionService::QORZEKDimensionService() : QORObject("QORZEKDimensionService") {}

QORBaseUnknown* QORZEKDimensionService::Create() { return new (std::nothrow) QORZEKDimensionService(); }

const QORStandInCalls& QORZEKDimensionService::Calls() { return Record(); }

void QORZEKDimensionService::Reset() { Record().Clear(); }

HRESULT QORZEKDimensionService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKDimensionConversion) return ProvideFacet<ConversionFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
