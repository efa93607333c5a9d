// A restricted area of the annotation model.
//
//   GetTTRS(oTTRS)              the surface set it restricts (reference for the
//                               caller; null when none).
//   GetAreaPattern(oPattern)    the area's drawing pattern (a QORIDrwPattern);
//                               a null handle when it has none.
//   GetAreaThickness()          the thickness of the body drawn for an area
//                               seen edge-on.
//   GetAreaElements(oElements)  appends the elements of the area.
#pragma once

#include "QORITTRS.h"
#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORIZEKRestrictedArea_OPERATIONS(OP) \
  OP(HRESULT, GetTTRS, (QORITTRS * *oTTRS), (oTTRS)) \
  OP(HRESULT, GetAreaPattern, (QORBaseUnknown_var& oPattern), (oPattern)) \
  OP(double, GetAreaThickness, (), ()) \
  OP(HRESULT, GetAreaElements, (QORListValQORBaseUnknown_var& oElements), (oElements))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKRestrictedArea, QORBaseUnknown, "QORTPSInterfaces", QORIZEKRestrictedArea_OPERATIONS)
