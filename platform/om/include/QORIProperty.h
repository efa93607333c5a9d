// Named properties of an object of the model.
//
//   HasProperty(name, oHas)   1 when the object has the property, else 0.
//   GetValue(name, oValue)    the property's value; E_FAIL when the object has
//                             no such property or cannot read it (oValue is
//                             then left as it was).
//   SetValue(name, iValue)    writes the property (creating it); E_FAIL when
//                             the object refuses the write.
// E_POINTER for a null name or out-pointer.
#pragma once

#include "CORBAAny.h"
#include "QORInterface.h"

// clang-format off
#define QORIProperty_OPERATIONS(OP)                                                               \
  OP(HRESULT, HasProperty, (const char* iName, unsigned char* oHas), (iName, oHas))               \
  OP(HRESULT, GetValue, (const char* iName, CORBAAny& oValue), (iName, oValue))                   \
  OP(HRESULT, SetValue, (const char* iName, const CORBAAny& iValue), (iName, iValue))
// clang-format on
QOR_DECLARE_INTERFACE(QORIProperty, QORBaseUnknown, "QORObjectModelerInterfaces", QORIProperty_OPERATIONS)
