// The annotation services' surface-set bodies: the point of a surface set's
// body nearest to a point, within a slab about a plane, or along a
// direction. Everything made for a computation lives in a work container
// that is closed before the operation returns.
#include <cmath>

#include "QORDomain.h"
#include "QORError.h"
#include "QORI3DGeoVisu.h"
#include "QORITPS3DGeoVisu.h"
#include "QORLine.h"
#include "QORMathBox.h"
#include "QORPlaneSurface.h"
#include "QORTPSAnnotationServices.h"
#include "QORTPSWQZOperatorsToolBox.h"
#include "QORTopDistanceBodyBody.h"
#include "QORTopEdgeOperator.h"
#include "QORTopProjectOperator.h"
#include "QORTopSkinOperator.h"
#include "QORTopSplitShellOperator.h"
#include "QORTopVertexOperator.h"
#include "QORWQZContainer.h"
#include "RepBoundingSphere.h"
#include "WQZTkCompatCtx.h"

namespace {

constexpr double kContainerTolerance = 0.001;
constexpr double kDefaultHalfLength = 10.0;

// Runs a modeler operator inside the exception frame and the modeler's
// compatibility context: an error of the operator is flushed and the step
// fails.
template <class Operator>
HRESULT RunInFrame(Operator* iOperator) {
  if (!iOperator) return E_FAIL;
  WQZTkCompatCtx context;
  try {
    return iOperator->Run();
  } catch (QORError& error) {
    error.Flush();
    return E_FAIL;
  }
}

// The result body of an operator run in the frame (null when it fails); the
// operator is released.
template <class Operator>
QORBody_var RunForBody(Operator* iOperator) {
  QORBody_var body;
  if (!iOperator) return body;
  if (SUCCEEDED(RunInFrame(iOperator))) body = QORBody_var::Adopt(iOperator->GetResult());
  iOperator->Release();
  return body;
}

// The bounding sphere of a representation a visu builds for the caller.
template <class Visu>
bool BoundingSphereOf(Visu* iVisu, QORMathPoint& oCentre, double& oRadius) {
  return iVisu && TakeRepBoundingSphere(iVisu->BuildRep(), oCentre, oRadius);
}

// The point of B nearest to A (the second point of the distance operator).
HRESULT NearestPoint(QORGeoFactory* iFactory, QORBody* iA, QORBody* iB, QORMathPoint& oPoint) {
  if (!iFactory || !iA || !iB) return E_INVALIDARG;
  QORTopData data(nullptr, nullptr);
  QORTopDistanceBodyBody* distance = QORPGMCreateDistanceBodyBody(iFactory, &data, iA, iB, 2, 2, 1);
  if (!distance) return E_FAIL;
  HRESULT result = RunInFrame(distance);
  QORMathPoint onA;
  if (SUCCEEDED(result)) result = distance->GetPoints(onA, oPoint);
  distance->Release();
  return result;
}

// The body split by a plane: the part on the side opposite the plane's
// normal, within the box of the surface set's 3D representation (null when
// the split gives nothing).
QORBody_var Split(QORGeoFactory* iFactory, QORBody* iBody, QORBaseUnknown* iTTRS, const QORMathPlane& iPlane) {
  QORBody_var result;
  if (!iFactory || !iBody || !iTTRS) return result;
  QORMathBox box;
  QORMathPoint centre;
  double radius = 0.0;
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(iTTRS);
  if (BoundingSphereOf(visu.get(), centre, radius))
    box = QORMathBox(centre - QORMathVector(radius, radius, radius), centre + QORMathVector(radius, radius, radius));
  QORPlaneSurface* surface = QORWQZCreatePlane(iFactory, iPlane);
  if (!surface) return result;
  QORTopData data(nullptr, nullptr);
  QORBody_var skin = RunForBody(QORPGMCreateTopSkin(iFactory, &data, surface, box));
  iFactory->Remove(surface);
  surface->Release();
  if (!skin) return result;
  result = RunForBody(QORPGMCreateTopSplitShell(iFactory, &data, iBody, skin.get(), 4, 0));
  iFactory->Remove(skin.get());
  return result;
}

// Replaces the body by its split when the split gives one.
bool SplitInPlace(QORGeoFactory* iFactory, QORBody_var& ioBody, QORBaseUnknown* iTTRS, const QORMathPlane& iPlane) {
  QORBody_var split = Split(iFactory, ioBody.get(), iTTRS, iPlane);
  if (!split) return false;
  iFactory->Remove(ioBody.get());
  ioBody = split;
  return true;
}

// Q along the direction: the projection of V onto B (its vertex nearest to
// P), else the point of B nearest to a segment through P along D.
HRESULT Project(QORGeoFactory* iFactory, const QORMathPoint& iPoint, QORBody* iVertex, QORBody* iBody,
                const QORMathVector& iDirection, QORMathPoint& ioResult) {
  QORTopData data(nullptr, nullptr);
  if (QORBody_var projected = RunForBody(QORPGMCreateTopProject(iFactory, &data, iVertex, iBody, iDirection))) {
    bool found = false;
    double best = 0.0;
    for (int index = 1; index <= projected->GetNbDomains(); ++index) {
      QORDomain_var domain = QORDomain_var::Adopt(projected->GetDomain(index));
      if (!domain) continue;
      for (const QORGeomShape& piece : domain->GetShape().Domains()) {
        QORMathPoint vertex;
        if (FAILED(piece.GetVertexPoint(vertex))) continue;
        const double distance = (vertex - iPoint).SquareNorm();
        if (!found || distance < best) {
          found = true;
          best = distance;
          ioResult = vertex;
        }
      }
    }
    iFactory->Remove(projected.get());
    return found ? S_OK : E_FAIL;
  }

  // The segment's half-length and centre: the body's 3D representation, or
  // 10 about the point.
  double radius = kDefaultHalfLength;
  QORMathPoint centre = iPoint;
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iBody);
  if (!BoundingSphereOf(visu.get(), centre, radius)) {
    radius = kDefaultHalfLength;
    centre = iPoint;
  }
  const QORMathLine axis(iPoint, iDirection);
  const QORMathPoint middle = axis.Project(centre);
  const QORMathPoint start = middle + radius * iDirection;
  const QORMathPoint end = middle - radius * iDirection;
  QORBody_var segment;
  if (QORLine* line = iFactory->CreateLine(start, end - start)) {
    const QORCrvLimits limits(QORCrvParam(0.0), QORCrvParam((end - start).Norm()));
    segment = RunForBody(QORPGMCreateEdgeOperator(iFactory, &data, line, &limits));
    iFactory->Remove(line);
    line->Release();
  }
  const HRESULT result = NearestPoint(iFactory, segment ? segment.get() : iVertex, iBody, ioResult);
  if (segment) iFactory->Remove(segment.get());
  return result;
}

}  // namespace

HRESULT QORTPSAnnotationServices::ComputeTTRSBodyOperation(const double* iPoint, const QORMathPlane* iPlane,
                                                           QORBaseUnknown_var iTTRS, int iMode, double iDistance,
                                                           int iViewCode, const double* iDirection, double* oPoint) {
  // The handle is this call's own copy: the caller's handle stays the caller's.
  if (!iPoint || !oPoint) return E_INVALIDARG;
  for (int i = 0; i < 3; ++i) oPoint[i] = iPoint[i];
  if (!iTTRS || !iPlane) return E_INVALIDARG;
  const QORMathPoint point(iPoint);

  QORGeoFactory* factory = QORCreateWQZContainer(kContainerTolerance);
  if (!factory) return E_FAIL;
  QORBody_var body;
  QORTPSWQZOperatorsToolBox::CreateBodyFromTTRSorRGE(QORGeoFactory_var(factory), iTTRS, body);
  QORBody_var vertex;
  if (QORPoint* made = factory->CreatePoint(point)) {
    QORTopData data(nullptr, nullptr);
    QORTopVertexOperator* vertexOperator = QORPGMCreateVertexOperator(factory, &data, made);
    if (vertexOperator && SUCCEEDED(vertexOperator->Run())) vertex = QORBody_var::Adopt(vertexOperator->GetResult());
    if (vertexOperator) vertexOperator->Release();
    factory->Remove(made);
    made->Release();
  }

  HRESULT result = E_FAIL;
  QORMathPoint nearest = point;
  if (body && vertex) {
    if (iDirection) {
      if (iViewCode == 9) SplitInPlace(factory, body, iTTRS.get(), *iPlane);
      result = Project(factory, point, vertex.get(), body.get(), QORMathVector(iDirection), nearest);
    } else if (iMode == 2) {
      const QORMathVector normal = iPlane->GetNormal();
      const QORMathVector first = iPlane->GetFirstDirection();
      const QORMathVector second = iPlane->GetSecondDirection();
      const QORMathPoint& origin = iPlane->GetOrigin();
      const QORMathPlane upper(iViewCode == 9 ? origin : origin + iDistance * normal, first, second);
      const QORMathPlane lower(origin - iDistance * normal, second, first);
      const bool cutUpper = SplitInPlace(factory, body, iTTRS.get(), upper);
      const bool cutLower = SplitInPlace(factory, body, iTTRS.get(), lower);
      if (cutUpper || cutLower) result = NearestPoint(factory, vertex.get(), body.get(), nearest);
    } else if (iMode == 1) {
      result = NearestPoint(factory, vertex.get(), body.get(), nearest);
    }
  }
  if (SUCCEEDED(result)) nearest.GetCoord(oPoint);

  if (vertex) factory->Remove(vertex.get());
  if (body) factory->Remove(body.get());
  vertex = QORBody_var();
  body = QORBody_var();
  QORCloseWQZContainer(factory);
  return result;
}
