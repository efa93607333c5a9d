// Topological services of the modeler on B-rep bodies.
//
//   GetFaceOrientation(face, body)   -1 when the face (a face of a B-rep,
//                                    QORFace::GetShape) lies in the body
//                                    reversed against its cell's surface
//                                    (QORSurface::CreateOnBRepFace), 1 when it
//                                    lies along it, 0 when the body does not
//                                    hold it or either is null.
//   GetBodyGeometry(body, mode, dim) the geometry of the body's first cell of
//                                    the dimension (mode 1; other modes give
//                                    null): 0 a QORPoint at its first vertex domain,
//                                    1 a QOREdgeCurve over its first edge's
//                                    curve, 2 the surface of its first face;
//                                    a reference for the caller, null when
//                                    there is none.
#pragma once

#include "QORBody.h"
#include "QORFace.h"

class QORMfTopoServices {
 public:
  static int GetFaceOrientation(const QORFace* iFace, const QORBody* iBody);
  static QORBaseUnknown* GetBodyGeometry(const QORBody* iBody, int iMode, int iDimension);
};
