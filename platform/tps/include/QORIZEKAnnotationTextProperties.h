// One int property of an annotation's text properties: GetPropertyValue.
#pragma once

#include "QORInterface.h"

#define QORIZEKAnnotationTextProperties_OPERATIONS(OP) OP(HRESULT, GetPropertyValue, (int* oValue), (oValue))
QOR_DECLARE_INTERFACE(QORIZEKAnnotationTextProperties, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKAnnotationTextProperties_OPERATIONS)
