// The drafting dimension services: what kind of dimension a drafting
// dimension is, and the main type and sub-type of a semantic dimension that
// kind stands for.
//
//   GetDimensionKind(drafting, oKind, oSecond)   (slot 20) the kind and the
//                                                second code of a drafting
//                                                dimension (QORIDrwDimDimension)
//   ConvertToDimensionTypes(kind, second, oMain, oSub)   (slot 21)
//
// A null drafting dimension or out-pointer gives E_INVALIDARG; a kind that
// stands for no dimension type E_FAIL.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKDraftingDimensionServices_OPERATIONS(OP)                                             \
  OP(HRESULT, GetDimensionKind, (QORBaseUnknown * iDrafting, int* oKind, int* oSecond),             \
     (iDrafting, oKind, oSecond))                                                                   \
  OP(HRESULT, ConvertToDimensionTypes, (int iKind, int iSecond, int* oMain, int* oSub),            \
     (iKind, iSecond, oMain, oSub))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKDraftingDimensionServices, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKDraftingDimensionServices_OPERATIONS)
