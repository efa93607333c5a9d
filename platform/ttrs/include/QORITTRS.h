// The host's surface set (TTRS): technologically and topologically related
// surfaces of the model. A simple surface set is made of reference geometric
// elements (each answering QORIRGE); a composite one is made of other
// surface sets.
//
//   GetClass(oClass)                the class: 0 spherical, 1 cylindrical,
//                                   2 planar, 3 prismatic, 4 revolute,
//                                   5 complex. Callers preset 6 (not read).
//   IsComposite(oComposite)         1 when the set is made of surface sets,
//                                   0 when it is made of surfaces.
//   GetComponents(oComponents)      replaces the list's contents with the
//                                   components (positions from 1): surface
//                                   sets for a composite set, reference
//                                   geometric elements otherwise.
//   GetGeometry(oGeometry)          a new geometric element (point, axis
//                                   line, plane) that the caller deletes.
//   GetRelatedTTRS(oRelated)        the related surface set (a reference for
//                                   the caller), or null and S_FALSE.
//   GetLinkState(oState)            the link state; -1 when not linked.
//   GetLinkedTTRS(oLinked)          the linked surface set (reference for
//                                   the caller), or null and S_FALSE.
//   RemoveComponent(iComponent)     removes a component (by identity);
//                                   E_FAIL when it is not one.
//   GetFeatureBits(oBits)           the feature bits (the same word as
//                                   QORITTRSAdvanced::GetFlags).
//   GetKindBits(oBits)              the kind (property) bits of the set.
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathRGE.h"

#define QORITTRS_OPERATIONS(OP)                                                           \
  OP(HRESULT, GetClass, (int* oClass), (oClass))                                          \
  OP(HRESULT, IsComposite, (int* oComposite), (oComposite))                               \
  OP(HRESULT, GetComponents, (QORListValQORBaseUnknown_var * oComponents), (oComponents)) \
  OP(HRESULT, GetGeometry, (QORMathRGE * *oGeometry), (oGeometry))                        \
  OP(HRESULT, GetRelatedTTRS, (QORBaseUnknown * *oRelated), (oRelated))                   \
  OP(HRESULT, GetLinkState, (int* oState), (oState))                                      \
  OP(HRESULT, GetLinkedTTRS, (QORBaseUnknown * *oLinked), (oLinked))                      \
  OP(HRESULT, RemoveComponent, (QORBaseUnknown * iComponent), (iComponent))               \
  OP(HRESULT, GetFeatureBits, (int* oBits), (oBits))                                      \
  OP(HRESULT, GetKindBits, (int* oBits), (oBits))
QOR_DECLARE_INTERFACE(QORITTRS, QORBaseUnknown, "QORTTRSInterfaces", QORITTRS_OPERATIONS)
