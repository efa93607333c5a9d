// The host's dimension services of the annotation commands, built with its
// default constructor and deleted after use.
//
//   ReplaceDraftingDimensionWithNewTTRS(annotation, flag, flag, points)
//       rebuilds the annotation's drafting dimension on new surface sets.
//       E_INVALIDARG for a null annotation.
// Every call, from any instance, is recorded in one log (the annotation as
// its identity's address, the points as their address).
#pragma once

#include "QORITPS.h"
#include "QORStandInCalls.h"

class QORListPtrQORMathPoint2D;

class QORTPSDimensionUIServices {
 public:
  QORTPSDimensionUIServices() = default;
  HRESULT ReplaceDraftingDimensionWithNewTTRS(QORITPS* iAnnotation, unsigned char iFirst, unsigned char iSecond,
                                              QORListPtrQORMathPoint2D* iPoints);

  static const QORStandInCalls& Calls();
  static void Reset();
};
