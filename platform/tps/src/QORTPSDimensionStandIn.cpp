#include "QORTPSDimensionStandIn.h"

#include <cstdio>

#include "QORITPSDimVisu.h"
#include "QORITPSDimensionInterfaces.h"

QORTPSDimensionStandIn::QORTPSDimensionStandIn(const char* iLateType, unsigned iRoles, unsigned iDimensionRoles)
    : QORTPSAnnotation(iLateType, iRoles), dimensionRoles_(iDimensionRoles) {}

QORTPSDimensionStandIn::~QORTPSDimensionStandIn() = default;

QORTPSDimensionStandIn* QORTPSDimensionStandIn::From(QORBaseUnknown* iObject) {
  return dynamic_cast<QORTPSDimensionStandIn*>(QORTPSAnnotation::From(iObject));
}

class QORTPSDimensionStandIn::DimVisuFacet : public QORFacet<QORITPSDimVisu, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
};

class QORTPSDimensionStandIn::ChamferFacet : public QORFacet<QORITPSChamferDimension, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
};

class QORTPSDimensionStandIn::SecondaryFormatFacet : public QORFacet<QORIZEKSecondaryFormat, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPrecision(double& oPrecision) override {
    owner().RecordedCalls().Record("QORIZEKSecondaryFormat", "GetPrecision");
    oPrecision = owner().secondaryPrecision_;
    return S_OK;
  }
  HRESULT SetPrecision(const double& iPrecision) override {
    owner().RecordedCalls().Record("QORIZEKSecondaryFormat", "SetPrecision", iPrecision);
    owner().secondaryPrecision_ = iPrecision;
    return S_OK;
  }
};

class QORTPSDimensionStandIn::LimitsFacet : public QORFacet<QORITPSDimensionLimits, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetLimits(double* oFirst, double* oSecond) override {
    owner().RecordedCalls().Record("QORITPSDimensionLimits", "GetLimits");
    if (!oFirst || !oSecond) return E_POINTER;
    if (FAILED(owner().limitsResult_)) return owner().limitsResult_;
    *oFirst = owner().firstLimit_;
    *oSecond = owner().secondLimit_;
    return owner().limitsResult_;
  }
  HRESULT GetNominalValue(double* oNominal) override {
    owner().RecordedCalls().Record("QORITPSDimensionLimits", "GetNominalValue");
    if (!oNominal) return E_POINTER;
    if (FAILED(owner().nominalResult_)) return owner().nominalResult_;
    *oNominal = owner().nominal_;
    return owner().nominalResult_;
  }
  HRESULT GetLimitsKind(int* oKind) override {
    owner().RecordedCalls().Record("QORITPSDimensionLimits", "GetLimitsKind");
    if (!oKind) return E_POINTER;
    if (SUCCEEDED(owner().limitsKindResult_)) *oKind = owner().limitsKind_;
    return owner().limitsKindResult_;
  }
  HRESULT SetLimits(double iFirst, double iSecond) override {
    owner().RecordedCalls().Record("QORITPSDimensionLimits", "SetLimits", iFirst, iSecond);
    owner().firstLimit_ = iFirst;
    owner().secondLimit_ = iSecond;
    return S_OK;
  }
  HRESULT GetSingleLimit(double* oValue) override {
    owner().RecordedCalls().Record("QORITPSDimensionLimits", "GetSingleLimit");
    if (!oValue) return E_POINTER;
    if (SUCCEEDED(owner().singleLimitResult_)) *oValue = owner().singleLimit_;
    return owner().singleLimitResult_;
  }
  HRESULT SetSingleLimit(double iValue) override {
    owner().RecordedCalls().Record("QORITPSDimensionLimits", "SetSingleLimit", iValue);
    owner().singleLimit_ = iValue;
    return S_OK;
  }
};

class QORTPSDimensionStandIn::AdvDimFacet : public QORFacet<QORITPSAdvDim, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetKind(int* oKind) override {
    owner().RecordedCalls().Record("QORITPSAdvDim", "GetKind");
    if (!oKind) return E_POINTER;
    if (SUCCEEDED(owner().advancedResult_)) *oKind = owner().advancedKind_;
    return owner().advancedResult_;
  }
  HRESULT GetMode(int* oMode) override {
    owner().RecordedCalls().Record("QORITPSAdvDim", "GetMode");
    if (!oMode) return E_POINTER;
    if (SUCCEEDED(owner().advancedResult_)) *oMode = owner().advancedMode_;
    return owner().advancedResult_;
  }
  HRESULT SetMode(int iMode) override {
    owner().RecordedCalls().Record("QORITPSAdvDim", "SetMode", iMode);
    owner().advancedMode_ = iMode;
    return S_OK;
  }
};

class QORTPSDimensionStandIn::GenerativeFacet : public QORFacet<QORITPSGenerativeDimension, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT OnDimensionTypeChange() override {
    owner().RecordedCalls().Record("QORITPSGenerativeDimension", "OnDimensionTypeChange");
    return S_OK;
  }
  HRESULT GetParameters(QORRawCollPV** oParameters, QORBaseUnknown** oSecond) override {
    owner().RecordedCalls().Record("QORITPSGenerativeDimension", "GetParameters");
    if (!oParameters || !oSecond) return E_POINTER;
    *oParameters = nullptr;
    *oSecond = nullptr;
    if (FAILED(owner().parametersResult_)) return owner().parametersResult_;
    auto* list = new QORRawCollPV();
    for (const QORBaseUnknown_var& parameter : owner().parameters_) {
      if (parameter) parameter->AddRef();
      list->Append(parameter.get());
    }
    *oParameters = list;
    *oSecond = QORBaseUnknown_var(owner().DrawingComponent()).Detach();
    return owner().parametersResult_;
  }
  HRESULT HandleParmEvent2() override {
    owner().RecordedCalls().Record("QORITPSGenerativeDimension", "HandleParmEvent2");
    return S_OK;
  }
  HRESULT HandleParmEvent1() override {
    owner().RecordedCalls().Record("QORITPSGenerativeDimension", "HandleParmEvent1");
    return S_OK;
  }
  HRESULT ReadState(int* oFirst, int* oSecond, unsigned char* oFlag, QORBaseUnknown** oObject) override {
    owner().RecordedCalls().Record("QORITPSGenerativeDimension", "ReadState");
    if (!oFirst || !oSecond || !oFlag || !oObject) return E_POINTER;
    *oObject = QORBaseUnknown_var(owner().readState_).Detach();
    return S_OK;
  }
};

class QORTPSDimensionStandIn::OrientedFacet : public QORFacet<QORIZEKOrientedDimension, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT Orient(QORITTRS* iTTRS) override {
    owner().RecordedCalls().Record("QORIZEKOrientedDimension", "Orient", QORIdentityOf(iTTRS));
    return iTTRS ? S_OK : E_FAIL;
  }
};

class QORTPSDimensionStandIn::NumFormatFacet : public QORFacet<QORIZEKNumFormatMangement, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT FormatValue(double iValue, int iFirst, int iSecond, QORUnicodeString* oText) override {
    owner().RecordedCalls().Record("QORIZEKNumFormatMangement", "FormatValue", iValue, iFirst, iSecond);
    if (!oText) return E_POINTER;
    char text[64];
    std::snprintf(text, sizeof(text), "%g", iValue);
    *oText = QORUnicodeString(text);
    return S_OK;
  }
};

HRESULT QORTPSDimensionStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  namespace R = QORTPSDimRole;
  if (iid == IID_QORITPSDimVisu && HasDimensionRoles(R::DimVisu)) return ProvideFacet<DimVisuFacet>(oObject);
  if (iid == IID_QORITPSChamferDimension && HasDimensionRoles(R::Chamfer)) return ProvideFacet<ChamferFacet>(oObject);
  if (iid == IID_QORIZEKSecondaryFormat && HasDimensionRoles(R::SecondaryFormat))
    return ProvideFacet<SecondaryFormatFacet>(oObject);
  if (iid == IID_QORITPSDimensionLimits && HasDimensionRoles(R::Limits)) return ProvideFacet<LimitsFacet>(oObject);
  if (iid == IID_QORITPSAdvDim && HasDimensionRoles(R::AdvDim)) return ProvideFacet<AdvDimFacet>(oObject);
  if (iid == IID_QORIZEKOrientedDimension && HasDimensionRoles(R::Oriented))
    return ProvideFacet<OrientedFacet>(oObject);
  if (iid == IID_QORIZEKNumFormatMangement && HasDimensionRoles(R::NumFormat))
    return ProvideFacet<NumFormatFacet>(oObject);
  if (iid == IID_QORITPSGenerativeDimension && HasDimensionRoles(R::Generative))
    return ProvideFacet<GenerativeFacet>(oObject);
  return QORTPSAnnotation::QueryOwnInterface(iid, oObject);
}
