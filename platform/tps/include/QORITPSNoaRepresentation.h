// The representation of a note with attributes: its mode (2: the note is
// shown by its ditto) and the ditto, a drafting detail instance.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSNoaRepresentation_OPERATIONS(OP)                       \
  OP(HRESULT, GetRepresentationMode, (int* oMode), (oMode))           \
  OP(HRESULT, GetDitto, (QORBaseUnknown** oDitto), (oDitto))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSNoaRepresentation, QORBaseUnknown, "QORTPSInterfaces", QORITPSNoaRepresentation_OPERATIONS)
