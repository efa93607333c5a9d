// An annotation view of the model, as the visu updates read it.
//
//   GetSet(oSet)   the annotation set that holds the view (reference for the
//                  caller); null when none.
#pragma once

#include "QORInterface.h"

#define QORITPSView_OPERATIONS(OP) OP(HRESULT, GetSet, (QORBaseUnknown * *oSet), (oSet))
QOR_DECLARE_INTERFACE(QORITPSView, QORBaseUnknown, "QORTPSInterfaces", QORITPSView_OPERATIONS)
