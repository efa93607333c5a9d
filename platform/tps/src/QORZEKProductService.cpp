#include "QORZEKProductService.h"

#include <map>
#include <new>

#include "QORWeakRef.h"

namespace {
struct ServiceState {
  std::map<const void*, QORWeakRef<QORBaseUnknown>> products;
  bool testMode = false;
  QORStandInCalls calls;
};
ServiceState& State() {
  static ServiceState state;
  return state;
}
}  // namespace

class QORZEKProductService::ServiceFacet : public QORFacet<ProductService, QORZEKProductService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetProduct(QORBaseUnknown* iObject, QORBaseUnknown** oProduct) override {
    State().calls.Record("ProductService", "GetProduct", QORIdentityOf(iObject));
    if (!oProduct) return E_POINTER;
    *oProduct = nullptr;
    if (!iObject) return E_INVALIDARG;
    auto found = State().products.find(QORIdentityOf(iObject));
    if (found == State().products.end()) return S_FALSE;
    *oProduct = found->second.Lock().Detach();
    return *oProduct ? S_OK : S_FALSE;
  }
  bool TestMode() override {
    State().calls.Record("ProductService", "TestMode");
    return State().testMode;
  }
};

QORZEKProductService::QORZEKProductService() : QORObject("QORZEKProductService") {}

QORBaseUnknown* QORZEKProductService::Create() { return new (std::nothrow) QORZEKProductService(); }

void QORZEKProductService::TieProduct(QORBaseUnknown* iObject, QORBaseUnknown* iProduct) {
  const void* object = QORIdentityOf(iObject);
  if (!object) return;
  if (iProduct)
    State().products[object] = QORWeakRef<QORBaseUnknown>(iProduct);
  else
    State().products.erase(object);
}

void QORZEKProductService::SetTestMode(bool iMode) { State().testMode = iMode; }

const QORStandInCalls& QORZEKProductService::Calls() { return State().calls; }

void QORZEKProductService::Reset() { State() = ServiceState(); }

HRESULT QORZEKProductService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_ProductService) return ProvideFacet<ServiceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
