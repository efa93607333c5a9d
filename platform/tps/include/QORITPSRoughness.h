// A roughness symbol of the annotation model: answering this interface is what
// tells that an annotation is one.
#pragma once

#include "QORInterface.h"

#define QORITPSRoughness_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSRoughness, QORBaseUnknown, "QORTPSInterfaces", QORITPSRoughness_OPERATIONS)
