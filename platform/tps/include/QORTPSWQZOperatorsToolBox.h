// The host's toolbox of geometric operators on surface sets.
//
// CreateBodyFromTTRSorRGE(factory, element, oBody): the body, in the
// factory, of a surface set (the faces of all its reference geometric
// elements, those of its component sets for a composite set) or of one
// reference geometric element (its face), as one compound of B-rep faces.
// Analytic faces are built on their surface and parameter box. E_INVALIDARG
// for a null factory or element; E_FAIL when the object is neither, or has no
// face. oBody is reset first. Calls are counted (CallCount, ResetCalls).
//
// CreateBodyFromTTRS(factory, ttrs, oBody): the body, in the factory, of a
// surface set's reference geometric elements (its components' for a composite
// set): the faces of the elements on faces and the edges of the elements on a
// curve, as one compound (dimension 1 when the set has only curves).
// E_INVALIDARG for a null factory or set; E_FAIL when the object is not a
// surface set or has neither faces nor curves. Counted with the calls above.
//
// GetTangent(body, vertexBody, container, oTangent): the unit tangent of the
// body's edge nearest to the vertex body's point, at the point of the edge
// nearest to it (E_FAIL for a null body or vertex body, or a body without
// edges).
#pragma once

#include "QORBody.h"
#include "QORMathVector.h"
#include "QORVar.h"

class QORTPSWQZOperatorsToolBox {
 public:
  static HRESULT CreateBodyFromTTRSorRGE(QORGeoFactory_var iFactory, QORBaseUnknown_var iElement, QORBody_var& oBody);
  static HRESULT CreateBodyFromTTRS(QORGeoFactory_var iFactory, QORBaseUnknown_var iTTRS, QORBody_var& oBody);
  static HRESULT GetTangent(QORBody* iBody, QORBody* iVertexBody, QORGeoFactory* iContainer, QORMathVector& oTangent);
  static int CallCount();
  static void ResetCalls();
};
