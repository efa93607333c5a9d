// The host's toolbox of geometric operators on surface sets.
//
// CreateBodyFromTTRSorRGE(factory, element, oBody): the body, in the
// factory, of a surface set (the faces of all its reference geometric
// elements, those of its component sets for a composite set) or of one
// reference geometric element (its face), as one compound of B-rep faces.
// Analytic faces are built on their surface and parameter box. E_INVALIDARG
// for a null factory or element; E_FAIL when the object is neither, or has no
// face. oBody is reset first. Calls are counted (CallCount, ResetCalls).
#pragma once

#include "QORBody.h"
#include "QORVar.h"

class QORTPSWQZOperatorsToolBox {
 public:
  static HRESULT CreateBodyFromTTRSorRGE(QORGeoFactory_var iFactory, QORBaseUnknown_var iElement, QORBody_var& oBody);
  static int CallCount();
  static void ResetCalls();
};
