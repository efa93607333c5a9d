// The common subscriber base, on a datum (the semantic annotations'
// subscriber): the annotation follows its drafting representation's support
// plane, Subscribe adding it to the plane's observers and Unsubscribe
// removing it; no drawable is E_POINTER, every other missing piece is S_OK
// with nothing done. The kind-3 class's tie runs each call in the platform's
// stack context.
#include <gtest/gtest.h>

#include <vector>

#include "ModuleFixture.h"
#include "QORDrwComponent.h"
#include "QORExtensionMacros.h"
#include "QORIAnn3DPosition.h"
#include "QORITPSSubscriber.h"
#include "QORIZEKDrawable.h"
#include "QORStackContext.h"
#include "QORTPSAnnotation.h"
#include "QORTPSModelNode.h"
#include "QORTPSPartObject.h"
#include "QORTPSPurify.h"

// Test-only 3D position of datums (the module's own does not exist yet): the
// support plane is the one the annotation's ZEK drawable gives. It notes the
// depth of the code-extension stack context it is called in.
class QORETestAnn3DPosition : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestAnn3DPosition)
 public:
  static int lastDepth;
  QORIDibSupportPlane_var GetSupportPlane() {
    lastDepth = QORCodeExtensionStackContext::Depth();
    QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(this);
    QORIDibSupportPlane_var plane;
    if (drawable) drawable->GetSupportPlane(plane.Out());
    return plane;
  }
};
int QORETestAnn3DPosition::lastDepth = -1;

QOR_DEFINE_CLASS(QORETestAnn3DPosition, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSDatum")
QOR_DEFINE_TIE(QORIAnn3DPosition, QORETestAnn3DPosition, QORTieNew)

namespace {

void RegisterTestAnn3DPosition() {
  static const bool registered = [] {
    QORRegister_QORETestAnn3DPosition_QORIAnn3DPosition();
    return true;
  }();
  (void)registered;
}

class SubscriberBase : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    RegisterTestAnn3DPosition();
  }
  void TearDown() override {
    for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) (*object)->Release();
    objects_.clear();
    ModuleTest::TearDown();
  }
  template <class T>
  T* Keep(T* iObject) {
    objects_.push_back(iObject);
    return iObject;
  }
  // A datum drawn by a drawing component whose support plane is iPlane.
  QORTPSAnnotation* Datum(QORBaseUnknown* iPlane, bool iComponent = true) {
    QORTPSAnnotation* datum = Keep(new QORTPSAnnotation("QORTPSDatum", QORTPSRole::Drawable));
    if (iComponent) datum->SetDrawingComponent(Keep(new QORDrwComponent(QORDrwRole::AnnotationComponent)));
    if (iPlane) datum->SetSupportPlane(iPlane);
    return datum;
  }
  QORTPSPartObject* ObservablePlane() {
    return Keep(new QORTPSPartObject("QORTestSupportPlane", QORTPSPartRole::ViewPlaneObservable));
  }
  static const void* IdentityOf(QORBaseUnknown* iObject) { return QORIdentityOf(iObject); }

 private:
  std::vector<QORBaseUnknown*> objects_;
};

TEST_F(SubscriberBase, EachSubscribeAddsTheDatumToItsPlanesObserversAndUnsubscribeRemovesIt) {
  QORTPSPartObject* plane = ObservablePlane();
  QORTPSAnnotation* datum = Datum(plane);
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(datum);
  ASSERT_TRUE(subscriber);
  // Two requests while one is held: one tie.
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(datum).get(), subscriber.get());

  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(plane->PlaneObservers(), (std::vector<const void*>{IdentityOf(datum), IdentityOf(datum)}));
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_EQ(plane->PlaneObservers(), (std::vector<const void*>{IdentityOf(datum)}));
  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_TRUE(plane->PlaneObservers().empty());
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
  // The callback ignores every event.
  subscriber->Callback("AnyEvent", plane, nullptr, nullptr, 1);
  EXPECT_TRUE(plane->PlaneObservers().empty());
}

TEST_F(SubscriberBase, WithoutADrawableItIsEPointerAndEveryOtherMissingPieceIsSOkWithNothingDone) {
  QORTPSPartObject* plane = ObservablePlane();
  QORTPSAnnotation* notDrawable = Keep(new QORTPSAnnotation("QORTPSDatum"));
  QORTPSAnnotation* noComponent = Datum(plane, false);
  QORTPSAnnotation* notObservable = Datum(Keep(new QORTPSModelNode("QORTestPlane", QORTPSNodeRole::SupportPlane)));
  QORTPSAnnotation* noPlane = Datum(nullptr);

  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(notDrawable);
  ASSERT_TRUE(subscriber);
  EXPECT_EQ(subscriber->Subscribe(), E_POINTER);
  EXPECT_EQ(subscriber->Unsubscribe(), E_POINTER);
  for (QORTPSAnnotation* datum : {noComponent, notObservable, noPlane}) {
    subscriber = QORQuery<QORITPSSubscriber>(datum);
    ASSERT_TRUE(subscriber);
    EXPECT_EQ(subscriber->Subscribe(), S_OK);
    EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  }
  EXPECT_TRUE(plane->PlaneObservers().empty());
  EXPECT_EQ(plane->Calls().Count("AddObserver"), 0);
  // Without a drawing component the 3D position is not even asked.
  EXPECT_EQ(noComponent->Calls().Count("GetSupportPlane"), 0);
}

TEST_F(SubscriberBase, EveryCallRunsInTheCodeExtensionStackContextAndTrackingBalances) {
  QORTPSPartObject* plane = ObservablePlane();
  QORTPSAnnotation* datum = Datum(plane);
  const int tracking = QORTPSPurifyEnv;
  QORTPSPurifyEnv = 1;
  const long balance = QORTPSPurifyBalance();
  const long unmatched = QORTPSPurifyUnmatchedPops();
  {
    QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(datum);
    ASSERT_TRUE(subscriber);
    QORCodeExtensionStackContext::ResetCount();
    QORETestAnn3DPosition::lastDepth = -1;
    subscriber->Subscribe();
    EXPECT_EQ(QORETestAnn3DPosition::lastDepth, 1);
    subscriber->IsSubscribed();
    subscriber->Unsubscribe();
    subscriber->Callback("AnyEvent", nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(QORCodeExtensionStackContext::Opened(), 4);
    EXPECT_EQ(QORCodeExtensionStackContext::Depth(), 0);
  }
  EXPECT_EQ(QORTPSPurifyBalance(), balance);
  EXPECT_EQ(QORTPSPurifyUnmatchedPops(), unmatched);
  QORTPSPurifyEnv = tracking;
}

}  // namespace
