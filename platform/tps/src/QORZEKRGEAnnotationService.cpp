#include "QORZEKRGEAnnotationService.h"

#include <map>
#include <new>
#include <vector>

#include "QORWeakRef.h"

namespace {
struct ServiceState {
  std::map<const void*, std::vector<QORWeakRef<QORBaseUnknown>>> related;
  QORStandInCalls calls;
};
ServiceState& State() {
  static ServiceState state;
  return state;
}
}  // namespace

class QORZEKRGEAnnotationService::ServiceFacet : public QORFacet<RGEAnnotationService, QORZEKRGEAnnotationService> {
 public:
  using QORFacet::QORFacet;
  HRESULT CollectAnnotations(QORBaseUnknown* iRGE, QORListValQORBaseUnknown_var* ioAnnotations) override {
    State().calls.Record("RGEAnnotationService", "CollectAnnotations", QORIdentityOf(iRGE));
    if (!ioAnnotations) return E_POINTER;
    if (!iRGE) return E_INVALIDARG;
    auto found = State().related.find(QORIdentityOf(iRGE));
    if (found == State().related.end()) return S_OK;
    for (const QORWeakRef<QORBaseUnknown>& annotation : found->second)
      if (QORBaseUnknown_var object = annotation.Lock()) ioAnnotations->Append(object);
    return S_OK;
  }
};

QORZEKRGEAnnotationService::QORZEKRGEAnnotationService() : QORObject("QORZEKRGEAnnotationService") {}

QORBaseUnknown* QORZEKRGEAnnotationService::Create() { return new (std::nothrow) QORZEKRGEAnnotationService(); }

void QORZEKRGEAnnotationService::Relate(QORBaseUnknown* iRGE, QORBaseUnknown* iAnnotation) {
  const void* rge = QORIdentityOf(iRGE);
  if (rge && iAnnotation) State().related[rge].emplace_back(iAnnotation);
}

const QORStandInCalls& QORZEKRGEAnnotationService::Calls() { return State().calls; }

void QORZEKRGEAnnotationService::Reset() { State() = ServiceState(); }

HRESULT QORZEKRGEAnnotationService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_RGEAnnotationService) return ProvideFacet<ServiceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
