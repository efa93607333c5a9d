// An instance of a representation reference.
//
//   GetReference(oReference)   the reference it instantiates (a reference for
//                              the caller); E_FAIL and null when none.
#pragma once

#include "QORInterface.h"

class QORIPLMNavRepReference;

#define QORIPLMNavRepInstance_OPERATIONS(OP) \
  OP(HRESULT, GetReference, (QORIPLMNavRepReference * *oReference), (oReference))
QOR_DECLARE_INTERFACE(QORIPLMNavRepInstance, QORBaseUnknown, "QORPLMInterfaces", QORIPLMNavRepInstance_OPERATIONS)
