// An annotation set of the model.
//
//   GetViews(mode, oViews)     fills the list with the set's views, in order
//                              (mode 0: every view). E_POINTER for a null list.
//   GetTPSList(oList, 0, 0)    the set's annotations, a new list (reference for
//                              the caller; items from 0).
//   GetGeometryList(oList, 0)  the set's construction geometry, the same way.
//   GetGrid(oGrid, 0)          the set's grid (reference); null when none.
//   GetOwner(oOwner)           the feature that owns the set (reference); null
//                              when none.
//   GetLinkMode(oMode)         how the set is linked to its part (0 or 1).
//   GetAccessContainer(oContainer)   the set's drafting access container.
//   Connect() / Disconnect()   start and stop following the set's model.
//   GetStandardName(oName)     the name of the set's standard, a wide string
//                              for the caller (QORFreeWideString).
//   GetAllTPS(oList)           appends every annotation of the set, in order.
//   GetTPSListOfType(oList, iid, 0, 0)   the set's annotations that answer the
//                              interface, a new list (reference for the caller).
//   GetContextFlag(oFlag)      whether drawings of the set's views are made in
//                              the generation context (1) or from the part (0).
//   GetLegacyContextFlag(oFlag)  the same flag as sets of older versions kept it.
//   GetOccurrenceMode(oMode)   whether the set's part is seen through the
//                              product occurrence above it (non-zero) or the
//                              occurrence itself (0).
//   GetTTRSList(oList)         the surface sets of the set's annotations, a
//                              new list (reference for the caller; items from 0).
#pragma once

#include "QORIUnknownList.h"
#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORIZEKSet_OPERATIONS(OP) \
  OP(HRESULT, GetViews, (int iMode, QORListValQORBaseUnknown_var* oViews), (iMode, oViews)) \
  OP(HRESULT, GetTPSList, (QORIUnknownList** oList, int iFirst, int iSecond), (oList, iFirst, iSecond)) \
  OP(HRESULT, GetGeometryList, (QORIUnknownList** oList, int iMode), (oList, iMode)) \
  OP(HRESULT, GetGrid, (QORBaseUnknown** oGrid, int iMode), (oGrid, iMode)) \
  OP(HRESULT, GetOwner, (QORBaseUnknown** oOwner), (oOwner)) \
  OP(HRESULT, GetLinkMode, (int* oMode), (oMode)) \
  OP(HRESULT, GetAccessContainer, (QORBaseUnknown** oContainer), (oContainer)) \
  OP(HRESULT, Connect, (), ()) \
  OP(HRESULT, Disconnect, (), ()) \
  OP(HRESULT, GetStandardName, (char16_t** oName), (oName)) \
  OP(HRESULT, GetAllTPS, (QORListValQORBaseUnknown_var& oList), (oList)) \
  OP(HRESULT, GetTPSListOfType, (QORIUnknownList** oList, const QORIID& iInterface, int iFirst, int iSecond), (oList, iInterface, iFirst, iSecond)) \
  OP(HRESULT, GetContextFlag, (unsigned char* oFlag), (oFlag)) \
  OP(HRESULT, GetLegacyContextFlag, (unsigned char* oFlag), (oFlag)) \
  OP(HRESULT, GetOccurrenceMode, (unsigned char* oMode), (oMode)) \
  OP(HRESULT, GetTTRSList, (QORIUnknownList** oList), (oList))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKSet, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSet_OPERATIONS)
