// The subscriber of texts, flag notes and balloons: it connects the text to
// its drafting component through the annotation subscription toolbox and
// makes the annotation a listener of the component's text model, then does
// what the common base does (the support plane's observer). Unsubscribe
// undoes it in the same order. Whether the text is subscribed is the
// component's answer (QORIDrwSubscriber).
//
// No drawable: assertion and E_UNEXPECTED; no drawing component: S_OK with
// nothing done; a component without text model, a failed connection or a
// failed listener change: assertion and E_UNEXPECTED.
#pragma once

#include "QORETPSSubscriberBase.h"
#include "QORExtensionMacros.h"

class QORETPSSubscriberText : public QORETPSSubscriberBase {
  QOR_DECLARE_CLASS(QORETPSSubscriberText)
 public:
  QORETPSSubscriberText();
  ~QORETPSSubscriberText() override;

  HRESULT Subscribe() override;
  HRESULT Unsubscribe() override;
  // The drafting component's IsSubscribed; E_UNEXPECTED (as the value) with
  // an assertion when there is no drawable, no component or no drafting
  // subscriber.
  int IsSubscribed() override;

  // The drawing component of an annotation, or null; iMissing tells whether
  // the annotation has no drawable at all.
  static QORBaseUnknown_var DrawingComponentOf(QORBaseUnknown* iAnnotation, bool& oNoDrawable);
  // IsSubscribed of tables and texts, with the assertion lines of the class.
  static int DraftingSubscription(QORBaseUnknown* iAnnotation, const char* iSourceFile, int iLine);

 private:
  HRESULT Follow(bool iSubscribe);
};
