/*
 * Passes ten numbered text events on to whatever has registered on the same annotation. The
 * handlers hand their number to Relay, which finds the observable by querying this object and lets
 * FireOn pick the matching Fire method. Three events do more than that: 8 and 10 go through
 * RelayOutOfDate, and 9 checks links once the listeners have been told. No state is kept here, so
 * the interfaces are looked up again for each event.
 */
#include "QORETPSTextModelListener.h"

#include "QORAssertion.h"
#include "QORIDrwTextModelObservable.h"
#include "QORISpecObject.h"
#include "QORITPSVisuUpdate.h"
#include "QORIZEKJvdLinks.h"

QOR_DEFINE_CLASS(QORETPSTextModelListener, QORCacheExtension, QORIDrwTextModelListener::MetaObject(), QORTracked,
                 "QORTPSText", "QORTPSFlagNote", "QORTPSNoa", "QORTPSCapture", "QORTPSTable",
                 "QORTPSNonSemanticGroupOfDims", "QORTPSBalloon")
QOR_DEFINE_BOA(QORIDrwTextModelListener, QORETPSTextModelListener)

namespace {
const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QORETPSTextModelListener";

// Callers must pass 1 to 10: a number outside 1 to 9 lands in the default and fires event 10.
HRESULT FireOn(QORIDrwTextModelObservable* iObservable, int iEvent) {
  switch (iEvent) {
    case 1: return iObservable->FireTextModelEvent1();
    case 2: return iObservable->FireTextModelEvent2();
    case 3: return iObservable->FireTextModelEvent3();
    case 4: return iObservable->FireTextModelEvent4();
    case 5: return iObservable->FireTextModelEvent5();
    case 6: return iObservable->FireTextModelEvent6();
    case 7: return iObservable->FireTextModelEvent7();
    case 8: return iObservable->FireTextModelEvent8();
    case 9: return iObservable->FireTextModelEvent9();
    default: return iObservable->FireTextModelEvent10();
  }
}
}  // namespace

HRESULT QORETPSTextModelListener::Relay(int iEvent, int iLine) {
  QORIDrwTextModelObservable_var observable = QORQuery<QORIDrwTextModelObservable>(this);
  if (!observable) {
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, iLine);
    return E_UNEXPECTED;
  }
  return FireOn(observable.get(), iEvent);
}

// The two line numbers tell the failures apart in the report. Without a specification object
// nothing is fired; without an observable the object has already been marked out of date when
// E_UNEXPECTED comes back.
HRESULT QORETPSTextModelListener::RelayOutOfDate(int iEvent, int iSpecLine, int iLine) {
  QORISpecObject_var spec = QORQuery<QORISpecObject>(this);
  if (!spec) {
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, iSpecLine);
    return E_UNEXPECTED;
  }
  // Done before the relay, so that listeners called during the event already find the annotation
  // out of date.
  spec->SetUpToDate(0);
  return Relay(iEvent, iLine);
}

HRESULT QORETPSTextModelListener::OnTextModelEvent1() { return Relay(1, 62); }
HRESULT QORETPSTextModelListener::OnTextModelEvent2() { return Relay(2, 72); }
HRESULT QORETPSTextModelListener::OnTextModelEvent3() { return Relay(3, 82); }
HRESULT QORETPSTextModelListener::OnTextModelEvent4() { return Relay(4, 92); }
HRESULT QORETPSTextModelListener::OnTextModelEvent5() { return Relay(5, 102); }
HRESULT QORETPSTextModelListener::OnTextModelEvent6() { return Relay(6, 112); }
HRESULT QORETPSTextModelListener::OnTextModelEvent7() { return Relay(7, 122); }
HRESULT QORETPSTextModelListener::OnTextModelEvent8() { return RelayOutOfDate(8, 132, 136); }

HRESULT QORETPSTextModelListener::OnTextModelEvent9() {
  // Without an observable Relay just reports and fails, and the link check below is skipped.
  if (!QORQuery<QORIDrwTextModelObservable>(this)) return Relay(9, 147);
  const HRESULT fired = Relay(9, 147);
  QORIZEKJvdLinks_var links = QORQuery<QORIZEKJvdLinks>(this);
  // An annotation without the links interface is left as it is. The rebuild does not change the
  // result, which stays that of the relay.
  if (links && !links->CheckLinks(true)) {
    QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(this);
    if (update) update->ModifyVisu();
  }
  return fired;
}

HRESULT QORETPSTextModelListener::OnTextModelEvent10() { return RelayOutOfDate(10, 169, 173); }
