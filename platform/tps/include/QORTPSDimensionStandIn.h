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
// Every call is recorded with the annotation's calls.
#pragma once

#include "QORTPSAnnotation.h"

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

  void SetGenerativeParameters(const QORListValQORBaseUnknown_var& iParameters, HRESULT iResult = S_OK) {
    GiveDimensionRoles(QORTPSDimRole::Generative);
    parameters_ = iParameters;
    parametersResult_ = iResult;
  }
  void SetReadStateObject(QORBaseUnknown* iObject) { readState_ = iObject; }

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
  QORListValQORBaseUnknown_var parameters_;
  HRESULT parametersResult_ = S_OK;
  QORBaseUnknown_var readState_;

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
};
