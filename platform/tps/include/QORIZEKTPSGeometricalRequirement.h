// An annotation that may be an instance of a geometrical requirement, and the
// service that checks such an instance against its requirement.
//
// QORIZEKTPSGeometricalRequirement:
//   IsGeometricalRequirementInstance(oInstance)   1 when it is an instance.
//   GetGeometricalRequirement(oRequirement)       its requirement (reference for
//                                                 the caller); null when none.
// QORITPSGeometricalReqServices (the component "QORETPSGeometricalReqServices"):
//   CheckGeometricalRequirement(iAnnotation, iRequirement, ioFailed)
//       appends to the list the identifiers of the requirement's rules that
//       the annotation fails, in order.
#pragma once

#include "QORITPS.h"
#include "QORInterface.h"
#include "QORListValQORString.h"

// clang-format off
#define QORIZEKTPSGeometricalRequirement_OPERATIONS(OP) \
  OP(HRESULT, IsGeometricalRequirementInstance, (int* oInstance), (oInstance)) \
  OP(HRESULT, GetGeometricalRequirement, (QORBaseUnknown** oRequirement), (oRequirement))
QOR_DECLARE_INTERFACE(QORIZEKTPSGeometricalRequirement, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKTPSGeometricalRequirement_OPERATIONS)

#define QORITPSGeometricalReqServices_OPERATIONS(OP) \
  OP(HRESULT, CheckGeometricalRequirement, \
     (QORITPS* iAnnotation, QORBaseUnknown* iRequirement, QORListValQORString& ioFailed), \
     (iAnnotation, iRequirement, ioFailed))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSGeometricalReqServices, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSGeometricalReqServices_OPERATIONS)
