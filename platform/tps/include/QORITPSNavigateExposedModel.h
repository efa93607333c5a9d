// An object of the exposed annotation model.
//
//   GetSupplementalGeometry(oGeometry)   its supplemental geometry (reference
//                                        for the caller); null when none.
//   GetView(oView)                       the view it belongs to (reference for
//                                        the caller); null when none.
#pragma once

#include "QORIDifSupplementalGeometry.h"
#include "QORInterface.h"

// clang-format off
#define QORITPSNavigateExposedModel_OPERATIONS(OP) \
  OP(HRESULT, GetSupplementalGeometry, (QORIDifSupplementalGeometry** oGeometry), (oGeometry)) \
  OP(HRESULT, GetView, (QORBaseUnknown** oView), (oView))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSNavigateExposedModel, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSNavigateExposedModel_OPERATIONS)
