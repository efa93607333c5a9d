/*
 * Reuses the bend-line subscriber's stamp tracking for a thread and changes how the feature is
 * found and what is rebuilt. Subscribe goes from the thread's connector straight to one feature
 * and hands it to the inherited FollowResult, which fills the base's private state; the inherited
 * Unsubscribe clears it. On an event, StampGrew must agree before anything is rebuilt.
 */
#include "QORETPSSubscriberCGThread.h"

#include "QORCGUpdateInterfaces.h"
#include "QORITPSSubscriber.h"
#include "QORIZEKGeometry.h"
#include "QORThreadInterfaces.h"

QOR_DEFINE_CLASS(QORETPSSubscriberCGThread, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "TPSCGThread")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSSubscriberCGThread, QORTieNew)

namespace {
constexpr int kThreadConnector = 5;
}  // namespace

HRESULT QORETPSSubscriberCGThread::Subscribe() {
  if (IsSubscribed()) return S_OK;
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(this);
  if (!geometry) return S_OK;
  QORBaseUnknown_var connectorObject;
  geometry->GetConnector(connectorObject.Out());
  QORIDrwConnector_var connector = QORQuery<QORIDrwConnector>(connectorObject);
  if (!connector || connector->GetConnectorType() != kThreadConnector) return S_OK;
  QORIDrwConnectorFeatureAccess_var access = QORQuery<QORIDrwConnectorFeatureAccess>(connector);
  if (!access) return S_OK;
  QORBaseUnknown_var feature = access->GetConnectorFeature();
  if (!feature || !QORQuery<QORIPrtTechResThread>(feature)) return S_OK;
  // The outcome is not returned: if no body or part is found, IsSubscribed stays 0 and a later
  // call searches again.
  FollowResult(feature.get());
  return S_OK;
}

void QORETPSSubscriberCGThread::Callback(const char*, void*, QORNotification*, void*, int) {
  if (!StampGrew()) return;
  if (QORIZEKThread_var thread = QORQuery<QORIZEKThread>(this)) {
    HRESULT (QORIZEKThread::*const elements[])(QORBaseUnknown**) = {
        &QORIZEKThread::GetElement1, &QORIZEKThread::GetElement2, &QORIZEKThread::GetElement3};
    for (auto element : elements) {
      // Declared inside the loop so that each getter fills a fresh handle and a missing element
      // cannot repeat the one before.
      QORBaseUnknown_var object;
      (thread.get()->*element)(object.Out());
      Build(object.get());
      if (QORIZEKSemanticStatusCacheManagement_var cache = QORQuery<QORIZEKSemanticStatusCacheManagement>(object))
        cache->ClearCache();
    }
  }
  Build(QORQuery<QORBaseUnknown>(this).get());
  UpdateSetAndPart();
}
