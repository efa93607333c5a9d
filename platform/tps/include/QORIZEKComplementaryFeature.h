// A complementary feature of a group of annotations: it is shown, and
// highlighted, with its principal feature. The 3D visus only ask whether an
// object answers it; the visu updates read which feature an annotation
// complements.
//
//   IsComplementary(oComplementary)   1 when it complements a feature.
//   GetFeature(oFeature)              the feature (reference for the caller);
//                                     null when none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKComplementaryFeature_OPERATIONS(OP)                              \
  OP(HRESULT, IsComplementary, (int* oComplementary), (oComplementary))         \
  OP(HRESULT, GetFeature, (QORBaseUnknown** oFeature), (oFeature))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKComplementaryFeature, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKComplementaryFeature_OPERATIONS)
