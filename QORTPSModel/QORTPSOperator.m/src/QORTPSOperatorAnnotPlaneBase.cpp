// The protocol of the annotation-plane operators: inputs, Init (settings and
// the hole surface set) and the results.
#include "QORTPSOperatorAnnotPlaneBase.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "QOREBuildDim.h"
#include "QORGraphicElementIntersection.h"
#include "QORIMovable.h"
#include "QORITPSNavigateExposedModel.h"
#include "QORITPSSemanticValidity.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSList.h"
#include "QORLog.h"
#include "QORMathTransformation.h"
#include "QORSysSettingRepository.h"
#include "QORTPSTypeInterfaces.h"
#include "QORTTRSStructServices.h"
#include "QORTolerance.h"

namespace {

// Squared lengths and lengths at most this count as null.
double NullLength() { return QORGetDefaultTolerance().EpsgForSquareLengthTest(); }

template <class T>
void ReleaseHeld(T*& ioHeld) {
  // The pointer is taken by reference so the member itself becomes null, and a second call does
  // nothing.
  if (ioHeld) ioHeld->Release();
  ioHeld = nullptr;
}

// A new block of n doubles holding the values (null when it cannot be made).
double* NewBlock(const double* iValues, int iCount) {
  double* block = new (std::nothrow) double[static_cast<std::size_t>(iCount)];
  if (block)
    for (int i = 0; i < iCount; ++i) block[i] = iValues[i];
  return block;
}

// Hands out two blocks or none: when either cannot be made, both out-pointers
// are null and the result is E_FAIL (a caller never gets half a result).
HRESULT HandOutPair(const double* iFirst, int iFirstCount, const double* iSecond, double** oFirst, double** oSecond) {
  double* first = NewBlock(iFirst, iFirstCount);
  // The second block holds two values, a 2D direction, for both callers; only the first block
  // varies in size.
  double* second = NewBlock(iSecond, 2);
  if (!first || !second) {
    // Deleting a null block does nothing, so this frees whichever one was made.
    delete[] first;
    delete[] second;
    *oFirst = nullptr;
    *oSecond = nullptr;
    return E_FAIL;
  }
  *oFirst = first;
  *oSecond = second;
  return S_OK;
}

}  // namespace

QORTPSOperatorAnnotPlaneBase::QORTPSOperatorAnnotPlaneBase() = default;

// Gives back the references the operator holds; clash_ and the other value members clean up after
// themselves.
QORTPSOperatorAnnotPlaneBase::~QORTPSOperatorAnnotPlaneBase() {
  ReleaseHeld(annotation_);
  ReleaseHeld(picked_);
  ReleaseHeld(candidateViews_);
  ReleaseHeld(chosenView_);
  ReleaseHeld(hole_);
}

// Keeps the path's leaf as the pick and, when the path holds an intersection, takes its point as
// the position. S_FALSE means a null path or a position that was already set; in the second case
// the new pick is kept all the same.
HRESULT QORTPSOperatorAnnotPlaneBase::SetPickPath(QORPathElement* iPath) {
  if (!iPath) return S_FALSE;
  ReleaseHeld(picked_);
  QORBaseUnknown* element = iPath->GetLeaf();
  if (!element) return E_FAIL;
  // The leaf comes without a reference of its own, so one is added to match the later release.
  element->AddRef();
  picked_ = element;
  computed_ = 0;

  const QORGraphicElementIntersection* intersection = nullptr;
  // The first intersection element found along the path supplies the point.
  for (int index = 0; index < iPath->GetSize() && !intersection; ++index) {
    QORBaseUnknown* object = (*iPath)[index];
    if (object && object->IsAKindOf(QORGraphicElementIntersection::ClassName()))
      intersection = static_cast<const QORGraphicElementIntersection*>(object);
  }
  if (!intersection) return S_OK;

  QORMathPoint point = intersection->GetPoint();
  // The point is brought into the movable object's own frame by the inverse placement: with a
  // shift of (10,0,0), the point (12,0,0) becomes (2,0,0). An identity or non-invertible placement
  // leaves the point as it is.
  if (QORBaseUnknown* found = iPath->Search(IID_QORIMovable)) {
    QORIMovable_var movable = QORIMovable_var::Adopt(static_cast<QORIMovable*>(found));
    QORMathTransformation placement;
    QORMathTransformation inverse;
    if (SUCCEEDED(movable->GetAbsPosition(&placement)) && !placement.IsIdentity() &&
        SUCCEEDED(placement.Inverse(inverse)))
      point = inverse * point;
  }
  // A position already present is never overwritten by a pick.
  if (positionSet_) return S_FALSE;
  point.GetCoord(position_);
  positionSet_ = 1;
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorAnnotPlaneBase::Init(QORITPS* iAnnotation, unsigned char iUseAnnotationView) {
  if (!iAnnotation) return E_INVALIDARG;
  useAnnotationView_ = iUseAnnotationView;
  ReleaseHeld(hole_);
  // Added before the old annotation is released, so passing the same object again cannot destroy
  // it in between.
  iAnnotation->AddRef();
  ReleaseHeld(annotation_);
  annotation_ = iAnnotation;

  // With no surface set there are no elements to reduce, so case 38 stands and neither the
  // settings nor the clash are touched.
  if (!AnnotationTTRS()) {
    initialised_ = 1;
    computed_ = 0;
    caseCode_ = 38;
    return QORTPSAnnotPlaneNoTTRS;
  }
  const bool exposed = static_cast<bool>(QORQuery<QORITPSNavigateExposedModel>(annotation_));
  // Cleared at each full Init because ReadSettings can return early and an annotation in the
  // exposed model skips it; values from the previous annotation would otherwise remain.
  extremityWanted_ = 0;
  leaderSetting_ = 0;
  inLimits_ = 0.0;
  zeroZMode_ = 0;
  if (!exposed) ReadSettings();
  initialised_ = 1;
  computed_ = 0;
  ReadElements();
  caseCode_ = ComputeCaseCode();
  // The reduction decides all later geometry: the host's log keeps it.
  char trace[128];
  std::snprintf(trace, sizeof trace, "annotation plane: kind %d, elements %d %d %d, case %d", ComputeKind(),
                slots_[0].code, slots_[1].code, slots_[2].code, caseCode_);
  QORLog::Write(QORLogKind::Info, trace);
  const HRESULT result = clash_.SetAnnotation(annotation_);
  // Runs after the case code is known, because it tests it. The result returned is the clash's,
  // and the operator is already marked initialised even if that is a failure.
  if (!exposed) ReadHoleTTRS();
  return result;
}

QORITTRS_var QORTPSOperatorAnnotPlaneBase::AnnotationTTRS() const {
  if (!annotation_) return QORITTRS_var();
  QORBaseUnknown* found = nullptr;
  if (FAILED(QOREBuildDim::GetTTRSFromTPS(annotation_, &found)) || !found) {
    if (found) found->Release();
    return QORITTRS_var();
  }
  QORBaseUnknown_var set = QORBaseUnknown_var::Adopt(found);
  return QORQuery<QORITTRS>(set.get());
}

void QORTPSOperatorAnnotPlaneBase::ReadSettings() {
  QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor");
  if (!editor) return;
  QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(annotation_);
  if (!validity) return;
  QORIID superType{};
  QORIID semanticType{};
  const bool dimension = SUCCEEDED(validity->GetSuperType(&superType)) && superType == IID_QORITPSDimension;
  // The semantic type is only asked for when the super type has not already identified a
  // dimension.
  const bool nonSemanticDimension = !dimension && SUCCEEDED(validity->GetSemanticType(&semanticType)) &&
                                    semanticType == IID_QORITPSNonSemanticDimension;
  // Dimensions read the zero-Z setting alone; the leader settings below concern the other
  // annotations.
  if (dimension || nonSemanticDimension) {
    editor->ReadAttr("QORZEKAnnotOnZeroZSetting", &zeroZMode_, 1);
    return;
  }
  int bodyOnPlane = 0;
  editor->ReadAttr("CreateAnnotBodyOnAnnotPlaneSetting", &bodyOnPlane, 1);
  if (bodyOnPlane == 0) return;
  editor->ReadAttr("CreateLeaderExtremityPosSetting", &leaderSetting_, 1);
  if (leaderSetting_ == 1 || leaderSetting_ == 2) extremityWanted_ = 1;
  if (leaderSetting_ == 2) editor->ReadAttr("CreateLeaderExtremityInLimitsSetting", &inLimits_, 1);
  // Comes last so that it overrides the extremity choice: a leader setting of 2 with the forced
  // flag first asks for the extremity, then drops it for zero-Z mode. The flag is read here, so
  // SetForced affects this step only when called before Init.
  if (leaderSetting_ == 3 || forced_) {
    zeroZMode_ = 1;
    extremityWanted_ = 0;
  }
}

void QORTPSOperatorAnnotPlaneBase::ReadHoleTTRS() {
  QORITTRS_var ttrs = AnnotationTTRS();
  if (!ttrs) return;
  int associated = 0;
  if (QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor"))
    editor->ReadAttr("ViewsAssocToHoles", &associated, 1);
  if (associated != 1) return;
  // The hole is looked up for these four cases alone; in the others it stays null and
  // PassesObjectCheck accepts every view.
  if (caseCode_ != 2 && caseCode_ != 10 && caseCode_ != 12 && caseCode_ != 28) return;
  QORITTRSList* list = nullptr;
  if (FAILED(QORTTRSStructServices::GetTTRSComposedOfTTRS(ttrs.get(), &list)) || !list) return;
  int count = 0;
  list->Count(&count);
  // The annotation's own surface set joins its components, so it can be the hole too; the count is
  // read again to include it.
  list->AddTTRS(count, ttrs.get());
  list->Count(&count);
  for (int index = 0; index < count; ++index) {
    QORITTRS* member = nullptr;
    if (FAILED(list->Item(index, &member)) || !member) continue;
    int advancedClass = 0;
    QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(member);
    if (advanced && SUCCEEDED(advanced->GetAdvancedClass(&advancedClass)) &&
        (advancedClass == 8 || advancedClass == 15 || advancedClass == 16 || advancedClass == 17)) {
      // The reference from Item passes to the member, so the loop leaves without releasing it. The
      // first matching class wins.
      hole_ = member;
      break;
    }
    member->Release();
  }
  list->Release();
}

HRESULT QORTPSOperatorAnnotPlaneBase::SetPosition(const double* iPosition) {
  if (!iPosition) return E_INVALIDARG;
  // Once there is both a pick and a position, an explicit position is refused and the existing one
  // stays.
  if (picked_ && positionSet_) return S_FALSE;
  for (int i = 0; i < 3; ++i) position_[i] = iPosition[i];
  positionSet_ = 1;
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorAnnotPlaneBase::SetDirection(int iMode, const double* iDirection) {
  if (!iDirection) return E_FAIL;
  const bool null = QORMathVector(iDirection).SquareNorm() <= NullLength();
  // Mode 0 demands a null vector, modes 1 and 2 a non-null one, and other modes are refused: mode
  // 0 with (0,0,1) fails. Nothing is stored before this test, so a refusal keeps the earlier
  // direction.
  if (iMode == 0 ? !null : (iMode == 1 || iMode == 2) ? null : true) return E_FAIL;
  directionMode_ = iMode;
  for (int i = 0; i < 3; ++i) direction_[i] = iDirection[i];
  directionSet_ = 1;
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorAnnotPlaneBase::SetViewDirections(const double* iSight, const double* iUp) {
  if (!iSight || !iUp) return E_FAIL;
  const QORMathVector sight(iSight);
  const QORMathVector up(iUp);
  // Parallel directions cannot define an orientation around the line of sight. A refused pair
  // leaves the previous one in force.
  if (sight.Norm() < NullLength() || up.Norm() < NullLength() || sight.IsParallel(up)) return E_FAIL;
  for (int i = 0; i < 3; ++i) {
    sight_[i] = iSight[i];
    up_[i] = iUp[i];
  }
  viewDirectionsSet_ = 1;
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorAnnotPlaneBase::GetPlane(QORMathPlane** oPlane) {
  // Changing the position, a direction or the annotation clears the flag, so an outdated plane is
  // not handed out before the next Compute.
  if (!oPlane || !computed_) return E_FAIL;
  *oPlane = new (std::nothrow) QORMathPlane(resultPlane_);
  // The caller owns the new plane and must delete it.
  return *oPlane ? S_OK : E_FAIL;
}

HRESULT QORTPSOperatorAnnotPlaneBase::GetPoints2D(double** oPosition, double** oDirection) {
  if (!oPosition || !oDirection || !computed_) return E_FAIL;
  // Both blocks belong to the caller, who frees them with delete[].
  return HandOutPair(anchor2D_, 2, anchorDirection2D_, oPosition, oDirection);
}

HRESULT QORTPSOperatorAnnotPlaneBase::GetOffset(double* oOffset) {
  if (!oOffset || !computed_) return E_FAIL;
  *oOffset = offset_;
  return S_OK;
}

HRESULT QORTPSOperatorAnnotPlaneBase::SetCandidateViews(QORIUnknownList* iViews) {
  // A null list is accepted and leaves any earlier list in use.
  if (!iViews) return S_OK;
  iViews->AddRef();
  ReleaseHeld(candidateViews_);
  candidateViews_ = iViews;
  return S_OK;
}

HRESULT QORTPSOperatorAnnotPlaneBase::GetLeaderExtremity(double** oPoint, double** oDirection) {
  // Also fails when the settings did not ask for an extremity. The point has three coordinates in
  // space, while the direction is the same 2D one GetPoints2D returns.
  if (!oPoint || !oDirection || !computed_ || !extremityWanted_) return E_FAIL;
  return HandOutPair(extremity_, 3, anchorDirection2D_, oPoint, oDirection);
}

HRESULT QORTPSOperatorAnnotPlaneBase::SetForced(unsigned char iForced) {
  forced_ = iForced;
  return S_OK;
}

void QORTPSOperatorAnnotPlaneBase::ResetLeaderAnchor() {
  // The inputs are only copied, so the anchor can be restored from them as often as candidates are
  // tried.
  anchorPoint_ = QORMathPoint(position_);
  anchorDirection_ = QORMathVector(direction_);
  anchorMode_ = directionMode_;
}

double QORTPSOperatorAnnotPlaneBase::SignedDistance(const QORMathPoint& iPoint, const QORMathPlane& iPlane) {
  // Positive on the side the normal points to: for the plane z = 5 with normal +z, a point at
  // height 3 gives -2.
  return (iPoint - iPlane.GetOrigin()) * iPlane.GetNormal();
}
