// The visu services of a 2D annotation object: the highlight look of its
// 2D representation.
//
//   BuildHighlightLook(iTextBag, iMode, iPathElement, ioRepPath, ioHighlight)
//       fills the highlight representation ioHighlight (a 2D bag) with the
//       outline of the text bag (a closed QOR2DLineRep over its box).
#pragma once

#include "QORInterface.h"
#include "QORPathElement.h"
#include "QORRep.h"
#include "QORRepPath.h"

#define QORIAnnVisuServices_OPERATIONS(OP)                                                                           \
  OP(HRESULT, BuildHighlightLook,                                                                                    \
     (QORRep * iTextBag, int iMode, const QORPathElement& iPathElement, QORRepPath& ioRepPath, QORRep* ioHighlight), \
     (iTextBag, iMode, iPathElement, ioRepPath, ioHighlight))
QOR_DECLARE_INTERFACE(QORIAnnVisuServices, QORBaseUnknown, "QORAnnotationInterfaces", QORIAnnVisuServices_OPERATIONS)
