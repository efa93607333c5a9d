/*
 * Makes an annotation an observer of its support plane, or ends that. Subscribe and Unsubscribe
 * share one walk that differs only in its last call, and no record of the subscription is kept
 * here.
 */
#include "QORETPSSubscriberBase.h"

#include "QORIAnn3DPosition.h"
#include "QORITPSDrawable.h"
#include "QORIViewPlaneObservable.h"
#include "QORTPSPurify.h"
#include "QORTPSReturnBodies.h"

QORETPSSubscriberBase::QORETPSSubscriberBase() {
  // The destructor's pop depends on the same switch, so the two pair up only if it keeps its value
  // during the object's life.
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

QORETPSSubscriberBase::~QORETPSSubscriberBase() {
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
}

HRESULT QORETPSSubscriberBase::Subscribe() { return FollowSupportPlane(true); }

HRESULT QORETPSSubscriberBase::Unsubscribe() { return FollowSupportPlane(false); }

int QORETPSSubscriberBase::IsSubscribed() { return ReturnOk(); }

void QORETPSSubscriberBase::Callback(const char*, void*, QORNotification*, void*, int) {}

HRESULT QORETPSSubscriberBase::FollowSupportPlane(bool iAdd) {
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(this);
  // This is the only failure reported; anything missing further on means there is nothing to
  // follow and gives S_OK.
  if (!drawable) return E_POINTER;
  // Only whether the annotation has a drafting representation counts.
  QORBaseUnknown_var component;
  drawable->GetDrawingComponent(component.Out());
  drawable = nullptr;
  if (!component) return S_OK;
  component = nullptr;

  QORBaseUnknown_var object;
  // The object is passed as its QORBaseUnknown in both directions, so the observer removed has the
  // same identity as the one added.
  if (FAILED(QueryInterface(IID_QORBaseUnknown, object.OutPointer())) || !object) return S_OK;
  QORIAnn3DPosition_var position = QORQuery<QORIAnn3DPosition>(object);
  if (!position) return S_OK;
  QORIViewPlaneObservable_var observable = QORQuery<QORIViewPlaneObservable>(position->GetSupportPlane());
  if (!observable) return S_OK;
  if (iAdd)
    observable->AddObserver(object.get());
  else
    observable->RemoveObserver(object.get());
  return S_OK;
}
