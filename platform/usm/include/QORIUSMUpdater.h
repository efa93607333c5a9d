// The slide service's updater: puts back what a slide remembered of one object.
#pragma once

#include "QORInterface.h"

class QORUSMOverload;

#define QORIUSMUpdater_OPERATIONS(OP) OP(HRESULT, Update, (QORUSMOverload * iSlideObject), (iSlideObject))
QOR_DECLARE_INTERFACE(QORIUSMUpdater, QORBaseUnknown, "QORUSMInterfaces", QORIUSMUpdater_OPERATIONS)
