/*
 * Keeps a list of listeners and calls one numbered method on them when an event is fired. Adding
 * and removing both reduce the given pointer to the object's identity first, so that they compare
 * the same thing. The ten public Fire methods each pass a pointer to the listener method to Fire,
 * which holds the single loop. The listener interface is looked up in that loop, not at
 * registration.
 */
#include "QORETPSTextModelObservable.h"

#include <algorithm>

#include "QORAssertion.h"
#include "QORIDrwTextModelObservable.h"

QOR_DEFINE_CLASS(QORETPSTextModelObservable, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSNoa", "QORTPSCapture", "QORTPSTable", "QORTPSNonSemanticGroupOfDims",
                 "QORTPSBalloon")
QOR_DEFINE_TIE(QORIDrwTextModelObservable, QORETPSTextModelObservable, QORTieReuse)

namespace {
const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QORETPSTextModelObservable";

// A listener is known by its identity: two interfaces of one object are one listener.
QORBaseUnknown* IdentityOf(QORBaseUnknown* iListener) { return QORQuery<QORBaseUnknown>(iListener).get(); }
}  // namespace

// Just the identity is checked here, so an object without the text listener interface is accepted
// too; Fire then passes over it.
HRESULT QORETPSTextModelObservable::AddListener(QORBaseUnknown* iListener) {
  QORBaseUnknown* identity = iListener ? IdentityOf(iListener) : nullptr;
  if (!identity) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, 58);
    return E_UNEXPECTED;
  }
  // The identity is not null at this point, so an entry whose object is gone cannot match. Adding
  // a listener twice answers S_OK and keeps its first position.
  const bool held = std::any_of(listeners_.begin(), listeners_.end(),
                                [&](const QORWeakRefBase& listener) { return listener.Target() == identity; });
  if (!held) listeners_.emplace_back(identity);
  return S_OK;
}

HRESULT QORETPSTextModelObservable::RemoveListener(QORBaseUnknown* iListener) {
  QORBaseUnknown* identity = iListener ? IdentityOf(iListener) : nullptr;
  if (!identity) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, 75);
    return E_UNEXPECTED;
  }
  auto found = std::find_if(listeners_.begin(), listeners_.end(),
                            [&](const QORWeakRefBase& listener) { return listener.Target() == identity; });
  // AddListener keeps entries unique, so erasing the first match is enough. Removing a listener
  // that was not added is no error.
  if (found != listeners_.end()) listeners_.erase(found);
  return S_OK;
}

HRESULT QORETPSTextModelObservable::Fire(Event iEvent) {
  // Without the copy, an add or remove made by a listener would invalidate the loop's iterators.
  // If A removes B while being notified and B is still alive, B is still called in this round.
  const std::vector<QORWeakRefBase> listeners = listeners_;
  for (const QORWeakRefBase& listener : listeners) {
    QORBaseUnknown* target = listener.Target();
    // The sweep below clears all expired entries at once, so a later expired listener in the copy
    // may find nothing left to erase.
    if (!target) {
      // Gone: dropped from the list itself (it can be there at most once).
      std::erase_if(listeners_, [](const QORWeakRefBase& held) { return held.IsExpired(); });
      continue;
    }
    QORIDrwTextModelListener_var answer = QORQuery<QORIDrwTextModelListener>(target);
    // The listener's answer is dropped, so a failure in one does not keep the next from being
    // called.
    if (answer) (answer.get()->*iEvent)();
  }
  return S_OK;
}

HRESULT QORETPSTextModelObservable::FireTextModelEvent1() { return Fire(&QORIDrwTextModelListener::OnTextModelEvent1); }
HRESULT QORETPSTextModelObservable::FireTextModelEvent2() { return Fire(&QORIDrwTextModelListener::OnTextModelEvent2); }
HRESULT QORETPSTextModelObservable::FireTextModelEvent3() { return Fire(&QORIDrwTextModelListener::OnTextModelEvent3); }
HRESULT QORETPSTextModelObservable::FireTextModelEvent4() { return Fire(&QORIDrwTextModelListener::OnTextModelEvent4); }
HRESULT QORETPSTextModelObservable::FireTextModelEvent5() { return Fire(&QORIDrwTextModelListener::OnTextModelEvent5); }
HRESULT QORETPSTextModelObservable::FireTextModelEvent6() { return Fire(&QORIDrwTextModelListener::OnTextModelEvent6); }
HRESULT QORETPSTextModelObservable::FireTextModelEvent7() { return Fire(&QORIDrwTextModelListener::OnTextModelEvent7); }
HRESULT QORETPSTextModelObservable::FireTextModelEvent8() { return Fire(&QORIDrwTextModelListener::OnTextModelEvent8); }
HRESULT QORETPSTextModelObservable::FireTextModelEvent9() { return Fire(&QORIDrwTextModelListener::OnTextModelEvent9); }
HRESULT QORETPSTextModelObservable::FireTextModelEvent10() {
  return Fire(&QORIDrwTextModelListener::OnTextModelEvent10);
}
