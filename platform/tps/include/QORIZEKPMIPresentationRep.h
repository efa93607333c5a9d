// An annotation shown by a presentation representation of its own (an
// imported product-manufacturing-information presentation).
//
//   HasPresentationRep(oHas)       1 when it has one.
//   GetPresentationRep(oRep)       the representation (null when none); the
//                                  caller takes it as its creator would, and
//                                  hands it to a parent or destroys it.
//   GetPresentationMode(oMode)     how it is shown: 2 also shows the
//                                  annotation's own representation.
#pragma once

#include "QORInterface.h"

class QORRep;

#define QORIZEKPMIPresentationRep_OPERATIONS(OP)            \
  OP(HRESULT, HasPresentationRep, (int* oHas), (oHas))      \
  OP(HRESULT, GetPresentationRep, (QORRep * *oRep), (oRep)) \
  OP(HRESULT, GetPresentationMode, (int* oMode), (oMode))
QOR_DECLARE_INTERFACE(QORIZEKPMIPresentationRep, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKPMIPresentationRep_OPERATIONS)
