// An occurrence of a representation in a product structure: GetReference
// gives the representation reference it is an occurrence of (a reference);
// E_FAIL and null when none.
#pragma once

#include "QORInterface.h"

#define QORIPLMNavRepOccurrence_OPERATIONS(OP) OP(HRESULT, GetReference, (QORBaseUnknown * *oReference), (oReference))
QOR_DECLARE_INTERFACE(QORIPLMNavRepOccurrence, QORBaseUnknown, "QORPLMInterfaces", QORIPLMNavRepOccurrence_OPERATIONS)
