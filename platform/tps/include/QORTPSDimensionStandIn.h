// The platform's stand-in of a dimension of the annotation model: an
// annotation (QORTPSAnnotation, with all its roles) that also plays the roles
// of a dimension (QORTPSDimRole), each answered only once a test gives it:
//   DimVisu             QORITPSDimVisu (presence): the display of a size.
//   Chamfer             QORITPSChamferDimension (presence).
//   SecondaryFormat     QORIZEKSecondaryFormat: the precision (a double), kept.
//   Limits              QORITPSDimensionLimits: the two limits, the nominal
//                       value and the result of each read; the kind of the
//                       limits (1 by default) and the single value; what is
//                       written is kept.
//   AdvDim              QORITPSAdvDim: kind and mode, and the result of the
//                       reads; SetMode keeps the mode.
//   Generative          QORITPSGenerativeDimension: records every call; its
//                       parameters (SetGenerativeParameters: GetParameters
//                       gives a new list, each entry with a reference, and a
//                       second object, the dimension's drawing component);
//                       ReadState gives the object a test set.
//   Oriented            QORIZEKOrientedDimension: records the surface set given.
//   NumFormat           QORIZEKNumFormatMangement: writes the value with "%g".
//   SizesModifiers      QORIZEKISOSizesModifiers: the modifier codes of both
//                       specifications, the slash parameters, the restricted
//                       areas, both indicators (symbol, datum, result of the
//                       symbol's read) and the modifier state; a code read
//                       can be made to fail.
//   ModifierMngt        QORITPSUFCFNxDimModifierMngt: the codes M1 and M2.
//   Envelope, Statistical, FreeState
//                       QORIZEKEnvelopConditionDataAccess, QORITPSStatisticalTolerancing,
//                       QORITPSFreeState: the value and the result of the read.
//   ContinuousFeature   QORITPSContinuousFeature (presence).
//   AssociatedTextVisu  QORITPSAssociatedTextVisu: the associated text (held
//                       with a reference; attaching replaces it).
// The limits also give the tolerance class (SetToleranceClass).
// Every call is recorded with the annotation's calls.
#pragma once

#include "QORListValQORBaseUnknown_var.h"
#include "QORTPSAnnotation.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

namespace QORTPSDimRole {
enum : unsigned {
  DimVisu = 1u << 0,
  Chamfer = 1u << 1,
  SecondaryFormat = 1u << 2,
  Limits = 1u << 3,
  AdvDim = 1u << 4,
  Oriented = 1u << 5,
  NumFormat = 1u << 6,
  Generative = 1u << 7,
  SizesModifiers = 1u << 8,
  ModifierMngt = 1u << 9,
  Envelope = 1u << 10,
  Statistical = 1u << 11,
  FreeState = 1u << 12,
  ContinuousFeature = 1u << 13,
  AssociatedTextVisu = 1u << 14,
};
}  // namespace QORTPSDimRole

class QORTPSDimensionStandIn : public QORTPSAnnotation {
 public:
  explicit QORTPSDimensionStandIn(const char* iLateType = "QORTPSDimension", unsigned iRoles = 0,
                                  unsigned iDimensionRoles = 0);
  ~QORTPSDimensionStandIn() override;

  void GiveDimensionRoles(unsigned iRoles) { dimensionRoles_ |= iRoles; }
  void WithdrawDimensionRoles(unsigned iRoles) { dimensionRoles_ &= ~iRoles; }
  bool HasDimensionRoles(unsigned iRoles) const { return (dimensionRoles_ & iRoles) == iRoles; }

  void SetSecondaryPrecision(double iPrecision) {
    GiveDimensionRoles(QORTPSDimRole::SecondaryFormat);
    secondaryPrecision_ = iPrecision;
  }
  double SecondaryPrecision() const { return secondaryPrecision_; }
  void SetLimits(double iFirst, double iSecond, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::Limits);
    firstLimit_ = iFirst;
    secondLimit_ = iSecond;
    limitsResult_ = iResult;
  }
  void SetLimitsKind(int iKind, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::Limits);
    limitsKind_ = iKind;
    limitsKindResult_ = iResult;
  }
  void SetSingleLimit(double iValue, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::Limits);
    singleLimit_ = iValue;
    singleLimitResult_ = iResult;
  }
  double FirstLimit() const { return firstLimit_; }
  double SecondLimit() const { return secondLimit_; }
  double SingleLimit() const { return singleLimit_; }
  int AdvancedMode() const { return advancedMode_; }
  void SetNominalValue(double iNominal, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::Limits);
    nominal_ = iNominal;
    nominalResult_ = iResult;
  }
  void SetAdvanced(int iKind, int iMode, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::AdvDim);
    advancedKind_ = iKind;
    advancedMode_ = iMode;
    advancedResult_ = iResult;
  }

  void SetToleranceClass(const QORUnicodeString& iClass, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::Limits);
    toleranceClass_ = iClass;
    toleranceClassResult_ = iResult;
  }

  // Size modifiers.
  void SetModifierCodes(int iSpecification, int iCode0, int iCode1, int iCode2) {
    GiveDimensionRoles(QORTPSDimRole::SizesModifiers);
    codes_[iSpecification & 1][0] = iCode0;
    codes_[iSpecification & 1][1] = iCode1;
    codes_[iSpecification & 1][2] = iCode2;
  }
  // Makes the read of one code fail (E_FAIL).
  void SetModifierCodeFail(int iSpecification, int iPosition) {
    GiveDimensionRoles(QORTPSDimRole::SizesModifiers);
    failingCode_ = iSpecification * 3 + iPosition;
  }
  void SetSlashParameter(int iIndex, QORBaseUnknown* iParameter) {
    GiveDimensionRoles(QORTPSDimRole::SizesModifiers);
    slash_[iIndex & 1] = iParameter;
  }
  void AddRestrictedArea(int iSpecification, QORBaseUnknown* iArea) {
    GiveDimensionRoles(QORTPSDimRole::SizesModifiers);
    areas_[iSpecification & 1].Append(QORBaseUnknown_var(iArea));
  }
  struct Indicator {
    int symbol = -1;
    QORBaseUnknown_var datum;
    HRESULT result = S_OK;
  };
  void SetIntersectionPlane(int iSymbol, QORBaseUnknown* iDatum, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::SizesModifiers);
    intersectionPlane_ = Indicator{iSymbol, QORBaseUnknown_var(iDatum), iResult};
  }
  void SetDirectionFeature(int iSymbol, QORBaseUnknown* iDatum, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::SizesModifiers);
    directionFeature_ = Indicator{iSymbol, QORBaseUnknown_var(iDatum), iResult};
  }
  void SetModifierState(int iState, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::SizesModifiers);
    modifierState_ = iState;
    modifierStateResult_ = iResult;
  }
  void SetModifierManagementCodes(int iM1, int iM2) {
    GiveDimensionRoles(QORTPSDimRole::ModifierMngt);
    m1_ = iM1;
    m2_ = iM2;
  }
  // What IsRepetitionDisplayChecked answers (1 unless set).
  void SetRepetitionDisplayChecked(int iAnswer) {
    GiveDimensionRoles(QORTPSDimRole::ModifierMngt);
    repetitionDisplayChecked_ = iAnswer;
  }
  void SetGenerativeParameters(const QORListValQORBaseUnknown_var& iParameters, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::Generative);
    parameters_ = iParameters;
    parametersResult_ = iResult;
  }
  void SetReadStateObject(QORBaseUnknown* iObject) { readState_ = iObject; }

  // Trailing modifiers.
  void SetEnvelope(int iValue, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::Envelope);
    envelope_ = iValue;
    envelopeResult_ = iResult;
  }
  void SetStatistical(unsigned char iValue, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::Statistical);
    statistical_ = iValue;
    statisticalResult_ = iResult;
  }
  void SetFreeState(int iValue, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::FreeState);
    freeState_ = iValue;
    freeStateResult_ = iResult;
  }
  void SetAssociatedText(QORBaseUnknown* iText) {
    GiveDimensionRoles(QORTPSDimRole::AssociatedTextVisu);
    associatedText_ = iText;
  }
  QORBaseUnknown* AssociatedText() const { return associatedText_.get(); }

  static QORTPSDimensionStandIn* From(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class DimVisuFacet;
  class ChamferFacet;
  class SecondaryFormatFacet;
  class LimitsFacet;
  class AdvDimFacet;
  class OrientedFacet;
  class NumFormatFacet;
  class GenerativeFacet;
  class SizesModifiersFacet;
  class ModifierMngtFacet;
  QORListValQORBaseUnknown_var parameters_;
  HRESULT parametersResult_ = S_OK;
  QORBaseUnknown_var readState_;
  class EnvelopeFacet;
  class StatisticalFacet;
  class FreeStateFacet;
  class ContinuousFeatureFacet;
  class AssociatedTextVisuFacet;
  int envelope_ = -1, freeState_ = -1;
  unsigned char statistical_ = 0;
  HRESULT envelopeResult_ = S_OK, statisticalResult_ = S_OK, freeStateResult_ = S_OK;
  QORBaseUnknown_var associatedText_;

  unsigned dimensionRoles_ = 0;
  double secondaryPrecision_ = 0.0;
  double firstLimit_ = 0.0, secondLimit_ = 0.0, nominal_ = 0.0;
  HRESULT limitsResult_ = S_OK, nominalResult_ = S_OK;
  int limitsKind_ = 1;
  HRESULT limitsKindResult_ = S_OK;
  double singleLimit_ = 0.0;
  HRESULT singleLimitResult_ = S_OK;
  int advancedKind_ = 0, advancedMode_ = 0;
  HRESULT advancedResult_ = S_OK;
  QORUnicodeString toleranceClass_;
  HRESULT toleranceClassResult_ = E_FAIL;
  int codes_[2][3] = {{0, 0, 0}, {0, 0, 0}};
  int failingCode_ = -1;
  QORBaseUnknown_var slash_[2];
  QORListValQORBaseUnknown_var areas_[2];
  Indicator intersectionPlane_, directionFeature_;
  int modifierState_ = 0;
  HRESULT modifierStateResult_ = S_OK;
  int m1_ = 0, m2_ = 0;
  int repetitionDisplayChecked_ = 1;
};
