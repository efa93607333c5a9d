/*
 * Ties a table annotation to the cells and the text model of its drafting component. Subscribe and
 * Unsubscribe fetch the component through the text subscriber's helper, treat the cells, then the
 * text model, and call the common base last, so a failed text model step returns before the base
 * is reached. A modified cell leads to Callback, which sends a selection change through the
 * table's cells. No cell list is stored: each method reads it anew from the table model.
 */
#include "QORETPSSubscriberTable.h"

#include "QORAssertion.h"
#include "QORDrwSubStringSelectionChange.h"
#include "QORETPSSubscriberText.h"
#include "QORIDrwSubString.h"
#include "QORIDrwTableModel.h"
#include "QORIDrwTextModelObservable.h"
#include "QORIModelEvents.h"
#include "QORISpecEvents.h"
#include "QORITPSSubscriber.h"
#include "QORNotification.h"
#include "QORTPSPurify.h"

QOR_DEFINE_CLASS(QORETPSSubscriberTable, QORDataExtension, QOREventSubscriber::MetaObject(), QORUntracked,
                 "QORTPSTable")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSSubscriberTable, QORTieReuse)

namespace {
const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QORETPSSubscriberTable";

// Returns the list by value; the range-for loops that call it keep that temporary alive until
// their last turn.
QORListValQORBaseUnknown_var CellsOf(QORIDrwTableModel* iModel) {
  QORListValQORBaseUnknown_var cells;
  iModel->GetCells(&cells);
  return cells;
}
}  // namespace

QORETPSSubscriberTable::QORETPSSubscriberTable() {
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

QORETPSSubscriberTable::~QORETPSSubscriberTable() {
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
}

HRESULT QORETPSSubscriberTable::Subscribe() {
  bool noDrawable = false;
  QORBaseUnknown_var component = QORETPSSubscriberText::DrawingComponentOf(this, noDrawable);
  if (noDrawable) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, 62);
    return E_UNEXPECTED;
  }
  // A drawable without a component is not an error: there is nothing to follow yet, so neither the
  // listener nor the base is touched.
  if (!component) return S_OK;
  if (QORIDrwTableModel_var model = QORQuery<QORIDrwTableModel>(component)) {
    for (const QORBaseUnknown_var& cell : CellsOf(model.get())) {
      QORISpecEvents_var events = QORQuery<QORISpecEvents>(cell);
      // A cell without events is reported and skipped; the other cells are still followed and the
      // result does not change.
      if (!events) {
        QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, 75);
        continue;
      }
      // The callback id is not kept, which is why Unsubscribe removes by publisher, cell by cell.
      AddCallback(events.get(), events->GetChangeEventName(), QORCallbackOf(&QORETPSSubscriberTable::Callback),
                  nullptr);
    }
  }
  if (FollowTextModel(component, true) != S_OK) return E_UNEXPECTED;
  QORETPSSubscriberBase::Subscribe();
  return S_OK;
}

HRESULT QORETPSSubscriberTable::Unsubscribe() {
  bool noDrawable = false;
  QORBaseUnknown_var component = QORETPSSubscriberText::DrawingComponentOf(this, noDrawable);
  if (noDrawable) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, 102);
    return E_UNEXPECTED;
  }
  if (!component) return S_OK;
  // Without a table model there is no cell to leave, but the listener that
  // Subscribe added (it adds one whether or not there is a model) is still
  // removed: stopping here would leave the table listening for good.
  QORIDrwTableModel_var model = QORQuery<QORIDrwTableModel>(component);
  if (!model) {
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, 110);
  } else {
    for (const QORBaseUnknown_var& cell : CellsOf(model.get()))
      if (cell) RemoveCallbacksOn(cell.get(), nullptr, nullptr);
  }
  if (FollowTextModel(component, false) != S_OK) return E_UNEXPECTED;
  QORETPSSubscriberBase::Unsubscribe();
  // Without a model the listener and the base were undone all the same, so E_UNEXPECTED here does
  // not mean that the table still listens.
  return model ? S_OK : E_UNEXPECTED;
}

int QORETPSSubscriberTable::IsSubscribed() {
  return QORETPSSubscriberText::DraftingSubscription(this, kSourceFile, 190);
}

void QORETPSSubscriberTable::Callback(const char*, void*, QORNotification* iNotification, void*, int) {
  if (!iNotification || !iNotification->IsAKindOf("QORModify")) return;
  bool noDrawable = false;
  QORBaseUnknown_var component = QORETPSSubscriberText::DrawingComponentOf(this, noDrawable);
  // Covers both a missing drawable and a missing component, so noDrawable need not be looked at,
  // unlike in Subscribe.
  if (!component) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, 160);
    return;
  }
  QORIDrwTableModel_var model = QORQuery<QORIDrwTableModel>(component);
  if (!model) return;
  // The publisher is ignored: with 12 cells of which 10 are sub-strings, one modified cell causes
  // 10 dispatches.
  for (const QORBaseUnknown_var& cell : CellsOf(model.get())) {
    QORIDrwSubString_var subString = QORQuery<QORIDrwSubString>(cell);
    if (!subString) continue;
    QORDrwSubStringSelectionChange* change = new QORDrwSubStringSelectionChange(subString.get());
    if (QORVar<QORIModelEvents> events = QORQuery<QORIModelEvents>(subString)) events->Dispatch(*change);
    // Gives up the reference from new on each turn, also when the sub-string has no model events
    // and nothing was dispatched.
    change->Release();
  }
}

HRESULT QORETPSSubscriberTable::FollowTextModel(const QORBaseUnknown_var& iComponent, bool iSubscribe) {
  QORIDrwTextModelObservable_var observable = QORQuery<QORIDrwTextModelObservable>(iComponent);
  if (!observable) {
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, iSubscribe ? 82 : 122);
    return E_UNEXPECTED;
  }
  // Obtained the same way for adding and removing, so that both calls name the same listener.
  QORBaseUnknown_var annotation = QORQuery<QORBaseUnknown>(this);
  const HRESULT listened =
      iSubscribe ? observable->AddListener(annotation.get()) : observable->RemoveListener(annotation.get());
  // Any success code counts and becomes S_OK below, which matters because the callers test for
  // exactly S_OK.
  if (FAILED(listened)) {
    QORAssertionReport(QORAssertKindBool, "", kSourceFile, iSubscribe ? 86 : 126);
    return E_UNEXPECTED;
  }
  return S_OK;
}
