// The host's 3D visu toolbox of annotations presented by the host itself
// (the toolbox presentation): it builds the 3D representation of a drafting
// annotation and cleans the highlight representations of such annotations.
//
// BuildRep makes, for a drafting annotation, a new 3D bag (held by the
// caller as its creator) with the annotation's 2D geometry placed in 3D: a
// QOR2DTo3DRep over a 2D bag holding one line. Null for a null object, or
// when a test made the builds fail. CleanAnnHLLookRep empties the rep given.
// Every call is recorded.
#pragma once

#include "QORBaseUnknown.h"
#include "QORStandInCalls.h"

class QORRep;

class QORAnnotation3DVisuToolbox {
 public:
  static QORRep* BuildRep(QORBaseUnknown* iDraftingAnnotation);
  static HRESULT CleanAnnHLLookRep(QORRep* iRep);

  // Tests.
  static void SetBuildFails(bool iFails);
  static const QORStandInCalls& Calls();
  static void ClearCalls();
  // The identity (QORBaseUnknown) of the drafting annotation given to the
  // last BuildRep; no reference is kept: compare it, do not use it.
  static const QORBaseUnknown* LastBuiltAnnotation();
};
