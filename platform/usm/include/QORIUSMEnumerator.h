// The slide service's enumerator of the objects of a context that take part
// in a slide: CreateIterator makes a new iterator (the caller deletes it).
#pragma once

#include "QORInterface.h"
#include "QORUSMObjIterator.h"

// clang-format off
#define QORIUSMEnumerator_OPERATIONS(OP) \
  OP(HRESULT, CreateIterator, (QORBaseUnknown* iContext, QORUSMObjIterator** oIterator), (iContext, oIterator))
// clang-format on
QOR_DECLARE_INTERFACE(QORIUSMEnumerator, QORBaseUnknown, "QORUSMInterfaces", QORIUSMEnumerator_OPERATIONS)
