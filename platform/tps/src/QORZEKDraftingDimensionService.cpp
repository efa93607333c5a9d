#include "QORZEKDraftingDimensionService.h"

#include <map>
#include <new>
#include <utility>

#include "QORIDrwDimDimension.h"
#include "QORIZEKDraftingDimensionServices.h"
#include "QORVar.h"

namespace {
struct Configuration {
  int second = 0;
  std::map<std::pair<int, int>, std::pair<int, int>> conversions;
  QORStandInCalls calls;
};

Configuration& Config() {
  static Configuration configuration;
  return configuration;
}
}  // namespace

class QORZEKDraftingDimensionService::ServicesFacet
    : public QORFacet<QORIZEKDraftingDimensionServices, QORZEKDraftingDimensionService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDimensionKind(QORBaseUnknown* iDrafting, int* oKind, int* oSecond) override {
    Config().calls.Record("QORIZEKDraftingDimensionServices", "GetDimensionKind", QORIdentityOf(iDrafting));
    QORVar<QORIDrwDimDimension> drafting = QORQuery<QORIDrwDimDimension>(iDrafting);
    if (!drafting || !oKind || !oSecond) return E_INVALIDARG;
    *oKind = drafting->GetDimensionType();
    *oSecond = Config().second;
    return S_OK;
  }
  HRESULT ConvertToDimensionTypes(int iKind, int iSecond, int* oMain, int* oSub) override {
    Config().calls.Record("QORIZEKDraftingDimensionServices", "ConvertToDimensionTypes", iKind, iSecond);
    if (!oMain || !oSub) return E_INVALIDARG;
    auto found = Config().conversions.find({iKind, iSecond});
    if (found == Config().conversions.end()) return E_FAIL;
    *oMain = found->second.first;
    *oSub = found->second.second;
    return S_OK;
  }
};

QORZEKDraftingDimensionService::QORZEKDraftingDimensionService() : QORObject("QORZEKDraftingDimensionService") {}

QORBaseUnknown* QORZEKDraftingDimensionService::Create() {
  return new (std::nothrow) QORZEKDraftingDimensionService();
}

void QORZEKDraftingDimensionService::SetSecondCode(int iSecond) { Config().second = iSecond; }

void QORZEKDraftingDimensionService::SetConversion(int iKind, int iSecond, int iMain, int iSub) {
  Config().conversions[{iKind, iSecond}] = {iMain, iSub};
}

const QORStandInCalls& QORZEKDraftingDimensionService::Calls() { return Config().calls; }

void QORZEKDraftingDimensionService::Reset() { Config() = Configuration(); }

HRESULT QORZEKDraftingDimensionService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKDraftingDimensionServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
