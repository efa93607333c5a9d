// The data of a representation reference: GetDocument gives the document
// that holds the representation (a reference); E_FAIL and null when none.
#pragma once

#include "QORInterface.h"

#define QORIPsiRepRefDataAccess_OPERATIONS(OP) OP(HRESULT, GetDocument, (QORBaseUnknown * *oDocument), (oDocument))
QOR_DECLARE_INTERFACE(QORIPsiRepRefDataAccess, QORBaseUnknown, "QORPLMInterfaces", QORIPsiRepRefDataAccess_OPERATIONS)
