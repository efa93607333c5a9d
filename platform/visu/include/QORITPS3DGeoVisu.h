// The 3D visu interface of surface sets and their elements: the same
// operations, in the same order, as the 3D visu of model objects
// (QORI3DGeoVisu). BuildRep makes a new representation for the caller at
// every call.
#pragma once

#include "QORI3DGeoVisu.h"

QOR_DECLARE_INTERFACE(QORITPS3DGeoVisu, QORBaseUnknown, QORVisualizationInterfaces, QORGeoVisu_OPERATIONS)
