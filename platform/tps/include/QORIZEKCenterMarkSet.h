// A set of center marks of the annotation model.
//
//   GetCenterMarks(oMarks)             its center marks, in order.
//   GetCenterMarkSetType(oType)        the kind of set (host codes; 48 and 49
//                                      carry linked or related elements).
//   GetRelatedElements(oElements)      the elements it is related to.
//   GetLinkedElements(oElements)       the elements it is linked to.
//   GetLinkedElement(oElement)         one further linked element (reference
//                                      for the caller; null when none).
// Lists are filled (items from 1); E_POINTER for a null out-pointer.
#pragma once
#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
// clang-format off
#define QORIZEKCenterMarkSet_OPERATIONS(OP) \
  OP(HRESULT, GetCenterMarks, (QORListValQORBaseUnknown_var* oMarks), (oMarks)) \
  OP(HRESULT, GetCenterMarkSetType, (int* oType), (oType)) \
  OP(HRESULT, GetRelatedElements, (QORListValQORBaseUnknown_var* oElements), (oElements)) \
  OP(HRESULT, GetLinkedElements, (QORListValQORBaseUnknown_var* oElements), (oElements)) \
  OP(HRESULT, GetLinkedElement, (QORBaseUnknown** oElement), (oElement))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKCenterMarkSet, QORBaseUnknown, "QORTPSInterfaces", QORIZEKCenterMarkSet_OPERATIONS)
