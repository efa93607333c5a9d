/*
 * Finds the plane for an annotation among candidate planes, or builds a new one when none fits.
 * Compute sets the view context, lets Choose gather and try the candidates, then runs the
 * saved-view step. Candidates come from the saved views of the annotation's set, or from plain
 * views when that source fails; the base class judges each fit. Choose leaves the plane, the
 * chosen view and the in-plane results in the base's fields. Init, a position and the view
 * directions must come before Compute.
 */
#include "QORTPSOperatorAnnotPlane.h"

#include <cmath>
#include <new>

#include "QORITPSAnnotSetLayoutShuttle.h"
#include "QORITPSExtractionView.h"
#include "QORITPSMultiplePlanSavedView.h"
#include "QORITPSNavigateExposedModel.h"
#include "QORITPSOperatorAnnotPlane.h"
#include "QORIZEKSet.h"
#include "QORIZEKSetSavedViewsReader.h"
#include "QORMathConstants.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QORTPSOperatorAnnotPlane, QORComponent, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSOperatorAnnotPlane")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorAnnotPlane)
QOR_DEFINE_TIE(QORITPSOperatorAnnotPlane, QORTPSOperatorAnnotPlane, QORTieNew)

namespace {

// The view code of a candidate from a saved view of that kind.
int ViewCodeOfKind(int iKind) {
  switch (iKind) {
    case 0:
      return 1;
    case 1:
      return 9;
    case 2:
      return 10;
    case 3:
      return 16;
    default:
      return 12;
  }
}

// Two planes hold the same annotations when they do not cut each other along
// a line and their first directions run the same way.
bool SamePlaneAndWay(const QORMathPlane& iPlane, const QORMathPlane& iOther) {
  QORMathLine line;
  // Parallel planes pass whatever the distance between them, since neither test measures it.
  if (iPlane.Intersect(iOther, line) == 1) return false;
  const QORMathVector first = iPlane.GetFirstDirection(), other = iOther.GetFirstDirection();
  // The dot product separates parallel directions that run opposite ways: (1,0,0) and (-1,0,0)
  // give -1 and are refused.
  return first.IsParallel(other) && first * other > 0.0;
}

QORBaseUnknown_var ViewOfShuttle(QORBaseUnknown* iObject) {
  QORITPSAnnotSetLayoutShuttle_var shuttle = QORQuery<QORITPSAnnotSetLayoutShuttle>(iObject);
  if (!shuttle) return QORBaseUnknown_var();
  QORBaseUnknown* view = nullptr;
  if (FAILED(shuttle->GetView(&view))) {
    // A failed call may still have filled the pointer; releasing it here keeps that reference from
    // leaking.
    if (view) view->Release();
    return QORBaseUnknown_var();
  }
  return QORBaseUnknown_var::Adopt(view);
}

}  // namespace

QORTPSOperatorAnnotPlane::~QORTPSOperatorAnnotPlane() { DeleteRedundantSavedViews(); }

void QORTPSOperatorAnnotPlane::DeleteRedundantSavedViews() {
  delete redundantSavedViews_;
  // Resetting the pointer lets this run again, from Init and then from the destructor, without a
  // double delete.
  redundantSavedViews_ = nullptr;
}

HRESULT QORTPSOperatorAnnotPlane::Init(QORITPS* iAnnotation, unsigned char iUseAnnotationView) {
  if (!iAnnotation) return E_INVALIDARG;
  // Comes after the null test, so a refused Init leaves the previous list readable.
  DeleteRedundantSavedViews();
  return QORTPSOperatorAnnotPlaneBase::Init(iAnnotation, iUseAnnotationView);
}

HRESULT QORTPSOperatorAnnotPlane::Compute() {
  // The case code is 0 until Init sets it, and a code of 0 stops the computation even afterwards.
  // A leader direction is not required.
  if (!initialised_ || !positionSet_ || !viewDirectionsSet_ || caseCode_ == 0) return E_FAIL;
  SavedViewContext context;
  // A view context that cannot be set keeps the directions given.
  SetViewContext(context);
  const HRESULT chosen = Choose();
  if (FAILED(chosen)) {
    // The context step may already have changed the current flags, and this early exit bypasses
    // SavedViewStep, which restores them on the normal path.
    RestoreSavedViews(context);
    return chosen;
  }
  return SavedViewStep(context);
}

// The return value steers Choose. False sends it to CandidatesFromViews; true with an empty list
// sends it straight to building a new plane, which happens when the set has no saved view or when
// the redundant list cannot be allocated.
bool QORTPSOperatorAnnotPlane::CandidatesFromSavedViews(std::vector<Candidate>& oCandidates, int& oPreferred) {
  oCandidates.clear();
  oPreferred = -1;
  if (!annotation_) return false;
  QORBaseUnknown* found = nullptr;
  if (FAILED(annotation_->GetSet(&found)) || !found) {
    if (found) found->Release();
    return false;
  }
  QORBaseUnknown_var set = QORBaseUnknown_var::Adopt(found);
  QORITPSNavigateExposedModel_var exposed = QORQuery<QORITPSNavigateExposedModel>(set.get());
  QORIZEKSetSavedViewsReader_var reader = QORQuery<QORIZEKSetSavedViewsReader>(set.get());
  if (!exposed || !reader) return false;
  QORBaseUnknown* mbd = nullptr;
  if (FAILED(exposed->GetView(&mbd)) || !mbd) {
    if (mbd) mbd->Release();
    return false;
  }
  QORBaseUnknown_var mbdView = QORBaseUnknown_var::Adopt(mbd);

  const int filter = 1;
  QORListValQORBaseUnknown_var savedViews;
  QORRawCollint kinds;
  // Only case 38, the annotation without a surface set, reads the saved views with a null filter.
  if (FAILED(reader->GetSavedViews(caseCode_ == 38 ? nullptr : &filter, savedViews, kinds))) return false;
  // No saved view: no candidate, and the views are not tried.
  if (savedViews.Size() == 0) return true;

  const unsigned char general = AnnotationTTRS() ? 0 : 1;
  for (int i = 1; i <= savedViews.Size(); ++i) {
    // The saved views and their kinds are parallel lists counted from 1, so the same index reads
    // both.
    QORITPSCurrentDifManager_var manager = QORQuery<QORITPSCurrentDifManager>(savedViews[i].get());
    if (!manager) continue;
    const int kind = kinds[i];
    if (oPreferred < 0) {
      unsigned char current = 0;
      if (SUCCEEDED(manager->IsCurrent(&current)) && current == 1)
        oPreferred = static_cast<int>(oCandidates.size());
    }
    Candidate base;
    base.savedView = savedViews[i];
    base.kind = kind;

    if (QORITPSMultiplePlanSavedView_var multiple = QORQuery<QORITPSMultiplePlanSavedView>(savedViews[i].get())) {
      QORMathPlane* plane = nullptr;
      QORBaseUnknown* view = nullptr;
      const HRESULT result = multiple->GetPlaneForPosition(mbdView.get(), position_, general, &plane, &view);
      // Adopted before the result is tested, so the view reference is given back on success and
      // failure alike. The plane is copied into the candidate and deleted below for the same
      // reason.
      QORBaseUnknown_var heldView = QORBaseUnknown_var::Adopt(view);
      if (SUCCEEDED(result) && plane) {
        Candidate candidate = base;
        candidate.plane = *plane;
        candidate.view = QORQuery<QORITPSView>(heldView.get());
        oCandidates.push_back(candidate);
      }
      delete plane;
      // A saved view of this type gives at most one candidate and skips the support-plane steps
      // below.
      continue;
    }

    QORBaseUnknown_var firstView;
    QORMathPlane plane;
    QORBaseUnknown* support = nullptr;
    if (SUCCEEDED(manager->GetPlaneAndSupport(mbdView.get(), plane, &support))) {
      QORBaseUnknown_var heldSupport = QORBaseUnknown_var::Adopt(support);
      firstView = ViewOfShuttle(heldSupport.get());
      // The candidate is added even when its support yields no view; PassesObjectCheck and Choose
      // both test the view before using it.
      Candidate candidate = base;
      candidate.plane = plane;
      candidate.view = QORQuery<QORITPSView>(firstView.get());
      oCandidates.push_back(candidate);
    } else if (support) {
      support->Release();
    }
    QORListValQORBaseUnknown_var supportPlanes;
    if (FAILED(manager->GetSupportPlanes(mbdView.get(), supportPlanes))) continue;
    for (int p = 1; p <= supportPlanes.Size(); ++p) {
      QORBaseUnknown* supportPlane = supportPlanes[p].get();
      if (!supportPlane || !QORQuery<QORITPSAnnotSetLayoutShuttle>(supportPlane)) continue;
      QORBaseUnknown_var view = ViewOfShuttle(supportPlane);
      QORIDibSupportPlane_var planeOf = QORQuery<QORIDibSupportPlane>(supportPlane);
      if (!view) {
        Candidate candidate = base;
        if (kind == 3 && planeOf) planeOf->GetPlane(candidate.plane);
        oCandidates.push_back(candidate);
        continue;
      }
      // The support planes can lead back to the view already taken above, which would otherwise be
      // tried twice.
      if (firstView && QORComCmp(view.get(), firstView.get())) continue;
      QORITPSView_var tpsView = QORQuery<QORITPSView>(view.get());
      if (!tpsView || !planeOf) continue;
      Candidate candidate = base;
      if (FAILED(planeOf->GetPlane(candidate.plane))) continue;
      candidate.view = tpsView;
      oCandidates.push_back(candidate);
    }
  }
  // Saved views exist but none gave a candidate: the plain views are tried instead.
  if (oCandidates.empty()) return false;
  // No saved view is current, so the first candidate takes the preferred place.
  if (oPreferred < 0) oPreferred = 0;
  if (FAILED(RemoveRedundantCandidates(oCandidates, oPreferred))) {
    oCandidates.clear();
    oPreferred = -1;
    return true;
  }
  for (Candidate& candidate : oCandidates) candidate.viewCode = ViewCodeOfKind(candidate.kind);
  return true;
}

HRESULT QORTPSOperatorAnnotPlane::RemoveRedundantCandidates(std::vector<Candidate>& ioCandidates,
                                                            int& ioPreferred) {
  if (ioPreferred < 1 || ioCandidates.size() < 2) return S_OK;
  // A copy, because the erasures below shift the vector and a reference would end up on another
  // candidate.
  const Candidate preferred = ioCandidates[static_cast<std::size_t>(ioPreferred)];
  // Walking backwards means an erasure only moves entries already examined, so no index is
  // skipped.
  for (int i = static_cast<int>(ioCandidates.size()) - 1; i >= 0; --i) {
    if (i == ioPreferred) continue;
    const Candidate& candidate = ioCandidates[static_cast<std::size_t>(i)];
    if (candidate.kind != preferred.kind || !SamePlaneAndWay(candidate.plane, preferred.plane)) continue;
    if (!redundantSavedViews_) {
      redundantSavedViews_ = new (std::nothrow) QORListValQORBaseUnknown_var();
      if (!redundantSavedViews_) return E_OUTOFMEMORY;
    }
    // Must precede the erase: the candidate is a reference into the vector and is no longer valid
    // after it.
    redundantSavedViews_->Append(candidate.savedView);
    ioCandidates.erase(ioCandidates.begin() + i);
    // Removing an earlier entry moves the preferred one down by one: preferred 3 becomes 2 when
    // entry 1 goes.
    if (i < ioPreferred) --ioPreferred;
  }
  return S_OK;
}

void QORTPSOperatorAnnotPlane::CandidatesFromViews(std::vector<Candidate>& oCandidates, int& oPreferred) {
  oCandidates.clear();
  oPreferred = -1;
  QORListValQORBaseUnknown_var views;
  // Views handed in replace the set's own entirely; an empty list given by the caller does not
  // fall back to the set.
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
    } else if (found) {
      found->Release();
    }
  }
  for (int i = 1; i <= views.Size(); ++i) {
    // Extraction views are passed over, as are null entries. This list counts from 1, unlike the
    // Item calls above, which count from 0.
    if (!views[i] || QORQuery<QORITPSExtractionView>(views[i])) continue;
    QORITPSView_var view = QORQuery<QORITPSView>(views[i]);
    if (!view) continue;
    QORMathPlane* plane = nullptr;
    // An unreadable plane ends the gathering; the candidates found so far are kept.
    if (FAILED(view->GetPlane(&plane)) || !plane) break;
    Candidate candidate;
    candidate.view = view;
    candidate.plane = *plane;
    delete plane;
    int code = 1;
    // The code is set back to 1 because a failed call may have written to it.
    if (FAILED(view->GetStandardElement(&code))) code = 1;
    candidate.viewCode = code;
    unsigned char active = 0;
    // The first active view wins. When there is none the index stays -1, and Choose leaves the
    // list's first entry in front.
    if (oPreferred < 0 && SUCCEEDED(view->IsActiveView(&active)) && active == 1)
      oPreferred = static_cast<int>(oCandidates.size());
    oCandidates.push_back(candidate);
  }
}

// Without a hole surface set, or without a view to ask, the candidate passes. Otherwise only the
// first entry of the view's list is compared with the hole, by object identity, and a list that
// cannot be read rejects the candidate.
bool QORTPSOperatorAnnotPlane::PassesObjectCheck(const Candidate& iCandidate) const {
  if (!hole_ || !iCandidate.view) return true;
  QORITTRSList* list = nullptr;
  if (FAILED(iCandidate.view->GetAssociatedTTRS(&list)) || !list) {
    if (list) list->Release();
    return false;
  }
  QORITTRS* first = nullptr;
  const bool same = SUCCEEDED(list->Item(0, &first)) && first && QORComCmp(first, hole_);
  if (first) first->Release();
  list->Release();
  return same;
}

HRESULT QORTPSOperatorAnnotPlane::Choose() {
  // Repeated from Compute because Choose is public and can be called directly.
  if (!initialised_ || !positionSet_ || !viewDirectionsSet_ || caseCode_ == 0) return E_FAIL;

  // The saved views of the annotation's set, else the views given, else the
  // set's own.
  std::vector<Candidate> candidates;
  int preferred = -1;
  if (!CandidatesFromSavedViews(candidates, preferred)) CandidatesFromViews(candidates, preferred);

  // The preferred view first, the others by their angle to the line of sight.
  const QORMathVector sight(sight_);
  for (Candidate& candidate : candidates) {
    candidate.angle = sight.GetAngleTo(candidate.plane.GetNormal());
    // Either side of a plane serves equally, so the angle is folded into the range up to a right
    // angle: 170 degrees counts as 10.
    if (candidate.angle > QORPI / 2.0) candidate.angle = QORPI - candidate.angle;
  }
  // Index 0 is held out of the sort below, which starts at 1. Angles 1.2, 0.8, 0.3 therefore
  // become 1.2, 0.3, 0.8. Two angles that differ by no more than the tolerance are not swapped
  // with each other.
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
    // A fit can alter the leader anchor, so each candidate starts again from the position and
    // direction given.
    ResetLeaderAnchor();
    const Candidate& candidate = candidates[k];
    // The view of a candidate must hold the hole surface set.
    if (!PassesObjectCheck(candidate)) continue;
    const unsigned char verdict = FitCandidate(candidate.plane, candidate.viewCode);
    // Outside zero-Z mode the first candidate with a nonzero verdict ends the search.
    if (!zeroZMode_) {
      if (verdict) taken = &candidate;
      continue;
    }
    if (!verdict) continue;
    zeroZFitted_ = 1;
    // A fit of the front candidate is accepted at once and marks zero Z as kept.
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
      // The operator needs its own reference, since the candidates give theirs up when this method
      // returns. A candidate without a view leaves the chosen view null but still supplies the
      // plane.
      chosenView_->AddRef();
    }
    resultPlane_ = taken->plane;
  } else {
    QORMathPlane plane;
    BuildPlaneForCase(plane);
    // The origin becomes the foot of the model origin on the plane, whatever point the plane was
    // built from: the plane z = 5 gets (0,0,5).
    plane.SetOrigin(plane.Project(QORMathPoint(0, 0, 0)));
    resultPlane_ = plane;
    // With the plane z = 5, its normal along +z and a position at height 8, the offset is 3. Case
    // 6 lies at no offset by rule.
    offset_ = caseCode_ == 6 ? 0.0 : SignedDistance(QORMathPoint(position_), resultPlane_);
    // The rejected candidates may have moved the anchor, and PlaceInResultPlane works from it.
    ResetLeaderAnchor();
  }
  PlaceInResultPlane();
  // Opens the result getters, which fail until this is set.
  computed_ = 1;
  return S_OK;
}
