/*
 * Links its owner to other objects and carries notifications between them. ConnectTo adds the
 * owner as a receiver at the other object's dispatcher; what that object dispatches then arrives
 * in Receive, which hands it to the owner's visualization through ModifyRep. Notifications sent
 * and received are recorded on the way.
 */
#include "QORExtIModelEvents.h"

#include <algorithm>

#include "QORI3DGeoVisu.h"
#include "QORModify.h"

namespace {
QORBaseUnknown_var IdentityOf(QORBaseUnknown* iObject) { return QORQuery<QORBaseUnknown>(iObject); }
}  // namespace

QORExtIModelEvents::QORExtIModelEvents() = default;
QORExtIModelEvents::~QORExtIModelEvents() = default;

QORBaseUnknown* QORExtIModelEvents::Owner() { return GetImpl(); }

// Only a QORModify names an object. The pointer recorded carries no reference, so it is fit for
// comparison, not for calls.
QORExtIModelEvents::Record QORExtIModelEvents::Describe(QORNotification& iNotification) {
  Record record{iNotification.IsA(), nullptr};
  if (iNotification.IsAKindOf("QORModify")) {
    QORBaseUnknown_var about = IdentityOf(static_cast<QORModify&>(iNotification).GetObject());
    record.about = about.get();
  }
  return record;
}

void QORExtIModelEvents::Dispatch(QORNotification& iNotification) {
  // A dispatch asked for while another is under way is neither recorded nor sent, which ends loops
  // between objects connected to each other.
  if (dispatching_) return;
  dispatched_.push_back(Describe(iNotification));
  dispatching_ = true;
  dispatcher_.Send(iNotification);
  dispatching_ = false;
}

void QORExtIModelEvents::ConnectTo(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = IdentityOf(iObject);
  if (!identity) return;
  // Duplicates are kept: an object connected twice has two links and needs two calls of
  // DeconnectFrom.
  targets_.push_back(Target{identity.get(), QORWeakRefBase(identity.get())});
  // The object's own events learn that this object receives what it dispatches.
  QORVar<QORIModelEvents> events = QORQuery<QORIModelEvents>(identity);
  // The owner is not made a receiver of its own dispatcher, or its dispatches would come back to
  // its own Receive.
  if (events && !QORComCmp(events.get(), Owner())) {
    if (QORNotificationDispatcher* dispatcher = events->GetDispatcher()) dispatcher->AddReceiver(Owner());
  }
}

void QORExtIModelEvents::DeconnectFrom(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = IdentityOf(iObject);
  if (!identity) return;
  auto found = std::find_if(targets_.begin(), targets_.end(),
                            [&](const Target& target) { return target.identity == identity.get(); });
  if (found == targets_.end()) return;
  // Removes one link, matched by one RemoveReceiver below.
  targets_.erase(found);
  QORVar<QORIModelEvents> events = QORQuery<QORIModelEvents>(identity);
  if (events && !QORComCmp(events.get(), Owner())) {
    if (QORNotificationDispatcher* dispatcher = events->GetDispatcher()) dispatcher->RemoveReceiver(Owner());
  }
}

void QORExtIModelEvents::Receive(QORNotification& iNotification) {
  received_.push_back(Describe(iNotification));
  QORVar<QORI3DGeoVisu> visu = QORQuery<QORI3DGeoVisu>(Owner());
  if (visu) visu->ModifyRep(&iNotification);
}

HRESULT QORExtIModelEvents::ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) {
  // The links go before the base class handles the change.
  if (iToState == 2) targets_.clear();
  return QORIModelEvents::ChangeComponentState(iFromState, iToState, iContext);
}

// Counts duplicates, but not links whose object is gone.
int QORExtIModelEvents::LinksTo(QORBaseUnknown* iObject) const {
  QORBaseUnknown_var identity = IdentityOf(iObject);
  if (!identity) return 0;
  return static_cast<int>(std::count_if(targets_.begin(), targets_.end(), [&](const Target& target) {
    return target.identity == identity.get() && !target.weak.IsExpired();
  }));
}

int QORExtIModelEvents::LinkCount() const {
  return static_cast<int>(
      std::count_if(targets_.begin(), targets_.end(), [](const Target& target) { return !target.weak.IsExpired(); }));
}

QORExtIModelEvents* QORExtIModelEvents::From(QORIModelEvents* iEvents) {
  // Gives null when the events are null or of another implementation.
  return dynamic_cast<QORExtIModelEvents*>(iEvents);
}

// The caller owns the reference added here. For any other id oObject is left untouched.
HRESULT QORExtIModelEvents::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid != IID_QORIModelEvents) return E_NOINTERFACE;
  AddRef();
  *oObject = static_cast<QORIModelEvents*>(this);
  return S_OK;
}
