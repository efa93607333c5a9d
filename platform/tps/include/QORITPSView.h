// An annotation view of the model.
//
//   GetSet(oSet)                 the annotation set that holds the view
//                                (reference for the caller); null when none.
//   GetAnnotations(oList)        the annotations the view holds, in order (a
//                                new list for the caller).
//   IsActiveView(oActive)        1 when the view is the active one, else 0.
//   GetViewKind(oKind)           the kind of view (1 projection, 2 section,
//                                other codes the host's).
//   GetViewScale(oScale)         the view's scale factor.
//   GetStandardElement(oElement) the integer of the view's standard element
//                                (its kind of view plane); E_FAIL when it has none.
//   GetPlane(oPlane)             the view's plane as a new QORMathPlane that
//                                the caller deletes.
//   Operation22(oState)          a yes/no state of the view (1 yes): yes
//                                when the view hands its drawing-update mark
//                                on to the extraction views it shows.
//   GetAssociatedTTRS(oList)     the surface sets the view is associated
//                                with (a view of a hole), a new list.
// E_POINTER for a null out-pointer.
#pragma once

#include "QORITTRSList.h"
#include "QORIUnknownList.h"
#include "QORInterface.h"
#include "QORMathPlane.h"

// clang-format off
#define QORITPSView_OPERATIONS(OP)                                            \
  OP(HRESULT, GetSet, (QORBaseUnknown * *oSet), (oSet))                       \
  OP(HRESULT, GetAnnotations, (QORIUnknownList** oList), (oList))             \
  OP(HRESULT, IsActiveView, (unsigned char* oActive), (oActive))              \
  OP(HRESULT, GetViewKind, (int* oKind), (oKind))                             \
  OP(HRESULT, GetViewScale, (double* oScale), (oScale))                       \
  OP(HRESULT, GetStandardElement, (int* oElement), (oElement))                 \
  OP(HRESULT, GetPlane, (QORMathPlane * *oPlane), (oPlane))                   \
  OP(HRESULT, Operation22, (unsigned char* oState), (oState))                 \
  OP(HRESULT, GetAssociatedTTRS, (QORITTRSList** oList), (oList))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSView, QORBaseUnknown, "QORTPSInterfaces", QORITPSView_OPERATIONS)
