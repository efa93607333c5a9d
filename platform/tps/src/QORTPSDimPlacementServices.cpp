#include "QORTPSDimPlacementServices.h"

#include <atomic>
#include <new>

namespace {
std::atomic<float> ratio{3.8f};
std::atomic<HRESULT> result{S_OK};
std::atomic<int> calls{0};
}  // namespace

class QORTPSDimPlacementServices::ServicesFacet
    : public QORFacet<QORITPSDimPlacementServices, QORTPSDimPlacementServices> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDefaultLayoutRatio(float* oRatio) override {
    ++calls;
    if (!oRatio) return E_POINTER;
    if (FAILED(result)) return result;
    *oRatio = ratio;
    return S_OK;
  }
};

QORTPSDimPlacementServices::QORTPSDimPlacementServices() : QORObject("QORTPSDimPlacementServices") {}

QORBaseUnknown* QORTPSDimPlacementServices::Create() { return new (std::nothrow) QORTPSDimPlacementServices(); }

void QORTPSDimPlacementServices::SetDefaultLayoutRatio(float iRatio) { ratio = iRatio; }
void QORTPSDimPlacementServices::SetResult(HRESULT iResult) { result = iResult; }
int QORTPSDimPlacementServices::GetCallCount() { return calls; }

void QORTPSDimPlacementServices::Reset() {
  ratio = 3.8f;
  result = S_OK;
  calls = 0;
}

HRESULT QORTPSDimPlacementServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSDimPlacementServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
