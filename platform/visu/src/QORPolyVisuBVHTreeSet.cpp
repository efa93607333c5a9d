/*
 * Flattens trees of representations into a list of triangle elements for interference tests.
 * AddVisuRep takes a reference on each root and Walk descends from it, multiplying in the matrices
 * of the bags, so the stored facets are already placed in the caller's frame. An element keeps
 * only a plain pointer to its rep; the references on the roots last until the destructor.
 */
#include "QORPolyVisuBVHTreeSet.h"

#include "QOR3DBagRep.h"
#include "QOR3DCustomRep.h"
#include "QOR3DPlanarFaceGP.h"

namespace {

// The placement of a bag's matrix (row-major, translation in the last column).
QORMathTransformation FromMatrix(const float* iMatrix) {
  const QORMath3x3Matrix matrix(iMatrix[0], iMatrix[1], iMatrix[2], iMatrix[4], iMatrix[5], iMatrix[6], iMatrix[8],
                                iMatrix[9], iMatrix[10]);
  return QORMathTransformation(matrix, QORMathVector(iMatrix[3], iMatrix[7], iMatrix[11]));
}

}  // namespace

QORPolyVisuBVHTreeSet::~QORPolyVisuBVHTreeSet() {
  for (QORRep* rep : held_) rep->Release();
}

HRESULT QORPolyVisuBVHTreeSet::AddVisuRep(QORRep* iRep, int iIdentifier, const QORMathTransformation* iTransformation,
                                          int iFlag, int iEntityType, int iSecondFlag) {
  if (!iRep) return E_INVALIDARG;
  iRep->AddRef();
  held_.push_back(iRep);
  Walk(iRep, iTransformation ? *iTransformation : QORMathTransformation(), iIdentifier, iEntityType);
  return S_OK;
}

void QORPolyVisuBVHTreeSet::Walk(const QORRep* iRep, const QORMathTransformation& iPlacement, int iIdentifier,
                                 int iEntityType) {
  QORMathTransformation placement = iPlacement;
  if (auto* bag = dynamic_cast<const QOR3DBagRep*>(iRep)) {
    // The outer placement stands on the left, so a point goes through the innermost bag's matrix
    // first and the caller's transformation last.
    if (const float* matrix = bag->GetMatrix()) placement = iPlacement * FromMatrix(matrix);
  }
  if (auto* custom = dynamic_cast<const QOR3DCustomRep*>(iRep)) {
    Element element{iIdentifier, iEntityType, iRep, {}};
    for (int i = 0; i < custom->GetGPSize(); ++i)
      if (auto* face = dynamic_cast<const QOR3DPlanarFaceGP*>(custom->GetGP(i))) face->GetFacets(element.facets);
    // A rep without planar facets gives no element, but its children are still walked below.
    if (!element.facets.empty()) {
      if (!placement.IsIdentity())
        for (QORGeomTriangle& t : element.facets) {
          t.a = placement * t.a;
          t.b = placement * t.b;
          t.c = placement * t.c;
        }
      elements_.push_back(std::move(element));
    }
  }
  for (int i = 0; i < iRep->GetChildCount(); ++i) Walk(iRep->GetChild(i), placement, iIdentifier, iEntityType);
}
