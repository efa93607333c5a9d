// The model of a drafting table. GetRowHeights and GetColumnWidths fill a
// list with every row height (from the top row) or column width (from the
// left column); GetRowHeight and GetColumnWidth give one, by index from 1.
// The other operations are passed on by the module without relying on their
// meaning (arguments given by kind; "pointer": an address passed through
// untouched). GetCells (slot 53) fills a list with the table's cells, from
// the first.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORRawColldouble.h"

// Lists the operations of the table interface once, in slot order, so that one list can serve
// every macro passed in as OP. An entry gives the return type, the name, the parameters and the
// same parameter names again as call arguments; the inner parentheses keep commas from splitting
// them into more macro arguments. Position is part of the contract: numbering starts at 16 and
// rises by one per entry, so GetRowHeights stands at 22, GetRowHeight at 25 and GetCells at 53.
// Inserting, dropping or moving an entry shifts those after it. Operation46 and Operation48 return
// void, so their callers get no HRESULT to check.
#define QORIDrwTableModel_OPERATIONS(OP)                                                                               \
  OP(HRESULT, Operation16, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation17, (int iFirst, unsigned char iSecond), (iFirst, iSecond))                                     \
  OP(HRESULT, Operation18, (void* iFirst, unsigned char iSecond, unsigned char iThird), (iFirst, iSecond, iThird))     \
  OP(HRESULT, Operation19, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation20, (void* iFirst, void* iSecond), (iFirst, iSecond))                                           \
  OP(HRESULT, Operation21, (int iFirst, void* iSecond, int iThird, void* iFourth), (iFirst, iSecond, iThird, iFourth)) \
  OP(HRESULT, GetRowHeights, (QORRawColldouble * oHeights), (oHeights))                                                \
  OP(HRESULT, GetColumnWidths, (QORRawColldouble * oWidths), (oWidths))                                                \
  OP(HRESULT, GetColumnWidth, (int iIndex, double* oWidth), (iIndex, oWidth))                                          \
  OP(HRESULT, GetRowHeight, (int iIndex, double* oHeight), (iIndex, oHeight))                                          \
  OP(HRESULT, Operation26, (), ())                                                                                     \
  OP(HRESULT, Operation27, (), ())                                                                                     \
  OP(HRESULT, Operation28, (int iFirst, int iSecond, void* iThird, void* iFourth), (iFirst, iSecond, iThird, iFourth)) \
  OP(HRESULT, Operation29, (int iFirst, void* iSecond), (iFirst, iSecond))                                             \
  OP(HRESULT, Operation30, (int iFirst, int iSecond, int iThird), (iFirst, iSecond, iThird))                           \
  OP(HRESULT, Operation31, (int iFirst, int iSecond, int iThird), (iFirst, iSecond, iThird))                           \
  OP(HRESULT, Operation32, (void* iFirst, int iSecond, int iThird), (iFirst, iSecond, iThird))                         \
  OP(HRESULT, Operation33, (void* iFirst, int iSecond, int iThird, int iFourth), (iFirst, iSecond, iThird, iFourth))   \
  OP(HRESULT, Operation34, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation35, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation36, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation37, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation38, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation39, (int iValue), (iValue))                                                                     \
  OP(HRESULT, Operation40, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation41, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation42, (), ())                                                                                     \
  OP(HRESULT, Operation43, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation44, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation45, (), ())                                                                                     \
  OP(void, Operation46, (void* iArgument), (iArgument))                                                                \
  OP(HRESULT, Operation47, (), ())                                                                                     \
  OP(void, Operation48, (void* iArgument), (iArgument))                                                                \
  OP(HRESULT, Operation49, (), ())                                                                                     \
  OP(HRESULT, Operation50, (), ())                                                                                     \
  OP(HRESULT, Operation51,                                                                                             \
     (int iFirst, int iSecond, int iThird, int iFourth, void* iFifth, void* iSixth, unsigned char iSeventh),           \
     (iFirst, iSecond, iThird, iFourth, iFifth, iSixth, iSeventh))                                                     \
  OP(HRESULT, Operation52, (int iFirst, int iSecond, int iThird, void* iFourth, unsigned char iFifth),                 \
     (iFirst, iSecond, iThird, iFourth, iFifth))                                                                       \
  OP(HRESULT, GetCells, (QORListValQORBaseUnknown_var * oCells), (oCells))
// The list is passed by name, without parentheses, so it expands only when the declaring macro
// applies it to an OP. The base is QORBaseUnknown, so the list holds all that the table adds to
// it. The plural reads come rows first (22, 23) but the single reads come column first (24, 25),
// and both of these take an int and a double pointer: swapping them would still compile, yet
// exchange widths and heights. A void pointer parameter accepts any object pointer, so the
// compiler won't catch a wrong one. Notes belong above the list, since a line comment inside it
// would swallow the continued lines.
QOR_DECLARE_INTERFACE(QORIDrwTableModel, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwTableModel_OPERATIONS)
