// An object whose name is a knowledge parameter (a saved view).
//
//   GetNameParameter(oName)   the name parameter (reference for the caller);
//                             its value as text is the name.
#pragma once

#include "QORIJvdParm.h"
#include "QORInterface.h"

#define QORIViewNameOwner_OPERATIONS(OP) OP(HRESULT, GetNameParameter, (QORIJvdParm * *oName), (oName))
QOR_DECLARE_INTERFACE(QORIViewNameOwner, QORBaseUnknown, "QORTPSInterfaces", QORIViewNameOwner_OPERATIONS)
