// The drafting interface of a geometric tolerance: it opens with the
// operations of QORIDrwAnnotationComponent; the module's visus only test
// whether an annotation answers it.
#pragma once

#include "QORIDrwAnnotationComponent.h"

#define QORIDrwGDT_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDrwGDT, QORIDrwAnnotationComponent, "QORDraftingInterfaces", QORIDrwGDT_OPERATIONS)
