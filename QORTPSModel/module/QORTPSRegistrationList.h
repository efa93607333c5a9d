// The module's registration list: a read-only table of registration
// functions between a leading and a trailing null slot.
#pragma once

#include "QOROMModule.h"

extern const QORRegistrationFunction QORTPSRegistrationList[];
extern const int QORTPSRegistrationSlots;
