// The host's own display of a surface set or of a geometric element: the
// representation the host keeps for it (GiveRep, null when none) and the one
// it gives for a display mode (GetRepForMode, a new representation held by
// the caller, or null).
#pragma once

#include "QORI3DGeoVisu.h"

#define QORITTRS3DGeoVisu_OPERATIONS(OP) \
  OP(QORRep*, GiveRep, (), ())           \
  OP(QORRep*, GetRepForMode, (int iMode), (iMode))

QOR_DECLARE_INTERFACE(QORITTRS3DGeoVisu, QORBaseUnknown, QORVisualizationInterfaces, QORITTRS3DGeoVisu_OPERATIONS)
