// The dimension service's judgements of what a dimension may refer to.
//
//   CheckRestrictedArea(dimension, area, oStatus, oRuleId)
//       the status of a restricted area for the dimension (1 acceptable) and,
//       when it is not acceptable, the identifier of the reason. Either output
//       may be null; the answer is S_OK when the area is acceptable, S_FALSE
//       when it is not.
//   IsIntersectionPlaneCheckApplicable(dimension, flag)
//       whether the dimension's intersection plane indicator must be defined:
//       S_OK yes, S_FALSE no.
//   IsIntersectionPlaneDatumAccepted(M1, ttrs, datumTTRS, flag)
//   IsDirectionFeatureDatumAccepted(M1, symbol, ttrs, datumTTRS, flag)
//       whether a datum surface set may serve as the intersection plane or the
//       direction feature of a dimension on ttrs with the size-modifier code
//       M1 (and the indicator symbol): S_OK yes, S_FALSE no.
//
// A null dimension, area or surface set gives E_INVALIDARG.
#pragma once

#include "QORInterface.h"
#include "QORString.h"

// clang-format off
#define QORIZEKDimensionServices_OPERATIONS(OP)                                                                 \
  OP(HRESULT, CheckRestrictedArea,                                                                            \
     (QORBaseUnknown * iDimension, QORBaseUnknown * iArea, int* oStatus, QORString* oRuleId),                  \
     (iDimension, iArea, oStatus, oRuleId))                                                                    \
  OP(HRESULT, IsIntersectionPlaneCheckApplicable, (QORBaseUnknown * iDimension, int iFlag), (iDimension, iFlag)) \
  OP(HRESULT, IsIntersectionPlaneDatumAccepted,                                                               \
     (int* iM1, QORBaseUnknown* iTTRS, QORBaseUnknown* iDatumTTRS, int iFlag), (iM1, iTTRS, iDatumTTRS, iFlag)) \
  OP(HRESULT, IsDirectionFeatureDatumAccepted,                                                                \
     (int* iM1, int* iSymbol, QORBaseUnknown* iTTRS, QORBaseUnknown* iDatumTTRS, int iFlag),                    \
     (iM1, iSymbol, iTTRS, iDatumTTRS, iFlag))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKDimensionServices, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKDimensionServices_OPERATIONS)
