// The markup context of a model object (a surface set): the drafting element
// and support plane markups are made in, the offset of the annotation above
// that plane, the object's section segments in it and the snapping options.
// The object's markup and orientation interfaces compute from it.
//
//   GetElement(oElement)              the element, with a new reference;
//                                     E_FAIL for a null out-pointer or none.
//   SetElement(element)               a sketch element also gives the support
//                                     plane.
//   GetSupportPlane / SetSupportPlane the support-plane object.
//   SetPlaneOffset / GetPlaneOffset   the offset along the plane's normal.
//   SetSegmentPoints(points)          the section, two points a segment.
//   SetSnapToSegments, SetSnapMode, SetAlwaysMarkup, SetEndMargin, SetOption.
#pragma once

#include "QORIDibSupportPlane.h"
#include "QORInterface.h"
#include "QORMathSetOfPoints.h"

// clang-format off
#define QORITPSMarkupableContext_OPERATIONS(OP)                                                 \
  OP(HRESULT, GetElement, (QORBaseUnknown** oElement), (oElement))                              \
  OP(HRESULT, SetElement, (QORBaseUnknown* iElement), (iElement))                               \
  OP(HRESULT, GetSupportPlane, (QORIDibSupportPlane_var& oPlane), (oPlane))                     \
  OP(HRESULT, SetSupportPlane, (QORIDibSupportPlane_var iPlane), (iPlane))                      \
  OP(HRESULT, SetPlaneOffset, (double iOffset), (iOffset))                                      \
  OP(HRESULT, GetPlaneOffset, (double* oOffset), (oOffset))                                     \
  OP(HRESULT, SetSegmentPoints, (const QORMathSetOfPoints* iPoints), (iPoints))                 \
  OP(HRESULT, SetSnapToSegments, (unsigned char iSnap), (iSnap))                                \
  OP(HRESULT, SetSnapMode, (const int* iMode), (iMode))                                         \
  OP(HRESULT, SetAlwaysMarkup, (unsigned char iAlways), (iAlways))                              \
  OP(HRESULT, SetEndMargin, (const double* iMargin), (iMargin))                                 \
  OP(HRESULT, SetOption, (const int* iOption), (iOption))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSMarkupableContext, QORBaseUnknown, "QORTPSInterfaces", QORITPSMarkupableContext_OPERATIONS)
