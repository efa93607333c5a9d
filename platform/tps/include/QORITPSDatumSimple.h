// A datum of the annotation model.
//
//   IsQualifyingDatum(oQualifying)  1 when the datum is a qualifying datum, else 0.
//   GetParentDatum(oParent)         the surface set of the datum's parent (the
//                                   contacting feature's datum); null when it has none.
//   GetLabel(oLabel)                the label as a wide string that the caller frees.
//   GetRelatedObject(oTargets)      the datum's targets, a new host list (reference
//                                   for the caller; items from 0).
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "QORITTRS.h"
#include "QORIUnknownList.h"
#include "QORInterface.h"

#define QORITPSDatumSimple_OPERATIONS(OP)                           \
  OP(HRESULT, IsQualifyingDatum, (int* oQualifying), (oQualifying)) \
  OP(HRESULT, GetParentDatum, (QORITTRS_var * oParent), (oParent))  \
  OP(HRESULT, GetLabel, (char16_t** oLabel), (oLabel))              \
  OP(HRESULT, GetRelatedObject, (QORIUnknownList * *oTargets), (oTargets))
QOR_DECLARE_INTERFACE(QORITPSDatumSimple, QORBaseUnknown, "QORTPSInterfaces", QORITPSDatumSimple_OPERATIONS)
