#include "QORDftGenRequestStandIn.h"

#include <new>

#include "QORDftGenRequestWithMatrix.h"
#include "QORIDftGenRequest.h"
#include "QORIPLMComponent.h"
#include "QORWideString.h"

class QORDftGenRequestStandIn::RequestFacet : public QORFacet<QORIDftGenRequest, QORDftGenRequestStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGenRequests(const QORDftGenContext* iContext, QORDftGenRequestWithMatrix** oRequests,
                         int* oCount) override {
    owner().calls_.Record("QORIDftGenRequest", "GetGenRequests", static_cast<const void*>(iContext));
    if (!oRequests || !oCount) return E_INVALIDARG;
    const auto& subRequests = owner().subRequests_;
    if (subRequests.empty()) return E_FAIL;
    auto* records = new (std::nothrow) QORDftGenRequestWithMatrix[subRequests.size()];
    if (!records) return E_OUTOFMEMORY;
    for (std::size_t i = 0; i < subRequests.size(); ++i) {
      records[i].SetGenRequest(QORQuery<QORIDftGenRequest>(subRequests[i].request).get());
      records[i].SetAbsolutePathOfInstances(subRequests[i].path);
    }
    *oRequests = records;
    *oCount = static_cast<int>(subRequests.size());
    return S_OK;
  }
  HRESULT GetResults(const QORDftGenContext*, QORDftGenResult**, int*) override { return E_NOTIMPL; }
  HRESULT GetLightResults(const QORDftGenContext*, QORDftGenLightResult**, int*) override { return E_NOTIMPL; }
  HRESULT GetTemporaryGeometry(const QORDftGenContext*, QORDftGenResult**, int*) override {
    owner().calls_.Record("QORIDftGenRequest", "GetTemporaryGeometry");
    return E_NOTIMPL;
  }
  HRESULT ReleaseTmpGeomety() override { return E_NOTIMPL; }
  HRESULT UpdateGeneratedView(const QORDftGenContext*, QORBaseUnknown*, QORBaseUnknown*, QORIUnknownList**) override {
    return E_NOTIMPL;
  }
  HRESULT GetOpenDependencies(const QORDftGenContext* iContext, QORListPtrQORIPLMComponent&,
                              QORListPtrQORIPLMComponent&) override {
    owner().calls_.Record("QORIDftGenRequest", "GetOpenDependencies", static_cast<const void*>(iContext));
    return S_OK;
  }
};

class QORDftGenRequestStandIn::ComponentFacet : public QORFacet<QORIPLMComponent, QORDftGenRequestStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetComponentName(char16_t** oName) override {
    if (!oName) return E_POINTER;
    *oName = QORAllocWideString(owner().name_);
    return *oName ? S_OK : E_OUTOFMEMORY;
  }
};

QORDftGenRequestStandIn::QORDftGenRequestStandIn(const char* iLateType) : QORObject(iLateType) {}

void QORDftGenRequestStandIn::AddSubRequest(QORBaseUnknown* iRequest, const QORListValQORBaseUnknown_var& iPath) {
  subRequests_.push_back({QORBaseUnknown_var(iRequest), iPath});
}

void QORDftGenRequestStandIn::SetComponentName(const QORUnicodeString& iName) {
  component_ = true;
  name_ = iName;
}

HRESULT QORDftGenRequestStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDftGenRequest) return ProvideFacet<RequestFacet>(oObject);
  if (iid == IID_QORIPLMComponent && component_) return ProvideFacet<ComponentFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
