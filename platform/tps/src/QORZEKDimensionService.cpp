#include "QORZEKDimensionService.h"

#include <map>
#include <new>
#include <string>

#include "QORIZEKDimensionConversion.h"
#include "QORIZEKDimensionServices.h"
#include "QORIZEKSameSizeServices.h"

namespace {
QORStandInCalls& Record() {
  static QORStandInCalls calls;
  return calls;
}

struct AreaVerdict {
  int status = 1;
  std::string ruleId;
};

struct Judgements {
  std::map<const void*, AreaVerdict> areas;
  bool intersectionPlaneAccepted = true;
  bool directionFeatureAccepted = true;
  bool intersectionPlaneCheckApplicable = true;
};

Judgements& Configured() {
  static Judgements judgements;
  return judgements;
}
}  // namespace

class QORZEKDimensionService::ConversionFacet : public QORFacet<QORIZEKDimensionConversion, QORZEKDimensionService> {
 public:
  using QORFacet::QORFacet;
  HRESULT ConvertDoubledValues(QORITPSAdvDim* iDimension) override {
    Record().Record("QORIZEKDimensionConversion", "ConvertDoubledValues", QORIdentityOf(iDimension));
    return iDimension ? S_OK : E_INVALIDARG;
  }
  HRESULT ConvertHalvedValues(QORITPSAdvDim* iDimension) override {
    Record().Record("QORIZEKDimensionConversion", "ConvertHalvedValues", QORIdentityOf(iDimension));
    return iDimension ? S_OK : E_INVALIDARG;
  }
};

class QORZEKDimensionService::ServicesFacet : public QORFacet<QORIZEKDimensionServices, QORZEKDimensionService> {
 public:
  using QORFacet::QORFacet;
  HRESULT CheckRestrictedArea(QORBaseUnknown* iDimension, QORBaseUnknown* iArea, int* oStatus,
                              QORString* oRuleId) override {
    Record().Record("QORIZEKDimensionServices", "CheckRestrictedArea", QORIdentityOf(iDimension), QORIdentityOf(iArea),
                    oStatus, oRuleId);
    if (!iDimension || !iArea) return E_INVALIDARG;
    AreaVerdict verdict;
    auto found = Configured().areas.find(QORIdentityOf(iArea));
    if (found != Configured().areas.end()) verdict = found->second;
    if (oStatus) *oStatus = verdict.status;
    if (oRuleId && verdict.status != 1) *oRuleId = QORString(verdict.ruleId.c_str());
    return verdict.status == 1 ? S_OK : S_FALSE;
  }
  HRESULT IsIntersectionPlaneCheckApplicable(QORBaseUnknown* iDimension, int iFlag) override {
    Record().Record("QORIZEKDimensionServices", "IsIntersectionPlaneCheckApplicable", QORIdentityOf(iDimension), iFlag);
    if (!iDimension) return E_INVALIDARG;
    return Configured().intersectionPlaneCheckApplicable ? S_OK : S_FALSE;
  }
  HRESULT IsIntersectionPlaneDatumAccepted(int* iM1, QORBaseUnknown* iTTRS, QORBaseUnknown* iDatumTTRS,
                                           int iFlag) override {
    Record().Record("QORIZEKDimensionServices", "IsIntersectionPlaneDatumAccepted", iM1 ? *iM1 : -999,
                    QORIdentityOf(iTTRS), QORIdentityOf(iDatumTTRS), iFlag);
    if (!iTTRS || !iDatumTTRS) return E_INVALIDARG;
    return Configured().intersectionPlaneAccepted ? S_OK : S_FALSE;
  }
  HRESULT IsDirectionFeatureDatumAccepted(int* iM1, int* iSymbol, QORBaseUnknown* iTTRS, QORBaseUnknown* iDatumTTRS,
                                          int iFlag) override {
    Record().Record("QORIZEKDimensionServices", "IsDirectionFeatureDatumAccepted", iM1 ? *iM1 : -999,
                    iSymbol ? *iSymbol : -999, QORIdentityOf(iTTRS), QORIdentityOf(iDatumTTRS), iFlag);
    if (!iTTRS || !iDatumTTRS) return E_INVALIDARG;
    return Configured().directionFeatureAccepted ? S_OK : S_FALSE;
  }
};

// No feature of the same size is known to the stand-in; adjustments are recorded.
class QORZEKDimensionService::SameSizeFacet : public QORFacet<QORIZEKSameSizeServices, QORZEKDimensionService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSameSizeFeature(QORBaseUnknown* iDimension, QORBaseUnknown** oFeature) override {
    Record().Record("QORIZEKSameSizeServices", "GetSameSizeFeature", QORIdentityOf(iDimension));
    if (!oFeature) return E_POINTER;
    *oFeature = nullptr;
    return E_FAIL;
  }
  HRESULT AdjustNewDimension(QORBaseUnknown* iDimension) override {
    Record().Record("QORIZEKSameSizeServices", "AdjustNewDimension", QORIdentityOf(iDimension));
    return iDimension ? S_OK : E_INVALIDARG;
  }
};

QORZEKDimensionService::QORZEKDimensionService() : QORObject("QORZEKDimensionService") {}

QORBaseUnknown* QORZEKDimensionService::Create() { return new (std::nothrow) QORZEKDimensionService(); }

const QORStandInCalls& QORZEKDimensionService::Calls() { return Record(); }

void QORZEKDimensionService::Reset() {
  Record().Clear();
  Configured() = Judgements();
}

void QORZEKDimensionService::SetAreaVerdict(QORBaseUnknown* iArea, int iStatus, const char* iRuleId) {
  Configured().areas[QORIdentityOf(iArea)] = AreaVerdict{iStatus, iRuleId ? iRuleId : ""};
}

void QORZEKDimensionService::SetIntersectionPlaneAccepted(bool iAccepted) {
  Configured().intersectionPlaneAccepted = iAccepted;
}

void QORZEKDimensionService::SetIntersectionPlaneCheckApplicable(bool iApplicable) {
  Configured().intersectionPlaneCheckApplicable = iApplicable;
}

void QORZEKDimensionService::SetDirectionFeatureAccepted(bool iAccepted) {
  Configured().directionFeatureAccepted = iAccepted;
}

HRESULT QORZEKDimensionService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKDimensionConversion) return ProvideFacet<ConversionFacet>(oObject);
  if (iid == IID_QORIZEKDimensionServices) return ProvideFacet<ServicesFacet>(oObject);
  if (iid == IID_QORIZEKSameSizeServices) return ProvideFacet<SameSizeFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
