// The walk over the reference elements (RGEs) of an annotation's surface sets
// that the generation requests share.
//
//   CollectRGECellValues(list, values)   appends one integer per RGE of the
//       first surface set (its GetCellDimension, 1 when it gives none); with
//       exactly two sets in the list, an RGE of the first set whose surface
//       touches an RGE of the second takes that RGE's value (the only RGE of a
//       second set of one RGE is always the match). E_INVALIDARG for a null
//       list, E_FAIL without the element service (TPS 1).
//   GetFirstFaceSurface(topology, oSurface)   the surface of the element's
//       first cell, its reference surface when it has one; E_FAIL when none.
//   AreSurfacesInContact(first, second, oDistance)   S_OK when the modeler's
//       distance between the surfaces is computed and within the resolution of
//       the first surface's factory; E_FAIL otherwise.
#pragma once

#include "QORIRGETopology.h"
#include "QORITTRSList.h"
#include "QORRawCollint.h"
#include "QORSurface.h"
#include "QORVar.h"

HRESULT CollectRGECellValues(QORITTRSList* iList, QORRawCollint& oValues);
HRESULT GetFirstFaceSurface(QORIRGETopology* iTopology, QORVar<QORSurface>& oSurface);
HRESULT AreSurfacesInContact(QORSurface* iFirst, QORSurface* iSecond, double* oDistance);
// The reference surface of a surface, asked inside the modeler's
// compatibility context (a modeler error is flushed and the surface kept).
QORVar<QORSurface> ReferenceSurfaceOf(QORSurface* iSurface);
