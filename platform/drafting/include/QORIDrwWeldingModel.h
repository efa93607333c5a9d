// The model of a drafting welding symbol.
//
//   GetWeldFeature(oFeature, ioKind, iMode)   the welding feature the symbol
//       stands for (a reference for the caller, null when none), found with
//       the mode; ioKind comes back as the kind of the answer (0: the
//       feature itself).
#pragma once

#include "QORInterface.h"

#define QORIDrwWeldingModel_OPERATIONS(OP) \
  OP(HRESULT, GetWeldFeature, (QORBaseUnknown * *oFeature, int& ioKind, int iMode), (oFeature, ioKind, iMode))
QOR_DECLARE_INTERFACE(QORIDrwWeldingModel, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwWeldingModel_OPERATIONS)
