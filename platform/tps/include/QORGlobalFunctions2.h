// Global services of the host's knowledgeware.
//
// GetScalesServices(oServices): the scales service (a new reference for the
// caller); E_POINTER for null. The service answers the scale a test gave each
// object (SetObjectScale; an object is known by its identity until it dies).
#pragma once

#include "QORIJvdScalesServices.h"

class QORGlobalFunctions2 {
 public:
  static HRESULT GetScalesServices(QORIJvdScalesServices** oServices);

  static void SetObjectScale(QORBaseUnknown* iObject, int iScale);
  // GetObjectScale calls since the last reset.
  static int ScaleQuestions();
  // Forgets every scale given and the count.
  static void Reset();
};
