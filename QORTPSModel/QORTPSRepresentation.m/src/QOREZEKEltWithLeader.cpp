/*
 * Lists and removes the leaders of an annotation, treating 2D leaders (QORIDrwEltWithLeader) and
 * 3D leaders (QORIAnnEltWith3DLeader) as two separate collections on the same object. Listing
 * recurses through two helpers that call each other and share one output list, which also serves
 * as the record of what was visited. Removal acts on the annotation's own leaders only. When
 * surfaces are to be detached, that happens first, because the leader's links tell which surface
 * sets are concerned.
 */
#include "QOREZEKEltWithLeader.h"

#include <vector>

#include "QORAnnLeaderInterfaces.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORIAnnEltWith3DLeader.h"
#include "QORIDftAnnotation.h"
#include "QORIDrwEltWithLeader.h"
#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORITTRSList.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKModelServices.h"

QOR_DEFINE_CLASS(QOREZEKEltWithLeader, QORCacheExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSCoordDim",
                 "QORTPSDatum", "QORTPSFlagNote", "QORTPSNoa", "QORTPSNonSemanticDatum", "QORTPSNonSemanticGDT",
                 "QORTPSNonSemanticTarget", "QORTPSRoughness", "QORTPSTarget", "QORTPSText", "QORTPSToleranceWithDRF",
                 "QORTPSToleranceWithoutDRF", "QORTPSWeld", "QORTPSUndefinedEdgeSymbol",
                 "QORTPSTransitionSpecification", "QORTPSBalloon", "QORTPSTable", "QORTPSNonSemanticGroupOfDims",
                 "QORTPSLabel")
QOR_DEFINE_BOA(QORIZEKEltWithLeader, QOREZEKEltWithLeader)

namespace {

const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QOREZEKEltWithLeader";

// The assertion lines of the gathering: on the annotation, then on a leader.
struct GatherLines {
  int line2D, line3D;
};
constexpr GatherLines kAnnotationLines{119, 133};
constexpr GatherLines kLeaderLines{154, 168};

// Compares with QORComCmp rather than by address, since one object can be held through different
// interface pointers.
bool Gathered(const QOROmxBaseVector& iLeaders, QORBaseUnknown* iLeader) {
  for (int index = 0; index < iLeaders.Size(); ++index)
    if (QORComCmp(iLeaders.Item(index), iLeader)) return true;
  return false;
}

void GatherLeadersOf(QORBaseUnknown* iObject, const GatherLines& iLines, QOROmxBaseVector& ioLeaders);

// Appends the leader as QORIZEKDrwAnnLeader, then the leaders it carries.
void Gather(QORBaseUnknown* iLeader, int iLine, QOROmxBaseVector& ioLeaders) {
  QORIZEKDrwAnnLeader_var leader = QORQuery<QORIZEKDrwAnnLeader>(iLeader);
  if (!leader) {
    // The line tells which branch met the object: 119 is a 2D leader of the annotation itself, 168
    // a 3D leader carried by another leader.
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, iLine);
    return;
  }
  // This test must stay ahead of both the append and the recursion, or a cycle would never end. If
  // A carries B and B carries A, A and B are appended, then A is found again and the list stays A,
  // B.
  if (Gathered(ioLeaders, leader.get())) return;
  ioLeaders.Append(QORBaseUnknown_var(leader));
  GatherLeadersOf(leader.get(), kLeaderLines, ioLeaders);
}

void GatherLeadersOf(QORBaseUnknown* iObject, const GatherLines& iLines, QOROmxBaseVector& ioLeaders) {
  if (QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(iObject)) {
    const int count = element->GetLeaderCount();
    for (int index = 1; index <= count; ++index) {
      QORIDrwLeader_var leader = element->GetLeader(index);
      Gather(leader.get(), iLines.line2D, ioLeaders);
    }
  }
  if (QORIAnnEltWith3DLeader_var element = QORQuery<QORIAnnEltWith3DLeader>(iObject)) {
    const int count = element->Operation17();
    for (int index = 1; index <= count; ++index) {
      QORBaseUnknown_var leader = element->Operation16(index);
      Gather(leader.get(), iLines.line3D, ioLeaders);
    }
  }
}

bool PointedAt(const std::vector<QORITTRS_var>& iPointed, QORBaseUnknown* iTTRS) {
  for (const QORITTRS_var& pointed : iPointed)
    if (QORComCmp(pointed.get(), iTTRS)) return true;
  return false;
}

// The annotation's surface sets with the set at iIndex replaced (null:
// removed).
void ReplaceTTRS(QORITPS* iAnnotation, QORITTRSList* iSets, int iCount, int iIndex, QORBaseUnknown* iBy) {
  // The annotation receives a newly built list; iSets is only read, and remains the caller's to
  // release.
  QORITTRSList* sets = nullptr;
  if (FAILED(QORCreateQORITTRSList(&sets)) || !sets) return;
  int position = 0;
  for (int index = 0; index < iCount; ++index) {
    QORITTRS* item = nullptr;
    iSets->Item(index, &item);
    QORBaseUnknown* kept = index == iIndex ? iBy : item;
    // position advances only for sets that are kept, so a removal leaves no gap: with three sets
    // and index 1 removed, old sets 0 and 2 go in at 0 and 1.
    if (kept) sets->AddTTRS(position++, kept);
    if (item) item->Release();
  }
  iAnnotation->SetTTRS(sets);
  sets->Release();
}

// Detaches from the annotation the surface sets the drafting leader points
// at, when the model service lets the annotation's drafting annotation go.
void DetachSurfaceSets(QORBaseUnknown* iAnnotation, QORBaseUnknown* iLeader) {
  QORITPS_var annotation = QORQuery<QORITPS>(iAnnotation);
  if (!annotation || !iLeader) return;
  QORIZEKModelServices_var service;
  if (FAILED(QORZEKInstantiateComponent(23, IID_QORIZEKModelServices, service.OutPointer())) || !service) return;
  if (!service->AcceptsDraftingAnnotation(annotation.get())) return;
  QORIAnnLinks_var links = QORQuery<QORIAnnLinks>(iLeader);
  if (!links) return;
  QOROmxBaseVector linked;
  links->GetLinks(linked);
  std::vector<QORITTRS_var> pointed;
  // Linked objects that are not surface sets are ignored; if none remains, the annotation is left
  // unchanged.
  for (int index = 0; index < linked.Size(); ++index)
    if (QORITTRS_var ttrs = QORQuery<QORITTRS>(linked.Item(index))) pointed.push_back(ttrs);
  if (pointed.empty()) return;
  QORITTRSList* sets = nullptr;
  if (FAILED(annotation->GetTTRS(&sets)) || !sets) return;
  int count = 0;
  sets->Count(&count);
  // Runs from the end because a replacement or removal at index moves only the sets after it. The
  // lower indices still name the same sets once the list has been read again.
  for (int index = count - 1; index >= 0; --index) {
    QORITTRS* set = nullptr;
    if (FAILED(sets->Item(index, &set)) || !set) continue;
    QORITTRS_var ttrs = QORITTRS_var::Adopt(set);
    // Starts at a value that matches neither branch, so a set whose kind is not reported is left
    // alone.
    int composite = -1;
    ttrs->IsComposite(&composite);
    if (composite == 0) {
      if (PointedAt(pointed, ttrs.get())) ReplaceTTRS(annotation.get(), sets, count, index, nullptr);
    } else if (composite == 1) {
      QORListValQORBaseUnknown_var components;
      if (FAILED(ttrs->GetComponents(&components))) continue;
      std::vector<QORBaseUnknown_var> hit, left;
      for (const QORBaseUnknown_var& component : components)
        (PointedAt(pointed, component.get()) ? hit : left).push_back(component);
      // Nothing has changed at this point, so the list in hand is still current and need not be
      // read again.
      if (hit.empty()) continue;
      // With components A, B and C and A pointed at, two are left and A is removed from the set in
      // place. With only A and B, B alone is left and replaces the set in the annotation's list.
      // If both are pointed at, null is passed and the set is dropped.
      if (left.size() >= 2) {
        for (const QORBaseUnknown_var& component : hit) ttrs->RemoveComponent(component.get());
      } else {
        ReplaceTTRS(annotation.get(), sets, count, index, left.empty() ? nullptr : left.front().get());
      }
    }
    // Later sets are read from the annotation's new list.
    sets->Release();
    // Cleared because the reference has just been released; if the next GetTTRS fails, no stale
    // pointer stays behind.
    sets = nullptr;
    if (FAILED(annotation->GetTTRS(&sets)) || !sets) return;
    sets->Count(&count);
  }
  sets->Release();
}

}  // namespace

// The result is S_OK even when there are no leaders; callers recognise that case by the empty
// list.
HRESULT QOREZEKEltWithLeader::GetLeaders(QOROmxBaseVector& oLeaders) {
  oLeaders.Clear();
  GatherLeadersOf(GetImpl(), kAnnotationLines, oLeaders);
  return S_OK;
}

HRESULT QOREZEKEltWithLeader::RemoveAllLeaders() {
  if (QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(GetImpl())) {
    // Goes from the highest index down, so that a removal does not shift the leaders still to be
    // removed.
    for (int index = element->GetLeaderCount(); index >= 0; --index) element->RemoveLeaderAt(index);
  }
  if (QORIAnnEltWith3DLeader_var element = QORQuery<QORIAnnEltWith3DLeader>(GetImpl())) {
    for (int index = element->Operation17(); index >= 0; --index) element->Operation19(index);
  }
  return S_OK;
}

HRESULT QOREZEKEltWithLeader::RemoveLeader(QORBaseUnknown* iLeader, unsigned char iDetachSurfaces) {
  if (!iLeader) return E_INVALIDARG;
  QORIDrwLeader_var leader = QORQuery<QORIDrwLeader>(iLeader);
  // A leader that does not answer QORIDrwLeader gives a null handle here, and nothing is detached
  // for it.
  if (iDetachSurfaces) DetachSurfaceSets(GetImpl(), leader.get());
  if (leader) {
    if (QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(GetImpl()))
      element->RemoveLeader(QORBaseUnknown_var(leader));
  }
  // Not an alternative to the branch above: a leader that answers both interfaces is looked for in
  // both collections.
  if (QORQuery<QORIAnn3DLeader>(iLeader)) {
    if (QORIAnnEltWith3DLeader_var element = QORQuery<QORIAnnEltWith3DLeader>(GetImpl())) {
      // 3D leaders are removed by index, so the leader's position has to be found first. The loop
      // stops at the first match, as the removal makes the remaining indices unreliable.
      for (int index = element->Operation17(); index >= 0; --index) {
        QORBaseUnknown_var candidate = element->Operation16(index);
        if (candidate && QORComCmp(candidate.get(), iLeader)) {
          element->Operation19(index);
          break;
        }
      }
    }
  }
  return S_OK;
}

// Handles 2D leaders only. The leader is fetched before the removal because afterwards iIndex
// would name another leader or none.
void QOREZEKEltWithLeader::RemoveLeaderAt(int iIndex, unsigned char iDetachSurfaces) {
  if (iDetachSurfaces) {
    QORIDrwLeader_var leader;
    if (QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(GetImpl()))
      leader = element->GetLeader(iIndex);
    DetachSurfaceSets(GetImpl(), leader.get());
  }
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(GetImpl());
  if (!drawable) return;
  QORIDftAnnotation* drafting = nullptr;
  if (FAILED(drawable->GetDraftingAnnotation(&drafting)) || !drafting) return;
  QORIDftAnnotation_var annotation = QORIDftAnnotation_var::Adopt(drafting);
  if (QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(annotation.get()))
    element->RemoveLeaderAt(iIndex);
}

// No leaders at all gives 0, and so does an annotation without QORIDrwEltWithLeader. Two 3D
// leaders and no 2D leader of its own give 1; adding one 2D leader gives 0.
unsigned char QOREZEKEltWithLeader::HasOnly3DLeaders() {
  QOROmxBaseVector leaders;
  GetLeaders(leaders);
  if (leaders.Size() == 0) return 0;
  QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(GetImpl());
  return element && element->GetLeaderCount() == 0 ? 1 : 0;
}
