/*
 * Finds a point and a direction on the geometry of a TTRS, near a point that the caller gives or
 * that is taken from the TTRS's representation. The caller sets the TTRS and the point mode in
 * either order, then runs Compute, then reads the getters; each accepted setter call clears
 * computed_ and so closes the getters again. Compute first sorts the support into the geometry
 * fields, then picks the calculation by which field is filled. point_ is both input and result:
 * the calculations start from it and overwrite it. They work in the geometry's own frame, and
 * transformation_ links that frame to the model.
 */
#include "QORTPSOperatorPtVector.h"

#include <new>

#include "QOR3DBagRep.h"
#include "QOR3DPointRep.h"
#include "QORCell.h"
#include "QORComponentFactory.h"
#include "QORDistanceMinPtSur.h"
#include "QORDomain.h"
#include "QORErrorFrame.h"
#include "QORFace.h"
#include "QORIAnnConnectors.h"
#include "QORIBRepAccess.h"
#include "QORIGSMFeatures.h"
#include "QORIMfGeom.h"
#include "QORIRGE.h"
#include "QORIRGETopology.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSOperatorPtVector.h"
#include "QORITPSTTRSProperties.h"
#include "QORITPSTTRSRelatedElements.h"
#include "QORITTRSGeometry.h"
#include "QORIZEKGeometry.h"
#include "QORIZEKGeometryQueries.h"
#include "QORLine.h"
#include "QORMathConstants.h"
#include "QORMfTopoServices.h"
#include "QORPlane.h"
#include "QORPolyVisuBVHMinimalDistance.h"
#include "QORRGEGeometryServices.h"
#include "QORTPSPurify.h"
#include "QORTolerance.h"
#include "QORTopVertexOperator.h"
#include "QORWQZContainer.h"
#include "QORWQZDistanceMin.h"
#include "WQZTkCompatCtx.h"

QOR_DEFINE_CLASS(QORTPSOperatorPtVector, QORComponent, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSOperatorPtVector")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorPtVector)
QOR_DEFINE_TIE(QORITPSOperatorPtVector, QORTPSOperatorPtVector, QORTieNew)

namespace {

// Related-element kinds of component 1.
constexpr int kComponents = 0, kSupports = 1, kElements = 3, kSupportElements = 4;
// Nested composite surface sets followed at most (a guard against cycles).
constexpr int kMaxDepth = 64;

// Nulling the field after the release makes a second call do nothing, so the clearing methods can
// run on fields that are already empty. The field must own one reference.
template <class T>
void ReleaseField(T*& ioField) {
  if (ioField) ioField->Release();
  ioField = nullptr;
}

// Item 0 of a kind's related elements, or null; oCount its count.
QORBaseUnknown* RelatedItem(QORITPSTTRSRelatedElements* iServices, QORBaseUnknown* iTTRS, int iKind, int* oCount,
                            bool* oFailed) {
  *oCount = 0;
  *oFailed = true;
  QORITPSList* list = nullptr;
  if (!iServices || FAILED(iServices->GetRelatedElements(iTTRS, iKind, &list)) || !list) return nullptr;
  QORBaseUnknown* item = nullptr;
  // An empty list is not a failure: the item is null, the count is 0 and oFailed is false. Callers
  // use this to tell nothing related from a question that could not be answered. A returned item
  // carries a reference that the caller releases.
  if (SUCCEEDED(list->Count(oCount))) {
    *oFailed = false;
    if (*oCount > 0 && FAILED(list->Item(0, &item))) *oFailed = true;
  }
  list->Release();
  return item;
}

// The projection of the point on the plane through the origin with the normal.
QORMathPoint OntoPlane(const QORMathPoint& iPoint, const QORMathPoint& iOrigin, const QORMathVector& iNormal) {
  const double squared = iNormal * iNormal;
  // Dividing by the squared length lets the normal have any length. With the normal (0, 0, 2), the
  // origin at zero and the point (1, 2, 3), the factor is 6 / 4 = 1.5, the step is (0, 0, 3) and
  // the result is (1, 2, 0). A zero normal would divide by zero, so the point comes back
  // unchanged.
  if (squared <= 0.0) return iPoint;
  return iPoint - ((iPoint - iOrigin) * iNormal / squared) * iNormal;
}

// The projection of the point on the line through the origin along the direction.
QORMathPoint OntoLine(const QORMathPoint& iPoint, const QORMathPoint& iOrigin, const QORMathVector& iDirection) {
  const double squared = iDirection * iDirection;
  // The direction need not be a unit vector either. With the direction (2, 0, 0), the origin at
  // zero and the point (3, 4, 0), the factor is 6 / 4 = 1.5 and the result is (3, 0, 0). A zero
  // direction returns the point itself, not the line's origin.
  if (squared <= 0.0) return iPoint;
  return iOrigin + ((iPoint - iOrigin) * iDirection / squared) * iDirection;
}

// Releases the cells of a list and deletes it.
void DeleteCells(QORListPtrQORCell* iCells) {
  // These lists count from 1, so the last index is Size() itself. The list does not release its
  // cells when deleted, hence the loop before the delete.
  for (int i = 1; i <= iCells->Size(); ++i)
    if ((*iCells)[i]) (*iCells)[i]->Release();
  delete iCells;
}

// The line's direction (preset (1, 0, 0)) into oDirection and the point
// projected on the line.
void AlongLine(const QORLine& iLine, QORMathPoint& ioPoint, QORMathVector& oDirection) {
  oDirection = QORMathVector(1, 0, 0);
  QORMathPoint origin;
  iLine.GetDirection(oDirection);
  iLine.GetOrigin(origin);
  ioPoint = OntoLine(ioPoint, origin, oDirection);
}

// The plane's normal into oNormal and the point projected on the plane.
void OnPlane(const QORPlane& iPlane, QORMathPoint& ioPoint, QORMathVector& oNormal) {
  QORMathPoint origin;
  QORMathVector first, second;
  iPlane.GetAxis(origin, first, second, oNormal);
  ioPoint = OntoPlane(ioPoint, origin, oNormal);
}

// A feature's kernel geometry (a reference for the caller), or null.
template <class Feature>
QORBaseUnknown* FeatureGeometry(QORBaseUnknown* iFeature) {
  QORVar<Feature> feature = QORQuery<Feature>(iFeature);
  QORBaseUnknown* geometry = nullptr;
  // Null stands both for a feature without this interface and for one whose geometry cannot be
  // read; callers treat the two alike.
  if (!feature || FAILED(feature->GetGeometry(&geometry))) return nullptr;
  return geometry;
}

// A work container of the modeler for one computation, closed at the end.
class WorkContainer {
 public:
  WorkContainer()
      : container_(QORCreateWQZContainer(0.001)), configuration_(new (std::nothrow) QORSoftwareConfiguration) {}
  ~WorkContainer() {
    // The configuration is still here only if no operator took it. It goes before the container is
    // closed.
    if (configuration_) configuration_->Release();
    QORCloseWQZContainer(container_);
  }
  // A copy would close the same container and release the same configuration a second time.
  WorkContainer(const WorkContainer&) = delete;
  WorkContainer& operator=(const WorkContainer&) = delete;
  QORGeoFactory* Get() const { return container_; }
  // The configuration for one operator, released once handed over.
  QORSoftwareConfiguration* TakeConfiguration() {
    // Clearing the field hands the reference to the caller, who must release it; the destructor
    // then skips it. A second call returns null, as does the first one if the allocation failed.
    QORSoftwareConfiguration* configuration = configuration_;
    configuration_ = nullptr;
    return configuration;
  }

 private:
  QORGeoFactory* container_;
  QORSoftwareConfiguration* configuration_;
};

}  // namespace

QORTPSOperatorPtVector::QORTPSOperatorPtVector() {
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

QORTPSOperatorPtVector::~QORTPSOperatorPtVector() {
  ReleaseField(ttrs_);
  ResetComputedState();
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
}

// Every field here owns a reference except transformation_, which is a plain object owned by this
// one and is therefore deleted. A new geometry field has to be added here and in AnyGeometry.
void QORTPSOperatorPtVector::ClearGeometry() {
  ReleaseField(pointFeature_);
  ReleaseField(lineFeature_);
  ReleaseField(planeFeature_);
  ReleaseField(derivedPoint_);
  ReleaseField(curve_);
  ReleaseField(surface_);
  ReleaseField(mfGeometry_);
  ReleaseField(supportPoint_);
  ReleaseField(ttrsGeometry_);
  delete transformation_;
  transformation_ = nullptr;
}

void QORTPSOperatorPtVector::ResetComputedState() {
  // The flag must fall together with the fields: ComputePointAndDirection tests it first, and a
  // stale 1 would keep it from ever looking at surface_ or curve_.
  featureGeometry_ = 0;
  ClearGeometry();
}

// A null argument changes nothing, so an earlier TTRS and its results stay in force.
HRESULT QORTPSOperatorPtVector::SetTTRS(QORITTRS* iTTRS) {
  if (!iTTRS) return E_FAIL;
  // The new reference is taken before the old one is dropped, which keeps the object alive when
  // the same TTRS is set again.
  iTTRS->AddRef();
  ReleaseField(ttrs_);
  ttrs_ = iTTRS;
  ttrsSet_ = 1;
  computed_ = 0;
  ResetComputedState();
  return S_OK;
}

// Takes three coordinates in the model's frame; ComputePointAndDirection carries them into the
// geometry's frame itself.
HRESULT QORTPSOperatorPtVector::SetPoint(const double* iPoint) {
  if (!iPoint) return E_FAIL;
  point_ = QORMathPoint(iPoint[0], iPoint[1], iPoint[2]);
  noPoint_ = 0;
  pointModeChosen_ = 1;
  computed_ = 0;
  return S_OK;
}

// Leaves point_ as it is. Compute sees noPoint_ and lets ChooseReferencePoint supply the starting
// point.
HRESULT QORTPSOperatorPtVector::SetNoPoint() {
  noPoint_ = 1;
  pointModeChosen_ = 1;
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorPtVector::Compute() {
  if (!ttrsSet_ || !pointModeChosen_) return E_FAIL;
  computed_ = 0;
  if (!Analyse()) return E_FAIL;
  // This has to follow Analyse, because the chosen point is carried into the model with the
  // transformation_ that Analyse reads.
  if (noPoint_) ChooseReferencePoint();
  // Only a successful computation is handed out: after a failure the getters
  // answer E_FAIL rather than a point and direction that were never found.
  if (!ComputePointAndDirection()) return E_FAIL;
  computed_ = 1;
  return S_OK;
}

HRESULT QORTPSOperatorPtVector::GetPoint(double** oPoint) {
  if (!oPoint || !computed_) return E_FAIL;
  // The caller owns the block of three doubles and frees it as an array. The output is written
  // only on success.
  double* block = new (std::nothrow) double[3];
  if (!block) return E_FAIL;
  point_.GetCoord(block);
  *oPoint = block;
  return S_OK;
}

int QORTPSOperatorPtVector::GeometryTypeCode() const {
  // 100 is the answer both when the support is not a TTRS geometry and when its type cannot be
  // read. In GetVector it passes the test for 6 or more and lies outside the listed codes.
  int code = 100;
  if (!ttrsGeometry_) return code;
  QORIZEKGeometryTypeQuery* types = nullptr;
  if (SUCCEEDED(QORZEKInstantiateComponent(40, IID_QORIZEKGeometryTypeQuery, reinterpret_cast<void**>(&types))) &&
      types) {
    int read = 100;
    if (SUCCEEDED(types->GetGeometryTypeCode(ttrsGeometry_, &read))) code = read;
    types->Release();
  }
  return code;
}

HRESULT QORTPSOperatorPtVector::GetVector(int* oKind, double** oVector) {
  if (!oKind || !oVector || !computed_) return E_FAIL;
  const int code = GeometryTypeCode();
  double* block = new (std::nothrow) double[3];
  if (!block) return E_FAIL;
  int kind = 0;
  QORMathVector direction(0, 0, 0);
  // Point-like geometry, and codes below 6, give kind 0 with a zero vector, even though vector_
  // holds (1, 0, 0) for points. Otherwise a line or curve gives kind 2, and without one the code
  // decides: 20 gives 2, 22 gives 1. A plain surface has code 100 and so gets kind 1.
  if (!pointFeature_ && !derivedPoint_ && !supportPoint_ && code >= 6) {
    direction = vector_;
    const bool alongCode = (code >= 6 && code <= 11) || code == 20 || code == 21 || code == 26 || code == 27;
    kind = (!lineFeature_ && !curve_ && (code > 27 || !alongCode)) ? 1 : 2;
  }
  block[0] = direction.GetX();
  block[1] = direction.GetY();
  block[2] = direction.GetZ();
  *oKind = kind;
  *oVector = block;
  return S_OK;
}

bool QORTPSOperatorPtVector::AnyGeometry() const {
  return pointFeature_ || lineFeature_ || planeFeature_ || derivedPoint_ || curve_ || surface_ || mfGeometry_ ||
         supportPoint_ || ttrsGeometry_;
}

// An identity counts as no transformation, which spares the inverse and the products in the
// callers.
bool QORTPSOperatorPtVector::HasTransformation() const { return transformation_ && !transformation_->IsIdentity(); }

bool QORTPSOperatorPtVector::Analyse() {
  ResetComputedState();
  severalElements_ = 0;
  stayInModelFrame_ = 0;
  // A face orientation belongs to the support it was read from.
  faceOrientation_ = 0;
  // A failure does not end the analysis. It skips the remaining steps on the support and sends the
  // work to FillFromTopology at the end.
  bool failed = false;
  QORITPSTTRSRelatedElements* services = nullptr;
  if (FAILED(QORTPSInstantiateComponent(1, IID_QORITPSTTRSRelatedElements, reinterpret_cast<void**>(&services))) ||
      !services) {
    services = nullptr;
    failed = true;
  }
  QORBaseUnknown* support = nullptr;
  if (!failed) {
    int supports = 0;
    support = RelatedItem(services, ttrs_, kSupports, &supports, &failed);
    if (!failed && supports > 0 && !support) failed = true;
    // The count of elements and the transformation are read for a single support only. With
    // several supports, the first one is still sorted below, but severalElements_ stays 0.
    if (!failed && supports == 1) {
      int elements = 0;
      bool elementsFailed = false;
      QORBaseUnknown* element = RelatedItem(services, ttrs_, kSupportElements, &elements, &elementsFailed);
      if (element) element->Release();
      // SurfaceCase reads this flag to let the TTRS project the point before it tries one surface
      // alone.
      if (elements > 1) severalElements_ = 1;
      QORIZEKTTRSQuery* query = nullptr;
      int yes = 0;
      if (SUCCEEDED(QORZEKInstantiateComponent(23, IID_QORIZEKTTRSQuery, reinterpret_cast<void**>(&query))) && query) {
        if (FAILED(query->IsTTRSOnTopology(ttrs_, &yes))) yes = 0;
        query->Release();
      }
      if (yes) {
        int count = 0;
        QORBaseUnknown* item = RelatedItem(services, ttrs_, kElements, &count, &failed);
        QORIRGE_var rge = QORQuery<QORIRGE>(item);
        QORIRGETopology_var topology = QORQuery<QORIRGETopology>(item);
        if (item) item->Release();
        // An element that lacks either interface cannot give its cells or transformation, so the
        // topology route takes over.
        if (failed || !rge || !topology) {
          failed = true;
        } else {
          QORListPtrQORCell* cells = nullptr;
          if (SUCCEEDED(topology->GetCells(&cells)) && cells) {
            // T carries the element's geometry into the model.
            if (cells->Size() > 0 && FAILED(topology->GetTransformation(&transformation_))) transformation_ = nullptr;
            DeleteCells(cells);
          }
        }
      }
    }
    if (!failed && support) {
      // The support's B-rep: its cell replaces it, its body orients it. The
      // geometry access is the support's own, or that of the element its
      // connector leads to.
      QORBaseUnknown_var geometryAccess = QORQuery<QORIMmiGeometryAccess>(support);
      if (!geometryAccess) {
        QORIAnnApplicativeConnectorBase_var connector = QORQuery<QORIAnnApplicativeConnectorBase>(support);
        QORBaseUnknown* connected = nullptr;
        if (QORQuery<QORIAnnAnnotable>(support) && connector && SUCCEEDED(connector->GetConnectedElement(&connected)) &&
            connected) {
          geometryAccess = QORQuery<QORIMmiGeometryAccess>(connected);
          connected->Release();
        }
      }
      if (geometryAccess) {
        QORBaseUnknown* access = nullptr;
        if (SUCCEEDED(QORRGEGeometryServices::GetCorrespondingBRepAccess(geometryAccess.get(), &access)) && access) {
          QORIBRepAccess_var brep = QORQuery<QORIBRepAccess>(access);
          access->Release();
          QORCell* cell = nullptr;
          QORBody* body = nullptr;
          if (brep) {
            brep->GetCell(&cell);
            brep->GetBody(&body);
          }
          if (cell) {
            // Only a face has an orientation to read. Other cells leave the flag at 0, and
            // SurfaceCase turns the normal for -1 alone.
            if (cell->IsAKindOf(QORFace::ClassName()))
              faceOrientation_ = QORMfTopoServices::GetFaceOrientation(static_cast<QORFace*>(cell), body);
            QORBaseUnknown* geometry = nullptr;
            if (SUCCEEDED(cell->GetGeometry(0, &geometry)) && geometry) {
              // The geometry's reference takes the place of the support's, so the one release
              // after sorting fits both. If the cell gives no geometry, the support itself is
              // sorted.
              support->Release();
              support = geometry;
            }
            cell->Release();
          }
          if (body) body->Release();
        }
      }
      SortSupport(support, failed);
    }
  }
  if (support) support->Release();
  // This can also run after a successful sort, when an element asks for its topology.
  // FillFromTopology then replaces transformation_ but keeps a point, curve or surface field that
  // is already filled. After a failure the services may be null, which it accepts.
  if (failed || ElementsNeedTopology(services)) FillFromTopology(services, ttrs_, 0);
  if (services) services->Release();
  // Success means that some geometry was found by either route, whatever the failed flag says.
  return AnyGeometry();
}

// The first match wins. Feature interfaces are asked before the geometry classes and set
// featureGeometry_, which steers ComputePointAndDirection. Each field takes its own reference,
// since the caller still releases iSupport. A support that matches nothing is reported as failed
// and leads to the topology route.
void QORTPSOperatorPtVector::SortSupport(QORBaseUnknown* iSupport, bool& ioFailed) {
  if (QORVar<QORIGSMPoint> point = QORQuery<QORIGSMPoint>(iSupport)) {
    pointFeature_ = point.get();
    pointFeature_->AddRef();
    featureGeometry_ = 1;
  } else if (QORVar<QORIGSMLine> line = QORQuery<QORIGSMLine>(iSupport)) {
    lineFeature_ = line.get();
    lineFeature_->AddRef();
    // The feature's curve is kept beside it because its geometry may be a curve that is not a
    // straight line; ComputePointAndDirection then works on curve_ instead.
    if (QORBaseUnknown* geometry = FeatureGeometry<QORIGSMLine>(iSupport)) {
      if (geometry->IsAKindOf(QORCurve::ClassName())) {
        curve_ = static_cast<QORCurve*>(geometry);
        curve_->AddRef();
      }
      geometry->Release();
    }
    featureGeometry_ = 1;
  } else if (QORVar<QORIGSMPlane> plane = QORQuery<QORIGSMPlane>(iSupport)) {
    planeFeature_ = plane.get();
    planeFeature_->AddRef();
    featureGeometry_ = 1;
  } else if (iSupport->IsAKindOf(QORSurface::ClassName())) {
    surface_ = static_cast<QORSurface*>(iSupport);
    surface_->AddRef();
  } else if (iSupport->IsAKindOf(QORCurve::ClassName())) {
    curve_ = static_cast<QORCurve*>(iSupport);
    curve_->AddRef();
  } else if (QORIMfGeom_var mf = QORQuery<QORIMfGeom>(iSupport)) {
    mfGeometry_ = mf.get();
    mfGeometry_->AddRef();
  } else if (iSupport->IsAKindOf(QORPoint::ClassName())) {
    supportPoint_ = static_cast<QORPoint*>(iSupport);
    supportPoint_->AddRef();
  } else if (QORITTRSGeometry_var geometry = QORQuery<QORITTRSGeometry>(iSupport)) {
    ttrsGeometry_ = geometry.get();
    ttrsGeometry_->AddRef();
  } else {
    ioFailed = true;
  }
}

bool QORTPSOperatorPtVector::ElementsNeedTopology(QORBaseUnknown* iServices) {
  auto* services = static_cast<QORITPSTTRSRelatedElements*>(iServices);
  QORITPSList* list = nullptr;
  if (!services || FAILED(services->GetRelatedElements(ttrs_, kElements, &list)) || !list) return false;
  QORIZEKGeometryQuery* query = nullptr;
  if (FAILED(QORZEKInstantiateComponentBase(0, IID_QORIZEKGeometryQuery, reinterpret_cast<void**>(&query))))
    query = nullptr;
  bool needs = false;
  int count = 0;
  if (query && SUCCEEDED(list->Count(&count))) {
    // One element that needs topology is enough, so the loop stops there. Elements that cannot be
    // read are skipped and do not count as a yes.
    for (int i = 0; i < count && !needs; ++i) {
      QORBaseUnknown* item = nullptr;
      if (FAILED(list->Item(i, &item)) || !item) continue;
      QORIRGE_var rge = QORQuery<QORIRGE>(item);
      item->Release();
      QORBaseUnknown* geometry = nullptr;
      if (!rge || FAILED(rge->GetGeometry(&geometry)) || !geometry) continue;
      int yes = 0;
      if (QORQuery<QORITTRSGeometry>(geometry) && SUCCEEDED(query->NeedsTopology(geometry, &yes)) && yes) needs = true;
      geometry->Release();
    }
  }
  if (query) query->Release();
  list->Release();
  return needs;
}

void QORTPSOperatorPtVector::FillFromTopology(QORBaseUnknown* iServices, QORBaseUnknown* iTTRS, int iDepth) {
  // Each level of the recursion starts without a transformation, so what remains at the end is the
  // one read at the innermost level, not a product of several.
  delete transformation_;
  transformation_ = nullptr;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  // The outer TTRS has depth 0 and its nested sets 1 to 64; the call at depth 65 returns with
  // nothing filled, which ends a cycle.
  if (!ttrs || iDepth > kMaxDepth) return;
  int composite = 0;
  if (SUCCEEDED(ttrs->IsComposite(&composite)) && composite) {
    int count = 0;
    bool failed = false;
    // Only the first component of a composite is followed, and the composite's own cells are not
    // read.
    QORBaseUnknown* first =
        RelatedItem(static_cast<QORITPSTTRSRelatedElements*>(iServices), iTTRS, kComponents, &count, &failed);
    if (first) {
      FillFromTopology(iServices, first, iDepth + 1);
      first->Release();
    }
    return;
  }
  QORListValQORBaseUnknown_var components;
  if (FAILED(ttrs->GetComponents(&components)) || components.Size() < 1) return;
  QORIRGETopology_var topology = QORQuery<QORIRGETopology>(components[1].get());
  if (!QORQuery<QORIRGE>(components[1].get()) || !topology) return;
  QORListPtrQORCell* cells = nullptr;
  if (FAILED(topology->GetCells(&cells)) || !cells) return;
  if (cells->Size() > 0 && (*cells)[1]) {
    if (FAILED(topology->GetTransformation(&transformation_))) transformation_ = nullptr;
    QORCell* cell = (*cells)[1];
    QORBaseUnknown* geometry = nullptr;
    if (SUCCEEDED(cell->GetGeometry(0, &geometry)) && geometry) {
      const int dimension = cell->GetDimension();
      // The cell's dimension and the geometry's class must agree, and a field that is already
      // filled wins. Setting geometry to null marks its reference as taken over by the field; if
      // surface_ is already held, for example, a second surface keeps its reference here and is
      // released below.
      if (dimension == 0 && geometry->IsAKindOf(QORPoint::ClassName()) && !derivedPoint_) {
        derivedPoint_ = static_cast<QORPoint*>(geometry);
        geometry = nullptr;
      } else if (dimension == 1 && geometry->IsAKindOf(QORCurve::ClassName()) && !curve_) {
        curve_ = static_cast<QORCurve*>(geometry);
        geometry = nullptr;
      } else if (dimension == 2 && geometry->IsAKindOf(QORSurface::ClassName()) && !surface_) {
        surface_ = static_cast<QORSurface*>(geometry);
        geometry = nullptr;
      }
      if (geometry) geometry->Release();
    }
  }
  DeleteCells(cells);
}

void QORTPSOperatorPtVector::ChooseReferencePoint() {
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(ttrs_);
  // Without a visu or a representation, point_ keeps its present value and the computation goes on
  // from there.
  if (!visu) return;
  // The visu's own representation: the bag holds it beside the visu, which
  // keeps it when the bag goes.
  QORRep* rep = visu->GetRep();
  if (!rep) return;
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  if (!bag) return;
  bag->AddChild(rep);
  bag->ComputeBoundingElement();
  // Start from the centre of the representation's sphere unless the
  // representation is both huge and far away.
  const QOR3DBoundingSphere& sphere = bag->GetBoundingElement();
  float x = 0.f, y = 0.f, z = 0.f;
  sphere.GetCenter(x, y, z);
  QORMathPoint start(0, 0, 0);
  const QORMathPoint centre(x, y, z);
  // With a radius of 2e6, a centre 5000 from the origin is still used, while one 50000 away gives
  // way to the origin. With a radius below 1e6 the distance does not matter.
  if (sphere.GetRadius() < 1e6f || centre.DistanceTo(QORMathPoint(0, 0, 0)) < 10000.0) start = centre;
  // The distance operator compares two representation paths, so the starting point needs a
  // representation of its own.
  QOR3DPointRep* marker = QOR3DPointRep::CreateRep(start, 6);
  if (marker) bag->AddChild(marker);
  QORRepPath pointPath, ttrsPath;
  ttrsPath.AddRep(rep);
  if (marker) pointPath.AddRep(marker);
  QORPolyVisuBVHMinimalDistance distance(QORGetDefaultTolerance(), pointPath, ttrsPath);
  QORMathPoint onTTRS, onPoint;
  double value = 0.0;
  if (SUCCEEDED(distance.Run()) && SUCCEEDED(distance.GetResult(onTTRS, onPoint, value)))
    point_ = onTTRS;
  else
    point_ = QORMathPoint(0, 0, 0);
  // ComputePointAndDirection begins with the inverse of this same transformation. The two cancel,
  // and the calculation starts from the point found on the representation.
  if (HasTransformation()) point_ = (*transformation_) * point_;
  // The paths refer to representations in the bag, so they are emptied before the bag is
  // destroyed.
  pointPath.Empty();
  ttrsPath.Empty();
  bag->Destroy();
}

// Carries point_ into the geometry's frame, runs the one calculation that fits the filled field,
// and carries the result back. The order of the tests matters because several fields can be filled
// at once: a surface goes before a curve, and a curve before a point.
bool QORTPSOperatorPtVector::ComputePointAndDirection() {
  if (HasTransformation()) {
    QORMathTransformation inverse;
    if (SUCCEEDED(transformation_->Inverse(inverse))) point_ = inverse * point_;
  }
  if (featureGeometry_) {
    if (pointFeature_) {
      QORBaseUnknown* geometry = FeatureGeometry<QORIGSMPoint>(pointFeature_);
      // A point has no direction of its own. The fixed vector gets past the length test below, and
      // GetVector reports kind 0 for it.
      if (geometry && geometry->IsAKindOf(QORPoint::ClassName())) vector_ = QORMathVector(1, 0, 0);
      if (geometry) geometry->Release();
    } else if (planeFeature_) {
      QORBaseUnknown* geometry = FeatureGeometry<QORIGSMPlane>(planeFeature_);
      if (geometry && geometry->IsAKindOf(QORPlane::ClassName()))
        OnPlane(*static_cast<QORPlane*>(geometry), point_, vector_);
      if (geometry) geometry->Release();
    } else if (lineFeature_) {
      QORBaseUnknown* geometry = FeatureGeometry<QORIGSMLine>(lineFeature_);
      if (geometry && geometry->IsAKindOf(QORLine::ClassName())) {
        AlongLine(*static_cast<QORLine*>(geometry), point_, vector_);
      } else if (curve_) {
        CurveCase(curve_);
      }
      if (geometry) geometry->Release();
    }
  } else if (surface_) {
    SurfaceCase(surface_);
  } else if (curve_) {
    CurveCase(curve_);
  } else if (derivedPoint_) {
    vector_ = QORMathVector(1, 0, 0);
  } else if (mfGeometry_) {
    MfGeometryCase();
  } else if (supportPoint_) {
    vector_ = QORMathVector(1, 0, 0);
  } else if (ttrsGeometry_) {
    ComputeOnTTRSGeometry();
  }
  // The return values of the calculations are not used; the length of vector_ decides. A direction
  // of practically zero length makes Compute fail.
  if (vector_.Norm() < QORGetDefaultTolerance().EpsgForLengthTest()) return false;
  // When SurfaceCase took its result from the TTRS's own projection, point and vector are already
  // in the model's frame, and a second transformation would move them away.
  if (HasTransformation() && !stayInModelFrame_) {
    point_ = (*transformation_) * point_;
    vector_ = (*transformation_) * vector_;
  }
  return true;
}

// Looks at the first geometry of the body's own dimension and files it under derivedPoint_, curve_
// or surface_. GetVector depends on this, since it derives the kind from those fields and not from
// mfGeometry_.
void QORTPSOperatorPtVector::MfGeometryCase() {
  QORIMfGeom_var mf = QORQuery<QORIMfGeom>(mfGeometry_);
  QORBody* body = nullptr;
  if (!mf || FAILED(mf->GetBody(&body)) || !body) return;
  const int dimension = body->GetDimension();
  QORBaseUnknown* geometry = QORMfTopoServices::GetBodyGeometry(body, 1, dimension);
  body->Release();
  if (!geometry) return;
  if (geometry->IsAKindOf(QORPoint::ClassName())) {
    vector_ = QORMathVector(1, 0, 0);
    ReleaseField(derivedPoint_);
    // The field takes over the reference, so there is no release on this path; the surface branch
    // does the same.
    derivedPoint_ = static_cast<QORPoint*>(geometry);
    return;
  }
  if (geometry->IsAKindOf(QORCurve::ClassName())) {
    // This curve only shows the kind of geometry. The search below reads the curves again from all
    // the bodies, so this reference is dropped first.
    geometry->Release();
    NearestCurveAmongBodies();
    return;
  }
  if (geometry->IsAKindOf(QORSurface::ClassName())) {
    ReleaseField(surface_);
    surface_ = static_cast<QORSurface*>(geometry);
    SurfaceCase(surface_);
    return;
  }
  geometry->Release();
}

void QORTPSOperatorPtVector::NearestCurveAmongBodies() {
  QORIMfGeom_var mf = QORQuery<QORIMfGeom>(mfGeometry_);
  if (!mf) return;
  std::vector<QORBody*> bodies;
  mf->GetBodies(&bodies);
  // CurveCase works directly on point_ and vector_. Both are saved here and restored after each
  // body, so that every curve is measured from the same reference point.
  const QORMathPoint reference = point_;
  const QORMathVector start = vector_;
  double best = QORMathInfinite;
  QORMathPoint bestPoint(0, 0, 0);
  QORMathVector bestVector(0, 0, 0);
  QORCurve* bestCurve = nullptr;
  for (QORBody* body : bodies) {
    QORBaseUnknown* geometry = body ? QORMfTopoServices::GetBodyGeometry(body, 1, body->GetDimension()) : nullptr;
    if (geometry && geometry->IsAKindOf(QORCurve::ClassName())) {
      auto* curve = static_cast<QORCurve*>(geometry);
      CurveCase(curve);
      const double distance = reference.DistanceTo(point_);
      // The strict comparison keeps the earlier curve on a tie: with distances 5, 2 and 2, the
      // second curve stays.
      if (distance < best) {
        best = distance;
        bestPoint = point_;
        bestVector = vector_;
        // The extra reference keeps the best curve alive past the release of geometry below; it
        // passes to curve_ at the end.
        curve->AddRef();
        ReleaseField(bestCurve);
        bestCurve = curve;
      }
    }
    if (geometry) geometry->Release();
    if (body) body->Release();
    point_ = reference;
    vector_ = start;
  }
  // If no body has a curve, both are zero here, and the length test in ComputePointAndDirection
  // turns that into a failure.
  point_ = bestPoint;
  vector_ = bestVector;
  if (bestCurve) {
    ReleaseField(curve_);
    curve_ = bestCurve;
  }
}

bool QORTPSOperatorPtVector::ComputeOnTTRSGeometry() {
  QORITTRSGeometry_var geometry = QORQuery<QORITTRSGeometry>(ttrsGeometry_);
  QORListValQORBaseUnknown_var elements;
  if (!geometry || FAILED(geometry->GetElements(&elements)) || elements.Size() < 1 || !elements[1]) return false;
  // The first element alone decides. Lines and planes are tested before general curves and
  // surfaces, because a direct projection settles them without a distance run.
  QORBaseUnknown* element = elements[1].get();
  if (element->IsAKindOf(QORPoint::ClassName())) {
    vector_ = QORMathVector(1, 0, 0);
    return true;
  }
  if (element->IsAKindOf(QORLine::ClassName())) {
    AlongLine(*static_cast<QORLine*>(element), point_, vector_);
    return true;
  }
  if (element->IsAKindOf(QORCurve::ClassName())) return CurveCase(static_cast<QORCurve*>(element));
  QORIZEKGeometry_var zek = QORQuery<QORIZEKGeometry>(ttrsGeometry_);
  int type = 100;
  // The type is asked only after points, lines and curves are settled. Types 18 and 19, or a type
  // that cannot be read, rule out planes and surfaces alike; type 25 is tested later and still
  // lets a plane through. Without the interface these tests do not apply.
  if (zek && (FAILED(zek->GetGeometryType(&type)) || type == 18 || type == 19)) return false;
  if (element->IsAKindOf(QORPlane::ClassName())) {
    OnPlane(*static_cast<QORPlane*>(element), point_, vector_);
    return true;
  }
  if (zek && type == 25) return false;
  if (element->IsAKindOf(QORSurface::ClassName())) return SurfaceCase(static_cast<QORSurface*>(element));
  return false;
}

bool QORTPSOperatorPtVector::SurfaceCase(QORSurface* iSurface) {
  if (!iSurface) return false;
  if (severalElements_) {
    if (QORITPSTTRSProperties_var properties = QORQuery<QORITPSTTRSProperties>(ttrs_)) {
      // The projection service works in the model's frame, while point_ has already been carried
      // into the local one, so it is carried back for the call.
      const QORMathPoint inModel = HasTransformation() ? (*transformation_) * point_ : point_;
      stayInModelFrame_ = 1;
      double from[3], to[3], direction[3] = {1, 0, 0};
      inModel.GetCoord(from);
      // Exactly S_OK is needed; another success code counts as no projection. This path returns
      // before the face orientation is applied.
      if (properties->ProjectPoint(1, from, to, direction) == S_OK) {
        point_ = QORMathPoint(to[0], to[1], to[2]);
        vector_ = QORMathVector(direction[0], direction[1], direction[2]);
        return true;
      }
      // No projection: the distance below runs in the local frame and its
      // result is carried into the model as usual.
      stayInModelFrame_ = 0;
    }
  }
  bool found = false;
  {
    // The inner block closes the work container as soon as the distance run is over, once the
    // operator has been released.
    WorkContainer work;
    QORRunInErrorFrame([&] {
      WQZTkCompatCtx context;
      QORSoftwareConfiguration* configuration = work.TakeConfiguration();
      QORDistanceMinPtSur* distance = QORWQZCreateDistanceMin(work.Get(), configuration, point_, iSurface, 0, 1);
      if (configuration) configuration->Release();
      // A return inside the lambda leaves only the error frame. The code after it still runs, with
      // found left at false.
      if (!distance) return;
      // The limits keep the nearest point within the surface's own extent, not on its extension.
      QORSurLimits limits;
      QORGetSurLimits(*iSurface, limits);
      distance->SetLimits(limits);
      QORMathPoint2D param;
      if (SUCCEEDED(distance->Run()) && SUCCEEDED(distance->GetParam(param))) {
        vector_ = QORMathVector(1, 0, 0);
        iSurface->EvalNormal(param, vector_);
        iSurface->EvalPoint(param, point_);
        found = true;
      }
      distance->Release();
    });
  }
  // A face turned against its surface needs the opposite normal: (0, 0, 1) becomes (0, 0, -1).
  if (faceOrientation_ == -1) vector_ = -vector_;
  return found;
}

bool QORTPSOperatorPtVector::CurveCase(QORCurve* iCurve) {
  if (!iCurve) return false;
  // An edge curve is replaced by the curve beneath it. Both arms leave one reference in work, the
  // second through the explicit AddRef, so the single release at the end fits both.
  QORCurve* work = iCurve->IsAKindOf("QOREdgeCurve") ? iCurve->GetCurve() : (iCurve->AddRef(), iCurve);
  bool found = false;
  // BodyTangent writes to locals, so a failed try leaves point_ intact as the start of the
  // distance run that follows.
  QORMathPoint tangentPoint;
  QORMathVector tangent;
  if (SUCCEEDED(BodyTangent(tangentPoint, tangent))) {
    point_ = tangentPoint;
    vector_ = tangent;
    found = true;
  } else if (work) {
    WorkContainer container;
    QORRunInErrorFrame([&] {
      WQZTkCompatCtx context;
      QORSoftwareConfiguration* configuration = container.TakeConfiguration();
      QORDistanceMinPtCrv* distance = QORWQZCreateDistanceMin(container.Get(), configuration, point_, work, 1);
      if (configuration) configuration->Release();
      if (!distance) return;
      QORCrvLimits limits;
      work->GetLimits(limits);
      distance->SetLimits(limits);
      QORCrvParam param;
      // The point and direction count as found only if the run, the parameter and the evaluation
      // all succeed. The evaluation writes straight into point_ and vector_.
      if (SUCCEEDED(distance->Run()) && SUCCEEDED(distance->GetParam(param)) &&
          SUCCEEDED(work->Eval(param, 3, &point_, &vector_)))
        found = true;
      distance->Release();
    });
  }
  if (work) work->Release();
  return found;
}

// Asks the modeler for the tangent of the TTRS's body at point_, which it turns into a vertex body
// for the purpose. It works from ttrs_ and point_ alone and writes its outputs through GetTangent
// only.
HRESULT QORTPSOperatorPtVector::BodyTangent(QORMathPoint& oPoint, QORMathVector& oDirection) {
  if (!ttrs_) return E_FAIL;
  WorkContainer work;
  QORGeoFactory* container = work.Get();
  if (!container) return E_FAIL;
  // Preset to failure, so a missing service, body or vertex sends CurveCase on to its distance
  // run.
  HRESULT result = E_FAIL;
  QORRunInErrorFrame([&] {
    WQZTkCompatCtx context;
    QORITPSAnnotationServices* services = nullptr;
    if (FAILED(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services))))
      services = nullptr;
    QORBody_var body;
    if (services) {
      if (FAILED(services->CreateBodyFromTTRSorRGE(QORGeoFactory_var(container), QORBaseUnknown_var(ttrs_), body)))
        body = nullptr;
      services->Release();
    }
    QORBody* vertexBody = nullptr;
    if (QORPoint* point = container->CreatePoint(point_)) {
      // The configuration stays held until the vertex operator that uses it through data has been
      // released.
      QORSoftwareConfiguration* configuration = work.TakeConfiguration();
      QORTopData data(configuration);
      if (QORTopVertexOperator* vertex = QORPGMCreateVertexOperator(container, &data, point)) {
        if (SUCCEEDED(vertex->Run())) vertexBody = vertex->GetResult();
        vertex->Release();
      }
      if (configuration) configuration->Release();
      container->Remove(point);
      point->Release();
    }
    if (body && vertexBody && body->GetNbDomains() >= 1) {
      if (QORDomain* first = body->GetDomain(1)) {
        // A tangent is asked for only if the first domain is one-dimensional. The body of a
        // surface, with a domain of dimension 2, leaves E_FAIL in place.
        if (first->GetDimension() == 1)
          result = QORGmoUtilitiesBody::GetTangent(body.get(), vertexBody, container, oPoint, oDirection);
        first->Release();
      }
    }
    // Both bodies are removed while the container is still open; it closes when work goes out of
    // scope. vertexBody is a raw pointer and needs its own release, while body is a smart pointer.
    if (body) container->Remove(body.get());
    if (vertexBody) {
      container->Remove(vertexBody);
      vertexBody->Release();
    }
  });
  return result;
}
