/*
 * Runs both directions of a text's subscription through Follow, whose flag picks the add or the
 * remove call at each step, so the two stay parallel. The static helpers, which find the drawing
 * component and ask it for its subscription state, take the annotation as an argument because the
 * table subscriber uses them too. No subscription flag is held here.
 */
#include "QORETPSSubscriberText.h"

#include "QORAnnSubscriptionToolbox.h"
#include "QORAssertion.h"
#include "QORIDrwSubscriber.h"
#include "QORIDrwTextModelObservable.h"
#include "QORITPSDrawable.h"
#include "QORITPSSubscriber.h"
#include "QORTPSPurify.h"

// The constructors track themselves (here and in the base).
QOR_DEFINE_CLASS(QORETPSSubscriberText, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSBalloon")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSSubscriberText, QORTieReuse)

namespace {
const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QORETPSSubscriberText";
}  // namespace

QORETPSSubscriberText::QORETPSSubscriberText() {
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

QORETPSSubscriberText::~QORETPSSubscriberText() {
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
}

// A null result has two causes, and the flag separates them: true means no drawable, which Follow
// treats as an error; false means a drawable without component, which Follow accepts.
QORBaseUnknown_var QORETPSSubscriberText::DrawingComponentOf(QORBaseUnknown* iAnnotation, bool& oNoDrawable) {
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(iAnnotation);
  oNoDrawable = !drawable;
  QORBaseUnknown_var component;
  if (drawable) drawable->GetDrawingComponent(component.Out());
  return component;
}

int QORETPSSubscriberText::DraftingSubscription(QORBaseUnknown* iAnnotation, const char* iSourceFile, int iLine) {
  bool noDrawable = false;
  QORBaseUnknown_var component = DrawingComponentOf(iAnnotation, noDrawable);
  // Both causes of a null component are reported alike here. With the text's iLine of 150, a
  // missing component is reported at 150 and a missing drafting subscriber at 154.
  if (!component) {
    QORAssertionReport(QORAssertKindPointer, "", iSourceFile, iLine);
    return E_UNEXPECTED;
  }
  QORIDrwSubscriber_var subscriber = QORQuery<QORIDrwSubscriber>(component);
  if (!subscriber) {
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, iSourceFile, iLine + 4);
    return E_UNEXPECTED;
  }
  return subscriber->IsSubscribed();
}

HRESULT QORETPSSubscriberText::Subscribe() { return Follow(true); }

HRESULT QORETPSSubscriberText::Unsubscribe() { return Follow(false); }

int QORETPSSubscriberText::IsSubscribed() { return DraftingSubscription(this, kSourceFile, 150); }

HRESULT QORETPSSubscriberText::Follow(bool iSubscribe) {
  bool noDrawable = false;
  QORBaseUnknown_var component = DrawingComponentOf(this, noDrawable);
  if (noDrawable) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, iSubscribe ? 60 : 100);
    return E_UNEXPECTED;
  }
  if (!component) return S_OK;
  QORIDrwTextModelObservable_var observable = QORQuery<QORIDrwTextModelObservable>(component);
  // Checked before the toolbox call, so a component without a text model is never connected.
  if (!observable) {
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, iSubscribe ? 70 : 110);
    return E_UNEXPECTED;
  }
  const HRESULT connected = iSubscribe ? QORAnnSubscriptionToolbox::ConnectText(component.get(), 1)
                                       : QORAnnSubscriptionToolbox::DisconnectText(component.get(), 1);
  // Stops before the listener and the base are changed.
  if (FAILED(connected)) {
    QORAssertionReport(QORAssertKindBool, "", kSourceFile, iSubscribe ? 76 : 116);
    return E_UNEXPECTED;
  }
  QORBaseUnknown_var annotation = QORQuery<QORBaseUnknown>(this);
  const HRESULT listened =
      iSubscribe ? observable->AddListener(annotation.get()) : observable->RemoveListener(annotation.get());
  if (FAILED(listened)) {
    QORAssertionReport(QORAssertKindBool, "", kSourceFile, iSubscribe ? 82 : 122);
    return E_UNEXPECTED;
  }
  // The base comes last, once the drafting side has succeeded; its result is not passed on.
  if (iSubscribe)
    QORETPSSubscriberBase::Subscribe();
  else
    QORETPSSubscriberBase::Unsubscribe();
  return S_OK;
}
