// The annotation layer's radius-diameter swap of a drafting dimension:
// ann::dim::SwapRadiusDiameter(dimension, out) makes the swapped dimension
// (a new drafting annotation) and hands it back in the out-handle; null when
// the dimension cannot be swapped. A null dimension gives E_INVALIDARG.
//
// Stand-in: the swapped dimension is the object a test gives
// (QORAnnDimensionSwap::SetSwapped, held with a reference; the out-handle is
// its QORIAnnDimension, null when none was given); each call records the
// identity of the dimension it was given. Reset (in QORResetPlatform)
// forgets both.
#pragma once

#include <vector>

#include "QORIAnnDimension.h"

namespace ann::dim {
HRESULT SwapRadiusDiameter(QORIAnnDimension* iDimension, QORIAnnDimension_var& oSwapped);
}  // namespace ann::dim

class QORAnnDimensionSwap {
 public:
  static void SetSwapped(QORBaseUnknown* iSwapped);
  static const std::vector<const void*>& Requests();
  static void Reset();
};
