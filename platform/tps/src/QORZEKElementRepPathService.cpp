#include "QORZEKElementRepPathService.h"

#include <map>
#include <new>
#include <utility>

#include "QORWeakRef.h"

namespace {
struct Entry {
  QORWeakRef<QORBaseUnknown> element, annotation;
  std::vector<QORRep*> reps;
};
struct ServiceState {
  std::vector<Entry> paths;
  QORStandInCalls calls;
};
ServiceState& State() {
  static ServiceState state;
  return state;
}
}  // namespace

class QORZEKElementRepPathService::ServiceFacet : public QORFacet<QORIZEKElementRepPath, QORZEKElementRepPathService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetRepPath(QORRepPath** oPath, QORBaseUnknown* iElement, int iMode, QORBaseUnknown* iAnnotation) override {
    State().calls.Record("QORIZEKElementRepPath", "GetRepPath", QORIdentityOf(iElement), iMode,
                         QORIdentityOf(iAnnotation));
    if (!oPath) return E_POINTER;
    *oPath = nullptr;
    for (const Entry& entry : State().paths) {
      if (entry.element.Target() != QORIdentityOf(iElement) || entry.annotation.Target() != QORIdentityOf(iAnnotation))
        continue;
      auto* path = new (std::nothrow) QORRepPath();
      if (!path) return E_OUTOFMEMORY;
      for (QORRep* rep : entry.reps) path->AddRep(rep);
      *oPath = path;
      return S_OK;
    }
    return E_FAIL;
  }
};

QORZEKElementRepPathService::QORZEKElementRepPathService() : QORObject("QORZEKElementRepPathService") {}

QORBaseUnknown* QORZEKElementRepPathService::Create() { return new (std::nothrow) QORZEKElementRepPathService(); }

void QORZEKElementRepPathService::SetRepPath(QORBaseUnknown* iElement, QORBaseUnknown* iAnnotation,
                                             const std::vector<QORRep*>& iReps) {
  Entry entry;
  entry.element = QORWeakRef<QORBaseUnknown>(QORQuery<QORBaseUnknown>(iElement).get());
  entry.annotation = QORWeakRef<QORBaseUnknown>(QORQuery<QORBaseUnknown>(iAnnotation).get());
  entry.reps = iReps;
  State().paths.push_back(std::move(entry));
}

const QORStandInCalls& QORZEKElementRepPathService::Calls() { return State().calls; }

void QORZEKElementRepPathService::Reset() { State() = ServiceState(); }

HRESULT QORZEKElementRepPathService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKElementRepPath) return ProvideFacet<ServiceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
