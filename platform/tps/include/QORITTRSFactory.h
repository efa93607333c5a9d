// The TTRS factory of an annotation set, and how the model service (component
// 23 of QORZEKInstantiateComponent) gives it.
//
//   QORIZEKSetTTRSFactory::GetTTRSFactory(iSet, oFactory)
//       the factory of the set (reference for the caller); E_INVALIDARG for a
//       null set, E_FAIL while the factory is unavailable.
//   QORITTRSFactory::ComposeTTRS(iTTRS, oTTRS, iMode)
//       the surface set made of those surface sets, in order (found or built:
//       the same one for the same list); E_FAIL for an empty list, a null
//       entry, or a composition made to fail.
// E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORITTRSFactory_OPERATIONS(OP)                                                              \
  OP(HRESULT, ComposeTTRS, (const QORListValQORBaseUnknown_var& iTTRS, QORBaseUnknown** oTTRS, int iMode), \
     (iTTRS, oTTRS, iMode))
#define QORIZEKSetTTRSFactory_OPERATIONS(OP) \
  OP(HRESULT, GetTTRSFactory, (QORBaseUnknown* iSet, QORBaseUnknown** oFactory), (iSet, oFactory))
// clang-format on
QOR_DECLARE_INTERFACE(QORITTRSFactory, QORBaseUnknown, "QORTPSInterfaces", QORITTRSFactory_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIZEKSetTTRSFactory, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSetTTRSFactory_OPERATIONS)
