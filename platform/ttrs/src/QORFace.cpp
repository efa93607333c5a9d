/*
 * A face rests on a surface, a B-rep shape, or both. Its loops are read from the shape's wires at
 * the first request and then kept, while tessellation uses the stored shape or an analytic one
 * built from the surface at each call. The feature view is a separate object that keeps its face
 * alive.
 */
#include "QORFace.h"

#include <cstring>
#include <new>

#include "QORIMfGeom.h"
#include "QORLoop.h"

namespace {

// The feature view of a B-rep face: holds the face and leads back to it for
// any other interface.
class FaceMfGeom : public QORIMfGeom {
 public:
  explicit FaceMfGeom(QORFace* iFace) : face_(iFace) { face_->AddRef(); }
  ~FaceMfGeom() override { face_->Release(); }
  HRESULT QueryInterface(const QORIID& iid, void** oObject) override {
    if (!oObject) return E_POINTER;
    // Its own interface is answered by this same view; the face would make a new one for each
    // request.
    if (iid != IID_QORIMfGeom) return face_->QueryInterface(iid, oObject);
    AddRef();
    *oObject = static_cast<QORIMfGeom*>(this);
    return S_OK;
  }
  HRESULT GetDimension(int* oDimension) override {
    if (!oDimension) return E_POINTER;
    *oDimension = 2;
    return S_OK;
  }
  // A face does not know the body that holds it.
  HRESULT GetBody(QORBody** oBody) override {
    if (!oBody) return E_POINTER;
    *oBody = nullptr;
    return E_FAIL;
  }
  // Succeeds without touching the list.
  HRESULT GetBodies(std::vector<QORBody*>* oBodies) override { return oBodies ? S_OK : E_POINTER; }

 private:
  QORFace* face_;
};

}  // namespace

QORFace::QORFace(QORSurface* iSurface, short iOrientation) : surface_(iSurface), orientation_(iOrientation) {
  if (surface_) {
    surface_->AddRef();
    double uMin, uMax, vMin, vMax;
    surface_->GetParamBox(uMin, uMax, vMin, vMax);
    // The middle of the parameter box: u from 0 to 4 and v from 0 to 2 give (2, 1).
    inside_ = QORMathPoint2D((uMin + uMax) / 2.0, (vMin + vMax) / 2.0);
  }
}

QORFace::~QORFace() {
  for (QORLoop* loop : domains_) loop->Release();
  if (surface_) surface_->Release();
}

void QORFace::AddDomain(QORLoop* iLoop) {
  if (!iLoop) return;
  iLoop->AddRef();
  domains_.push_back(iLoop);
  // Once a loop is added by hand, GetDomains no longer reads the wires of the shape.
  domainsMade_ = true;
}

const std::vector<QORLoop*>& QORFace::GetDomains() const {
  if (domainsMade_ || shape_.IsNull()) return domains_;
  // Marked before reading, so a shape without wires, or a loop that could not be allocated, is not
  // tried again.
  domainsMade_ = true;
  for (const QORGeomShape::Wire& wire : shape_.Wires()) {
    // An outer wire gives side 1, any other side -1.
    auto* loop = new (std::nothrow) QORLoop(wire.outer ? 1 : -1);
    if (!loop) continue;
    for (const QORGeomShape& edgeShape : wire.edges) {
      QORCrvParam first, last;
      QORCurve* curve = edgeShape.GetCurve(first, last);
      // An edge without a curve is left out, so the loop can hold fewer edges than its wire.
      if (!curve) continue;
      auto* edge = new (std::nothrow) QOREdge(curve, first, last);
      curve->Release();
      if (!edge) continue;
      loop->AddEdge(edge);
      // AddEdge took a reference, so the loop alone now keeps the edge.
      edge->Release();
    }
    // The creation reference passes to the face, which releases it in the destructor; unlike
    // AddDomain, nothing is added here.
    domains_.push_back(loop);
  }
  return domains_;
}

int QORFace::IsAKindOf(const char* iClassName) const {
  if (iClassName && std::strcmp(iClassName, ClassName()) == 0) return 1;
  return QORCell::IsAKindOf(iClassName);
}

// The pointer is lent without a reference, unlike the one from GetFirstGeometry.
QORSurface* QORFace::GetSurface(int) const { return surface_; }

void QORFace::EvalNormal(const QORMathPoint2D& iParam, QORMathVector& oNormal, bool iNormalized) const {
  if (!surface_) {
    oNormal = QORMathVector();
    return;
  }
  // This is the surface's normal; the face's orientation is not applied.
  surface_->EvalNormal(iParam, oNormal);
  if (iNormalized && !oNormal.IsNull()) oNormal = oNormal.Normalized();
}

HRESULT QORFace::GetFirstGeometry(QORBaseUnknown** oGeometry) const {
  if (!oGeometry) return E_POINTER;
  *oGeometry = surface_;
  if (!surface_) return E_FAIL;
  surface_->AddRef();
  return S_OK;
}

HRESULT QORFace::QueryOwnInterface(const QORIID& iid, void** oObject) {
  // The new view's creation reference goes to the caller. A face without a B-rep shape falls
  // through to the base answer.
  if (iid == IID_QORIMfGeom && !shape_.IsNull()) {
    *oObject = static_cast<QORIMfGeom*>(new (std::nothrow) FaceMfGeom(this));
    return *oObject ? S_OK : E_OUTOFMEMORY;
  }
  return QORCell::QueryOwnInterface(iid, oObject);
}

QORGeomShape QORFace::GetOrBuildShape() const {
  // The result is null when there is neither shape nor surface. A shape built below is not stored,
  // so shape_ stays null and Tessellate can tell a built shape from a given one.
  if (!shape_.IsNull() || !surface_) return shape_;
  double uMin, uMax, vMin, vMax;
  surface_->GetParamBox(uMin, uMax, vMin, vMax);
  QORGeomShape face = QORGeomShape::MakeAnalyticFace(
      surface_->GetGeomSurface(), surface_->GetOrigin(), surface_->GetAxis(), surface_->GetReference(),
      surface_->GetRadius(), surface_->GetMinorRadius(), surface_->GetHalfAngle(), uMin, uMax, vMin, vMax);
  return face;
}

HRESULT QORFace::Tessellate(double iSag, double iAngle, std::vector<float>& oVertices, std::vector<float>& oNormals,
                            std::vector<int>& oTriangles) const {
  const QORGeomShape face = GetOrBuildShape();
  if (face.IsNull()) return E_FAIL;
  HRESULT result = face.Tessellate(iSag, iAngle, oVertices, oNormals, oTriangles);
  // A face turned against its surface shows its other side.
  if (SUCCEEDED(result) && shape_.IsNull() && orientation_ < 0) {
    for (float& n : oNormals) n = -n;
    // Swapping two corners keeps the winding in step with the negated normals: triangle (0, 1, 2)
    // becomes (0, 2, 1).
    for (std::size_t i = 0; i + 2 < oTriangles.size(); i += 3) std::swap(oTriangles[i + 1], oTriangles[i + 2]);
  }
  return result;
}
