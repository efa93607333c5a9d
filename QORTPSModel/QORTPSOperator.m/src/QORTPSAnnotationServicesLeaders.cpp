// Annotation services: adding and moving leaders, and refreshing drafting
// links with the annotation's subscriptions switched off around the refresh.
#include "QORAnnLeaderInterfaces.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORDftKindInterfaces.h"
#include "QORIAnnEltWith3DLeader.h"
#include "QORIDftElementWithLeader.h"
#include "QORIDftLeader.h"
#include "QORIDrwAnnotation.h"
#include "QORIDrwDatumFeature.h"
#include "QORIDrwEltWithLeader.h"
#include "QORIDrwGDT.h"
#include "QORIDrwLeader.h"
#include "QORIDrwText.h"
#include "QORISpecObject.h"
#include "QORITPSLeaderServices.h"
#include "QORITPSSubscriber.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKModelServices.h"
#include "QORTPSAnnotationServices.h"
#include "QORTPSAnnotationServicesInternal.h"
#include "QORTPSModelToolBox.h"

namespace {

// Reports under the source path the annotation services share. It does not end the calling method:
// each caller follows it with its own return.
void Assert(const char* iKind, const char* iMessage, int iLine) {
  QORAssertionReport(iKind, iMessage, kAnnotationServicesSource, iLine);
}

// The first drafting link (B) or the second (A) of a leader: through
// QORIDrwLeader when it answers it, else through QORIAnn3DLeader.
QORBaseUnknown_var LinkOfLeader(QORBaseUnknown* iLeader, bool iSecond) {
  QORBaseUnknown_var link;
  // The route is chosen by interface, not by outcome: a leader that answers QORIDrwLeader but has
  // no such link gives a null handle, and the 3D route is not tried.
  if (QORIDrwLeader_var leader = QORQuery<QORIDrwLeader>(iLeader)) {
    if (iSecond) {
      DrwLinkB* second = nullptr;
      if (SUCCEEDED(leader->GetSecondLink(&second)) && second) link = QORBaseUnknown_var::Adopt(second);
    } else {
      DrwLinkA* first = nullptr;
      if (SUCCEEDED(leader->GetFirstLink(&first)) && first) link = QORBaseUnknown_var::Adopt(first);
    }
  } else if (QORIAnn3DLeader_var leader3D = QORQuery<QORIAnn3DLeader>(iLeader)) {
    if (iSecond) {
      DrwLinkB* second = nullptr;
      if (SUCCEEDED(leader3D->GetSecondLink(&second)) && second) link = QORBaseUnknown_var::Adopt(second);
    } else {
      DrwLinkA* first = nullptr;
      if (SUCCEEDED(leader3D->GetFirstLink(&first)) && first) link = QORBaseUnknown_var::Adopt(first);
    }
  }
  return link;
}

}  // namespace

// The kind is found by querying interfaces, so the order decides for an element that answers
// several: one that is both a text and a GDT gets 0, not 5.
int QORTPSAnnotationServicesLeaderSymbolCode(QORBaseUnknown* iElement) {
  if (QORQuery<QORIDrwText>(iElement) || QORQuery<QORIDftRough>(iElement)) return 0;
  if (QORQuery<QORIDftDatumFeature>(iElement) || QORQuery<QORIDftDatumTarget>(iElement) ||
      QORQuery<QORIDrwDatumFeature>(iElement) || QORQuery<QORIDrwDatumTarget>(iElement))
    return 9;
  if (QORQuery<QORIDrwGDT>(iElement)) return 5;
  return 1;
}

// Unsubscribing comes first so the refresh runs with the subscriptions off. There is no return
// before Subscribe, so they are switched on again even when the service cannot be created.
void QORTPSAnnotationServicesRefreshLink(QORBaseUnknown* iSubscriber, QORBaseUnknown* iLink) {
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(iSubscriber);
  if (subscriber) subscriber->Unsubscribe();
  QORIZEKModelServices_var service;
  if (SUCCEEDED(QORZEKInstantiateComponent(23, IID_QORIZEKModelServices, service.OutPointer())) && service)
    service->RefreshLinkedObject(iLink);
  if (subscriber) subscriber->Subscribe();
}

// Adds the leader through the element, then gives its end the symbol code for that kind of
// element. A failure of the element's own call is answered as plain E_FAIL.
HRESULT QORTPSAnnotationServices::AddLeader(QORBaseUnknown* iElement, const double* iAnchor, int iCode) {
  if (!iElement || !iAnchor) return E_FAIL;
  QORIDftElementWithLeader_var element = QORQuery<QORIDftElementWithLeader>(iElement);
  if (!element) return E_FAIL;
  unsigned char mode = 0;
  element->GetLeaderMode(&mode);
  QORBaseUnknown* added = nullptr;
  const HRESULT result = element->AddLeader(1, iAnchor, &added, iCode);
  // Adopted before the result is tested, so a leader handed out by a failed call still has an
  // owner.
  QORBaseUnknown_var leader = QORBaseUnknown_var::Adopt(added);
  if (FAILED(result)) return E_FAIL;
  // Success without a leader is accepted here, as there is no symbol to set; Add3DLeader treats
  // the same case as an error.
  if (!leader) return S_OK;
  int code = QORTPSAnnotationServicesLeaderSymbolCode(iElement);
  // A mode of 0 skips the drafting interface and goes to QORIAnn3DLeader. With another mode the 3D
  // interface is still the fallback when the leader does not answer QORIDrwLeader.
  QORIDrwLeader_var drafting = mode ? QORQuery<QORIDrwLeader>(leader.get()) : QORIDrwLeader_var();
  if (drafting) {
    drafting->SetSymbolCode(&code);
  } else if (QORIAnn3DLeader_var leader3D = QORQuery<QORIAnn3DLeader>(leader.get())) {
    leader3D->SetSymbolCode(&code);
  }
  return S_OK;
}

// Works on the 3D leader interface and reports a missing piece as an assertion with E_UNEXPECTED.
// Success is judged by the leader that comes back, not by the result of the element's call.
HRESULT QORTPSAnnotationServices::Add3DLeader(QORBaseUnknown* iAnnotation, const double* iAnchor, int iCode) {
  if (!iAnchor) {
    Assert(QORAssertKindPointer, "", __LINE__);
    return E_UNEXPECTED;
  }
  QORIAnnEltWith3DLeader_var element = QORQuery<QORIAnnEltWith3DLeader>(iAnnotation);
  if (!element) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, __LINE__);
    return E_UNEXPECTED;
  }
  const double anchor[3] = {iAnchor[0], iAnchor[1], iAnchor[2]};
  QORBaseUnknown* added = nullptr;
  element->AddLeader(2, anchor, &added, iCode);
  QORBaseUnknown_var leader = QORBaseUnknown_var::Adopt(added);
  if (!leader) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, __LINE__);
    return E_UNEXPECTED;
  }
  int code = QORTPSAnnotationServicesLeaderSymbolCode(element.get());
  if (QORIAnn3DLeader_var leader3D = QORQuery<QORIAnn3DLeader>(leader.get())) leader3D->SetSymbolCode(&code);
  return S_OK;
}

// The leader is the object the new leader is created through: it must carry
// leaders (QORIDrwEltWithLeader) and be a drafting leader (its kind is read);
// the element must lie in a view.
HRESULT QORTPSAnnotationServices::AddLeaderInView(QORBaseUnknown* iElement, QORBaseUnknown* iLeader, int iCode,
                                                  const double* iAnchor, QORIDftLeader** oLeader) {
  // A null argument returns before oLeader is written; the E_FAIL exits after this leave it null.
  if (!iElement || !iLeader || !iAnchor || !oLeader) return E_FAIL;
  *oLeader = nullptr;
  QORIDrwEltWithLeader_var carrier = QORQuery<QORIDrwEltWithLeader>(iLeader);
  QORIDrwLeader_var leader = QORQuery<QORIDrwLeader>(iLeader);
  // The last two queries are conditions alone: their handles are not kept.
  if (!carrier || !leader || !QORQuery<QORIDrwEltInView>(iElement) || !QORQuery<QORISpecObject>(iLeader))
    return E_FAIL;
  const int kind = leader->GetLeaderKind();
  // Only the first two coordinates of the anchor are used; the new leader takes the kind of the
  // existing one.
  double anchor[2] = {iAnchor[0], iAnchor[1]};
  QORBaseUnknown_var created;
  carrier->Operation4(iCode, anchor, kind, &created);
  if (!created) return E_FAIL;
  // The reference obtained here goes to the caller, who has to release it; the local handle gives
  // up its own on return.
  return created->QueryInterface(IID_QORIDftLeader, reinterpret_cast<void**>(oLeader));
}

// Moves each point of each drafting leader and the position held by its first link by the same
// shift. With (2, -1) a point at (10, 5) goes to (12, 4). No leaders, or no leader service, is
// S_OK with nothing moved.
HRESULT QORTPSAnnotationServices::TranslateLeaders(QORBaseUnknown* iElement, double iDx, double iDy) {
  if (!iElement) return E_FAIL;
  QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(iElement);
  if (!element) return E_FAIL;
  if (element->GetLeaderCount() == 0) return S_OK;
  QORITPSLeaderServices_var service;
  if (FAILED(QORTPSInstantiateComponent(28, IID_QORITPSLeaderServices, service.OutPointer())) || !service)
    return S_OK;
  QORListValQORBaseUnknown_var leaders;
  service->ListLeaders(iElement, leaders);
  for (const QORBaseUnknown_var& entry : leaders) {
    QORIDrwLeader_var leader = QORQuery<QORIDrwLeader>(entry.get());
    if (!leader) continue;
    const int count = leader->GetPointCount();
    // Points count from 1. GetPoint takes the index last and SetPoint takes it first.
    for (int index = 1; index <= count; ++index) {
      double point[2] = {0.0, 0.0};
      leader->GetPoint(point, index);
      leader->SetPoint(index, point[0] + iDx, point[1] + iDy);
    }
    // The first link keeps a position of its own, so moving the points alone would leave it at the
    // old place. The second link is not touched here.
    DrwLinkA* first = nullptr;
    if (SUCCEEDED(leader->GetFirstLink(&first)) && first) {
      QORVar<DrwLinkA> link = QORVar<DrwLinkA>::Adopt(first);
      double position[2] = {0.0, 0.0};
      link->GetPosition2D(position);
      link->SetPosition2D(QORMathPoint2D(position[0] + iDx, position[1] + iDy), 0);
    }
  }
  return S_OK;
}

namespace {
// Goes from the annotation to its drafting annotation, and from there to the link. The
// subscriptions switched off during the refresh are those of the drafting annotation, not of the
// object passed in.
HRESULT UpdateDraftingLink(QORBaseUnknown* iAnnotation, bool iSecond) {
  if (!iAnnotation) return E_FAIL;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  if (!drawable) return E_FAIL;
  QORIDftAnnotation* drafting = nullptr;
  const HRESULT read = drawable->GetDraftingAnnotation(&drafting);
  QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(drafting);
  if (FAILED(read) || !held) return E_FAIL;
  QORIDrwAnnotation_var annotation = QORQuery<QORIDrwAnnotation>(held.get());
  if (!annotation) return E_FAIL;
  QORBaseUnknown_var link;
  if (iSecond) {
    DrwLinkB* second = nullptr;
    if (SUCCEEDED(annotation->GetSecondLink(&second)) && second) link = QORBaseUnknown_var::Adopt(second);
  } else {
    DrwLinkA* first = nullptr;
    if (SUCCEEDED(annotation->GetFirstLink(&first)) && first) link = QORBaseUnknown_var::Adopt(first);
  }
  if (!link) return E_FAIL;
  QORTPSAnnotationServicesRefreshLink(held.get(), link.get());
  return S_OK;
}

// Starts from a leader instead: the link comes from the leader, and the parent drafting
// annotation, found from the link, is the subscriber. The outcome of the parent search is not
// tested; the refresh is asked for either way.
HRESULT UpdateParentDraftingLink(QORBaseUnknown* iLeader, bool iSecond) {
  if (!iLeader) return E_FAIL;
  QORBaseUnknown_var link = LinkOfLeader(iLeader, iSecond);
  if (!link) return E_FAIL;
  QORIDftAnnotation_var parent;
  QORTPSModelToolBox::GetParentDraftingAnnot(QORISpecObject_var(link), parent);
  QORTPSAnnotationServicesRefreshLink(parent.get(), link.get());
  return S_OK;
}
}  // namespace

// The method letters run opposite to the link types: the A methods refresh the second link, a
// DrwLinkB, and the B methods the first, a DrwLinkA.
HRESULT QORTPSAnnotationServices::UpdateDraftingLinkA(QORBaseUnknown* iAnnotation) {
  return UpdateDraftingLink(iAnnotation, true);
}
HRESULT QORTPSAnnotationServices::UpdateDraftingLinkB(QORBaseUnknown* iAnnotation) {
  return UpdateDraftingLink(iAnnotation, false);
}
HRESULT QORTPSAnnotationServices::UpdateParentDraftingLinkA(QORBaseUnknown* iLeader) {
  return UpdateParentDraftingLink(iLeader, true);
}
HRESULT QORTPSAnnotationServices::UpdateParentDraftingLinkB(QORBaseUnknown* iLeader) {
  return UpdateParentDraftingLink(iLeader, false);
}
