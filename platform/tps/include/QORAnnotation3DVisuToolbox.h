// The host's 3D visu toolbox of annotations presented by the host itself
// (the toolbox presentation): it builds the 3D representation of a drafting
// annotation and cleans the highlight representations of such annotations.
//
// BuildRep makes, for a drafting annotation, a new 3D bag (held by the
// caller as its creator) with the annotation's 2D geometry placed in 3D: a
// QOR2DTo3DRep over a 2D bag holding one line. Null for a null object, or
// when a test made the builds fail. CleanAnnHLLookRep empties the rep given.
// BuildAnnHLLookRep fills a highlight representation (a 2D bag) with the
// outline of the annotation's 2D geometry: a closed QOR2DLineRep over the box
// of the 2D rep of the first QOR2DTo3DRep of the annotation's representation,
// and adds the highlight representation to the rep path. Every call is
// recorded.
#pragma once

#include "QORBaseUnknown.h"
#include "QORStandInCalls.h"

class QORRep;
class QORPathElement;
class QORRepPath;

class QORAnnotation3DVisuToolbox {
 public:
  static QORRep* BuildRep(QORBaseUnknown* iDraftingAnnotation);
  static HRESULT CleanAnnHLLookRep(QORRep* iRep);
  // E_INVALIDARG for a null annotation or highlight representation.
  static HRESULT BuildAnnHLLookRep(QORBaseUnknown* iDraftingAnnotation, QORRep* iRep, int iMode,
                                   const QORPathElement& iPathElement, QORRepPath& ioRepPath, QORRep* ioHighlight);

  // Tests.
  static void SetBuildFails(bool iFails);
  static const QORStandInCalls& Calls();
  static void ClearCalls();
  // The identity (QORBaseUnknown) of the drafting annotation given to the
  // last BuildRep; no reference is kept: compare it, do not use it.
  static const QORBaseUnknown* LastBuiltAnnotation();
};
