#include "QORIUnknownListImpl.h"
#include "QORObject.h"
#include "QORTechnoResultInterfaces.h"
#include "QORTechnoResultServicesStandIn.h"
#include "QORWeakRef.h"

#include <vector>

namespace {

struct Entry {
  QORWeakRefBase path;
  std::vector<QORBaseUnknown_var> results;
};

std::vector<Entry>& TheResults() {
  static std::vector<Entry> results;
  return results;
}

int& Requests() {
  static int count = 0;
  return count;
}

class TechnoResultServices : public QORObject {
 public:
  TechnoResultServices() : QORObject("QORTerTechnoResultServices") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITerTechnoResultServices) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORITerTechnoResultServices, TechnoResultServices> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetTechnoResults(QORBaseUnknown* iPath, QORIUnknownList** oResults) override {
      ++Requests();
      if (!oResults) return E_POINTER;
      *oResults = nullptr;
      QORBaseUnknown* path = QORQuery<QORBaseUnknown>(iPath).get();
      if (!path) return E_FAIL;
      for (const Entry& entry : TheResults()) {
        if (entry.path.Target() != path) continue;
        auto* list = new (std::nothrow) QORIUnknownListImpl();
        if (!list) return E_OUTOFMEMORY;
        unsigned index = 0;
        for (const QORBaseUnknown_var& result : entry.results) list->Add(index++, result.get());
        *oResults = list;
        return S_OK;
      }
      return E_FAIL;
    }
  };
};

}  // namespace

HRESULT QORCreateQORITerTechnoResultServices(QORITerTechnoResultServices** oServices) {
  if (!oServices) return E_POINTER;
  QORBaseUnknown* services = new TechnoResultServices();
  *oServices = QORQuery<QORITerTechnoResultServices>(services).Detach();
  services->Release();
  return *oServices ? S_OK : E_FAIL;
}

void QORTechnoResultServicesStandIn::AddResult(QORBaseUnknown* iPath, QORBaseUnknown* iResult) {
  QORBaseUnknown* path = QORQuery<QORBaseUnknown>(iPath).get();
  if (!path) return;
  for (Entry& entry : TheResults())
    if (entry.path.Target() == path) {
      entry.results.emplace_back(iResult);
      return;
    }
  TheResults().push_back(Entry{QORWeakRefBase(path), {QORBaseUnknown_var(iResult)}});
}

int QORTechnoResultServicesStandIn::RequestCount() { return Requests(); }

void QORTechnoResultServicesStandIn::Reset() {
  TheResults().clear();
  Requests() = 0;
}
