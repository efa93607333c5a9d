/*
 * Builds a body from the geometry behind a TTRS or a single element. The components are walked
 * recursively, the shapes found are collected in a vector, and the factory turns a compound of
 * them into one body. The two creation methods differ in whether edges of curves are collected as
 * well, and both add to a shared call counter.
 */
#include "QORTPSWQZOperatorsToolBox.h"

#include <vector>

#include "QORCurve.h"
#include "QORFace.h"
#include "QORIRGE.h"
#include "QORITTRS.h"
#include "QORTopVertexOperator.h"

namespace {

int& Calls() {
  static int calls = 0;
  return calls;
}

// The face of an element on a face; with iCurves, also the edge of an
// element on a curve.
void AddFace(QORBaseUnknown* iElement, std::vector<QORGeomShape>& ioFaces, bool iCurves = false) {
  QORIRGE_var element = QORQuery<QORIRGE>(iElement);
  QORBaseUnknown* geometry = nullptr;
  // Elements without usable geometry are skipped silently; the caller notices only if nothing at
  // all was collected.
  if (!element || FAILED(element->GetGeometry(&geometry)) || !geometry) return;
  if (auto* face = dynamic_cast<QORFace*>(geometry)) {
    QORGeomShape shape = face->GetOrBuildShape();
    // A curve is considered only with iCurves; otherwise it adds nothing.
    if (!shape.IsNull()) ioFaces.push_back(shape);
  } else if (auto* curve = dynamic_cast<QORCurve*>(geometry); curve && iCurves) {
    QORCrvParam low, high;
    // The edge spans the curve's own limits, from low to high.
    curve->GetLimits(low, high);
    QORGeomShape shape = QORGeomShape::MakeEdge(*curve, low, high);
    if (!shape.IsNull()) ioFaces.push_back(shape);
  }
  // Gives back the reference from GetGeometry, needed on every path past the early return,
  // including geometry that is neither face nor curve.
  geometry->Release();
}

void AddFaces(QORITTRS* iTTRS, std::vector<QORGeomShape>& ioFaces, int iDepth, bool iCurves = false) {
  QORListValQORBaseUnknown_var components;
  // Bounds the recursion, so a set that contains itself cannot recurse forever. Depths 0 to 16 are
  // read; a set at depth 17 adds nothing.
  if (iDepth > 16 || FAILED(iTTRS->GetComponents(&components))) return;
  // These lists count from 1 up to and including Size().
  for (int position = 1; position <= components.Size(); ++position) {
    if (QORITTRS_var inner = QORQuery<QORITTRS>(components[position].get()))
      AddFaces(inner.get(), ioFaces, iDepth + 1, iCurves);
    else
      AddFace(components[position].get(), ioFaces, iCurves);
  }
}

}  // namespace

HRESULT QORTPSWQZOperatorsToolBox::CreateBodyFromTTRSorRGE(QORGeoFactory_var iFactory, QORBaseUnknown_var iElement,
                                                           QORBody_var& oBody) {
  ++Calls();
  oBody = nullptr;
  if (!iFactory || !iElement) return E_INVALIDARG;
  std::vector<QORGeomShape> faces;
  if (QORITTRS_var ttrs = QORQuery<QORITTRS>(iElement.get()))
    AddFaces(ttrs.get(), faces, 0);
  else
    AddFace(iElement.get(), faces);
  // A set holding only curves ends here, because AddFaces was called without iCurves.
  if (faces.empty()) return E_FAIL;
  QORBody* body = iFactory->CreateBody(QORGeomShape::MakeCompound(faces));
  if (!body) return E_FAIL;
  oBody = QORBody_var::Adopt(body);
  return S_OK;
}

HRESULT QORTPSWQZOperatorsToolBox::CreateBodyFromTTRS(QORGeoFactory_var iFactory, QORBaseUnknown_var iTTRS,
                                                      QORBody_var& oBody) {
  ++Calls();
  oBody = nullptr;
  if (!iFactory || !iTTRS) return E_INVALIDARG;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS.get());
  // A lone element is refused here, whereas CreateBodyFromTTRSorRGE accepts it.
  if (!ttrs) return E_FAIL;
  std::vector<QORGeomShape> shapes;
  AddFaces(ttrs.get(), shapes, 0, true);
  if (shapes.empty()) return E_FAIL;
  QORBody* body = iFactory->CreateBody(QORGeomShape::MakeCompound(shapes));
  if (!body) return E_FAIL;
  oBody = QORBody_var::Adopt(body);
  return S_OK;
}

// The underlying utility also yields a point, which is dropped. This call does not raise
// CallCount.
HRESULT QORTPSWQZOperatorsToolBox::GetTangent(QORBody* iBody, QORBody* iVertexBody, QORGeoFactory* iContainer,
                                              QORMathVector& oTangent) {
  QORMathPoint point;
  return QORGmoUtilitiesBody::GetTangent(iBody, iVertexBody, iContainer, point, oTangent);
}

int QORTPSWQZOperatorsToolBox::CallCount() { return Calls(); }
void QORTPSWQZOperatorsToolBox::ResetCalls() { Calls() = 0; }
