// The platform's surface-set versioning services: the levels of an
// annotation set made by the platform.
#include <atomic>

#include "QORITTRSVersionningServices.h"
#include "QORObject.h"
#include "QORTPSSetObject.h"
#include "QORTTRSVersionLevels.h"

namespace {
std::atomic<bool> failCreation{false};
}

class QORTTRSVersionningServices : public QORObject {
 public:
  QORTTRSVersionningServices() : QORObject("QORTTRSVersionningServices") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITTRSVersionningServices) return ProvideFacet<ServicesFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class ServicesFacet : public QORFacet<QORITTRSVersionningServices, QORTTRSVersionningServices> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetVersioningLevels(QORBaseUnknown* iObject, int* oFirst, int* oLevel) override {
      if (!iObject) return E_INVALIDARG;
      if (!oFirst || !oLevel) return E_POINTER;
      QORTPSSetObject* set = QORTPSSetObject::VersionedSetOf(iObject);
      if (!set) {
        QORTTRSVersionLevels* levels = QORTTRSVersionLevels::FromObject(iObject);
        if (!levels || !levels->HasVersioningLevels()) return E_FAIL;
        *oFirst = levels->FirstVersioningLevel();
        *oLevel = levels->VersioningLevel();
        return S_OK;
      }
      set->CountVersioningRead();
      *oFirst = set->FirstLevel();
      *oLevel = set->Level();
      return S_OK;
    }
    HRESULT GetVersion(QORBaseUnknown* iObject, int* oFirst, int* oSecond) override {
      return GetVersioningLevels(iObject, oFirst, oSecond);
    }
  };
};

HRESULT CreateQORITTRSVersionningServices(QORITTRSVersionningServices** oServices) {
  if (!oServices) return E_POINTER;
  *oServices = nullptr;
  if (failCreation) return E_OUTOFMEMORY;
  auto* services = new (std::nothrow) QORTTRSVersionningServices();
  if (!services) return E_OUTOFMEMORY;
  HRESULT result = services->QueryInterface(IID_QORITTRSVersionningServices, reinterpret_cast<void**>(oServices));
  services->Release();
  return result;
}

QORTTRSVersionLevels* QORTTRSVersionLevels::FromObject(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORTTRSVersionLevels*>(identity.get());
}

void QORTTRSVersionningServicesFailCreation(bool iFail) { failCreation = iFail; }
