// Markup of a drafting element on a model object: where a markup (a leader
// end, an extension line, a dimension anchor) picked in a support plane
// attaches, in the frame of the object's axis plane.
//
//   ComputeAnchor(oAnchor, oDepth, context, pick, mode, usePick, two reserved)
//       the anchor of the 2D pick and its depth; S_FALSE when nothing can be
//       computed.
//   AnchorToSupportPoint(oPoint, anchor, depth, context, mode, noSnap, reserved)
//       an anchor and depth back into the support plane.
//   AddDefaultPoint(context, ioPoints)   appends the object's default point.
//
// QORIAnnMarkupable3D adds the 3D operations:
//   ComputeAnchorOnLine(oPoint, context, mode, line)   the markup point of a line.
//   ToComponentFrame(oPoint, context, mode, point, four reserved) and
//   FromComponentFrame(oPoint, point, five reserved)   between an assembly's
//       frame and the frame of the object's component nearest to the point.
//
// Arguments named context, mode or reserved are the host's; an object may
// ignore them.
#pragma once

#include "QORInterface.h"
#include "QORListVal.h"
#include "QORMathLine.h"
#include "QORMathPoint.h"
#include "QORMathPoint2D.h"

using QORListValQORMathPoint2D = QORListVal<QORMathPoint2D>;

// clang-format off
#define QORIDrwMarkupable_OPERATIONS(OP)                                                                     \
  OP(HRESULT, ComputeAnchor, (QORMathPoint2D* oAnchor, double* oDepth, QORBaseUnknown* iContext,             \
     const QORMathPoint2D* iPick, int iMode, int iUsePick, QORBaseUnknown* iReserved1, void* iReserved2),    \
     (oAnchor, oDepth, iContext, iPick, iMode, iUsePick, iReserved1, iReserved2))                            \
  OP(HRESULT, AnchorToSupportPoint, (QORMathPoint2D* oPoint, const QORMathPoint2D iAnchor, double iDepth,    \
     QORBaseUnknown* iContext, int iMode, int iNoSnap, void* iReserved),                                     \
     (oPoint, iAnchor, iDepth, iContext, iMode, iNoSnap, iReserved))                                         \
  OP(HRESULT, AddDefaultPoint, (QORBaseUnknown* iContext, QORListValQORMathPoint2D* ioPoints),               \
     (iContext, ioPoints))
#define QORIAnnMarkupable3D_OPERATIONS(OP)                                                                   \
  OP(HRESULT, ComputeAnchorOnLine, (QORMathPoint* oPoint, QORBaseUnknown* iContext, int iMode,               \
     const QORMathLine* iLine), (oPoint, iContext, iMode, iLine))                                            \
  OP(HRESULT, ToComponentFrame, (QORMathPoint* oPoint, QORBaseUnknown* iContext, int iMode,                  \
     const QORMathPoint* iPoint, QORBaseUnknown* iReserved1, int iReserved2, int iReserved3,                 \
     void* iReserved4), (oPoint, iContext, iMode, iPoint, iReserved1, iReserved2, iReserved3, iReserved4))   \
  OP(HRESULT, FromComponentFrame, (QORMathPoint* oPoint, const QORMathPoint* iPoint,                         \
     QORBaseUnknown* iReserved1, int iReserved2, int iReserved3, void* iReserved4, void* iReserved5),        \
     (oPoint, iPoint, iReserved1, iReserved2, iReserved3, iReserved4, iReserved5))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwMarkupable, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwMarkupable_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIAnnMarkupable3D, QORIDrwMarkupable, "QORAnnotationInterfaces", QORIAnnMarkupable3D_OPERATIONS)
