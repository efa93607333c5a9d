// The slide service's grabber: stores what a slide must remember of one
// object (Grab); the other two operations grab several objects at once and
// tell what the grabber keeps.
#pragma once

#include "QORInterface.h"

class QORUSMOverload;

// clang-format off
#define QORIUSMGrabber_OPERATIONS(OP)                                   \
  OP(HRESULT, Grab, (QORUSMOverload* iSlideObject), (iSlideObject))     \
  OP(HRESULT, GrabList, (QORUSMOverload* iSlideObjects, int iCount), (iSlideObjects, iCount)) \
  OP(HRESULT, GetGrabbedKinds, (int* oKinds), (oKinds))
// clang-format on
QOR_DECLARE_INTERFACE(QORIUSMGrabber, QORBaseUnknown, "QORUSMInterfaces", QORIUSMGrabber_OPERATIONS)
