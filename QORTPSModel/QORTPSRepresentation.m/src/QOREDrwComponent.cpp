/*
 * Carries out drafting operations on an annotation by looking up its drawing components and
 * passing the call on. Placement goes through Bracketed, which wraps the main component's change
 * in the associative modification, while object replacement goes through ReplaceObject, which
 * first decides what the main component is to receive. Replacement by Operation37 can continue
 * into ReassociateRoughnessTTRS, which rewrites the annotation's surface sets, directly or through
 * the surface-set advisor. No component is kept between calls, so each operation sees the
 * components as they are at that moment.
 */
#include "QOREDrwComponent.h"

#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORIDftAnnotation.h"
#include "QORIDftElementWithLeader.h"
#include "QORITPS.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSRoughness.h"
#include "QORITTRS.h"
#include "QORITTRSAdvisorServices.h"
#include "QORITTRSList.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKModelServices.h"
#include "QORTPSMBDServices.h"
#include "QORTPSReturnBodies.h"
#include "QueryDrawingComponentInterface.h"

namespace {

const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QOREDrwComponent";

// The line numbers given to this are fixed values, so they do not follow when code in this file
// moves.
void Assert(const char* iKind, const char* iMessage, int iLine) {
  QORAssertionReport(iKind, iMessage, kSourceFile, iLine);
}

// The source lines of the assertions of one call of the advisor's choice:
// among the designated surface sets alone, or among the annotation's own and
// the designated ones.
struct ChoiceLines {
  // The first two tell apart a failed creation and one that succeeds but yields no advisor; noList
  // is handed on to ReplaceTTRS.
  int creationFails;
  int noAdvisor;
  int noList;
};

// Makes iTTRS the annotation's only surface set. E_UNEXPECTED (after the
// assertion) when no list can be made; S_OK otherwise.
HRESULT ReplaceTTRS(QORITPS* iAnnotation, QORITTRS* iTTRS, int iNoListLine) {
  QORITTRSList_var list;
  if (FAILED(QORCreateQORITTRSList(list.Out())) || !list) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, iNoListLine);
    return E_UNEXPECTED;
  }
  // The new list holds this one entry, so whatever the annotation held before is replaced, not
  // extended.
  list.get()->AddTTRS(0, iTTRS);
  iAnnotation->SetTTRS(list.get());
  return S_OK;
}

// Lets the surface-set advisor choose among the candidates, and makes the
// chosen one the annotation's only surface set. Answers the advisor's result.
HRESULT ChooseTTRS(QORITPS* iAnnotation, QORIDftAnnotation* iDrafting, const QORListValQORBaseUnknown_var& iCandidates,
                   const ChoiceLines& iLines, HRESULT iResult) {
  HRESULT result = iResult;
  QORIMBDView_var view;
  QORTPSMBDServices::GetDifview(iDrafting, view);
  QORITTRSAdvisorServices_var advisor;
  if (FAILED(CreateQORITTRSAdvisorServices(advisor.Out()))) {
    Assert(QORAssertKindBool, "", iLines.creationFails);
    return E_UNEXPECTED;
  }
  if (!advisor) {
    Assert(QORAssertKindPointer, "", iLines.noAdvisor);
    return E_UNEXPECTED;
  }
  QORRawCollint codes;
  QORListValQORUnicodeString labels;
  int index = 0;
  QORITTRS_var chosen;
  // This call fills both the codes and the index that picks one of them for the second call.
  result = advisor.get()->GetAssociationChoices(iCandidates, &codes, &labels, &index, view.get(), 2, 4);
  // On failure or with no codes, chosen stays null, the annotation keeps its surface sets, and the
  // result of the first call is the answer.
  if (SUCCEEDED(result) && codes.Size() > 0)
    result = advisor.get()->GetTTRSForChoice(iCandidates, codes[index], &chosen, view.get(), 0);
  advisor.Reset();
  if (chosen && ReplaceTTRS(iAnnotation, chosen.get(), iLines.noList) == E_UNEXPECTED) return E_UNEXPECTED;
  return result;
}

}  // namespace

QOREDrwComponent::QOREDrwComponent() noexcept = default;

QOREDrwComponent::~QOREDrwComponent() = default;

QORIDrwAnnotationComponent_var QOREDrwComponent::MainComponent() {
  return QueryDrawingComponent<QORIDrwAnnotationComponent>(this);
}

QORIDrwAnnotationComponent_var QOREDrwComponent::FirstComponent() {
  return QueryFirstDrawingComponent<QORIDrwAnnotationComponent>(this);
}

HRESULT QOREDrwComponent::ReturnFailure() { return E_FAIL; }

HRESULT QOREDrwComponent::Operation23(void* iFirst, void* iSecond) {
  // The component's result is not passed on.
  if (QORIDrwAnnotationComponent_var main = MainComponent()) main.get()->Operation23(iFirst, iSecond);
  return S_OK;
}

// The placement bracket: main inside the annotation's associative
// modification, then the first advanced component outside it. Without main
// or without the associative visualization nothing is done.
template <class Call>
HRESULT QOREDrwComponent::Bracketed(Call iCall) {
  QORIDrwAnnotationComponent_var main = MainComponent();
  if (!main) return S_OK;
  QORITPSAssociativeVisu_var visu = QORQuery<QORITPSAssociativeVisu>(this);
  if (!visu) return S_OK;
  visu.get()->BeginModification(0);
  // The callers' lambdas drop the component's result, so EndModification still follows a refused
  // placement and the answer stays S_OK.
  iCall(main.get());
  visu.get()->EndModification();
  visu.Reset();
  if (QORIDrwAnnotationComponent_var first = FirstComponent()) iCall(first.get());
  return S_OK;
}

HRESULT QOREDrwComponent::SetPosition(double iX, double iY) {
  return Bracketed([&](QORIDrwAnnotationComponent* iComponent) { iComponent->SetPosition(iX, iY); });
}

void QOREDrwComponent::SetOffset(double iX, double iY) {
  Bracketed([&](QORIDrwAnnotationComponent* iComponent) { iComponent->SetOffset(iX, iY); });
}

HRESULT QOREDrwComponent::SetAngle(double iDegrees) {
  // Unlike the placement operations this opens no modification bracket, and the first component is
  // reached even when there is no main one.
  if (QORIDrwAnnotationComponent_var main = MainComponent()) main.get()->SetAngle(iDegrees);
  if (QORIDrwAnnotationComponent_var first = FirstComponent()) first.get()->SetAngle(iDegrees);
  return S_OK;
}

HRESULT QOREDrwComponent::Operation28(double iValue) {
  return Bracketed([&](QORIDrwAnnotationComponent* iComponent) { iComponent->Operation28(iValue); });
}

HRESULT QOREDrwComponent::Operation29() { return ReturnNotImplemented(); }

// The object replacement: when the model accepts a drafting annotation for
// main and the object is drawn, main is given the object's 2D drafting
// annotation in its place.
template <class Call>
HRESULT QOREDrwComponent::ReplaceObject(QORBaseUnknown* iObject, int iServiceLine, bool iReassociate, Call iCall) {
  QORIDrwAnnotationComponent_var main = MainComponent();
  if (!main) return S_OK;
  QORIZEKModelServices_var services;
  QORZEKInstantiateComponent(23, IID_QORIZEKModelServices, services.OutPointer());
  if (!services) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, iServiceLine);
    return E_UNEXPECTED;
  }
  const unsigned char accepts = services.get()->AcceptsDraftingAnnotation(main.get());
  services.Reset();
  // Without acceptance, or with a null object, main gets the argument unchanged and no
  // re-association follows, even for Operation37.
  if (!accepts || !iObject) return iCall(main.get(), iObject);
  if (QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iObject)) {
    QORIDftAnnotation_var drafting;
    drawable.get()->GetDraftingAnnotation(drafting.Out());
    // An object that is drawn but has no drafting annotation ends here: main is not called, and
    // the answer is still S_OK.
    if (!drafting) return S_OK;
    return iCall(main.get(), drafting.get());
  }
  // The object is not drawable, so main receives the object itself.
  const HRESULT result = iCall(main.get(), iObject);
  if (!iReassociate) return result;
  // The re-association looks up the main component again for itself, so this handle is released
  // first. Its answer replaces the result of iCall.
  main.Reset();
  return ReassociateRoughnessTTRS();
}

HRESULT QOREDrwComponent::Operation31(QORBaseUnknown* iObject, double iValue, unsigned char iFlag, int iFirst,
                                      int iSecond) {
  // The false flag means that this operation leaves the annotation's surface sets alone;
  // Operation37 passes true.
  return ReplaceObject(iObject, 614, false, [&](QORIDrwAnnotationComponent* iMain, QORBaseUnknown* iGiven) {
    return iMain->Operation31(iGiven, iValue, iFlag, iFirst, iSecond);
  });
}

HRESULT QOREDrwComponent::Operation34() { return ReturnNotImplemented(); }

HRESULT QOREDrwComponent::Operation37(QORBaseUnknown* iObject, int iValue) {
  return ReplaceObject(iObject, 699, true, [&](QORIDrwAnnotationComponent* iMain, QORBaseUnknown* iGiven) {
    return iMain->Operation37(iGiven, iValue);
  });
}

void QOREDrwComponent::SetTextStyle(QORIDrwTextStyle_var iStyle) {
  // Each component gets its own copy of the handle; the caller's goes at the end.
  if (QORIDrwAnnotationComponent_var main = MainComponent()) main.get()->SetTextStyle(iStyle);
  if (QORIDrwAnnotationComponent_var first = FirstComponent()) first.get()->SetTextStyle(iStyle);
  iStyle = nullptr;
}

HRESULT QOREDrwComponent::Operation41(int iValue) {
  if (QORIDrwAnnotationComponent_var main = MainComponent()) main.get()->Operation41(iValue);
  if (QORIDrwAnnotationComponent_var first = FirstComponent()) first.get()->Operation41(iValue);
  return S_OK;
}

HRESULT QOREDrwComponent::Operation42(int* oValue) {
  // Set before delegating, so that the caller reads 0 when there is no main component to fill the
  // value.
  if (oValue) *oValue = 0;
  return MainDelegation::Operation42(oValue);
}

int QOREDrwComponent::Refresh() {
  int result = 0;
  if (QORIDrwAnnotationComponent_var main = MainComponent()) result = main.get()->Refresh();
  // The first component is refreshed too, but its answer is dropped: the caller gets main's, or 0
  // without main.
  if (QORIDrwAnnotationComponent_var first = FirstComponent()) first.get()->Refresh();
  return result;
}

HRESULT QOREDrwComponent::Operation47(void* iFirst, void* iSecond, void* iThird, void* iFourth) {
  // The component's result is not passed on.
  if (QORIDrwAnnotationComponent_var main = MainComponent()) main.get()->Operation47(iFirst, iSecond, iThird, iFourth);
  return S_OK;
}

HRESULT QOREDrwComponent::ReassociateRoughnessTTRS() {
  QORBaseUnknown* annotation = GetImpl();
  HRESULT result = S_OK;
  QORIDftAnnotation_var drafting;
  // For an annotation that is not a roughness symbol, drafting stays null and the method ends
  // below with S_OK, changing nothing.
  if (QORQuery<QORITPSRoughness>(annotation)) {
    QORIDftElementWithLeader_var leaders = QORQuery<QORIDftElementWithLeader>(annotation);
    if (!leaders) {
      Assert(QORAssertKindPointer, QORAssertKindNullHandler, 809);
      return E_UNEXPECTED;
    }
    int leaderCount = 0;
    result = leaders.get()->GetLeaderCount(&leaderCount);
    // The count starts at 0, so a call that leaves it unset is treated as a symbol without leader.
    if (leaderCount == 0) {
      if (QORIDrwAnnotationComponent_var main = MainComponent()) drafting = QORQuery<QORIDftAnnotation>(main);
    }
  }

  // Only a roughness symbol without leader, with a drafting annotation, is
  // re-associated.
  QORITPS_var tps = QORQuery<QORITPS>(annotation);
  if (!tps || !drafting) return S_OK;

  QORListValQORBaseUnknown_var designated;
  QORTPSMBDServices::GetTTRSForAnnot(drafting.get(), designated);
  // With nothing designated the present surface sets stay, and the answer is that of
  // GetLeaderCount.
  if (designated.Size() == 0) return result;

  QORITTRSList_var current;
  result = tps.get()->GetTTRS(current.Out());
  // The list itself is tested rather than the result, which is kept as the answer of the direct
  // replacement below.
  if (!current) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 838);
    return E_UNEXPECTED;
  }
  int count = 0;
  current.get()->Count(&count);

  // No set of its own and exactly one designated leaves nothing to choose, so the advisor is
  // skipped. The designated list counts from 1, hence designated[1] for its first entry.
  if (count == 0 && designated.Size() == 1) {
    QORITTRS_var ttrs = QORQuery<QORITTRS>(designated[1]);
    // A designated object that is not a surface set leaves the annotation as it was.
    if (ttrs && ReplaceTTRS(tps.get(), ttrs.get(), 853) == E_UNEXPECTED) return E_UNEXPECTED;
    return result;
  }
  // Here at least two sets are designated and the annotation has none, so the designated list
  // serves as the candidates unchanged.
  if (count == 0) return ChooseTTRS(tps.get(), drafting.get(), designated, ChoiceLines{870, 871, 892}, result);

  // The advisor chooses among the annotation's own surface sets, then the
  // designated ones.
  QORListValQORBaseUnknown_var candidates;
  // This list counts from 0, unlike designated. One unreadable or null item gives up the whole
  // re-association before the annotation is changed.
  for (int index = 0; index < count; ++index) {
    QORITTRS_var item;
    if (FAILED(current.get()->Item(index, item.Out()))) {
      Assert(QORAssertKindBool, "", 911);
      return E_UNEXPECTED;
    }
    if (!item) {
      Assert(QORAssertKindPointer, "", 912);
      return E_UNEXPECTED;
    }
    candidates.Append(QORBaseUnknown_var(item));
  }
  // Duplicates are not removed: with 2 own sets and 1 designated, the advisor gets 3 candidates,
  // the designated one last, even if it equals one of the others.
  for (const QORBaseUnknown_var& candidate : designated)
    candidates.Append(QORBaseUnknown_var(QORQuery<QORITTRS>(candidate)));
  return ChooseTTRS(tps.get(), drafting.get(), candidates, ChoiceLines{929, 930, 951}, result);
}
