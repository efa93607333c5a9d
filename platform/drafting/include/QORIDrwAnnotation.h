// A drafting annotation placed in its plane.
//
//   GetPosition(oX, oY)     the annotation's position in its plane's 2D frame.
//   GetFirstLink(oLink)     the annotation's first drafting link (a reference
//                           for the caller), or null and S_FALSE.
//   GetSecondLink(oLink)    its second drafting link, what the annotation
//                           points at (a reference for the caller), or null
//                           and S_FALSE. (Slot 33 of the host's interface.)
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORInterface.h"

#define QORIDrwAnnotation_OPERATIONS(OP)                                \
  OP(HRESULT, GetPosition, (double* oX, double* oY), (oX, oY))          \
  OP(HRESULT, GetFirstLink, (DrwLinkA * *oLink), (oLink))                \
  OP(HRESULT, GetSecondLink, (DrwLinkB * *oLink), (oLink))
QOR_DECLARE_INTERFACE(QORIDrwAnnotation, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwAnnotation_OPERATIONS)
