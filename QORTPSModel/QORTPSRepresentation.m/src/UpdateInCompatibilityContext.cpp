#include "UpdateInCompatibilityContext.h"

#include "QORError.h"
#include "WQZTkCompatCtx.h"

void UpdateInCompatibilityContext(QORISpecObject* iObject, bool iOutOfDateFirst) {
  if (!iObject) return;
  try {
    WQZTkCompatCtx context;
    try {
      if (iOutOfDateFirst) iObject->SetUpToDate(0);
      iObject->Update(nullptr);
    } catch (QORError& error) {
      error.Flush();
    }
  } catch (QORError&) {
    WQZTkCompatCtx::Rethrow();
  }
}
