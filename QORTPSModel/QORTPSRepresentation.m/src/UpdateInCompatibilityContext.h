// The update of a specification object after a change of what it shows or
// refers to: optionally marked out of date first (SetUpToDate with 0), then
// updated (Update with no context) inside the platform's exception frame with
// the geometric modeler's compatibility context open. An error the update
// throws is flushed and goes no further; an error of the context itself goes
// back to the host (WQZTkCompatCtx::Rethrow). True when the update threw.
#pragma once

#include "QORISpecObject.h"

bool UpdateInCompatibilityContext(QORISpecObject* iObject, bool iOutOfDateFirst);
