// The unique identifier of a specification object: an unsigned 32-bit number
// that stays the object's own while it lives. An object gets the next free
// number (from 1) the first time it is asked for, unless a test gave it one
// (QORSetUniqueIdentifier). A null handle gives 0.
#pragma once

#include "QORISpecObject.h"

unsigned QORGetUniqueIdentifier(const QORISpecObject_var& iObject);
void QORSetUniqueIdentifier(QORBaseUnknown* iObject, unsigned iIdentifier);
// Forgets every identifier given (numbering starts again at 1).
void QORResetUniqueIdentifiers();
