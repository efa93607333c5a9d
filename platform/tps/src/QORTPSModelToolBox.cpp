#include "QORTPSModelToolBox.h"

#include <cmath>
#include <functional>
#include <map>
#include <new>
#include <vector>

#include "QOR3DPlanarFaceGP.h"
#include "QORFace.h"
#include "QORIRGE.h"
#include "QORIRGETopology.h"
#include "QORITTRS.h"
#include "QORMathConstants.h"
#include "QORSurfacicRep.h"
#include "QORTolerance.h"

namespace {
struct ToolBoxState {
  QORStandInCalls calls;
  std::map<const void*, int> delegations;  // by identity
  HRESULT viewProfilResult = S_OK;
};
ToolBoxState& State() {
  static ToolBoxState state;
  return state;
}

const void* IdentityOf(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return identity.get();
}

constexpr double kMeshSag = 0.05;
constexpr double kMeshAngle = 0.3;

// The surfacic rep of one face's mesh, or null when the face gives none.
QORSurfacicRep* FaceRep(const QORFace& iFace, const QORMathTransformation* iPlacement) {
  std::vector<float> vertices, normals;
  std::vector<int> triangles;
  if (FAILED(iFace.Tessellate(kMeshSag, kMeshAngle, vertices, normals, triangles))) return nullptr;
  if (iPlacement) {
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
      const QORMathPoint p = *iPlacement * QORMathPoint(vertices[i], vertices[i + 1], vertices[i + 2]);
      const QORMathVector n = *iPlacement * QORMathVector(normals[i], normals[i + 1], normals[i + 2]);
      vertices[i] = float(p.GetX()), vertices[i + 1] = float(p.GetY()), vertices[i + 2] = float(p.GetZ());
      normals[i] = float(n.GetX()), normals[i + 1] = float(n.GetY()), normals[i + 2] = float(n.GetZ());
    }
  }
  // The primitive's indices are offsets into the float array.
  for (int& index : triangles) index *= 3;
  auto* primitive = new (std::nothrow)
      QOR3DPlanarFaceGP(vertices.data(), int(vertices.size()), normals.data(), int(normals.size()), triangles.data(),
                        int(triangles.size() / 3), nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 3, 0);
  if (!primitive) return nullptr;
  QORSurfacicRep* rep = QORSurfacicRep::CreateRep();
  if (!rep) {
    primitive->Release();
    return nullptr;
  }
  rep->AddGP(primitive);
  rep->ComputeBoundingElement();
  return rep;
}

// Calls iVisit with each face of the set's reference geometric elements (its
// components' for a composite set, depth first) and the element's placement
// (null for none). E_FAIL when the object is not a surface set.
HRESULT ForEachFace(QORBaseUnknown* iTTRS, int iDepth,
                    const std::function<void(const QORFace&, const QORMathTransformation*)>& iVisit) {
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  if (!ttrs) return E_FAIL;
  QORListValQORBaseUnknown_var components;
  if (FAILED(ttrs->GetComponents(&components))) return S_OK;
  for (int position = 1; position <= components.Size(); ++position) {
    QORBaseUnknown* component = components[position].get();
    if (QORQuery<QORITTRS>(component)) {
      if (iDepth < 16) ForEachFace(component, iDepth + 1, iVisit);
      continue;
    }
    QORIRGE_var element = QORQuery<QORIRGE>(component);
    if (!element) continue;
    QORBaseUnknown* geometry = nullptr;
    if (FAILED(element->GetGeometry(&geometry)) || !geometry) continue;
    QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(geometry);
    auto* face = dynamic_cast<QORFace*>(geometry);
    if (!face) continue;
    QORMathTransformation* placement = nullptr;
    if (QORIRGETopology_var topology = QORQuery<QORIRGETopology>(component)) topology->GetTransformation(&placement);
    iVisit(*face, placement);
    delete placement;
  }
  return S_OK;
}

HRESULT AddTTRSRep(QORBaseUnknown* iTTRS, QOR3DBagRep* ioBag) {
  return ForEachFace(iTTRS, 0, [ioBag](const QORFace& iFace, const QORMathTransformation* iPlacement) {
    if (QORSurfacicRep* rep = FaceRep(iFace, iPlacement)) ioBag->AddChild(rep);
  });
}

// The planar faces of the set's elements, placed: origin and unit normal.
void CollectPlanes(QORBaseUnknown* iTTRS, std::vector<std::pair<QORMathPoint, QORMathVector>>& ioPlanes) {
  ForEachFace(iTTRS, 0, [&ioPlanes](const QORFace& iFace, const QORMathTransformation* iPlacement) {
    QORMathPoint origin;
    QORMathVector normal;
    const QORGeomShape shape = iFace.GetOrBuildShape();
    if (shape.GetSurface() != QORGeomShape::Surface::Plane || FAILED(shape.GetPlane(origin, normal))) return;
    if (iPlacement) {
      origin = *iPlacement * origin;
      normal = *iPlacement * normal;
    }
    ioPlanes.emplace_back(origin, normal);
  });
}

}  // namespace

HRESULT QORTPSModelToolBox::AddDelegationBetweenTPSDFT(QORITPS* iAnnotation) {
  State().calls.Record("QORTPSModelToolBox", "AddDelegationBetweenTPSDFT", iAnnotation);
  if (!iAnnotation) return E_INVALIDARG;
  ++State().delegations[IdentityOf(iAnnotation)];
  return S_OK;
}

HRESULT QORTPSModelToolBox::UpdateViewProfil(const QORIZEKSet_var& iSet, unsigned char iFlag) {
  State().calls.Record("QORTPSModelToolBox", "UpdateViewProfil", IdentityOf(iSet.get()), iFlag);
  if (!iSet) return E_INVALIDARG;
  return State().viewProfilResult;
}

void QORTPSModelToolBox::SetUpdateViewProfilResult(HRESULT iResult) { State().viewProfilResult = iResult; }

HRESULT QORTPSModelToolBox::GetTTRSRep(QORBaseUnknown* iTTRS, QOR3DBagRep* ioBag) {
  State().calls.Record("QORTPSModelToolBox", "GetTTRSRep", iTTRS);
  if (!iTTRS || !ioBag) return E_INVALIDARG;
  return AddTTRSRep(iTTRS, ioBag);
}

int QORTPSModelToolBox::CheckIfCoplanerWithTTRS(const QORMathPlane* iPlane, QORBaseUnknown* iTTRS) {
  State().calls.Record("QORTPSModelToolBox", "CheckIfCoplanerWithTTRS", iTTRS);
  if (!iPlane || !iTTRS || iPlane->IsDegenerate()) return 0;
  const QORTolerance& tolerance = QORGetDefaultTolerance();
  const QORMathVector planeNormal = iPlane->GetNormal();
  std::vector<std::pair<QORMathPoint, QORMathVector>> planes;
  CollectPlanes(iTTRS, planes);
  for (const auto& [origin, normal] : planes) {
    const double angle = planeNormal.GetAngleTo(normal);
    const bool parallel =
        angle <= tolerance.EpsForAngleTest() || std::fabs(angle - QORPI) <= tolerance.EpsForAngleTest();
    if (parallel && std::fabs(iPlane->DistanceTo(origin)) <= tolerance.EpsgForLengthTest()) return 1;
  }
  return 0;
}

int QORTPSModelToolBox::DelegationCount(QORBaseUnknown* iObject) {
  auto found = State().delegations.find(IdentityOf(iObject));
  return found == State().delegations.end() ? 0 : found->second;
}

const QORStandInCalls& QORTPSModelToolBox::Calls() { return State().calls; }

void QORTPSModelToolBox::ClearCalls() {
  State().calls.Clear();
  State().delegations.clear();
  State().viewProfilResult = S_OK;
}

HRESULT QORTPSModelToolBox::GetParentDraftingAnnot(const QORISpecObject_var& iObject, QORIDftAnnotation_var& oParent) {
  State().calls.Record("QORTPSModelToolBox", "GetParentDraftingAnnot", iObject);
  oParent = QORIDftAnnotation_var();
  if (!iObject) return E_FAIL;
  QORBaseUnknown* father = nullptr;
  if (FAILED(iObject->GetFather(&father)) || !father) return E_FAIL;
  QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(father);
  oParent = QORQuery<QORIDftAnnotation>(held.get());
  return oParent ? S_OK : E_FAIL;
}
