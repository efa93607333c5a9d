// An object of the exposed annotation model.
//
//   GetSupplementalGeometry(oGeometry)   its supplemental geometry (reference
//                                        for the caller); null when none.
//   GetView(oView)                       the view it belongs to (reference for
//                                        the caller); null when none.
//   GetAnnotationSet(oSet)               the annotation set of the exposed
//                                        model it belongs to (reference for
//                                        the caller); null when none.
#pragma once

#include "QORIDifSupplementalGeometry.h"
#include "QORInterface.h"

// clang-format off
#define QORITPSNavigateExposedModel_OPERATIONS(OP) \
  OP(HRESULT, GetSupplementalGeometry, (QORIDifSupplementalGeometry** oGeometry), (oGeometry)) \
  OP(HRESULT, GetView, (QORBaseUnknown** oView), (oView)) \
  OP(HRESULT, GetAnnotationSet, (QORBaseUnknown** oSet), (oSet))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSNavigateExposedModel, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSNavigateExposedModel_OPERATIONS)
