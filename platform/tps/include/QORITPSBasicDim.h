// A basic dimension of the annotation model (presence only: the interface
// tells a basic dimension from the other annotations).
#pragma once

#include "QORInterface.h"

#define QORITPSBasicDim_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSBasicDim, QORBaseUnknown, "QORTPSInterfaces", QORITPSBasicDim_OPERATIONS)
