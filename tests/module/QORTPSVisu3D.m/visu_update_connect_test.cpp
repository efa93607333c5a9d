// Connecting an annotation's model events: the adapter's answer is the
// operation's, and texts are linked to their drafting annotation once however
// often they are connected. Also the related features told of a modification.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "QORExtensionMacros.h"
#include "QORModify.h"
#include "VisuUpdateFixture.h"

namespace {
// Model events of annotations until the module answers them itself.
class QORETestModelEvents : public QORExtIModelEvents {
  QOR_DECLARE_CLASS(QORETestModelEvents)
 public:
  QORETestModelEvents() { Live().push_back(this); }
  ~QORETestModelEvents() override { std::erase(Live(), this); }
  static std::vector<QORETestModelEvents*>& Live() {
    static std::vector<QORETestModelEvents*> live;
    return live;
  }
  // The class identifier and value of each QORModify dispatched, in order.
  struct Modification {
    QORIID classId;
    int value;
  };
  void Dispatch(QORNotification& iNotification) override {
    if (auto* modify = dynamic_cast<QORModify*>(&iNotification))
      modifications_.push_back({modify->GetClassId(), modify->GetValue()});
    QORExtIModelEvents::Dispatch(iNotification);
  }
  const std::vector<Modification>& Modifications() const { return modifications_; }

 private:
  std::vector<Modification> modifications_;
};
}  // namespace

QOR_DEFINE_CLASS(QORETestModelEvents, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSText",
                 "QORTPSDatum", "QORTPSTarget", "QORTPSFlagNote")
QOR_DEFINE_TIE(QORIModelEvents, QORETestModelEvents, QORTieReuse)

void RegisterTestModelEvents() {
  static const bool registered = [] {
    QORRegister_QORETestModelEvents_QORIModelEvents();
    return true;
  }();
  (void)registered;
}

QORExtIModelEvents* TestModelEventsOf(QORBaseUnknown* iAnnotation) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iAnnotation);
  for (QORETestModelEvents* events : QORETestModelEvents::Live())
    if (events->GetImpl() == identity.get()) return events;
  return nullptr;
}

namespace {

class VisuUpdateConnect : public VisuUpdateTest {};

TEST_F(VisuUpdateConnect, TwiceOnATextLeavesOneLinkToItsDraftingAnnotation) {
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  QORDrwComponent* drafting = Model().Component(QORDrwRole::DraftingText);
  text->SetDraftingAnnotation(drafting);
  QORITPSVisuUpdate_var update = VisuUpdateOf(text);
  ASSERT_TRUE(update);
  ASSERT_EQ(update->Connect(nullptr), S_OK);
  ASSERT_EQ(update->Connect(nullptr), S_OK);
  QORExtIModelEvents* events = TestModelEventsOf(text);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->LinksTo(drafting), 1);
  EXPECT_EQ(events->LinkCount(), 1);
  // A new tie each time: a third request reconnects without a second link.
  EXPECT_EQ(VisuUpdateOf(text)->Connect(nullptr), S_OK);
  EXPECT_EQ(events->LinksTo(drafting), 1);
  EXPECT_EQ(QORETPSVisuUpdateAdapt::Count(text, QORVisuUpdateRequest::Connect), 3);

  EXPECT_EQ(update->Deconnect(nullptr), S_OK);
  EXPECT_EQ(events->LinksTo(drafting), 0);
}

TEST_F(VisuUpdateConnect, AnObjectGivenIsLinkedOnceBesideTheDraftingAnnotation) {
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSFlagNote");
  QORTPSModelNode* other = Model().Node("QORTestObject");
  QORITPSVisuUpdate_var update = VisuUpdateOf(text);
  ASSERT_EQ(update->Connect(other), S_OK);
  ASSERT_EQ(update->Connect(other), S_OK);
  QORExtIModelEvents* events = TestModelEventsOf(text);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->LinksTo(other), 1);
  EXPECT_EQ(events->LinkCount(), 2);  // the object and the drafting annotation
  // Deconnecting a flag note also unlinks its drafting annotation.
  EXPECT_EQ(update->Deconnect(other), S_OK);
  EXPECT_EQ(events->LinksTo(other), 0);
  EXPECT_EQ(events->LinkCount(), 0);
}

TEST_F(VisuUpdateConnect, OtherKindsAreNotLinkedToTheirDraftingAnnotation) {
  QORTPSTreeAnnotation* datum = Model().Annotation("QORTPSDatum");
  ASSERT_EQ(VisuUpdateOf(datum)->Connect(nullptr), S_OK);
  QORExtIModelEvents* events = TestModelEventsOf(datum);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->LinkCount(), 0);
}

TEST_F(VisuUpdateConnect, WithoutModelEventsTheAdaptersFailureIsTheAnswer) {
  // A roughness has no model events: the adapter fails and nothing is linked.
  QORTPSTreeAnnotation* roughness = Model().Annotation("QORTPSRoughness");
  QORITPSVisuUpdate_var update = VisuUpdateOf(roughness);
  ASSERT_TRUE(update);
  EXPECT_EQ(update->Connect(nullptr), E_FAIL);
  EXPECT_EQ(update->Deconnect(nullptr), E_FAIL);
  QORIModelEvents* dispatcher = reinterpret_cast<QORIModelEvents*>(0x1);
  EXPECT_EQ(update->GetDispatcher(&dispatcher), E_FAIL);
  EXPECT_EQ(dispatcher, nullptr);
  EXPECT_EQ(update->GetDispatcher(nullptr), E_POINTER);
}

TEST_F(VisuUpdateConnect, ATextWithoutDraftingAnnotationKeepsTheAdaptersSuccess) {
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  text->SetDraftingAnnotation(nullptr);
  EXPECT_EQ(VisuUpdateOf(text)->Connect(nullptr), S_OK);
  ASSERT_NE(TestModelEventsOf(text), nullptr);
  EXPECT_EQ(TestModelEventsOf(text)->LinkCount(), 0);
}

// Every modification dispatched on the annotation's model events is about
// the object as a whole (class identifier of QORBaseUnknown) with value 1.
void ExpectModifiesOfTheWhole(QORExtIModelEvents* iModelEvents, std::size_t iCount) {
  auto* events = dynamic_cast<QORETestModelEvents*>(iModelEvents);
  ASSERT_NE(events, nullptr);
  ASSERT_GE(events->Modifications().size(), iCount);
  for (const auto& modification : events->Modifications()) {
    EXPECT_TRUE(modification.classId == IID_QORBaseUnknown);
    EXPECT_EQ(modification.value, 1);
  }
}

// What a modification tells, on the annotation's model events.
std::vector<const void*> ModifiedObjects(QORExtIModelEvents* iEvents) {
  std::vector<const void*> objects;
  for (const QORExtIModelEvents::Record& record : iEvents->Dispatched())
    if (record.kind == "QORModify") objects.push_back(record.about);
  return objects;
}

TEST_F(VisuUpdateConnect, AModificationTellsTheViewAndTheExtractionViewShowingIt) {
  TreeModel& model = Model();
  QORTPSTreeAnnotation* text = model.Annotation("QORTPSText");
  model.Place(text);
  // The set holds an ordinary view first, then two extraction views; the
  // second shows the annotation's view.
  QORTPSModelNode* other = model.Node("QORTestView");
  QORTPSModelNode* unrelated = model.Node("QORTestView");
  QORTPSModelNode* showing = model.Node("QORTestView");
  unrelated->AddShownView(other);
  showing->AddShownView(other);
  showing->AddShownView(model.view);
  model.set->AddView(other);
  model.set->AddView(unrelated);
  model.set->AddView(showing);
  ASSERT_EQ(VisuUpdateOf(text)->ModifyVisu(), S_OK);
  QORExtIModelEvents* events = TestModelEventsOf(text);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(ModifiedObjects(events), Identities({model.view, showing, text}));
  ExpectModifiesOfTheWhole(TestModelEventsOf(text), 2);
}

TEST_F(VisuUpdateConnect, WithoutAViewTheSupportPlaneIsTold) {
  TreeModel& model = Model();
  QORTPSTreeAnnotation* text = model.Annotation("QORTPSText");
  QORTPSModelNode* plane = model.Node("QORTestPlane", QORTPSNodeRole::SupportPlane);
  text->SetSupportPlane(plane);
  ASSERT_EQ(VisuUpdateOf(text)->ModifyVisu(), S_OK);
  EXPECT_EQ(ModifiedObjects(TestModelEventsOf(text)), Identities({plane, text}));
  ExpectModifiesOfTheWhole(TestModelEventsOf(text), 1);
}

TEST_F(VisuUpdateConnect, ATargetTellsItsViewOnly) {
  TreeModel& model = Model();
  QORTPSTreeAnnotation* target = model.Annotation("QORTPSTarget");
  model.Place(target);
  QORTPSModelNode* showing = model.Node("QORTestView");
  showing->AddShownView(model.view);
  model.set->AddView(showing);
  ASSERT_EQ(VisuUpdateOf(target)->ModifyVisu(), S_OK);
  EXPECT_EQ(ModifiedObjects(TestModelEventsOf(target)), Identities({model.view, target}));
  ExpectModifiesOfTheWhole(TestModelEventsOf(target), 1);
}

TEST_F(VisuUpdateConnect, ConnectedObjectsReceiveTheModification) {
  TreeModel& model = Model();
  QORTPSTreeAnnotation* text = model.Annotation("QORTPSText");
  QORTPSTreeAnnotation* datum = model.Annotation("QORTPSDatum");
  // The datum's events receive what the text dispatches.
  ASSERT_EQ(VisuUpdateOf(datum)->Connect(text), S_OK);
  ASSERT_EQ(VisuUpdateOf(text)->ModifyVisu(), S_OK);
  QORExtIModelEvents* received = TestModelEventsOf(datum);
  ASSERT_NE(received, nullptr);
  ASSERT_EQ(received->Received().size(), 1u);
  EXPECT_EQ(received->Received()[0].about, QORQuery<QORBaseUnknown>(text).get());
}

}  // namespace
