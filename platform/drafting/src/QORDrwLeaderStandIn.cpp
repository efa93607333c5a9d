#include "QORDrwLeaderStandIn.h"

#include "QORIDrwLeader.h"
#include "QORISpecObject.h"
#include "QORSpecObjectData.h"

class QORDrwLeaderStandIn::LeaderFacet : public QORFacet<QORIDrwLeader, QORDrwLeaderStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    ++owner().calls_;
    if (!oLink) return E_POINTER;
    *oLink = owner().link_.get();
    if (!*oLink) return S_FALSE;
    (*oLink)->AddRef();
    return S_OK;
  }
  HRESULT GetFirstLink(DrwLinkA** oLink) override {
    ++owner().calls_;
    if (!oLink) return E_POINTER;
    *oLink = owner().firstLink_.get();
    if (!*oLink) return S_FALSE;
    (*oLink)->AddRef();
    return S_OK;
  }
};

class QORDrwLeaderStandIn::SpecObjectFacet : public QORFacet<QORISpecObject, QORDrwLeaderStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetContainer(QORBaseUnknown** oContainer) override {
    owner().specCalls_.Record("QORISpecObject", "GetContainer");
    if (!oContainer) return E_POINTER;
    *oContainer = nullptr;
    return S_OK;
  }
  HRESULT SetUpToDate(int iUpToDate) override {
    owner().specCalls_.Record("QORISpecObject", "SetUpToDate", iUpToDate);
    return S_OK;
  }
  HRESULT Update(QORBaseUnknown* iContext) override {
    owner().specCalls_.Record("QORISpecObject", "Update", iContext);
    return S_OK;
  }
  HRESULT GetFather(QORBaseUnknown** oFather) override {
    owner().specCalls_.Record("QORISpecObject", "GetFather");
    return QORHandOut(owner().father_, oFather);
  }
  HRESULT IsUpToDate(int* oUpToDate) override {
    owner().specCalls_.Record("QORISpecObject", "IsUpToDate");
    return QORHandOutValue(1, oUpToDate);
  }
  HRESULT GetStampForView(int* oStamp) override {
    owner().specCalls_.Record("QORISpecObject", "GetStampForView");
    return QORHandOutValue(0, oStamp);
  }
  bool IsOfType(const char* iType) override {
    owner().specCalls_.Record("QORISpecObject", "IsOfType", std::string(iType ? iType : ""));
    return QORSpecObjectData::IsOfType(&owner(), iType);
  }
  int GetTimeStamp() override {
    owner().specCalls_.Record("QORISpecObject", "GetTimeStamp");
    return QORSpecObjectData::TimeStamp(&owner());
  }
};

HRESULT QORDrwLeaderStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwLeader) return ProvideFacet<LeaderFacet>(oObject);
  if (iid == IID_QORISpecObject) return ProvideFacet<SpecObjectFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
