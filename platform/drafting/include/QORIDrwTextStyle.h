// A drafting text style, handed to drawing components by handle
// (QORIDrwAnnotationComponent::SetTextStyle). Its content is the drafting
// model's; the module only passes it on.
#pragma once

#include "QORInterface.h"

#define QORIDrwTextStyle_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDrwTextStyle, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwTextStyle_OPERATIONS)
