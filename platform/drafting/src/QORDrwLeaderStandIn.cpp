#include "QORDrwLeaderStandIn.h"

#include <string>

#include "QORAnnLeaderInterfaces.h"
#include "QORIDrwLeader.h"
#include "QORISpecObject.h"
#include "QORSpecObjectData.h"

namespace {
template <class Link>
HRESULT HandOutLink(Link* iLink, Link** oLink) {
  if (!oLink) return E_POINTER;
  *oLink = iLink;
  if (!iLink) return S_FALSE;
  iLink->AddRef();
  return S_OK;
}
}  // namespace

class QORDrwLeaderStandIn::LeaderFacet : public QORFacet<QORIDrwLeader, QORDrwLeaderStandIn> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwLeader";
  int GetLeaderKind() override {
    owner().record_.Record(kInterface, "GetLeaderKind");
    return owner().kind_;
  }
  HRESULT SetSymbolCode(int* iCode) override {
    if (!iCode) return E_POINTER;
    owner().record_.Record(kInterface, "SetSymbolCode", *iCode);
    owner().symbolCode_ = *iCode;
    return S_OK;
  }
  int GetSymbolCode() override {
    owner().record_.Record(kInterface, "GetSymbolCode");
    return owner().symbolCode_;
  }
  int GetPointCount() override {
    owner().record_.Record(kInterface, "GetPointCount");
    return static_cast<int>(owner().points_.size());
  }
  HRESULT GetPoint(double* oPoint, int iIndex) override {
    owner().record_.Record(kInterface, "GetPoint", iIndex);
    if (!oPoint) return E_POINTER;
    if (iIndex < 1 || iIndex > static_cast<int>(owner().points_.size())) return E_FAIL;
    const QORMathPoint2D& point = owner().points_[static_cast<std::size_t>(iIndex - 1)];
    oPoint[0] = point.GetX();
    oPoint[1] = point.GetY();
    return S_OK;
  }
  HRESULT SetPoint(int iIndex, double iX, double iY) override {
    owner().record_.Record(kInterface, "SetPoint", iIndex, iX, iY);
    if (iIndex < 1 || iIndex > static_cast<int>(owner().points_.size())) return E_FAIL;
    owner().points_[static_cast<std::size_t>(iIndex - 1)] = QORMathPoint2D(iX, iY);
    return S_OK;
  }
  HRESULT GetFirstLink(DrwLinkA** oLink) override {
    owner().record_.Record(kInterface, "GetFirstLink");
    return HandOutLink(owner().firstLink_.get(), oLink);
  }
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    ++owner().calls_;
    owner().record_.Record(kInterface, "GetSecondLink");
    return HandOutLink(owner().link_.get(), oLink);
  }
  HRESULT GetLinkedObject(QORBaseUnknown** oObject) override {
    owner().record_.Record(kInterface, "GetLinkedObject");
    return HandOutLink(owner().linked_.get(), oObject);
  }
};

class QORDrwLeaderStandIn::Leader3DFacet : public QORFacet<QORIAnn3DLeader, QORDrwLeaderStandIn> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIAnn3DLeader";
  HRESULT SetSymbolCode(int* iCode) override {
    if (!iCode) return E_POINTER;
    owner().record_.Record(kInterface, "SetSymbolCode", *iCode);
    owner().symbolCode3D_ = *iCode;
    return S_OK;
  }
  HRESULT GetFirstLink(DrwLinkA** oLink) override {
    owner().record_.Record(kInterface, "GetFirstLink");
    return HandOutLink(owner().firstLink3D_.get(), oLink);
  }
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    owner().record_.Record(kInterface, "GetSecondLink");
    return HandOutLink(owner().secondLink3D_.get(), oLink);
  }
};

class QORDrwLeaderStandIn::SpecObjectFacet : public QORFacet<QORISpecObject, QORDrwLeaderStandIn> {
 public:
  using QORFacet::QORFacet;
  template <class... Args>
  void Record(const char* iOperation, const Args&... iArguments) {
    owner().specCalls_.Record("QORISpecObject", iOperation, iArguments...);
    owner().record_.Record("QORISpecObject", iOperation, iArguments...);
  }
  HRESULT GetContainer(QORBaseUnknown** oContainer) override {
    Record("GetContainer");
    if (!oContainer) return E_POINTER;
    *oContainer = nullptr;
    return S_OK;
  }
  HRESULT SetUpToDate(int iUpToDate) override {
    Record("SetUpToDate", iUpToDate);
    return S_OK;
  }
  HRESULT Update(QORBaseUnknown* iContext) override {
    Record("Update", iContext);
    return S_OK;
  }
  HRESULT GetFather(QORBaseUnknown** oFather) override {
    Record("GetFather");
    return QORHandOut(owner().father_, oFather);
  }
  HRESULT IsUpToDate(int* oUpToDate) override {
    Record("IsUpToDate");
    return QORHandOutValue(1, oUpToDate);
  }
  HRESULT GetStampForView(int* oStamp) override {
    Record("GetStampForView");
    return QORHandOutValue(0, oStamp);
  }
  bool IsOfType(const char* iType) override {
    Record("IsOfType", std::string(iType ? iType : ""));
    return QORSpecObjectData::IsOfType(&owner(), iType);
  }
  int GetTimeStamp() override {
    Record("GetTimeStamp");
    return QORSpecObjectData::TimeStamp(&owner());
  }
};

HRESULT QORDrwLeaderStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwLeader && answersDrwLeader_) return ProvideFacet<LeaderFacet>(oObject);
  if (iid == IID_QORIAnn3DLeader && answers3D_) return ProvideFacet<Leader3DFacet>(oObject);
  if (iid == IID_QORISpecObject) return ProvideFacet<SpecObjectFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
