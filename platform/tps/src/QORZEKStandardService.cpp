#include "QORZEKStandardService.h"

#include <new>

#include "QORPerObject.h"

namespace {
struct Standard {
  int standard = 0;
  unsigned char isoFlag = 0;
  int version = 0;
};
struct ServiceState {
  QORPerObject<Standard> standards;
  int questions = 0;
};
ServiceState& State() {
  static ServiceState state;
  return state;
}
}  // namespace

class QORZEKStandardService::ServicesFacet : public QORFacet<QORIZEKStandardServices, QORZEKStandardService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetObjectStandard(QORBaseUnknown* iObject, int* oStandard, unsigned char* oIsoFlag, int* oVersion) override {
    ++State().questions;
    if (!iObject) return E_INVALIDARG;
    const Standard* standard = State().standards.Find(iObject);
    if (!standard) return E_FAIL;
    if (oStandard) *oStandard = standard->standard;
    if (oIsoFlag) *oIsoFlag = standard->isoFlag;
    if (oVersion) *oVersion = standard->version;
    return S_OK;
  }
};

QORZEKStandardService::QORZEKStandardService() : QORObject("QORZEKStandardService") {}

QORBaseUnknown* QORZEKStandardService::Create() { return new (std::nothrow) QORZEKStandardService(); }

void QORZEKStandardService::SetObjectStandard(QORBaseUnknown* iObject, int iStandard, unsigned char iIsoFlag,
                                              int iVersion) {
  State().standards.Set(iObject, Standard{iStandard, iIsoFlag, iVersion});
}

int QORZEKStandardService::Questions() { return State().questions; }

void QORZEKStandardService::Reset() {
  State().standards.Clear();
  State().questions = 0;
}

HRESULT QORZEKStandardService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKStandardServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
