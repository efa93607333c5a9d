// The annotation standard of a set (presence: what a standards container
// gives is asked for it).
#pragma once

#include "QORInterface.h"

#define QORIAnnotationStandard_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIAnnotationStandard, QORBaseUnknown, "QORAnnotationInterfaces",
                      QORIAnnotationStandard_OPERATIONS)
