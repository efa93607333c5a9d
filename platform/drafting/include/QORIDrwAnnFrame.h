// A drafting annotation frame, handed to drawing components by handle
// (QORIDrwAnnotationComponent::SetFrame). Its content is the drafting model's;
// the module only passes it on.
#pragma once

#include "QORInterface.h"

#define QORIDrwAnnFrame_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDrwAnnFrame, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwAnnFrame_OPERATIONS)
