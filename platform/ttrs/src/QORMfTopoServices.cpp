/*
 * Answers two questions about a body: how a face is oriented in it, and which geometry object
 * represents its first vertex, edge or face.
 */
#include "QORMfTopoServices.h"

#include <new>

#include "QOREdgeCurve.h"
#include "QORPoint.h"

int QORMfTopoServices::GetFaceOrientation(const QORFace* iFace, const QORBody* iBody) {
  if (!iFace || !iBody) return 0;
  // An orientation of 0 means no answer. Otherwise the result is a product of signs: -1 in the
  // body with an analytic sense of -1 gives 1. Without analytic data the sense counts as 1.
  const int inBody = iFace->GetShape().GetOrientationIn(iBody->GetShape());
  if (inBody == 0) return 0;
  QORGeomShape::Analytic analytic;
  const int sense = SUCCEEDED(iFace->GetShape().GetAnalytic(analytic)) ? analytic.sense : 1;
  return inBody * sense;
}

QORBaseUnknown* QORMfTopoServices::GetBodyGeometry(const QORBody* iBody, int iMode, int iDimension) {
  if (!iBody || iMode != 1) return nullptr;
  const QORGeomShape& shape = iBody->GetShape();
  switch (iDimension) {
    case 0: {
      // Domains without a vertex point are skipped; the first one that has it decides.
      for (const QORGeomShape& domain : shape.Domains()) {
        QORMathPoint point;
        if (SUCCEEDED(domain.GetVertexPoint(point))) return new (std::nothrow) QORPoint(point);
      }
      return nullptr;
    }
    case 1: {
      const std::vector<QORGeomShape> edges = shape.Edges();
      if (edges.empty()) return nullptr;
      QORCrvParam first, last;
      QORCurve* curve = edges.front().GetCurve(first, last);
      if (!curve) return nullptr;
      QOREdgeCurve* edgeCurve = QOREdgeCurve::Create(curve);
      // Gives back the reference from GetCurve, even when no edge curve was made.
      curve->Release();
      return edgeCurve;
    }
    case 2: {
      const std::vector<QORGeomShape> faces = shape.Faces();
      if (faces.empty()) return nullptr;
      return QORSurface::CreateOnBRepFace(faces.front());
    }
    default:
      return nullptr;
  }
}
