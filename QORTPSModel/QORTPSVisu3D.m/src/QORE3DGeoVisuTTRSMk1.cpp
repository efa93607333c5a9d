/*
 * Builds the display of a surface set as one bag, asking the visus of its members (composite set)
 * or of its elements (simple set) for new representations. An element whose visu builds nothing
 * falls back to copies of the faces that the set's annotations display for it. Those copies hang
 * under representations of the annotations' displays, outside the bag's own life, so copies_
 * remembers them from one build to the next. Each build starts by removing the copies of the
 * previous one, and the destructor removes the last.
 */
#include "QORE3DGeoVisuTTRSMk1.h"

#include <memory>
#include <new>

#include "QOR3DBagRep.h"
#include "QOR3DPlanarFaceGP.h"
#include "QORComponentFactory.h"
#include "QORIRGE.h"
#include "QORITPS.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSTTRSElementServices.h"
#include "QORITPSTTRSElements.h"
#include "QORITTRS.h"
#include "QORIUnknownList.h"
#include "QORModelForSubElement.h"
#include "QOROwnedRep.h"
#include "QORPathElement.h"
#include "QORRepPath.h"
#include "QORSurfacicRep.h"
#include "QORVisManager.h"
#include "QORZEKElementRepPathService.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTTRSMk1, QORDataExtension, QORExtIVisu::MetaObject(), QORTracked, "QORMfTTRS",
                 "QORMmrTTRS", "QOR_*TOLERANC_SING", "QOR_*TOLERANC_TTRS", "QOR_*TOLERANC_TTR1", "QOR_*TOLERANC_TTR2",
                 "QOR_*TOLERANC_TTR3", "QOR_*TOLERANC_PATT", "QOR_*TOLERANC_PROF")
QOR_DEFINE_TIE(QORITPS3DGeoVisu, QORE3DGeoVisuTTRSMk1, QORTieReuse)

namespace {

// A new representation of the object's surface-set visu, handed to the bag
// (nothing when the object has no such visu or it builds nothing).
bool AddNewRepOf(QORBaseUnknown* iObject, QORRep* iBag) {
  // The result says whether a representation joined the bag; for the element of a simple set,
  // false leads to the face copies.
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(iObject);
  if (!visu) return false;
  QOROwnedRep<> rep(visu->BuildRep());
  if (!rep) return false;
  rep.GiveTo(iBag);
  return true;
}

}  // namespace

QORE3DGeoVisuTTRSMk1::~QORE3DGeoVisuTTRSMk1() { RemoveCopies(); }

void QORE3DGeoVisuTTRSMk1::RemoveCopies() {
  for (QORRep* copy : copies_) {
    // The reference taken in AddFaceCopies keeps each pointer valid even if the annotation's
    // display has dropped the copy in the meantime; Release gives it back after Destroy.
    copy->Destroy();
    copy->Release();
  }
  copies_.clear();
}

QOR3DFaceGP* QORE3DGeoVisuTTRSMk1::CopyFace(const QOR3DFaceGP& iSource) {
  const std::vector<float>& vertices = iSource.GetVertices();
  const std::vector<float>& normals = iSource.GetNormals();
  const std::vector<int>& stripCounts = iSource.GetStripVertexCounts();
  const std::vector<int>& fanCounts = iSource.GetFanVertexCounts();
  // An empty array is passed as a null pointer, because data() of an empty vector is not
  // guaranteed to be null.
  auto data = [](const auto& iVector) { return iVector.empty() ? nullptr : iVector.data(); };
  const int vertexFloats = static_cast<int>(vertices.size());
  const int normalFloats = static_cast<int>(normals.size());
  // The vertex and normal sizes above count floats, while these count strips and fans: strip
  // counts of {4, 6} give a stripCount of 2.
  const int stripCount = static_cast<int>(stripCounts.size());
  const int fanCount = static_cast<int>(fanCounts.size());
  constexpr int kAllocationMode = 3;
  constexpr int kFlags = 21;
  QOR3DFaceGP* copy = nullptr;
  if (iSource.IsAKindOf("QOR3DPlanarFaceGP"))
    copy = new (std::nothrow)
        QOR3DPlanarFaceGP(data(vertices), vertexFloats, data(normals), normalFloats, data(iSource.GetTriangles()),
                          iSource.GetTriangleCount(), data(iSource.GetStrips()), stripCount, data(stripCounts),
                          data(iSource.GetFans()), fanCount, data(fanCounts), nullptr, kAllocationMode, kFlags);
  else
    copy = new (std::nothrow)
        QOR3DFaceGP(data(vertices), vertexFloats, data(normals), normalFloats, data(iSource.GetTriangles()),
                    iSource.GetTriangleCount(), data(iSource.GetStrips()), stripCount, data(stripCounts),
                    data(iSource.GetFans()), fanCount, data(fanCounts), nullptr, kAllocationMode, kFlags);
  if (!copy) return nullptr;
  float vectors[9];
  float value = 0.0f;
  iSource.GetPrecomputed(vectors, value);
  copy->SetPrecomputed(vectors, value);
  return copy;
}

QORRep* QORE3DGeoVisuTTRSMk1::BuildRep() {
  // Comes before every early return, so copies of the last build are gone even when this build
  // ends with a null or empty result.
  RemoveCopies();
  QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
  if (!bag) return nullptr;
  QORBaseUnknown* object = GetImpl();
  QORITTRS_var ttrs = QORQuery<QORITTRS>(object);
  if (!ttrs) return bag.Release();
  // Starts at 0, so a set whose kind is not reported is treated as a simple one.
  int composite = 0;
  ttrs->IsComposite(&composite);
  if (composite)
    AddMemberReps(object, bag.get());
  else
    AddElementReps(object, bag.get());
  return bag.Release();
}

void QORE3DGeoVisuTTRSMk1::AddMemberReps(QORBaseUnknown* iTTRS, QORRep* iBag) {
  QORITPSTTRSElementServices_var elements;
  QORTPSInstantiateComponent(17, IID_QORITPSTTRSElementServices, elements.OutPointer());
  QORIUnknownList* members = nullptr;
  if (!elements || FAILED(elements->ListElements(iTTRS, 0, &members, 0)) || !members) return;
  unsigned count = 0;
  members->Count(&count);
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var member;
    if (SUCCEEDED(members->Item(index, member.Out())) && member) AddNewRepOf(member.get(), iBag);
  }
  members->Release();
}

void QORE3DGeoVisuTTRSMk1::AddElementReps(QORBaseUnknown* iTTRS, QORRep* iBag) {
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  QORListValQORBaseUnknown_var components;
  if (!ttrs || FAILED(ttrs->GetComponents(&components))) return;
  // This list is counted from 1: three components are read at positions 1, 2 and 3.
  for (int position = 1; position <= components.Size(); ++position) {
    QORIRGE_var element = QORQuery<QORIRGE>(components[position].get());
    // An element without a surface-set visu is skipped altogether; face copies are made only for
    // one that has the visu but gets no representation from it.
    if (!element || !QORQuery<QORITPS3DGeoVisu>(element.get())) continue;
    if (!AddNewRepOf(element.get(), iBag)) AddFaceCopies(iTTRS, element.get(), iBag);
  }
}

void QORE3DGeoVisuTTRSMk1::AddFaceCopies(QORBaseUnknown* iTTRS, QORBaseUnknown* iElement, QORRep* iBag) {
  QORIZEKElementRepPath_var repPaths;
  QORZEKInstantiateComponent(12, IID_QORIZEKElementRepPath, repPaths.OutPointer());
  QORITPSTTRSAnnotations_var annotationsOfSet;
  QORTPSInstantiateComponent(17, IID_QORITPSTTRSAnnotations, annotationsOfSet.OutPointer());
  if (!repPaths || !annotationsOfSet) return;
  QORListValQORBaseUnknown_var annotations;
  if (FAILED(annotationsOfSet->GetAnnotationsOfTTRS(iTTRS, &annotations))) return;
  QORBaseUnknown* object = iElement->GetImpl();
  for (int position = 1; position <= annotations.Size(); ++position) {
    QORBaseUnknown* annotation = annotations[position].get();
    if (!QORQuery<QORITPS>(annotation)) continue;
    QORRepPath* rawPath = nullptr;
    repPaths->GetRepPath(&rawPath, object, 0, annotation);
    // The path comes back as a raw pointer owned here, so each continue below deletes it.
    const std::unique_ptr<QORRepPath> path(rawPath);
    if (!path) continue;
    QORRep* father = path->NextFatherRep();
    QORVisManager* manager = QORVisManager::GetVisManager();
    if (!father || !manager) continue;
    QORPathElement decoded;
    if (FAILED(manager->DecodeGraphic(*path, decoded))) continue;
    decoded.InitToLeafElement();
    QORBaseUnknown* above = decoded.NextFatherElement();
    // Only an element of this kind gives access to the displayed primitive, and the test is what
    // makes the static_cast below valid. The primitive's own test does the same for the cast
    // passed to CopyFace.
    if (!above || !above->IsAKindOf(QORModelForSubElement::ClassName())) continue;
    QORGraphicPrimitive* primitive = static_cast<QORModelForSubElement*>(above)->GetGeometricPrimitive();
    if (!primitive || !primitive->IsAKindOf("QOR3DFaceGP")) continue;

    QOROwnedRep<QORSurfacicRep> surfacic(QORSurfacicRep::CreateRep());
    if (!surfacic) continue;
    QORGraphicAttributeSet attributes = surfacic->GetGraphicAttributeSet();
    // Replaces bits 4 and 5 by the value 2 and leaves the others alone: 0x35 becomes 0x05, then
    // 0x25.
    attributes.SetFirstWord((attributes.GetFirstWord() & ~0x30u) | 0x20u);
    surfacic->SetGraphicAttributeSet(attributes);
    QOR3DFaceGP* copy = CopyFace(*static_cast<QOR3DFaceGP*>(primitive));
    if (!copy) continue;
    surfacic->AddGP(copy, QORGraphicAttributeSet(0xFD040400u, 0x000000FFu));
    // Release gives up the owner's pointer, so a plain one is kept first: it is needed to destroy
    // the copy if the father refuses it and to record it otherwise.
    QORRep* kept = surfacic.get();
    if (FAILED(father->AddChild(surfacic.Release()))) {
      kept->Destroy();
      continue;
    }
    kept->AddRef();
    copies_.push_back(kept);
    // The father joins the bag, not the copy alone, so its other children are shown with it.
    iBag->AddChild(father);
  }
}
