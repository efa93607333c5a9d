// The text-model observable of text-like annotations: components register on
// the annotation as listeners, and the annotation's listener re-emits the
// drafting events of its text through it. Listeners are held weakly, each at
// most once, in the order added; a listener that went is dropped when a
// notification walks past it. A notification walks a copy of the list, so a
// listener may add or remove listeners while it is notified: the change
// counts from the next notification.
#pragma once

#include <vector>

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORIDrwTextModelListener.h"
#include "QORWeakRef.h"

class QORETPSTextModelObservable : public QORETPSExtensionBase {
  QOR_DECLARE_CLASS(QORETPSTextModelObservable)
 public:
  // A null listener: assertion and E_UNEXPECTED, the list untouched.
  HRESULT AddListener(QORBaseUnknown* iListener);
  HRESULT RemoveListener(QORBaseUnknown* iListener);
  // S_OK whatever the listeners answer.
  HRESULT FireTextModelEvent1();
  HRESULT FireTextModelEvent2();
  HRESULT FireTextModelEvent3();
  HRESULT FireTextModelEvent4();
  HRESULT FireTextModelEvent5();
  HRESULT FireTextModelEvent6();
  HRESULT FireTextModelEvent7();
  HRESULT FireTextModelEvent8();
  HRESULT FireTextModelEvent9();
  HRESULT FireTextModelEvent10();

 private:
  using Event = HRESULT (QORIDrwTextModelListener::*)();
  HRESULT Fire(Event iEvent);
  std::vector<QORWeakRefBase> listeners_;
};
