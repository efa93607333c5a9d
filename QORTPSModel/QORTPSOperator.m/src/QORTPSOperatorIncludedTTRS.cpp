/*
 * Decides by shared elements first and by distances between representations second. When the
 * elements do not settle it, GatherReps rebuilds a private bag and two paths, one on the first
 * set's group and one on the second set's rep, and MinimalDistance measures between whatever the
 * two paths hold. If that is small, Compute turns the second path to a single movable point, and
 * TestRep, TestPrimitive and TestPoints walk down the second rep, placing the point at vertex
 * after vertex until one lies too far. Both sets must be given before Compute, and the options
 * that concern the first set after that set.
 */
#include "QORTPSOperatorIncludedTTRS.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "QOR3DCustomRep.h"
#include "QOR3DEdgeGP.h"
#include "QOR3DFaceGP.h"
#include "QOR3DLineGP.h"
#include "QOR3DMarkerGP.h"
#include "QOR3DPlanarFaceGP.h"
#include "QORComponentFactory.h"
#include "QORGeomVisuTessParamAccess.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSList.h"
#include "QORITPSOperatorIncludedTTRS.h"
#include "QORITPSTTRSRelatedElements.h"
#include "QORITTRSAdvanced.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathLine.h"
#include "QORMathRGE.h"
#include "QOROwnedRep.h"
#include "QORPolyVisuBVHMinimalDistance.h"
#include "QORSurfacicRep.h"
#include "QORTTRSSetCacheServices.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QORTPSOperatorIncludedTTRS, QORComponent, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSOperatorIncludedTTRS")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorIncludedTTRS)
QOR_DEFINE_TIE(QORITPSOperatorIncludedTTRS, QORTPSOperatorIncludedTTRS, QORTieNew)

namespace {

// The graphic attributes of the auxiliary reps (they take no part in the
// distances): the default set with the colour index 244.
QORGraphicAttributeSet AuxiliaryAttributes() {
  QORGraphicAttributeSet attributes;
  // The colour index sits in the top byte of the first word and the other 24 bits are kept:
  // 0x12345678 would become 0xF4345678, as 244 is 0xF4.
  return QORGraphicAttributeSet((attributes.GetFirstWord() & 0x00FFFFFFu) | (244u << 24), attributes.GetSecondWord());
}

template <class T>
void ReleaseHeld(T*& ioHeld) {
  if (ioHeld) ioHeld->Release();
  ioHeld = nullptr;
}

// The related elements of kind 3 of the object (empty when none).
QORListValQORBaseUnknown_var ElementsOf(QORITPSTTRSRelatedElements* iService, QORBaseUnknown* iTTRS) {
  QORListValQORBaseUnknown_var elements;
  if (!iTTRS) return elements;
  QORITPSList* list = nullptr;
  if (FAILED(iService->GetRelatedElements(iTTRS, 3, &list)) || !list) return elements;
  int count = 0;
  list->Count(&count);
  for (int i = 0; i < count; ++i) {
    QORBaseUnknown* item = nullptr;
    if (SUCCEEDED(list->Item(i, &item)) && item) elements.Append(QORBaseUnknown_var::Adopt(item));
  }
  list->Release();
  return elements;
}

// Compares by component identity, not by pointer value, since two interface pointers to one object
// may differ. These lists count from 1.
bool Holds(const QORListValQORBaseUnknown_var& iList, QORBaseUnknown* iElement) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (QORComCmp(iList[i].get(), iElement)) return true;
  return false;
}

// The geometry of a surface set (null when it gives none).
std::unique_ptr<QORMathRGE> GeometryOf(QORITTRS* iTTRS) {
  QORMathRGE* geometry = nullptr;
  if (!iTTRS || FAILED(iTTRS->GetGeometry(&geometry))) {
    delete geometry;
    return nullptr;
  }
  return std::unique_ptr<QORMathRGE>(geometry);
}

// Gives -1 when the set has no advanced class to offer, which matches none of the classes the
// callers look for.
int AdvancedClassOf(QORBaseUnknown* iTTRS) {
  QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(iTTRS);
  int advancedClass = -1;
  if (!advanced || FAILED(advanced->GetAdvancedClass(&advancedClass))) return -1;
  return advancedClass;
}

// The bounding sphere of a 3D rep, computed afresh.
bool SphereOf(QORRep* iRep, QORMathPoint& oCentre, double& oRadius) {
  // False for a rep that is not 3D or whose sphere is empty; the outputs are then left as they
  // were.
  auto* rep = dynamic_cast<QOR3DRep*>(iRep);
  if (!rep) return false;
  rep->ComputeBoundingElement(1);
  const QOR3DBoundingSphere& sphere = rep->GetBoundingElement();
  if (sphere.IsEmpty()) return false;
  const float* centre = sphere.GetCenter();
  oCentre = QORMathPoint(double(centre[0]), double(centre[1]), double(centre[2]));
  oRadius = double(sphere.GetRadius());
  return true;
}

// A custom rep of the one primitive, added to the bag.
void AddCustom(QORRep* iBag, QORGraphicPrimitive* iPrimitive) {
  QOROwnedRep<QOR3DCustomRep> custom(QOR3DCustomRep::CreateRep());
  if (!custom) {
    // The primitive belongs to this function from the call on, so it must be released here when
    // there is no custom rep to take it.
    iPrimitive->Release();
    return;
  }
  custom->AddGP(iPrimitive, AuxiliaryAttributes());
  custom->ComputeBoundingElement(1);
  custom.GiveTo(iBag);
}

}  // namespace

QORTPSOperatorIncludedTTRS::~QORTPSOperatorIncludedTTRS() {
  ReleaseHeld(first_);
  ReleaseHeld(second_);
  ReleaseHeld(related_);
  // The paths refer to reps inside the bag, so they are emptied before the bag is destroyed. The
  // point rep goes last, by the operator's own reference; firstRep_ and secondRep_ are borrowed
  // and are just cleared.
  firstPath_.Empty();
  secondPath_.Empty();
  if (bag_) bag_->Destroy();
  bag_ = nullptr;
  ReleaseHeld(pointRep_);
  firstRep_ = nullptr;
  secondRep_ = nullptr;
}

HRESULT QORTPSOperatorIncludedTTRS::SetFirstTTRS(QORITTRS* iTTRS) {
  if (!iTTRS) return E_FAIL;
  iTTRS->AddRef();
  ReleaseHeld(first_);
  // The related set and the auxiliary option belong to the former first set and are dropped with
  // it. RefreshRepPath and SetRepOption therefore have to be called again after each SetFirstTTRS,
  // or Compute runs without them.
  ReleaseHeld(related_);
  first_ = iTTRS;
  computed_ = 0;
  firstSet_ = 1;
  auxiliaryWanted_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorIncludedTTRS::SetSecondTTRS(QORITTRS* iTTRS) {
  if (!iTTRS) return E_FAIL;
  iTTRS->AddRef();
  ReleaseHeld(second_);
  second_ = iTTRS;
  computed_ = 0;
  secondSet_ = 1;
  return S_OK;
}

HRESULT QORTPSOperatorIncludedTTRS::RefreshRepPath() {
  ReleaseHeld(related_);
  // Fetches the related set, which then widens the first set in both the element comparison and
  // the distances. When none is obtained, related_ stays null and Compute goes on with the first
  // set alone.
  if (first_) first_->GetRelatedTTRS(&related_);
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorIncludedTTRS::SetRepOption() {
  auxiliaryWanted_ = 1;
  return S_OK;
}

HRESULT QORTPSOperatorIncludedTTRS::GetResult(int* oResult) {
  if (!oResult || !computed_) return E_FAIL;
  *oResult = result_;
  return S_OK;
}

bool QORTPSOperatorIncludedTTRS::SharedElements() {
  QORITPSTTRSRelatedElements_var service;
  QORTPSInstantiateComponent(1, IID_QORITPSTTRSRelatedElements, service.OutPointer());
  if (!service) return false;
  const QORListValQORBaseUnknown_var second = ElementsOf(service.get(), second_);
  // Without this test a second set that has no elements would pass the loop below untested and
  // count as included.
  if (second.Size() == 0) return false;
  const QORListValQORBaseUnknown_var first = ElementsOf(service.get(), first_);
  const QORListValQORBaseUnknown_var related = ElementsOf(service.get(), related_);
  // One element missing from both lists is enough to fail: with second {a, b}, first {a} and
  // related {b} the answer is true, with second {a, b, c} it is false.
  for (int i = 1; i <= second.Size(); ++i)
    if (!Holds(first, second[i].get()) && !Holds(related, second[i].get())) return false;
  return true;
}

HRESULT QORTPSOperatorIncludedTTRS::Compute() {
  if (!firstSet_ || !secondSet_) return E_FAIL;
  if (SharedElements()) {
    result_ = 2;
    computed_ = 1;
    return S_OK;
  }
  // Cleared before anything can fail, so that an earlier result cannot be read after a failed run.
  computed_ = 0;
  if (FAILED(GatherReps())) return E_FAIL;

  // The cheap test on the whole representations: if even their closest points are too far apart,
  // no vertex can be near, and the walk is spared.
  if (MinimalDistance() > 3.0 * Accuracy()) {
    result_ = 0;
    computed_ = 1;
    return S_OK;
  }

  // Near: every vertex of the second set is tested, one at a time, through
  // the point rep.
  secondPath_.Empty();
  if (!pointRep_) {
    pointRep_ = QOR3DPointRep::CreateRep(QORMathPoint(0, 0, 0), 0);
    if (!pointRep_) return E_FAIL;
    // The operator's own reference in place of the creator's hold, so that
    // the point rep outlives the bags it is put in.
    pointRep_->AddRef();
    pointRep_->ReleaseCreatorHold();
  }
  // GatherReps has just made a new bag, so the point rep has to be put in again on each run. From
  // here on secondPath_ holds the point alone, which is what lets TestPoints reuse
  // MinimalDistance.
  bag_->AddChild(pointRep_);
  secondPath_.AddRep(pointRep_);
  unsigned char inside = 1;
  const HRESULT walk = TestRep(secondRep_, QOR4x4Matrix(), inside);
  if (FAILED(walk)) return walk;  // no result: the test did not run through
  // The sets are already known to be near here, so a vertex outside means partly included (1) and
  // not apart (0).
  result_ = inside ? 2 : 1;
  computed_ = 1;
  return walk;
}

QOR3DBagRep* QORTPSOperatorIncludedTTRS::GroupOf(QORBaseUnknown* iTTRS) {
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(iTTRS);
  QORRep* kept = visu ? visu->GetRep() : nullptr;
  if (!kept) return nullptr;
  QOROwnedRep<QOR3DBagRep> group(QOR3DBagRep::CreateRep());
  // The kept rep must be in the group before the auxiliary reps are made, because their position
  // and size come from the group's bounding sphere.
  if (!group || FAILED(group->AddChild(kept))) return nullptr;
  if (auxiliaryWanted_)
    if (QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS)) AddAuxiliaryReps(ttrs.get(), group.get());
  group->ComputeBoundingElement(0);
  return group.Release();
}

HRESULT QORTPSOperatorIncludedTTRS::GatherReps() {
  if (!first_ || !second_) return E_FAIL;
  firstPath_.Empty();
  secondPath_.Empty();
  if (bag_) bag_->Destroy();
  firstRep_ = nullptr;
  secondRep_ = nullptr;
  bag_ = QOR3DBagRep::CreateRep();
  if (!bag_) return E_FAIL;

  // The cache is off while the representations are read.
  SetCacheService* cache = nullptr;
  // The mode to put back if GetMode fails to give one. Between switching the cache off and
  // restoring it there must be no early return, which is why missing reps are reported at the very
  // end.
  int mode = 1;
  if (SUCCEEDED(CreateQORITTRSSetCacheMngtSinglServices(&cache)) && cache) {
    cache->GetMode(&mode);
    cache->SetMode(0);
  }

  if (QOR3DBagRep* group = GroupOf(first_)) {
    bag_->AddChild(group);
    // The related group becomes a child of the first group, so the single path on that group
    // measures the distance to both.
    if (related_)
      if (QOR3DBagRep* relatedGroup = GroupOf(related_)) group->AddChild(relatedGroup);
    group->ComputeBoundingElement(0);
    firstRep_ = group;
    firstPath_.AddRep(group);
  }
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(second_);
  if (QORRep* kept = visu ? visu->GetRep() : nullptr) {
    bag_->AddChild(kept);
    secondRep_ = kept;
    secondPath_.AddRep(kept);
  }

  if (cache) {
    cache->SetMode(mode);
    cache->Release();
  }
  return firstRep_ && secondRep_ ? S_OK : E_FAIL;
}

double QORTPSOperatorIncludedTTRS::Accuracy() {
  QORGeomVisuTessParamAccess* access = QORGeomVisuTessParamAccess::CreateParamAccess();
  if (!access) return 0.0;
  double accuracy = 0.0;
  const QORGeomVisuTessParams* params = access->GetParam(1, 2);
  if (!params || FAILED(params->GetAccuracy(1, &accuracy))) accuracy = 0.0;
  delete access;
  return accuracy;
}

double QORTPSOperatorIncludedTTRS::MinimalDistance() const {
  QORPolyVisuBVHMinimalDistance distance(QORGetDefaultTolerance(), firstPath_, secondPath_);
  // Failure gives 0.0, which the callers' comparison takes as near: in Compute it leads on to the
  // vertex walk, and in TestPoints it leaves the point counted as inside.
  if (FAILED(distance.Run())) return 0.0;
  QORMathPoint onSecond, onFirst;
  double value = 0.0;
  if (FAILED(distance.GetResult(onSecond, onFirst, value))) return 0.0;
  return value;
}

HRESULT QORTPSOperatorIncludedTTRS::AddAuxiliaryReps(QORITTRS* iTTRS, QORRep* iRep) {
  if (!iTTRS || !iRep) return E_FAIL;
  int cls = 6;
  // S_OK does not mean that a rep was added: a class outside 1 to 4, or geometry that cannot be
  // had, is simply passed over, and GroupOf ignores the result.
  if (FAILED(iTTRS->GetClass(&cls)) || cls < 1 || cls > 4) return S_OK;
  auto* bag = dynamic_cast<QOR3DBagRep*>(iRep);

  if (cls == 2) {
    if (AdvancedClassOf(iTTRS) != 10) return S_OK;
    std::unique_ptr<QORMathRGE> geometry = GeometryOf(iTTRS);
    QORMathPlane plane;
    if (!geometry || FAILED(geometry->GetMathPlane(plane)) || !bag) return S_OK;
    QORMathPoint c;
    double r = 0.0;
    if (!SphereOf(bag, c, r)) return S_OK;
    // The plane is shown as a square centred on the projection of the sphere's centre and far
    // larger than the set: a radius of 5 gives e = 500, a square of side 1000.
    const double e = 100.0 * r;
    double u = 0.0, v = 0.0;
    plane.GetParams(c, u, v);
    const QORMathPoint corners[4] = {plane.EvalPoint(u - e, v - e), plane.EvalPoint(u + e, v - e),
                                     plane.EvalPoint(u - e, v + e), plane.EvalPoint(u + e, v + e)};
    float vertices[12];
    for (int i = 0; i < 4; ++i) {
      vertices[3 * i] = static_cast<float>(corners[i].GetX());
      vertices[3 * i + 1] = static_cast<float>(corners[i].GetY());
      vertices[3 * i + 2] = static_cast<float>(corners[i].GetZ());
    }
    const QORMathVector n = plane.GetNormal();
    const float normal[3] = {float(n.GetX()), float(n.GetY()), float(n.GetZ())};
    // Strip entries are offsets into the float array, not vertex numbers, hence the steps of 3.
    // TestPrimitive reads strips the same way.
    const int strip[4] = {0, 3, 6, 9};
    const int stripCount = 4;
    AddCustom(bag, new QOR3DPlanarFaceGP(vertices, 12, normal, 3, nullptr, 0, strip, 1, &stripCount, nullptr, 0,
                                         nullptr, nullptr, 3, 21));
    return S_OK;
  }

  QORMathLine axis;
  if (cls == 1 || cls == 4) {
    std::unique_ptr<QORMathRGE> geometry = GeometryOf(iTTRS);
    if (!geometry || FAILED(geometry->GetMathLine(axis))) return S_OK;
  } else {
    const int advancedClass = AdvancedClassOf(iTTRS);
    if (advancedClass != 15 && advancedClass != 16 && advancedClass != 17) return S_OK;
    QORListValQORBaseUnknown_var elements;
    if (FAILED(iTTRS->GetComponents(&elements)) || elements.Size() < 2) return S_OK;
    QORMathPlane planes[2];
    int found = 0;
    // Takes the first two components that yield a plane. A failed attempt leaves found as it is,
    // so the same slot is tried again with the next component.
    for (int i = 1; i <= elements.Size() && found < 2; ++i) {
      if (SUCCEEDED(GetComponentPlane(elements[i].get(), 2, planes[found])) ||
          (advancedClass == 15 && SUCCEEDED(GetComponentPlane(elements[i].get(), 3, planes[found]))))
        ++found;
    }
    if (found < 2 || planes[0].Intersect(planes[1], axis) != 1) return S_OK;
  }
  if (!bag) return S_OK;
  QORMathPoint c;
  double r = 0.0;
  if (!SphereOf(bag, c, r)) return S_OK;
  QORMathVector direction = axis.GetDirection();
  if (FAILED(direction.Normalize())) return S_OK;
  // The foot of the perpendicular from the sphere's centre to the axis. For the z axis through the
  // origin, c = (3, 4, 7) and r = 2, the foot is (0, 0, 7) and the line runs from z = -193 to z =
  // 207.
  const QORMathPoint foot = axis.GetOrigin() + ((c - axis.GetOrigin()) * direction) * direction;
  const QORMathPoint ends[2] = {foot - (100.0 * r) * direction, foot + (100.0 * r) * direction};
  float points[6];
  for (int i = 0; i < 2; ++i) {
    points[3 * i] = static_cast<float>(ends[i].GetX());
    points[3 * i + 1] = static_cast<float>(ends[i].GetY());
    points[3 * i + 2] = static_cast<float>(ends[i].GetZ());
  }
  AddCustom(bag, new QOR3DLineGP(points, 2));
  return S_OK;
}

HRESULT QORTPSOperatorIncludedTTRS::GetComponentPlane(QORBaseUnknown* iElement, int iClass, QORMathPlane& oPlane) {
  if (!iElement) return E_FAIL;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iElement);
  int cls = -1;
  if (!ttrs || FAILED(ttrs->GetClass(&cls)) || cls != iClass) return E_FAIL;
  std::unique_ptr<QORMathRGE> geometry = GeometryOf(ttrs.get());
  if (!geometry) return E_FAIL;
  if (iClass == 2) return SUCCEEDED(geometry->GetMathPlane(oPlane)) ? S_OK : E_FAIL;
  if (iClass != 3) return E_FAIL;

  QORListValQORBaseUnknown_var lines;
  if (FAILED(ttrs->GetComponents(&lines)) || lines.Size() != 2) return E_FAIL;
  QORMathLine line[2];
  for (int i = 0; i < 2; ++i) {
    QORITTRS_var member = QORQuery<QORITTRS>(lines[i + 1].get());
    std::unique_ptr<QORMathRGE> memberGeometry = GeometryOf(member.get());
    if (!memberGeometry || FAILED(memberGeometry->GetMathLine(line[i]))) return E_FAIL;
  }
  const QORMathPoint o1 = line[0].GetOrigin(), o2 = line[1].GetOrigin();
  QORMathVector w = o2 - o1;
  const QORMathPoint middle = o1 + 0.5 * w;
  QORMathVector d = line[0].GetDirection();
  if (FAILED(d.Normalize())) return E_FAIL;
  // Removes the part of w along the line, leaving the normal across the gap. For lines along z
  // through (0, 0, 0) and (10, 0, 5), w becomes (10, 0, 0) and the middle (5, 0, 2.5), which is
  // the plane x = 5. Lines that coincide leave no normal and fail just below.
  w = w - (w * d) * d;
  if (w.Norm() <= QORGetDefaultTolerance().EpsgForLengthTest()) return E_FAIL;
  oPlane = QORMathPlane(middle, w);
  return S_OK;
}

HRESULT QORTPSOperatorIncludedTTRS::TestRep(QORRep* iRep, const QOR4x4Matrix& iMatrix, unsigned char& ioInside) {
  if (!iRep) return E_FAIL;
  if (auto* bag = dynamic_cast<QOR3DBagRep*>(iRep)) {
    // Matrices accumulate on the way down, the enclosing one on the left, so that a vertex inside
    // nested bags is tested where they place it.
    const QOR4x4Matrix matrix = bag->GetMatrix() ? iMatrix * QOR4x4Matrix(bag->GetMatrix()) : iMatrix;
    const std::vector<QORRep*>* children = bag->GetChildren();
    if (!children) return E_FAIL;
    // A copy: the walk must not follow a list that changes under it.
    const std::vector<QORRep*> walked = *children;
    for (QORRep* child : walked) {
      // A failure matters only while the set still seems inside; once a point has been found
      // outside, the answer is settled and the walk ends with S_OK.
      if (FAILED(TestRep(child, matrix, ioInside))) return ioInside ? E_FAIL : S_OK;
      if (!ioInside) return S_OK;
    }
    return S_OK;
  }
  if (auto* custom = dynamic_cast<QOR3DCustomRep*>(iRep)) {  // surfacic reps too
    const int count = custom->GetGPSize();
    if (count < 0) return E_FAIL;
    HRESULT result = S_OK;
    for (int i = 0; i < count; ++i) {
      QORGraphicPrimitive* primitive = custom->GetGP(i);
      if (!primitive) {
        // The failure is remembered but the loop goes on, since a later primitive may still hold a
        // point outside and settle the answer.
        result = E_FAIL;
        continue;
      }
      if (FAILED(TestPrimitive(primitive, iMatrix, ioInside))) return ioInside ? E_FAIL : S_OK;
      if (!ioInside) return S_OK;
    }
    return result;
  }
  return E_FAIL;
}

HRESULT QORTPSOperatorIncludedTTRS::TestPrimitive(QORGraphicPrimitive* iPrimitive, const QOR4x4Matrix& iMatrix,
                                                  unsigned char& ioInside) {
  if (auto* face = dynamic_cast<QOR3DFaceGP*>(iPrimitive)) {
    // The face's arrays are read as copies of the operator's: the second
    // set's own face stays as it is.
    QOR3DBoundingGP::Arrays arrays;
    if (FAILED(face->GetArrays(arrays))) return E_FAIL;
    const HRESULT result = TestPoints(arrays.vertices, arrays.vertexCount, iMatrix, ioInside);
    int start = 0;
    for (int s = 0; SUCCEEDED(result) && ioInside && s < arrays.stripCount; ++s) {
      const int n = arrays.stripVertexCounts[s];
      // Vertices alone can mislead: a facet may have its corners on the rim of a hole in the first
      // set and its middle over the gap. So the centres of the first triangles of a strip are
      // tested too, at most 3: a strip of 4 vertices has 2 triangles, one of 10 has 8 but gives 3.
      for (int j = 0; n > 2 && ioInside && j < std::min(n - 2, 3); ++j) {
        float centre[3] = {0, 0, 0};
        bool readable = true;
        for (int k = 0; k < 3; ++k) {
          const int offset = arrays.strips[start + j + k];
          // All three coordinates must lie within the array: with 4 vertices there are 12 floats
          // and the last valid offset is 9. A triangle that fails this is skipped without failing
          // the face.
          if (offset < 0 || offset + 2 >= 3 * arrays.vertexCount) {
            readable = false;
            break;
          }
          for (int c = 0; c < 3; ++c) centre[c] += static_cast<float>(arrays.vertices[offset + c] / 3.0);
        }
        if (readable) TestPoints(centre, 1, iMatrix, ioInside);
      }
      // Moves to the next strip's entries even when this one was too short to hold a triangle.
      start += std::max(n, 0);
    }
    QOR3DBoundingGP::Clear(arrays);
    return result;
  }
  const float* points = nullptr;
  int count = 0;
  if (auto* edge = dynamic_cast<QOR3DEdgeGP*>(iPrimitive))
    edge->GetReadOnly(points, count);
  else if (auto* marker = dynamic_cast<QOR3DMarkerGP*>(iPrimitive))
    marker->GetReadOnly(points, count);
  else if (auto* line = dynamic_cast<QOR3DLineGP*>(iPrimitive))
    line->GetReadOnly(points, count);
  else
    return E_FAIL;
  return TestPoints(points, count, iMatrix, ioInside);
}

// Relies on Compute having put the point rep in secondPath_ and the first group in firstPath_.
// ioInside must come in as 1, or nothing is tested; it is only ever lowered here.
HRESULT QORTPSOperatorIncludedTTRS::TestPoints(const float* iPoints, int iCount, const QOR4x4Matrix& iMatrix,
                                               unsigned char& ioInside) {
  if (!iPoints || iCount <= 0) return E_FAIL;
  if (!pointRep_) return E_FAIL;
  for (int i = 0; i < iCount && ioInside; ++i) {
    float placed[3];
    iMatrix.Apply(iPoints + 3 * i, placed);
    pointRep_->Modify(QORMathPoint(placed[0], placed[1], placed[2]));
    // The bound itself still counts as inside: with an accuracy of 0.5 the limit is 1.5, so a
    // point at 1.5 passes and one at 1.6 ends the walk.
    if (MinimalDistance() > 3.0 * Accuracy()) ioInside = 0;
  }
  return S_OK;
}
