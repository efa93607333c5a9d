/*
 * Supplies the fixed results to which the header's argument-ignoring templates forward.
 */
#include "QORTPSReturnBodies.h"

HRESULT ReturnNotImplemented() { return E_NOTIMPL; }

HRESULT ReturnOk() { return S_OK; }
