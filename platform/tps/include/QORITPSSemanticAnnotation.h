// The semantic annotation of an annotation: UpdateDraftingRepresentation
// rebuilds its drafting representation from its semantic definition.
#pragma once

#include "QORInterface.h"

#define QORITPSSemanticAnnotation_OPERATIONS(OP) OP(HRESULT, UpdateDraftingRepresentation, (), ())
QOR_DECLARE_INTERFACE(QORITPSSemanticAnnotation, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSSemanticAnnotation_OPERATIONS)
