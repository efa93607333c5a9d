// The associative visualization of an annotation: a change of the annotation's
// placement runs between BeginModification and EndModification, so that the
// associations follow it once, at the end.
//
//   GetAssociation(oAssociation)  the annotation this one is laid out with (a
//                                 reference for the caller; null when none).
//   ApplyAssociation(iMode, ioDone)  lays the annotation out again with its
//                                 associations; ioDone tells whether anything
//                                 moved.
//   SetClashPoints(iPoints)       the points where the annotation's plane cuts
//                                 its geometry, for the layout to follow; the
//                                 visualization takes what it needs (the
//                                 caller keeps and destroys the set); null
//                                 forgets them.
#pragma once

#include "QORInterface.h"
#include "QORMathSetOfPoints.h"

#define QORITPSAssociativeVisu_OPERATIONS(OP)          \
  OP(HRESULT, BeginModification, (int iMode), (iMode)) \
  OP(HRESULT, EndModification, (), ())                 \
  OP(HRESULT, GetAssociation, (QORBaseUnknown * *oAssociation), (oAssociation)) \
  OP(HRESULT, ApplyAssociation, (int iMode, bool& ioDone), (iMode, ioDone)) \
  OP(HRESULT, SetClashPoints, (QORMathSetOfPoints * iPoints), (iPoints))
QOR_DECLARE_INTERFACE(QORITPSAssociativeVisu, QORBaseUnknown, "QORTPSInterfaces", QORITPSAssociativeVisu_OPERATIONS)
