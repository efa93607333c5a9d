// The name a user sees for an object: GetAlias gives it.
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

#define QORIAlias_OPERATIONS(OP) OP(HRESULT, GetAlias, (QORUnicodeString & oAlias), (oAlias))
QOR_DECLARE_INTERFACE(QORIAlias, QORBaseUnknown, "QORSpecInterfaces", QORIAlias_OPERATIONS)
