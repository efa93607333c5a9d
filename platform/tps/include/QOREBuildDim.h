// The host's dimension-building services, as far as the operators use them.
//
// GetTTRSFromTPS(annotation, oTTRS): the surface set the annotation is
// attached to, with a reference for the caller: the first surface set of the
// annotation's QORITPS list. S_FALSE and null when the annotation has none;
// E_FAIL and null when it does not answer QORITPS (or a test made the call
// fail); E_POINTER for a null out-pointer. Every call is recorded.
#pragma once

#include "QORBaseUnknown.h"

class QOREBuildDim {
 public:
  static HRESULT GetTTRSFromTPS(QORBaseUnknown* iAnnotation, QORBaseUnknown** oTTRS);

  // Makes every call fail (E_FAIL) until Reset.
  static void SetFails(bool iFails);
  // How many calls were made, and the identity of the last annotation asked
  // about (no reference; null when none).
  static int CallCount();
  static const void* LastAnnotation();
  static void Reset();
};
