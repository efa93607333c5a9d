#include "QORTPSDimensionStandIn.h"

#include "QORITPSAssociatedTextVisu.h"
#include "QORTPSTrailingModifierInterfaces.h"

#include <cstdio>

#include "QORITPSDimVisu.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORIZEKISOSizesModifiers.h"
#include "QORWideString.h"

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
  HRESULT GetToleranceClass(char16_t** oClass) override {
    owner().RecordedCalls().Record("QORITPSDimensionLimits", "GetToleranceClass");
    if (!oClass) return E_POINTER;
    *oClass = nullptr;
    if (FAILED(owner().toleranceClassResult_)) return owner().toleranceClassResult_;
    *oClass = QORAllocWideString(owner().toleranceClass_);
    return S_OK;
  }
};

namespace {
HRESULT GiveObject(const QORBaseUnknown_var& iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = iObject.get();
  if (!*oObject) return E_FAIL;
  (*oObject)->AddRef();
  return S_OK;
}
}  // namespace

class QORTPSDimensionStandIn::SizesModifiersFacet
    : public QORFacet<QORIZEKISOSizesModifiers, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetModifierCode(int iPosition, int* oCode, int iSpecification) override {
    owner().RecordedCalls().Record("QORIZEKISOSizesModifiers", "GetModifierCode", iPosition, iSpecification);
    if (!oCode) return E_POINTER;
    if (iPosition < 0 || iPosition > 2 || iSpecification < 0 || iSpecification > 1) return E_INVALIDARG;
    if (owner().failingCode_ == iSpecification * 3 + iPosition) return E_FAIL;
    *oCode = owner().codes_[iSpecification][iPosition];
    return S_OK;
  }
  HRESULT GetSlashParameter(int iIndex, QORBaseUnknown** oParameter) override {
    owner().RecordedCalls().Record("QORIZEKISOSizesModifiers", "GetSlashParameter", iIndex);
    if (oParameter) *oParameter = nullptr;
    if (iIndex < 0 || iIndex > 1) return E_INVALIDARG;
    return GiveObject(owner().slash_[iIndex], oParameter);
  }
  HRESULT GetRestrictedAreas(int iSpecification, QORListValQORBaseUnknown_var* oAreas) override {
    owner().RecordedCalls().Record("QORIZEKISOSizesModifiers", "GetRestrictedAreas", iSpecification);
    if (!oAreas) return E_POINTER;
    if (iSpecification < 0 || iSpecification > 1) return E_INVALIDARG;
    for (const QORBaseUnknown_var& area : owner().areas_[iSpecification]) oAreas->Append(area);
    return S_OK;
  }
  HRESULT GetIntersectionPlaneSymbol(int* oSymbol) override {
    owner().RecordedCalls().Record("QORIZEKISOSizesModifiers", "GetIntersectionPlaneSymbol");
    return Symbol(owner().intersectionPlane_, oSymbol);
  }
  HRESULT GetIntersectionPlaneDatum(QORBaseUnknown** oDatum) override {
    owner().RecordedCalls().Record("QORIZEKISOSizesModifiers", "GetIntersectionPlaneDatum");
    return GiveObject(owner().intersectionPlane_.datum, oDatum);
  }
  HRESULT GetDirectionFeatureSymbol(int* oSymbol) override {
    owner().RecordedCalls().Record("QORIZEKISOSizesModifiers", "GetDirectionFeatureSymbol");
    return Symbol(owner().directionFeature_, oSymbol);
  }
  HRESULT GetDirectionFeatureDatum(QORBaseUnknown** oDatum) override {
    owner().RecordedCalls().Record("QORIZEKISOSizesModifiers", "GetDirectionFeatureDatum");
    return GiveObject(owner().directionFeature_.datum, oDatum);
  }
  HRESULT GetModifierState(int* oState) override {
    owner().RecordedCalls().Record("QORIZEKISOSizesModifiers", "GetModifierState");
    if (!oState) return E_POINTER;
    if (SUCCEEDED(owner().modifierStateResult_)) *oState = owner().modifierState_;
    return owner().modifierStateResult_;
  }

 private:
  static HRESULT Symbol(const Indicator& iIndicator, int* oSymbol) {
    if (!oSymbol) return E_POINTER;
    if (SUCCEEDED(iIndicator.result)) *oSymbol = iIndicator.symbol;
    return iIndicator.result;
  }
};

class QORTPSDimensionStandIn::ModifierMngtFacet
    : public QORFacet<QORITPSUFCFNxDimModifierMngt, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetModifierCodes(int* oM1, int* oM2) override {
    owner().RecordedCalls().Record("QORITPSUFCFNxDimModifierMngt", "GetModifierCodes");
    if (!oM1 || !oM2) return E_POINTER;
    *oM1 = owner().m1_;
    *oM2 = owner().m2_;
    return S_OK;
  }
  int IsRepetitionDisplayChecked(unsigned char iIsoFlagIsZero, int iReserved) override {
    owner().RecordedCalls().Record("QORITPSUFCFNxDimModifierMngt", "IsRepetitionDisplayChecked", iIsoFlagIsZero,
                                   iReserved);
    return owner().repetitionDisplayChecked_;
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

// ---- Trailing modifiers ----

namespace {
template <class T>
HRESULT ReadValue(T iValue, HRESULT iResult, T* oValue) {
  if (!oValue) return E_POINTER;
  if (FAILED(iResult)) return iResult;
  *oValue = iValue;
  return iResult;
}
}  // namespace

class QORTPSDimensionStandIn::EnvelopeFacet
    : public QORFacet<QORIZEKEnvelopConditionDataAccess, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation16() override { owner().RecordedCalls().Record("QORIZEKEnvelopConditionDataAccess", "Operation16"); return S_OK; }
  HRESULT GetEnvelopCondition(int* oValue) override {
    owner().RecordedCalls().Record("QORIZEKEnvelopConditionDataAccess", "GetEnvelopCondition");
    return ReadValue(owner().envelope_, owner().envelopeResult_, oValue);
  }
};

class QORTPSDimensionStandIn::StatisticalFacet
    : public QORFacet<QORITPSStatisticalTolerancing, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation16() override { owner().RecordedCalls().Record("QORITPSStatisticalTolerancing", "Operation16"); return S_OK; }
  HRESULT GetStatisticalTolerancing(unsigned char* oValue) override {
    owner().RecordedCalls().Record("QORITPSStatisticalTolerancing", "GetStatisticalTolerancing");
    return ReadValue(owner().statistical_, owner().statisticalResult_, oValue);
  }
};

class QORTPSDimensionStandIn::FreeStateFacet : public QORFacet<QORITPSFreeState, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation16() override { owner().RecordedCalls().Record("QORITPSFreeState", "Operation16"); return S_OK; }
  HRESULT GetFreeState(int* oValue) override {
    owner().RecordedCalls().Record("QORITPSFreeState", "GetFreeState");
    return ReadValue(owner().freeState_, owner().freeStateResult_, oValue);
  }
};

class QORTPSDimensionStandIn::ContinuousFeatureFacet
    : public QORFacet<QORITPSContinuousFeature, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
};

class QORTPSDimensionStandIn::AssociatedTextVisuFacet
    : public QORFacet<QORITPSAssociatedTextVisu, QORTPSDimensionStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT AttachAssociatedText(const QORUnicodeString& iString, QORBaseUnknown* iText) override {
    owner().RecordedCalls().Record("QORITPSAssociatedTextVisu", "AttachAssociatedText", iString, iText);
    owner().associatedText_ = iText;
    return S_OK;
  }
  HRESULT GetAssociatedText(QORBaseUnknown** oText, QORUnicodeString* oString) override {
    owner().RecordedCalls().Record("QORITPSAssociatedTextVisu", "GetAssociatedText");
    if (!oText) return E_POINTER;
    if (oString) *oString = QORUnicodeString();
    *oText = QORBaseUnknown_var(owner().associatedText_).Detach();
    return S_OK;
  }
  HRESULT GetAssociatedObject(QORBaseUnknown** oObject) override {
    owner().RecordedCalls().Record("QORITPSAssociatedTextVisu", "GetAssociatedObject");
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    return S_FALSE;
  }
};

HRESULT QORTPSDimensionStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  namespace R = QORTPSDimRole;
  if (iid == IID_QORIZEKEnvelopConditionDataAccess && HasDimensionRoles(R::Envelope))
    return ProvideFacet<EnvelopeFacet>(oObject);
  if (iid == IID_QORITPSStatisticalTolerancing && HasDimensionRoles(R::Statistical))
    return ProvideFacet<StatisticalFacet>(oObject);
  if (iid == IID_QORITPSFreeState && HasDimensionRoles(R::FreeState)) return ProvideFacet<FreeStateFacet>(oObject);
  if (iid == IID_QORITPSContinuousFeature && HasDimensionRoles(R::ContinuousFeature))
    return ProvideFacet<ContinuousFeatureFacet>(oObject);
  if (iid == IID_QORITPSAssociatedTextVisu && HasDimensionRoles(R::AssociatedTextVisu))
    return ProvideFacet<AssociatedTextVisuFacet>(oObject);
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
  if (iid == IID_QORIZEKISOSizesModifiers && HasDimensionRoles(R::SizesModifiers))
    return ProvideFacet<SizesModifiersFacet>(oObject);
  if (iid == IID_QORITPSUFCFNxDimModifierMngt && HasDimensionRoles(R::ModifierMngt))
    return ProvideFacet<ModifierMngtFacet>(oObject);
  return QORTPSAnnotation::QueryOwnInterface(iid, oObject);
}
