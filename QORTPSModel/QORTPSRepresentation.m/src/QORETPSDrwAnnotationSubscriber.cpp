/*
 * Keeps a drafting object in step with the 3D annotations it is linked to. Subscribe reads the
 * links through CollectSources, registers one callback for each source that has a dispatcher and
 * records that source in followed_, which Unsubscribe walks to remove the callbacks. Callback
 * filters the notifications, reads the links again, and then either ends the subscription or
 * passes the source and the result of OwningAnnotation to CopyZ. followed_ is the only state kept
 * between calls, so it has to match the registered callbacks.
 */
#include "QORETPSDrwAnnotationSubscriber.h"

#include <cmath>

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORCGUpdateInterfaces.h"
#include "QORIDftAnnotation.h"
#include "QORIDrwAnnotation.h"
#include "QORIDrwEltWithLeader.h"
#include "QORIDrwLeader.h"
#include "QORIDrwProperties.h"
#include "QORIModelEvents.h"
#include "QORISpecAttrAccess.h"
#include "QORISpecObject.h"
#include "QORITPS.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSSubscriber.h"
#include "QORIZEKDrawable.h"
#include "QORModelEntityNotification.h"
#include "QORNotificationDispatcher.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QORETPSDrwAnnotationSubscriber, QORDataExtension, QOREventSubscriber::MetaObject(), QORTracked,
                 "DrwText", "DrwGDT", "DftGDT", "DrwCoordDimension", "DrwDatumFeature", "DrwDatumTarget", "DrwRough",
                 "DftRough", "DrwWelding", "AnnIndicatorEdge", "DrwTable", "AnnTransitionSymbol", "DrwAnnSymbol")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSDrwAnnotationSubscriber, QORTieNew)

namespace {

void AppendAnnotation(QORBaseUnknown* iObject, QORListValQORBaseUnknown_var& ioSources) {
  if (!iObject) return;
  // The annotation is stored as its QORBaseUnknown, the form in which Callback later looks for the
  // notifying object. Linked objects that do not answer QORITPS are left out.
  QORITPS_var annotation = QORQuery<QORITPS>(iObject);
  if (annotation) ioSources.Append(QORQuery<QORBaseUnknown>(annotation));
}

void AppendLinked(DrwLinkA* iFirst, DrwLinkB* iSecond, QORListValQORBaseUnknown_var& ioSources) {
  if (iFirst) {
    QORBaseUnknown_var first;
    QORBaseUnknown_var second;
    iFirst->GetLinkedObjects(first.Out(), second.Out());
    AppendAnnotation(first.get(), ioSources);
    AppendAnnotation(second.get(), ioSources);
  }
  if (iSecond) {
    QORBaseUnknown_var object;
    iSecond->GetLinkedObject(object.Out());
    AppendAnnotation(object.get(), ioSources);
  }
}

void RemoveDuplicates(QORListValQORBaseUnknown_var& ioList) {
  QORListValQORBaseUnknown_var unique;
  for (const QORBaseUnknown_var& object : ioList)
    if (!unique.Locate(object)) unique.Append(object);
  ioList = unique;
}

// The dispatcher of a source's model events, or null.
QORNotificationDispatcher* DispatcherOf(QORBaseUnknown* iSource, QORVar<QORIModelEvents>& oEvents) {
  // The events interface stays with the caller through oEvents, so it is still held while the
  // dispatcher obtained from it is in use.
  oEvents = QORQuery<QORIModelEvents>(iSource);
  return oEvents ? oEvents->GetDispatcher() : nullptr;
}

}  // namespace

QORETPSDrwAnnotationSubscriber::QORETPSDrwAnnotationSubscriber() = default;

QORETPSDrwAnnotationSubscriber::~QORETPSDrwAnnotationSubscriber() { followed_.RemoveAll(); }

HRESULT QORETPSDrwAnnotationSubscriber::CollectSources(QORListValQORBaseUnknown_var& oSources) {
  QORIDrwAnnotation_var drafting = QORQuery<QORIDrwAnnotation>(this);
  if (!drafting) return E_FAIL;
  // The list is emptied only after the drafting check, so that first E_FAIL leaves the caller's
  // list as it was.
  oSources.RemoveAll();
  QORVar<DrwLinkA> first;
  QORVar<DrwLinkB> second;
  drafting->GetFirstLink(first.Out());
  drafting->GetSecondLink(second.Out());
  AppendLinked(first.get(), second.get(), oSources);
  if (QORIDrwEltWithLeader_var leaders = QORQuery<QORIDrwEltWithLeader>(this)) {
    const int count = leaders->GetLeaderCount();
    // Leaders are counted from 1, and a null one is skipped without ending the walk. Their links
    // may lead to annotations already found, hence the removal of duplicates at the end.
    for (int index = 1; index <= count; ++index) {
      QORIDrwLeader_var leader = leaders->GetLeader(index);
      if (!leader) continue;
      QORVar<DrwLinkA> leaderFirst;
      QORVar<DrwLinkB> leaderSecond;
      leader->GetFirstLink(leaderFirst.Out());
      leader->GetSecondLink(leaderSecond.Out());
      AppendLinked(leaderFirst.get(), leaderSecond.get(), oSources);
    }
  }
  if (oSources.Size() == 0) return E_FAIL;
  RemoveDuplicates(oSources);
  return S_OK;
}

HRESULT QORETPSDrwAnnotationSubscriber::Subscribe() {
  QORListValQORBaseUnknown_var sources;
  // The result is not needed: a failure leaves the list empty, which ends the current
  // subscriptions below and adds no new one.
  CollectSources(sources);
  // Two empty lists do not count as the same. A source without dispatcher is never put in
  // followed_, so with three sources of which two have one, the sizes are 3 and 2 and each call
  // subscribes anew.
  bool same = sources.Size() == followed_.Size() && sources.Size() > 0;
  // Neither list holds duplicates, so equal sizes and every source found mean equal sets, whatever
  // the order.
  for (int index = 1; same && index <= sources.Size(); ++index) same = followed_.Locate(sources[index]) != 0;
  if (same) return S_OK;

  // The old callbacks go before new ones are added; otherwise a source present in both lists would
  // be registered twice.
  Unsubscribe();
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(this);
  if (!subscriber) return S_OK;
  for (const QORBaseUnknown_var& source : sources) {
    QORVar<QORIModelEvents> events;
    QORNotificationDispatcher* dispatcher = DispatcherOf(source.get(), events);
    if (!dispatcher) continue;
    ::AddCallback(subscriber.get(), static_cast<void*>(dispatcher), dispatcher->GetConnexion(),
                  QORCallbackOf(&QORITPSSubscriber::Callback), nullptr);
    // Recorded only once its callback is registered, so that Unsubscribe visits just the sources
    // that have one.
    followed_.Append(source);
  }
  return S_OK;
}

HRESULT QORETPSDrwAnnotationSubscriber::Unsubscribe() {
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(this);
  if (subscriber) {
    for (const QORBaseUnknown_var& source : followed_) {
      QORVar<QORIModelEvents> events;
      // The dispatcher is asked for again from each source because none is stored. A source that
      // no longer gives one is passed over, and the list is emptied all the same.
      QORNotificationDispatcher* dispatcher = DispatcherOf(source.get(), events);
      if (dispatcher)
        ::RemoveCallbacksOn(subscriber.get(), static_cast<void*>(dispatcher), dispatcher->GetConnexion(), nullptr);
    }
  }
  followed_.RemoveAll();
  return S_OK;
}

int QORETPSDrwAnnotationSubscriber::IsSubscribed() { return followed_.Size() > 0 ? 1 : 0; }

void QORETPSDrwAnnotationSubscriber::Callback(const char*, void*, QORNotification* iNotification, void*, int) {
  if (!iNotification) return;
  // This test comes before the one for QORModify, so a notification that is of both kinds stops
  // here and moves nothing.
  if (iNotification->IsAKindOf("QORTPSShowAttributWithoutModify") || iNotification->IsAKindOf("QORModifyShowAttribut"))
    return;
  const bool modified = iNotification->IsAKindOf("QORModify");
  const bool deleted = !modified && iNotification->IsAKindOf("QORDelete");
  if (!modified && !deleted) return;
  auto* entity = dynamic_cast<QORModelEntityNotification*>(iNotification);
  QORBaseUnknown_var object = entity ? QORQuery<QORBaseUnknown>(entity->GetObject()) : QORBaseUnknown_var();
  if (!object) return;

  if (modified) {
    if (QORITPS_var annotation = QORQuery<QORITPS>(object)) {
      QORBaseUnknown_var set;
      annotation->GetSet(set.Out());
      QORIGPSUpdateBehavior_var behavior = QORQuery<QORIGPSUpdateBehavior>(set);
      // The set asked is that of the modified source, not that of the owner. When its behavior
      // disallows updates the change is ignored; a deletion never reaches this test.
      if (behavior && !behavior->AllowsUpdate()) return;
    }
  }
  QORListValQORBaseUnknown_var sources;
  // The links are read as they are now, not taken from followed_, so a source that has been
  // unlinked since Subscribe has no effect even though its callback is still registered.
  CollectSources(sources);
  if (!sources.Locate(object)) return;
  if (deleted) {
    // One deleted source ends the following of the others too, and IsSubscribed answers 0 until
    // Subscribe is called again.
    Unsubscribe();
    return;
  }
  QORBaseUnknown_var owner = OwningAnnotation();
  if (!owner) return;
  // CopyZ uses the source's QORIZEKDrawable without testing it, so this check has to come first.
  if (!QORQuery<QORIZEKDrawable>(object)) {
    Unsubscribe();
    return;
  }
  CopyZ(object.get(), owner);
}

void QORETPSDrwAnnotationSubscriber::CopyZ(QORBaseUnknown* iSource, const QORBaseUnknown_var& iOwner) {
  QORIZEKDrawable_var source = QORQuery<QORIZEKDrawable>(iSource);
  double sourceZ = 0.0;
  source->GetZ(&sourceZ);
  QORIZEKDrawable_var owner = QORQuery<QORIZEKDrawable>(iOwner);
  if (!owner) return;
  double ownerZ = 0.0;
  owner->GetZ(&ownerZ);
  // Z is written only when the gap exceeds the length tolerance. With both at 5.0 SetZ is not
  // called, yet the associations and properties below are still refreshed.
  if (std::fabs(sourceZ - ownerZ) > QORGetDefaultTolerance().EpsgForLengthTest()) owner->SetZ(sourceZ);

  QORITPSAssociativeVisu_var associative = QORQuery<QORITPSAssociativeVisu>(iOwner);
  if (!associative) return;
  associative->BeginModification(0);
  bool applied = false;
  associative->ApplyAssociation(1, applied);
  // The modification is closed whatever ApplyAssociation reports in applied, which is not read
  // afterwards.
  associative->EndModification();
  if (QORIDrwProperties_var properties = QORQuery<QORIDrwProperties>(iOwner)) {
    int refreshed = 0;
    properties->Refresh(refreshed);
  }
}

// Works backwards from the drafting annotation: among the objects that point to it, the first in
// list order that answers QORITPS and whose container is not a clip source is the owner. A
// candidate without a container is skipped.
QORBaseUnknown_var QORETPSDrwAnnotationSubscriber::OwningAnnotation() {
  QORIDftAnnotation_var drafting = QORQuery<QORIDftAnnotation>(this);
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(drafting);
  if (!access) return QORBaseUnknown_var();
  QORListValQORBaseUnknown_var* pointing = access->ListPointingObjects(IID_QORITPS, 0, 0);
  if (!pointing) return QORBaseUnknown_var();
  QORBaseUnknown_var found;
  for (const QORBaseUnknown_var& candidate : *pointing) {
    QORISpecObject_var spec = QORQuery<QORISpecObject>(candidate);
    if (!spec) continue;
    QORBaseUnknown_var container;
    spec->GetContainer(container.Out());
    if (!container || QORSpecIsClipSource(container.get()) != 0) continue;
    if (QORITPS_var annotation = QORQuery<QORITPS>(candidate)) {
      found = QORQuery<QORBaseUnknown>(annotation);
      break;
    }
  }
  // The list belongs to this method once returned, so the loop leaves by break rather than by
  // return. found keeps its own hold on the owner.
  delete pointing;
  return found;
}
