// Drafting patterns: the plain pattern and one interface per kind of pattern.
//
//   GetPatternData(oData)     a new record of the pattern's data (the caller
//                             deletes it); E_FAIL and null when it has none.
//   SetPatternData(data)      the pattern takes a copy of the data (its kind
//                             included); E_INVALIDARG for null.
#pragma once

#include "QORDrwPatternData.h"
#include "QORInterface.h"

// clang-format off
#define QORIDrwPattern_OPERATIONS(OP) \
  OP(HRESULT, GetPatternData, (QORDrwPatternData** oData), (oData)) \
  OP(HRESULT, SetPatternData, (const QORDrwPatternData* iData), (iData))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwPattern, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwPattern_OPERATIONS)

#define QORIDrwPatternKind_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDrwHatchingPattern, QORIDrwPattern, "QORDraftingInterfaces", QORIDrwPatternKind_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIDrwDottingPattern, QORIDrwPattern, "QORDraftingInterfaces", QORIDrwPatternKind_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIDrwColoringPattern, QORIDrwPattern, "QORDraftingInterfaces", QORIDrwPatternKind_OPERATIONS)
// GetMotif(ioScale, oMotif): the motif's data (a reference for the caller)
// at the scale, which it may change; E_FAIL and null when it has none.
#define QORIDrwMotifPattern_OPERATIONS(OP) \
  OP(HRESULT, GetMotif, (double* ioScale, QORBaseUnknown** oMotif), (ioScale, oMotif))
QOR_DECLARE_INTERFACE(QORIDrwMotifPattern, QORIDrwPattern, "QORDraftingInterfaces", QORIDrwMotifPattern_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIDrwVectorPattern, QORIDrwPattern, "QORDraftingInterfaces", QORIDrwPatternKind_OPERATIONS)

// The pattern interface of a kind of QORDrwPatternData: kinds 1 to 4 and 6;
// null for kind 0 (the plain pattern, QORIDrwPattern itself), 5 and others.
inline const QORIID* QORDrwPatternInterfaceOf(int iKind) {
  switch (iKind) {
    case 1:
      return &IID_QORIDrwHatchingPattern;
    case 2:
      return &IID_QORIDrwDottingPattern;
    case 3:
      return &IID_QORIDrwColoringPattern;
    case 4:
      return &IID_QORIDrwMotifPattern;
    case 6:
      return &IID_QORIDrwVectorPattern;
    default:
      return nullptr;
  }
}
