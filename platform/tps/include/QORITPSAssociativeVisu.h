// The associative visualization of an annotation: a change of the annotation's
// placement runs between BeginModification and EndModification, so that the
// associations follow it once, at the end.
#pragma once

#include "QORInterface.h"

#define QORITPSAssociativeVisu_OPERATIONS(OP)          \
  OP(HRESULT, BeginModification, (int iMode), (iMode)) \
  OP(HRESULT, EndModification, (), ())
QOR_DECLARE_INTERFACE(QORITPSAssociativeVisu, QORBaseUnknown, "QORTPSInterfaces", QORITPSAssociativeVisu_OPERATIONS)
