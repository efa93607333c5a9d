// The 2D visu interface of a drafting object: the same operations as the 3D
// visu (QORI3DGeoVisu), over the object's 2D representation.
#pragma once

#include "QORI3DGeoVisu.h"

QOR_DECLARE_INTERFACE(QORI2DGeoVisu, QORBaseUnknown, QORVisualizationInterfaces, QORGeoVisu_OPERATIONS)
