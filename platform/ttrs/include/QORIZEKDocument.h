// The annotation document of a representation.
//
//   GetAnnotationSets(oSets, iWithSets, iA, iB, iC)
//       a new list of the document's annotation sets (reference for the
//       caller). iWithSets 0 gives an empty list; the other arguments are
//       kept for the host's filters and must be 0. E_POINTER for a null out-pointer.
#pragma once

#include "QORITPSList.h"

#define QORIZEKDocument_OPERATIONS(OP)                                                          \
  OP(HRESULT, GetAnnotationSets, (QORITPSList * *oSets, int iWithSets, int iA, int iB, int iC), \
     (oSets, iWithSets, iA, iB, iC))
QOR_DECLARE_INTERFACE(QORIZEKDocument, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDocument_OPERATIONS)
