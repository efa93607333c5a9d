// The semantic validity of an annotation.
//
//   GetValidityStatus(oStatus)   1 valid; 2 its geometry is deleted; 3 its
//                                geometry is not loaded; above 3 invalid.
//   GetSemanticType(oType)       the identifier of the type interface of the
//                                annotation's semantic kind (QORTPSTypeInterfaces.h);
//                                E_FAIL when the annotation has none.
//   GetSuperType(oType)          the identifier of the type interface of the
//                                annotation's family (QORITPSDimension,
//                                QORITPSDatum, QORITPSForm, ...); E_FAIL when
//                                the annotation has none.
//   ComputeValidityStatus(iMode, oStatus, iOptions)   computes the validity
//                                status now (the same values); E_POINTER
//                                for a null out-pointer.
//   GetValidityMessage(oText, oValue, iReserved)   the message that tells why
//                                the annotation is not valid: a new wide
//                                string for the caller (QORFreeWideString)
//                                and an int that goes with it; E_FAIL and
//                                null when there is none; iReserved is 0.
#pragma once

#include "QORInterface.h"

#define QORITPSSemanticValidity_OPERATIONS(OP)                                                            \
  OP(HRESULT, GetValidityStatus, (int* oStatus), (oStatus))                                               \
  OP(HRESULT, GetSemanticType, (QORIID * oType), (oType))                                                 \
  OP(HRESULT, ComputeValidityStatus, (int iMode, int* oStatus, int iOptions), (iMode, oStatus, iOptions)) \
  OP(HRESULT, GetSuperType, (QORIID * oType), (oType))                                                   \
  OP(HRESULT, GetValidityMessage, (char16_t * *oText, int* oValue, int iReserved), (oText, oValue, iReserved))
QOR_DECLARE_INTERFACE(QORITPSSemanticValidity, QORBaseUnknown, "QORTPSInterfaces", QORITPSSemanticValidity_OPERATIONS)
