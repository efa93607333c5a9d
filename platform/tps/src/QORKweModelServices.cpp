#include <string>
#include <vector>

#include "QORKweInterfaces.h"
#include "QORObject.h"
#include "QORPerObject.h"
#include "QORStandInCalls.h"

namespace {

struct Named {
  std::string name;
  QORBaseUnknown_var parameter;
};

struct State {
  QORPerObject<std::vector<Named>> parameters;
  bool available = true;
  QORStandInCalls calls;
};

State& TheState() {
  static State state;
  return state;
}

class ModelServices : public QORObject {
 public:
  ModelServices() : QORObject("QORKweModelServices") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIKweModelServices) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORIKweModelServices, ModelServices> {
   public:
    using QORFacet::QORFacet;
    HRESULT ListParameters(const QORBaseUnknown_var& iPublisher, QORListValQORBaseUnknown_var* oList, QORJvd::Kind,
                           int) override {
      TheState().calls.Record("QORIKweModelServices", "ListParameters", QORIdentityOf(iPublisher.get()));
      if (!oList) return E_POINTER;
      if (!iPublisher) return E_FAIL;
      if (const auto* found = TheState().parameters.Find(iPublisher.get()))
        for (const Named& named : *found) oList->Append(named.parameter);
      return S_OK;
    }
    HRESULT FindParameter(QORBaseUnknown** oParameter, const QORBaseUnknown_var& iPublisher, const char* iName,
                          QORJvd::Kind) override {
      TheState().calls.Record("QORIKweModelServices", "FindParameter", QORIdentityOf(iPublisher.get()),
                              std::string(iName ? iName : ""));
      if (!oParameter) return E_POINTER;
      *oParameter = nullptr;
      if (!iPublisher || !iName) return E_FAIL;
      if (const auto* found = TheState().parameters.Find(iPublisher.get()))
        for (const Named& named : *found)
          if (named.name == iName) {
            *oParameter = QORBaseUnknown_var(named.parameter).Detach();
            return S_OK;
          }
      return E_FAIL;
    }
  };
};

}  // namespace

QORIKweModelServices_var QORJvdGlobalFunctions::GetModelServices() {
  TheState().calls.Record("QORJvdGlobalFunctions", "GetModelServices");
  if (!TheState().available) return QORIKweModelServices_var();
  QORBaseUnknown* services = new ModelServices();
  QORIKweModelServices_var handle = QORQuery<QORIKweModelServices>(services);
  services->Release();
  return handle;
}

void QORKweModelServicesStandIn::AddParameter(QORBaseUnknown* iPublisher, const char* iName,
                                              QORBaseUnknown* iParameter) {
  const auto* found = TheState().parameters.Find(iPublisher);
  std::vector<Named> parameters = found ? *found : std::vector<Named>{};
  parameters.push_back(Named{iName ? iName : "", QORBaseUnknown_var(iParameter)});
  TheState().parameters.Set(iPublisher, parameters);
}

void QORKweModelServicesStandIn::SetAvailable(bool iAvailable) { TheState().available = iAvailable; }

int QORKweModelServicesStandIn::CallCount(const char* iOperation) { return TheState().calls.Count(iOperation); }

void QORKweModelServicesStandIn::Reset() {
  TheState().parameters.Clear();
  TheState().available = true;
  TheState().calls.Clear();
}
