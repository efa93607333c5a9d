// Interfaces of the exposed annotation model that carry no operation: what an
// object is counts, not what it answers.
//
//   QORIDifCapture                     a saved view (a capture of the model).
//   QORITPSDefaultIsometricSavedView   the set's default isometric saved view.
//   QORIDifSheetInstance               a 2D sheet placed in a drawing.
//   QORIDifCaptureInstance             a saved view placed on a 2D sheet
//                                      (with its 2D and 3D positions).
#pragma once

#include "QORInterface.h"

#define QORDifMarkerInterface_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDifCapture, QORBaseUnknown, "QORDifInterfaces", QORDifMarkerInterface_OPERATIONS)
QOR_DECLARE_INTERFACE(QORITPSDefaultIsometricSavedView, QORBaseUnknown, "QORTPSInterfaces",
                      QORDifMarkerInterface_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIDifSheetInstance, QORBaseUnknown, "QORDifInterfaces", QORDifMarkerInterface_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIDifCaptureInstance, QORBaseUnknown, "QORDifInterfaces", QORDifMarkerInterface_OPERATIONS)
