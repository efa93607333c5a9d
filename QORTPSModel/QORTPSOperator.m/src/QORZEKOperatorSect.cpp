#include "QORZEKOperatorSect.h"

#include <new>

#include "QOR3DRep.h"
#include "QORComponentFactory.h"
#include "QORGetEnv.h"
#include "QORI2DCurve.h"
#include "QORI2DWFGeometry.h"
#include "QORI3DGeoVisu.h"
#include "QORIBuildPath.h"
#include "QORILinkableObject.h"
#include "QORIPLMNavRepOccurrence.h"
#include "QORISketch.h"
#include "QORISpecAttrAccess.h"
#include "QORITPSExtractionView.h"
#include "QORITPSExtractionViewServices.h"
#include "QORIVizVisualizationSettingAtt.h"
#include "QORIZEKOperatorSect.h"
#include "QORIZEKSet.h"
#include "QORPolyVisuSimpleClashOper.h"
#include "QORRawCollPV.h"
#include "QORTPSCuttingFace.h"
#include "QORTPSOperatorClash.h"
#include "QORTolerance.h"
#include "QORVisManager.h"

QOR_DEFINE_CLASS(QORZEKOperatorSect, QORComponent, QORBaseUnknown::MetaObject(), QORTracked, "Null")
QOR_DEFINE_CREATION_BY_NAME(QORZEKOperatorSect)
QOR_DEFINE_TIE(QORIZEKOperatorSect, QORZEKOperatorSect, QORTieNew)

namespace {

constexpr int kExtractionViewServices = 45;
// Faces lie this far behind their plane, against its normal.
constexpr double kFaceShift = 0.0001;
// A profile segment's start this close to its plane's origin is at the origin.
constexpr double kAtOrigin = 0.001;
constexpr int kSectionInheritance = 4100;

void FreePlanes(QORRawCollPV& ioPlanes) {
  for (void* plane : ioPlanes) delete static_cast<QORMathPlane*>(plane);
  ioPlanes.RemoveAll();
}

// A colour component of the setting: 0 to 255, any other value 0.
std::uint32_t Component(int iValue) { return iValue >= 0 && iValue < 256 ? std::uint32_t(iValue) : 0u; }

// The first representation that an element of the path keeps, from the top,
// with the element that keeps it.
QORRep* TopRep(const QORPathElement& iPath) {
  for (int index = 0; index < iPath.GetSize(); ++index) {
    QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iPath[index]);
    if (QORRep* rep = visu ? visu->GiveRep() : nullptr) return rep;
  }
  return nullptr;
}

// The representation the visu of the path leaf's father keeps, or null.
QORRep* LeafFatherRep(const QORPathElement& iPath) {
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iPath[iPath.GetSize() - 2]);
  return visu ? visu->GiveRep() : nullptr;
}

// The representation path of an object, from its own model path: the first
// representation kept from the top, and below it what the visualization
// manager finds. A path that stops on an empty bag (nothing of the leaf shows
// under it) takes instead the representation of the leaf's father; one that
// has no representation at all gets that father's representation.
bool BuildRepPathOf(QORBaseUnknown* iObject, QORRepPath& oRepPath) {
  QORIBuildPath_var builder = QORQuery<QORIBuildPath>(iObject);
  QORPathElement* path = nullptr;
  if (!builder || FAILED(builder->Operation16(0, &path)) || !path) return false;
  QORRep* top = TopRep(*path);
  QORVisManager* manager = QORVisManager::GetVisManager();
  if (top && manager) manager->BuildRepPath(top, *path, oRepPath);
  QORRep* leaf = oRepPath.GetLeafRep();
  const bool emptyBag = leaf && dynamic_cast<QOR3DBagRep*>(leaf) && leaf->GetChildCount() == 0;
  if ((!leaf || emptyBag) && path->GetSize() >= 2) {
    if (QORRep* father = LeafFatherRep(*path)) {
      if (emptyBag) {
        QORRepPath replaced;
        for (int index = 0; index + 1 < oRepPath.GetSize(); ++index) replaced.AddRep(oRepPath[index]);
        replaced.AddRep(father);
        oRepPath = replaced;
      } else {
        oRepPath.AddRep(father);
      }
    }
  }
  path->Release();
  return true;
}

}  // namespace

struct QORZEKOperatorSect::Extraction {
  bool inverted = false;
  QORMathTransformation sectionTransformation;
  QORListValQORBaseUnknown_var objects;
  QORRawCollPV planes, invertedPlanes;
  ~Extraction() {
    FreePlanes(planes);
    FreePlanes(invertedPlanes);
  }
};

QORZEKOperatorSect::QORZEKOperatorSect() : keptFaces_(QOR3DBagRep::CreateRep()) {}

QORZEKOperatorSect::~QORZEKOperatorSect() {
  if (view_) view_->Release();
  if (root_) root_->Release();
  delete sectionPlane_;
  if (keptFaces_) keptFaces_->Destroy();
}

HRESULT QORZEKOperatorSect::SetSectionView(QORITPSView* iView) {
  if (view_) view_->Release();
  // A null view leaves no view: the one released is not kept as if it were set.
  view_ = nullptr;
  if (!iView) return S_OK;
  view_ = iView;
  view_->AddRef();
  delete sectionPlane_;
  sectionPlane_ = nullptr;
  view_->GetPlane(&sectionPlane_);
  return S_OK;
}

HRESULT QORZEKOperatorSect::SetTransformation(const QORMathTransformation& iTransformation) {
  transformation_ = iTransformation;
  return S_OK;
}

HRESULT QORZEKOperatorSect::SetRootObject(QORBaseUnknown* iObject) {
  if (!iObject) return E_INVALIDARG;
  if (root_) root_->Release();
  root_ = nullptr;
  return iObject->QueryInterface(IID_QORBaseUnknown, reinterpret_cast<void**>(&root_));
}

void QORZEKOperatorSect::ReadExtraction(Extraction& oExtraction) {
  QORITPSExtractionView_var extraction = QORQuery<QORITPSExtractionView>(view_);
  if (!extraction) return;
  extractionView_ = 1;
  if (QORISpecAttrAccess_var attributes = QORQuery<QORISpecAttrAccess>(view_)) {
    int key = 0;
    int value = 0;
    if (SUCCEEDED(attributes->GetAttrKey("IsInverted", &key)) && attributes->TestAttributeValue(key) == S_OK &&
        SUCCEEDED(attributes->GetBoolean("IsInverted", &value)))
      oExtraction.inverted = value != 0;
  }
  QORITPSExtractionViewServices_var services;
  if (FAILED(QORTPSInstantiateComponent(kExtractionViewServices, IID_QORITPSExtractionViewServices,
                                        services.OutPointer())) ||
      !services)
    return;
  QORBaseUnknown_var object;
  if (FAILED(extraction->GetExtractionObject(object.Out())) || !object) return;
  QORMathTransformation* transformation = nullptr;
  if (SUCCEEDED(services->GetExtractionTransformation(view_, &transformation)) && transformation)
    oExtraction.sectionTransformation = *transformation;
  delete transformation;
  services->ComputeProfile(object.get(), view_, &oExtraction.objects, nullptr, &oExtraction.planes,
                           &oExtraction.invertedPlanes);
}

QORBaseUnknown_var QORZEKOperatorSect::FindObject(const QORPathElement& iPickPath) const {
  if (!view_) return nullptr;
  QORBaseUnknown_var setObject;
  view_->GetSet(setObject.Out());
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(setObject.get());
  if (!set) return nullptr;
  QORILinkableObject_var linkable = QORQuery<QORILinkableObject>(set);
  QORBaseUnknown_var document = linkable ? linkable->GetDocument() : QORBaseUnknown_var();
  if (!document) return nullptr;
  QORPathElement pick(iPickPath);
  if (QORBaseUnknown* found = pick.Search(IID_QORILinkableObject)) {
    QORILinkableObject_var picked = QORILinkableObject_var::Adopt(static_cast<QORILinkableObject*>(found));
    if (!QORComCmp(picked->GetDocument().get(), document.get())) return nullptr;
  }
  QORBaseUnknown_var object;
  if (pick.GetSize() > 0) {
    if (extractionView_) object = pick[0];
    if (!object) {
      if (QORBaseUnknown* occurrence = pick.FindElement(IID_QORIPLMNavRepOccurrence)) {
        QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(occurrence);
        unsigned char mode = 0;
        set->GetOccurrenceMode(&mode);
        object = mode ? QORBaseUnknown_var(pick.NextFatherElement()) : held;
      }
    }
  } else if (QORGetEnv("BatchZEKClippingPlane") && QORGetEnv("HXQ_RUN_OUT")) {
    object = root_;
  }
  if (!object) set->GetOwner(object.Out());
  return QORQuery<QORBaseUnknown>(object.get());
}

std::vector<QORRepPath> QORZEKOperatorSect::FindRepPaths(const QORPathElement& iPickPath) const {
  std::vector<QORRepPath> paths;
  QORBaseUnknown_var object = FindObject(iPickPath);
  if (!object) return paths;
  QORRepPath path;
  if (BuildRepPathOf(object.get(), path)) paths.push_back(path);
  return paths;
}

HRESULT QORZEKOperatorSect::ProfileFace(QORBaseUnknown* iObject, const QORMathPlane& iPlane, int iCode,
                                        const QORMathTransformation& iSectionTransformation,
                                        const QOR3DBoundingSphere& iSphere, QORRep** oFace) const {
  if (!iObject || !oFace) return E_INVALIDARG;
  *oFace = nullptr;
  QORI2DWFGeometry_var geometry = QORQuery<QORI2DWFGeometry>(iObject);
  if (!geometry) return E_FAIL;
  QORBaseUnknown_var support;
  if (FAILED(geometry->GetSupport(support.Out())) || !support) return E_FAIL;
  QORISketch_var sketch = QORQuery<QORISketch>(support.get());
  if (!sketch) return E_FAIL;
  double origin[3] = {0.0, 0.0, 0.0}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 0.0};
  if (const HRESULT axis = sketch->GetAxis(origin, first, second); FAILED(axis)) return axis;
  const QORMathPlane supportPlane{QORMathPoint(origin), QORMathVector(first), QORMathVector(second)};

  QORMathPoint e1 = supportPlane.GetOrigin();
  QORMathPoint e2 = e1;
  if (QORI2DCurve_var curve = QORQuery<QORI2DCurve>(iObject)) {
    double start[2] = {0.0, 0.0}, end[2] = {0.0, 0.0};
    if (const HRESULT ends = curve->GetEndPoints(start, end); FAILED(ends)) return ends;
    const QORMathTransformation move = transformation_ * iSectionTransformation;
    e1 = move * supportPlane.EvalPoint(start[0], start[1]);
    e2 = move * supportPlane.EvalPoint(end[0], end[1]);
  }
  const bool atOrigin = e1.DistanceTo(iPlane.GetOrigin()) < kAtOrigin;

  double u1 = 0.0, u2 = 0.0, v = 0.0, uc = 0.0, vc = 0.0;
  iPlane.Project(e1, u1, v);
  iPlane.Project(e2, u2, v);
  const QORMathPoint centre(iSphere.GetCenter()[0], iSphere.GetCenter()[1], iSphere.GetCenter()[2]);
  iPlane.Project(centre, uc, vc);
  const double radius = iSphere.GetRadius();

  // The first and last segments reach over the whole geometry on their open
  // side: code 1 widens the low side of a segment running up from its plane's
  // origin (else the high side), code 2 the other side; code 0 nothing.
  const bool increasing = u2 > u1;
  double lo = increasing ? u1 : u2;
  double hi = increasing ? u2 : u1;
  const bool lowSideFirst = increasing == atOrigin;
  if ((iCode == 1 && lowSideFirst) || (iCode == 2 && !lowSideFirst)) lo = uc - radius;
  if ((iCode == 1 && !lowSideFirst) || (iCode == 2 && lowSideFirst)) hi = uc + radius;

  const QORMathVector normal = iPlane.GetFirstDirection() ^ iPlane.GetSecondDirection();
  QORMathPlane moved = iPlane;
  moved.SetOrigin(iPlane.GetOrigin() - kFaceShift * normal);
  const QORMathPoint corners[4] = {moved.EvalPoint(lo, vc - radius), moved.EvalPoint(hi, vc - radius),
                                   moved.EvalPoint(lo, vc + radius), moved.EvalPoint(hi, vc + radius)};
  return QORTPSCuttingFace::Build(corners, normal, oFace);
}

namespace {

// The face on one plane: the square of half-side R about the sphere's centre
// projected on the plane, moved behind the plane.
HRESULT SinglePlaneFace(const QORMathPlane& iPlane, const QOR3DBoundingSphere& iSphere, QORRep** oFace) {
  const QORMathPoint centre(iSphere.GetCenter()[0], iSphere.GetCenter()[1], iSphere.GetCenter()[2]);
  const double radius = iSphere.GetRadius();
  const QORMathVector u = iPlane.GetFirstDirection();
  const QORMathVector v = iPlane.GetSecondDirection();
  const QORMathVector normal = u ^ v;
  const QORMathPoint p = iPlane.Project(centre) - kFaceShift * normal;
  const QORMathPoint corners[4] = {p - radius * u - radius * v, p + radius * u - radius * v,
                                   p - radius * u + radius * v, p + radius * u + radius * v};
  return QORTPSCuttingFace::Build(corners, normal, oFace);
}

// The line bag coloured with the host's section-curve colour and added to the
// out bag; without the visualization settings it is destroyed.
void AddSectionCurves(QOR3DBagRep* iLines, QOR3DBagRep& ioBag) {
  QORIVizVisualizationSettingAtt_var settings;
  if (FAILED(QORInstantiateComponent("QORVizVisualizationSettingCtrl", IID_QORIVizVisualizationSettingAtt,
                                     settings.OutPointer())) ||
      !settings) {
    iLines->Destroy();
    return;
  }
  int red = 0, green = 0, blue = 0;
  settings->GetSectionCurveColor(&red, &green, &blue);
  QORGraphicAttributeSet attributes = iLines->GetGraphicAttributeSet();
  attributes.SetTwoBitField(1);
  attributes.SetColorIndex(255);
  attributes.SetSecondWord((Component(red) << 24) | (Component(green) << 16) | (Component(blue) << 8) | 0xFFu);
  iLines->SetGraphicAttributeSet(attributes);
  iLines->SetInheritanceMode(kSectionInheritance);
  ioBag.AddChild(iLines);
}

}  // namespace

void QORZEKOperatorSect::Cut(const std::vector<QORRepPath>& iPaths, QORRep* iFace, QOR3DBagRep& ioBag) const {
  QORPolyVisuBVHTreeSet shown, faceSet;
  // The tree set walks each representation's tree, so a path's reps below
  // its top are not added again.
  int identifier = 1;
  for (const QORRepPath& path : iPaths)
    if (path.GetSize() > 0) shown.AddVisuRep(path[0], identifier++, nullptr, 0, 1, 0);
  faceSet.AddVisuRep(iFace, 1, nullptr, 0, 1, 0);
  QORPolyInterferenceList* interferences = nullptr;
  {
    QORPolyVisuSimpleClashOper clash(QORGetDefaultTolerance());
    clash.SetFirstOperand(&shown);
    clash.SetSecondOperand(&faceSet);
    clash.SetGranularityLevel(1);
    clash.DetectInclusion(1);
    clash.StopAtFirstInterference(0);
    clash.CheckWaterTightness(1);
    clash.ComputeIntersectionCurves(1);
    if (FAILED(clash.Run()) || FAILED(clash.GetResult(&interferences)) || !interferences) return;
  }
  for (int position = 1; position <= interferences->Size(); ++position) {
    const QORPolyClashInterf* interference = interferences->Get(position);
    QORIPolyCurveIterator* curve = nullptr;
    if (!interference || FAILED(interference->GetIntersectionCurve(&curve)) || !curve) continue;
    QOR3DBagRep* lines = nullptr;
    QORTPSOperatorClash::BuildIntersectionLineReps(curve, interference->GetInterferenceKind(), &lines);
    delete curve;
    if (lines) AddSectionCurves(lines, ioBag);
  }
  interferences->Release();
}

HRESULT QORZEKOperatorSect::Compute(const QORPathElement& iPickPath, QOR3DBagRep** ioBag) {
  if (!ioBag) return E_FAIL;
  // Only the faces of the last Compute are kept: earlier ones serve no one,
  // and keeping them all would grow without bound.
  if (keptFaces_) keptFaces_->Empty();
  HRESULT result = E_FAIL;
  int sections = 1;
  Extraction extraction;
  if (view_) ReadExtraction(extraction);
  const int count = extraction.objects.Size();
  // Empty lists are no profile: the view's own plane cuts.
  if (count > 0 && extraction.planes.Size() == count && extraction.invertedPlanes.Size() == count) sections = count;
  const bool several = extractionView_ && sections >= 2;

  QORMathPlane cutPlane;
  bool hasCutPlane = false;
  if (several) {
    if (!transformation_.IsIdentity())
      for (QORRawCollPV* planes : {&extraction.planes, &extraction.invertedPlanes})
        for (void* plane : *planes) *static_cast<QORMathPlane*>(plane) = transformation_ * *static_cast<QORMathPlane*>(plane);
  } else if (sectionPlane_ && view_) {
    cutPlane = transformation_.IsIdentity() ? *sectionPlane_ : transformation_ * *sectionPlane_;
    hasCutPlane = true;
  }

  std::vector<QORRepPath> paths = FindRepPaths(iPickPath);
  bool createdBag = false;
  if (!paths.empty()) {
    QOR3DBoundingSphere sphere;
    bool anyRep = false;
    for (const QORRepPath& path : paths) {
      if (path.GetSize() == 0) continue;
      anyRep = true;
      path[0]->ComputeBoundingElement(1);
      if (auto* top = dynamic_cast<QOR3DRep*>(path[0])) sphere += top->GetBoundingElement();
    }
    if (!anyRep) return E_FAIL;  // the caller's bag untouched

    for (int section = 1; section <= sections; ++section) {
      QORRep* face = nullptr;
      if (!several) {
        if (hasCutPlane) SinglePlaneFace(cutPlane, sphere, &face);
      } else {
        if (section > 1) paths = FindRepPaths(iPickPath);
        const QORRawCollPV& planes = extraction.inverted ? extraction.invertedPlanes : extraction.planes;
        int code = 0;
        if (section == 1) code = extraction.inverted ? 2 : 1;
        if (section == sections) code = extraction.inverted ? 1 : 2;
        ProfileFace(extraction.objects[section].get(), *static_cast<QORMathPlane*>(planes[section]), code,
                    extraction.sectionTransformation, sphere, &face);
      }
      if (!face) continue;
      // A section with nothing to cut lets its face go.
      if (paths.empty()) {
        face->Destroy();
        continue;
      }
      keptFaces_->AddChild(face);
      if (!*ioBag) {
        *ioBag = QOR3DBagRep::CreateRep();
        createdBag = *ioBag != nullptr;
      }
      if (!*ioBag) continue;
      result = S_OK;
      Cut(paths, face, **ioBag);
    }
  }
  // A failed Compute takes back the bag it made; a bag the caller gave stays
  // the caller's, with what it held.
  if (FAILED(result) && createdBag && *ioBag) {
    (*ioBag)->Destroy();
    *ioBag = nullptr;
  }
  return result;
}
