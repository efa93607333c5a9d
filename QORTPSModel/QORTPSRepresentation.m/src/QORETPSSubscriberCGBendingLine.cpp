/*
 * Keeps a bend line in step with the feature that produced it. Subscribe goes from the line's
 * first geometric element through its components and their techno results until FollowResult
 * accepts one, which records the feature, its stamp and a callback on the part. When the part's
 * stamp event arrives, Callback asks StampGrew whether there is work to do, then rebuilds the line
 * before the set and the part are updated. FollowResult fills the shared state in one go and
 * Unsubscribe clears it, so a repeated Subscribe does nothing in between.
 */
#include "QORETPSSubscriberCGBendingLine.h"

#include "QORCGUpdateInterfaces.h"
#include "QORError.h"
#include "QORIPathAccess.h"
#include "QORIPrtContainer.h"
#include "QORIRGE.h"
#include "QORISpecObject.h"
#include "QORITPSSubscriber.h"
#include "QORIUnknownList.h"
#include "QORIZEKGeometry.h"
#include "QORSpecNewEvents.h"
#include "QORTTRSStructServices.h"
#include "QORTechResultInterfaces.h"
#include "WQZTkCompatCtx.h"

QOR_DEFINE_CLASS(QORETPSSubscriberCGBendingLine, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "TPSCGLine")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSSubscriberCGBendingLine, QORTieNew)

namespace {
constexpr int kBendAxis = 32;

QORBaseUnknown_var Item(QORIUnknownList* iList, unsigned iIndex) {
  QORBaseUnknown_var item;
  iList->Item(iIndex, item.Out());
  return item;
}
}  // namespace

// An object without QORIZEKGeometry, or one whose type cannot be read, answers 0 just like
// geometry of another type.
int QORTPSConditionBendAxis(QORBaseUnknown* iObject) {
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(iObject);
  if (!geometry) return 0;
  int type = 100;
  return SUCCEEDED(geometry->GetGeometryType(&type)) && type == kBendAxis ? 1 : 0;
}

QORETPSSubscriberCGBendingLine::~QORETPSSubscriberCGBendingLine() {
  subscribed_ = false;
  callbackId_ = 0;
  stamp_ = 0;
}

// Climbs from the result to its father, the father's body and that body's feature, and gives up at
// the first missing link. Nothing is stored until both the feature and the part are found, so a
// false answer leaves the subscriber unchanged and Subscribe can go on to the next result.
bool QORETPSSubscriberCGBendingLine::FollowResult(QORBaseUnknown* iResult) {
  QORISpecObject_var result = QORQuery<QORISpecObject>(iResult);
  if (!result) return false;
  QORBaseUnknown_var father;
  result->GetFather(father.Out());
  QORBaseUnknown_var techResBody = QORITerTechResBodyHandle(father.get());
  if (!techResBody) return false;
  QORBaseUnknown_var body;
  static_cast<QORITerTechResBody*>(techResBody.get())->GetBody(body.Out());
  QORBaseUnknown_var terBody = QORITerBodyHandle(body.get());
  if (!terBody) return false;
  QORBaseUnknown_var bodyFeature;
  unsigned char flag = 0;
  static_cast<QORITerBody*>(terBody.get())->GetFeature(bodyFeature.Out(), &flag);
  QORISpecObject_var feature = QORQuery<QORISpecObject>(bodyFeature);
  if (!feature) return false;

  // The part is reached through this object's own container, not through the result: the event
  // followed is the part's, while the stamp compared is the feature's.
  QORISpecObject_var own = QORQuery<QORISpecObject>(this);
  if (!own) return false;
  QORBaseUnknown_var container;
  own->GetContainer(container.Out());
  QORIPrtContainer_var partContainer = QORQuery<QORIPrtContainer>(container);
  if (!partContainer) return false;
  QORBaseUnknown_var part;
  partContainer->GetPart(part.Out());
  if (!part) return false;

  feature_ = QORQuery<QORBaseUnknown>(feature);
  // This stamp is the baseline for StampGrew: with 7 stored here, a part event that finds the
  // feature still at 7 does nothing, and one that finds it at 8 can lead to a rebuild.
  stamp_ = feature->GetTimeStamp();
  publisher_ = QORQuery<QORBaseUnknown>(part);
  callbackId_ = AddCallback(publisher_.get(), QORSpecNewEvents::UpdateStampEvent(),
                            QORCallbackOf(&QORETPSSubscriberCGBendingLine::Callback), nullptr);
  subscribed_ = true;
  return true;
}

HRESULT QORETPSSubscriberCGBendingLine::Subscribe() {
  if (subscribed_) return S_OK;
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(this);
  if (!geometry) return S_OK;
  QORIUnknownList* elements = nullptr;
  if (FAILED(geometry->GetElementList(&elements)) || !elements) return S_OK;
  unsigned count = 0;
  elements->Count(&count);
  QORBaseUnknown_var ttrs = count > 0 ? Item(elements, 0) : QORBaseUnknown_var();
  // Released before the element is tested, so that the early return below leaves no list behind.
  elements->Release();
  if (!ttrs) return S_OK;

  QORListValQORBaseUnknown_var components;
  if (FAILED(QORTTRSStructServices::GetComponentsList(ttrs.get(), 3, &components))) return S_OK;
  // The search ends at the first accepted result, since there is room for one publisher and one
  // callback id; accepting a second would overwrite the id needed to remove the first callback.
  for (const QORBaseUnknown_var& component : components) {
    if (subscribed_) break;
    QORIRGE_var rge = QORQuery<QORIRGE>(component);
    QORIPathAccess_var access = QORQuery<QORIPathAccess>(rge);
    if (!access) continue;
    QORBaseUnknown_var path = access->GetPath();
    if (!path) continue;
    QORITerTechnoResultServices* services = nullptr;
    if (FAILED(QORCreateQORITerTechnoResultServices(&services)) || !services) continue;
    QORIUnknownList* results = nullptr;
    services->GetTechnoResults(path.get(), &results);
    services->Release();
    if (!results) continue;
    unsigned resultCount = 0;
    results->Count(&resultCount);
    for (unsigned index = 0; index < resultCount && !subscribed_; ++index) {
      QORBaseUnknown_var result = Item(results, index);
      // A bend-line result whose body, feature or part cannot be found is passed over as well,
      // because subscribed_ then stays false and the loop goes on.
      if (QORQuery<QORITPSBendlineInfo>(result)) FollowResult(result.get());
    }
    results->Release();
  }
  return S_OK;
}

HRESULT QORETPSSubscriberCGBendingLine::Unsubscribe() {
  // Removal needs the publisher and the id together, so both are cleared after RemoveCallback and
  // not before.
  if (!subscribed_ || callbackId_ == 0 || !publisher_) return S_OK;
  RemoveCallback(publisher_.get(), callbackId_);
  subscribed_ = false;
  callbackId_ = 0;
  feature_ = nullptr;
  publisher_ = nullptr;
  stamp_ = 0;
  return S_OK;
}

bool QORETPSSubscriberCGBendingLine::StampGrew() {
  QORISpecObject_var feature = QORQuery<QORISpecObject>(feature_);
  // A feature that cannot be queried counts as stamp 0, which does not exceed a stored stamp of 0
  // or more and so causes no rebuild.
  const int stamp = feature ? feature->GetTimeStamp() : 0;
  if (stamp <= stamp_) return false;
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(this);
  if (!geometry) return false;
  QORBaseUnknown_var set;
  geometry->GetSet(set.Out());
  QORIGPSUpdateBehavior_var behavior = QORQuery<QORIGPSUpdateBehavior>(set);
  if (!behavior || !behavior->AllowsUpdate()) return false;
  // Stored once the rebuild is sure to run, so that a change made while
  // updates were forbidden is rebuilt at a later event.
  stamp_ = stamp;
  return true;
}

void QORETPSSubscriberCGBendingLine::Build(QORBaseUnknown* iObject) {
  if (QORIBuild_var build = QORQuery<QORIBuild>(iObject)) build->Build();
}

void QORETPSSubscriberCGBendingLine::UpdateSetAndPart() {
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(this);
  QORBaseUnknown_var set;
  if (geometry) geometry->GetSet(set.Out());
  QORISpecObject_var setSpec = QORQuery<QORISpecObject>(set);
  QORISpecObject_var partSpec = QORQuery<QORISpecObject>(publisher_);
  // If the set's update throws a QORError, the part's update is skipped and the error is flushed
  // inside the context. A QORError raised outside the inner block, for instance while the context
  // is created, goes to Rethrow instead.
  try {
    WQZTkCompatCtx context;
    try {
      if (setSpec) setSpec->Update(nullptr);
      if (partSpec) partSpec->Update(nullptr);
    } catch (QORError& error) {
      error.Flush();
    }
  } catch (QORError&) {
    WQZTkCompatCtx::Rethrow();
  }
}

void QORETPSSubscriberCGBendingLine::Callback(const char*, void*, QORNotification*, void*, int) {
  if (!StampGrew()) return;
  if (QORITPSLine_var line = QORQuery<QORITPSLine>(this)) Build(line.get());
  UpdateSetAndPart();
}
