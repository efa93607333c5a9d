// The 2D drafting annotation of the drafting model: what an annotation's
// drafting component is as a drafting object, and what QORIZEKDrawable gives
// as the annotation's drafting annotation. The model services of the
// annotation model (QORTPSMBDServices) read what it designates.
#pragma once

#include "QORInterface.h"

#define QORIDftAnnotation_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDftAnnotation, QORBaseUnknown, "QORDraftingInterfaces", QORIDftAnnotation_OPERATIONS)
