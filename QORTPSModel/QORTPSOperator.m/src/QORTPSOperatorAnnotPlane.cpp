#include "QORTPSOperatorAnnotPlane.h"

#include <cmath>
#include <vector>

#include "QORITPSExtractionView.h"
#include "QORITPSNavigateExposedModel.h"
#include "QORITPSOperatorAnnotPlane.h"
#include "QORIZEKSet.h"
#include "QORMathConstants.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QORTPSOperatorAnnotPlane, QORComponent, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSOperatorAnnotPlane")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorAnnotPlane)
QOR_DEFINE_TIE(QORITPSOperatorAnnotPlane, QORTPSOperatorAnnotPlane, QORTieNew)

namespace {

// One view that could hold the annotation: the view, its plane, its view
// code, and its angle to the line of sight.
struct Candidate {
  QORITPSView_var view;
  QORMathPlane plane;
  int viewCode = 12;
  double angle = 0.0;
};

}  // namespace

QORTPSOperatorAnnotPlane::~QORTPSOperatorAnnotPlane() { DeleteRedundantSavedViews(); }

void QORTPSOperatorAnnotPlane::DeleteRedundantSavedViews() {
  delete redundantSavedViews_;
  redundantSavedViews_ = nullptr;
}

HRESULT QORTPSOperatorAnnotPlane::Init(QORITPS* iAnnotation, unsigned char iUseAnnotationView) {
  if (!iAnnotation) return E_INVALIDARG;
  DeleteRedundantSavedViews();
  return QORTPSOperatorAnnotPlaneBase::Init(iAnnotation, iUseAnnotationView);
}

HRESULT QORTPSOperatorAnnotPlane::Compute() {
  if (!initialised_ || !positionSet_ || !viewDirectionsSet_ || caseCode_ == 0) return E_FAIL;
  // The saved views of the exposed model (the view context and the saved-view
  // step) are not built yet.
  if (QORQuery<QORITPSNavigateExposedModel>(annotation_)) return E_NOTIMPL;
  // Outside the exposed model the view context keeps the directions given.
  const HRESULT chosen = Choose();
  if (FAILED(chosen)) return chosen;
  // Outside the exposed model there is no saved view to tie the result to.
  return S_FALSE;
}

HRESULT QORTPSOperatorAnnotPlane::Choose() {
  if (!initialised_ || !positionSet_ || !viewDirectionsSet_ || caseCode_ == 0) return E_FAIL;

  // The views to try: the saved views of the exposed model give none here;
  // the views given, else the set's own.
  std::vector<Candidate> candidates;
  int preferred = -1;
  QORListValQORBaseUnknown_var views;
  if (candidateViews_) {
    unsigned count = 0;
    candidateViews_->Count(&count);
    for (unsigned i = 0; i < count; ++i) {
      QORBaseUnknown* item = nullptr;
      if (SUCCEEDED(candidateViews_->Item(i, &item)) && item) views.Append(QORBaseUnknown_var::Adopt(item));
    }
  } else if (annotation_) {
    QORBaseUnknown* found = nullptr;
    if (SUCCEEDED(annotation_->GetSet(&found)) && found) {
      QORBaseUnknown_var set = QORBaseUnknown_var::Adopt(found);
      if (QORIZEKSet_var zekSet = QORQuery<QORIZEKSet>(set.get())) zekSet->GetViews(0, &views);
    }
  }
  for (int i = 1; i <= views.Size(); ++i) {
    if (!views[i] || QORQuery<QORITPSExtractionView>(views[i])) continue;
    QORITPSView_var view = QORQuery<QORITPSView>(views[i]);
    if (!view) continue;
    QORMathPlane* plane = nullptr;
    if (FAILED(view->GetPlane(&plane)) || !plane) break;
    Candidate candidate;
    candidate.view = view;
    candidate.plane = *plane;
    delete plane;
    int code = 1;
    if (FAILED(view->GetStandardElement(&code))) code = 1;
    candidate.viewCode = code;
    unsigned char active = 0;
    if (preferred < 0 && SUCCEEDED(view->IsActiveView(&active)) && active == 1)
      preferred = static_cast<int>(candidates.size());
    candidates.push_back(candidate);
  }

  // The preferred view first, the others by their angle to the line of sight.
  const QORMathVector sight(sight_);
  for (Candidate& candidate : candidates) {
    candidate.angle = sight.GetAngleTo(candidate.plane.GetNormal());
    if (candidate.angle > QORPI / 2.0) candidate.angle = QORPI - candidate.angle;
  }
  if (preferred > 0) std::swap(candidates[0], candidates[static_cast<std::size_t>(preferred)]);
  const double angleValue = QORGetDefaultTolerance().EpsForAngleTest();
  for (std::size_t i = 1; i < candidates.size(); ++i)
    for (std::size_t j = i + 1; j < candidates.size(); ++j)
      if (candidates[i].angle - candidates[j].angle > angleValue) std::swap(candidates[i], candidates[j]);

  // The first that fits; in zero-Z mode a later fit without zero Z waits for
  // one that keeps it.
  zeroZFitted_ = 0;
  zeroZKept_ = 0;
  const Candidate* taken = nullptr;
  const Candidate* remembered = nullptr;
  for (std::size_t k = 0; k < candidates.size() && !taken; ++k) {
    ResetLeaderAnchor();
    const Candidate& candidate = candidates[k];
    // The view of a candidate must hold the hole surface set; the views'
    // surface sets are not read by this platform, so such a view is skipped.
    if (hole_ && candidate.view) continue;
    const unsigned char verdict = FitCandidate(candidate.plane, candidate.viewCode);
    if (!zeroZMode_) {
      if (verdict) taken = &candidate;
      continue;
    }
    if (!verdict) continue;
    zeroZFitted_ = 1;
    if (k == 0) {
      zeroZKept_ = 1;
      taken = &candidate;
    } else if (zeroZKept_ || remembered) {
      taken = &candidate;
    } else {
      remembered = &candidate;
    }
  }
  if (!taken && remembered && !zeroZKept_) taken = remembered;

  if (chosenView_) chosenView_->Release();
  chosenView_ = nullptr;
  if (taken) {
    if (taken->view) {
      chosenView_ = taken->view.get();
      chosenView_->AddRef();
    }
    resultPlane_ = taken->plane;
  } else {
    QORMathPlane plane;
    BuildPlaneForCase(plane);
    plane.SetOrigin(plane.Project(QORMathPoint(0, 0, 0)));
    resultPlane_ = plane;
    offset_ = caseCode_ == 6 ? 0.0 : SignedDistance(QORMathPoint(position_), resultPlane_);
    ResetLeaderAnchor();
  }
  PlaceInResultPlane();
  computed_ = 1;
  return S_OK;
}

HRESULT QORTPSOperatorAnnotPlane::AssociateDefaultSavedView(QORBaseUnknown_var&) { return E_NOTIMPL; }

HRESULT QORTPSOperatorAnnotPlane::GetOrCreateView(QORITPSView** oView, unsigned char* oCreated) {
  if (!oView || !oCreated || !computed_) return E_FAIL;
  if (chosenView_) {
    chosenView_->AddRef();
    *oView = chosenView_;
    *oCreated = 0;
    return S_OK;
  }
  // The creation of a view by the annotation set is not built yet.
  return E_NOTIMPL;
}
