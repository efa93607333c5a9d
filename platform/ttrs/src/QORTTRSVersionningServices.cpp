// The platform's surface-set versioning services: the levels of an
// annotation set made by the platform.
#include <array>
#include <atomic>

#include "QORITTRSVersionningServices.h"
#include "QORObject.h"
#include "QORPerObject.h"
#include "QORTPSSetObject.h"
#include "QORTTRSVersionLevels.h"

namespace {
std::atomic<bool> failCreation{false};
QORPerObject<std::array<int, 4>>& CreationLevels() {
  static auto* const levels = new QORPerObject<std::array<int, 4>>();
  return *levels;
}
}  // namespace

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
    // Callers that read only the first level pass no second out-pointer.
    HRESULT GetVersion(QORBaseUnknown* iObject, int* oFirst, int* oSecond) override {
      int second = 0;
      return GetVersioningLevels(iObject, oFirst, oSecond ? oSecond : &second);
    }
    HRESULT GetCreationLevel(QORBaseUnknown* iObject, int* oFirst, int* oSecond, int* oThird, int* oFourth) override {
      if (!iObject) return E_INVALIDARG;
      if (!oFirst || !oSecond || !oThird) return E_POINTER;
      const std::array<int, 4>* level = CreationLevels().Find(iObject);
      if (!level) return E_FAIL;
      *oFirst = (*level)[0];
      *oSecond = (*level)[1];
      *oThird = (*level)[2];
      if (oFourth) *oFourth = (*level)[3];
      return S_OK;
    }
    HRESULT IsOlderThan(QORBaseUnknown* iObject, int iFirst, int iSecond, int iThird, unsigned char* oOlder) override {
      if (!iObject) return E_INVALIDARG;
      if (!oOlder) return E_POINTER;
      const std::array<int, 4>* level = CreationLevels().Find(iObject);
      if (!level) return E_FAIL;
      const std::array<int, 3> created{(*level)[0], (*level)[1], (*level)[2]};
      *oOlder = created < std::array<int, 3>{iFirst, iSecond, iThird} ? 1 : 0;
      return S_OK;
    }
    HRESULT GetVersion(QORBaseUnknown* iObject, int* oMajor, int* oMinor, int* oThird, int) override {
      if (!oThird) return E_POINTER;
      HRESULT result = GetVersioningLevels(iObject, oMajor, oMinor);
      if (SUCCEEDED(result)) *oThird = 0;
      return result;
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

void QORTTRSVersionningServicesSetCreationLevel(QORBaseUnknown* iObject, int iFirst, int iSecond, int iThird,
                                                int iFourth) {
  CreationLevels().Set(iObject, {iFirst, iSecond, iThird, iFourth});
}

void QORTTRSVersionningServicesReset() {
  CreationLevels().Clear();
  failCreation = false;
}
