// The annotation model's dimension creation service, component 44 of
// QORTPSInstantiateComponent, and the definition of the dimension to make.
//
//   CreateDimensionFromSelection(objects, view, flag, definition, kinds, first,
//                                second, oDimension, reserved)
//   CreateDimensionFromTTRS(ttrs, view, flag, definition, kinds, first, second,
//                           oDimension, reserved)
//       make a dimension of the selected objects (a set of objects) or of the
//       surface set, in the view object, of the kinds listed; the new
//       dimension is handed out with a reference (null when none is made).
#pragma once

#include "QORInterface.h"
#include "QORRawCollint.h"

// What kind of dimension to make (kind 3 by default for a size dimension);
// the two other fields are the drafting model's.
struct QORDimDefinition {
  int kind = 0;
  int first = 0;
  int second = 0;
};

// clang-format off
#define QORITPSDimensionCreationServices_OPERATIONS(OP)                                                            \
  OP(HRESULT, CreateDimensionFromSelection, (QORBaseUnknown * iObjects, QORBaseUnknown* iView, int iFlag,         \
     const QORDimDefinition& iDefinition, const QORRawCollint& iKinds, int iFirst, int iSecond,                   \
     QORBaseUnknown** oDimension, int iReserved),                                                                  \
     (iObjects, iView, iFlag, iDefinition, iKinds, iFirst, iSecond, oDimension, iReserved))                        \
  OP(HRESULT, CreateDimensionFromTTRS, (QORBaseUnknown * iTTRS, QORBaseUnknown* iView, int iFlag,                 \
     const QORDimDefinition& iDefinition, const QORRawCollint& iKinds, int iFirst, int iSecond,                   \
     QORBaseUnknown** oDimension, int iReserved),                                                                  \
     (iTTRS, iView, iFlag, iDefinition, iKinds, iFirst, iSecond, oDimension, iReserved))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSDimensionCreationServices, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSDimensionCreationServices_OPERATIONS)
