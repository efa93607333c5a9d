/*
 * Runs one object's update between two nested handlers: the inner one absorbs a QORError from the
 * update, the outer one hands on any raised outside it.
 */
#include "UpdateInCompatibilityContext.h"

#include "QORError.h"
#include "WQZTkCompatCtx.h"

bool UpdateInCompatibilityContext(QORISpecObject* iObject, bool iOutOfDateFirst) {
  if (!iObject) return false;
  bool threw = false;
  try {
    WQZTkCompatCtx context;
    try {
      if (iOutOfDateFirst) iObject->SetUpToDate(0);
      iObject->Update(nullptr);
    } catch (QORError& error) {
      error.Flush();
      threw = true;
    }
  } catch (QORError&) {
    WQZTkCompatCtx::Rethrow();
  }
  return threw;
}
