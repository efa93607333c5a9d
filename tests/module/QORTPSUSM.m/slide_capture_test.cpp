// The slide capture of show states: the enumeration of a context's
// annotations, the record a grab writes, the restore, and their traces and
// assertions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QORAssertion.h"
#include "QORGetUniqueIdentifier.h"
#include "QORIUSMEnumerator.h"
#include "QORIUSMGrabber.h"
#include "QORIUSMUpdater.h"
#include "QORIVisProperties.h"
#include "QORObject.h"
#include "QORTPSAnnotSetNavToolbox.h"
#include "QORUSMObject.h"
#include "QORUSMOverload.h"
#include "VisuUpdateFixture.h"

namespace {

// Fixture for the slide tests. Environment switches, navigation toolbox, unique identifiers and
// assertion records are process-wide state, so SetUp clears them for the next test; a test turns a
// switch on itself with setenv before the call that needs it.
class SlideCapture : public VisuUpdateTest {
 protected:
  void SetUp() override {
    VisuUpdateTest::SetUp();
    unsetenv("QOR_ZEK_RVQ_SLIDE");
    unsetenv("QOR_TPS_SLIDE_TRACES");
    QORTPSAnnotSetNavToolbox::Reset();
    QORResetUniqueIdentifiers();
    QORClearAssertionRecords();
    // A baseline rather than zero: TearDown compares against this count, so properties that were
    // already alive before the test do not count as its leaks.
    properties_ = QORUSMProperty::LiveCount();
  }
  void TearDown() override {
    unsetenv("QOR_ZEK_RVQ_SLIDE");
    unsetenv("QOR_TPS_SLIDE_TRACES");
    QORTPSAnnotSetNavToolbox::Reset();
    QORResetUniqueIdentifiers();
    // The base teardown runs before the count is compared, so a property that is released during
    // that teardown is not reported as a leak.
    VisuUpdateTest::TearDown();
    EXPECT_EQ(QORUSMProperty::LiveCount(), properties_) << "slide properties left alive";
  }
  // Makes an annotation that can be grabbed and redrawn. The identifier matters most: a slide
  // record is found under its decimal text, so Text(12, 1) is later looked up as "12".
  QORTPSTreeAnnotation* Text(unsigned iIdentifier, int iShow) {
    QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
    text->Give(QORTPSRole::SpecObject | QORTPSRole::RedrawEvent);
    text->SetAlias("Text.1");
    QORSetUniqueIdentifier(text, iIdentifier);
    SetShow(text, iShow);
    // Its model events exist from here on (they stay with the annotation).
    EXPECT_TRUE(QORQuery<QORIModelEvents>(text));
    return text;
  }
  // ASSERT_EQ in a void helper leaves just the helper, not the calling test, so a failed set is
  // reported while the test runs on.
  static void SetShow(QORBaseUnknown* iObject, int iShow) {
    QORVisPropertiesValues values;
    values.SetShowAttr(iShow);
    ASSERT_EQ(QORQuery<QORIVisProperties>(iObject)->SetPropertiesAtt(values, QORVPShow, 0, 0, 0), S_OK);
  }
  static int ShowOf(QORBaseUnknown* iObject) {
    QORVisPropertiesValues values;
    // Starts from -1, which is neither of the states the tests use (0 and 1), so a read that
    // writes nothing cannot pass for a real show state.
    values.SetShowAttr(-1);
    QORQuery<QORIVisProperties>(iObject)->GetPropertiesAtt(values, QORVPShow, 0, 0, 0);
    return values.GetShowAttr();
  }
  // The lines of the assertions reported since the last look.
  static std::vector<int> AssertionLines() {
    std::vector<int> lines;
    for (const QORAssertionRecord& record : QORAssertionRecords()) lines.push_back(record.line);
    QORClearAssertionRecords();
    return lines;
  }
  // The caller gets two things to give up: the enumerator interface and the holder it was queried
  // from. The tests clear the interface first and then release the holder.
  static QORVar<QORIUSMEnumerator> Enumerator(QORObject*& oHolder) {
    oHolder = new QORObject("USMEnum_TPS");
    return QORQuery<QORIUSMEnumerator>(oHolder);
  }
  // The QORModify notifications dispatched on the object's model events.
  static int Modifications(QORBaseUnknown* iObject) {
    QORExtIModelEvents* events = TestModelEventsOf(iObject);
    // -1 tells "no model events" from "no modification yet". It would spoil a difference: -1
    // before and 1 after gives 2 instead of 1, which is why Text creates the events early.
    if (!events) return -1;
    int count = 0;
    // The comparison adds 1 for a QORModify record and 0 for other kinds.
    for (const QORExtIModelEvents::Record& record : events->Dispatched()) count += record.kind == "QORModify";
    return count;
  }

 private:
  long properties_ = 0;
};

TEST_F(SlideCapture, WithoutTheSwitchNothingIsEnumeratedOrRestoredButGrabsRecord) {
  QORObject* holder = nullptr;
  QORVar<QORIUSMEnumerator> enumerator = Enumerator(holder);
  ASSERT_TRUE(enumerator);
  // Any recognisable non-null address will do. It is never dereferenced; it shows that a refused
  // CreateIterator leaves the output argument untouched instead of setting it to null.
  QORUSMObjIterator* sentinel = reinterpret_cast<QORUSMObjIterator*>(&holder);
  QORUSMObjIterator* iterator = sentinel;
  EXPECT_EQ(enumerator->CreateIterator(holder, &iterator), E_FAIL);
  EXPECT_EQ(iterator, sentinel);

  QORTPSTreeAnnotation* text = Text(12, 1);
  QORUSMOverload slide(text);
  // Grabbing does not depend on the switch: the record "12" is written with the value 1 although
  // QOR_ZEK_RVQ_SLIDE is unset.
  EXPECT_EQ(QORQuery<QORIUSMGrabber>(text)->Grab(&slide), S_OK);
  ASSERT_NE(slide.Find("12"), nullptr);
  EXPECT_EQ(slide.Find("12")->FirstValue(), 1);
  // The annotation now differs from its record (0 against 1), so an update that restored anything
  // would be visible in ShowOf.
  SetShow(text, 0);
  const size_t asked = slide.Requests().size();
  EXPECT_EQ(QORQuery<QORIUSMUpdater>(text)->Update(&slide), S_OK);
  // The update answers S_OK without even asking the slide for the property: the number of requests
  // stays the same and the show state stays 0.
  EXPECT_EQ(slide.Requests().size(), asked);
  EXPECT_EQ(ShowOf(text), 0);
  enumerator = nullptr;
  holder->Release();
}

TEST_F(SlideCapture, EnumerationWalksTheAnnotationsOfEverySetOnce) {
  setenv("QOR_ZEK_RVQ_SLIDE", "1", 1);
  QORTPSTreeAnnotation* a = Text(1, 0);
  QORTPSTreeAnnotation* b = Text(2, 0);
  QORTPSTreeAnnotation* c = Text(3, 0);
  QORTPSModelNode* first = Model().Node("QORTestSet");
  first->AddSetAnnotation(a);
  first->AddSetAnnotation(b);
  QORTPSModelNode* second = Model().Node("QORTestSet");
  second->AddSetAnnotation(c);
  QORTPSModelNode* other = Model().Node("QORTestThing");
  QORTPSModelNode* context = Model().Node("QORTestProduct");
  // The node without annotations stands between the two sets, so the walk has to pass over it and
  // still reach c. The expected order is that of the context's list, then that of each set: a, b,
  // c.
  QORTPSAnnotSetNavToolbox::SetContextSets(context, {first, other, second});

  QORObject* holder = nullptr;
  QORVar<QORIUSMEnumerator> enumerator = Enumerator(holder);
  QORUSMObjIterator* raw = nullptr;
  ASSERT_EQ(enumerator->CreateIterator(context, &raw), S_OK);
  // CreateIterator hands over a raw pointer that the caller must delete, so it goes straight into
  // a unique_ptr.
  std::unique_ptr<QORUSMObjIterator> iterator(raw);
  QORUSMObject received;
  for (int index = 0; index < 3; ++index) EXPECT_EQ(iterator->Next(received), S_OK);
  // After the three annotations the end is told by E_FAIL, and the size check below shows that
  // this call adds nothing to the received objects.
  EXPECT_EQ(iterator->Next(received), E_FAIL);
  ASSERT_EQ(received.Received().size(), 3u);
  // Both sides are brought to QORBaseUnknown first, because pointers to different interfaces of
  // one object need not be equal.
  EXPECT_EQ(QORQuery<QORBaseUnknown>(received.Received()[0]).get(), QORQuery<QORBaseUnknown>(a).get());
  EXPECT_EQ(QORQuery<QORBaseUnknown>(received.Received()[1]).get(), QORQuery<QORBaseUnknown>(b).get());
  EXPECT_EQ(QORQuery<QORBaseUnknown>(received.Received()[2]).get(), QORQuery<QORBaseUnknown>(c).get());
  // One filter for the whole walk: the sets are looked up once for the context, not again for each
  // Next.
  ASSERT_EQ(QORTPSAnnotSetNavToolbox::Filters().size(), 1u);
  EXPECT_EQ(QORTPSAnnotSetNavToolbox::Filters()[0].GetFormat(), 0);
  EXPECT_EQ(QORTPSAnnotSetNavToolbox::Filters()[0].GetRecursionLevel(), 8);
  iterator.reset();
  enumerator = nullptr;
  holder->Release();
}

TEST_F(SlideCapture, EmptyAndNullContextsAndANullEntry) {
  setenv("QOR_ZEK_RVQ_SLIDE", "1", 1);
  QORObject* holder = nullptr;
  QORVar<QORIUSMEnumerator> enumerator = Enumerator(holder);
  QORTPSModelNode* context = Model().Node("QORTestProduct");
  QORUSMObject received;

  testing::internal::CaptureStderr();
  QORUSMObjIterator* raw = nullptr;
  ASSERT_EQ(enumerator->CreateIterator(context, &raw), S_OK);
  std::unique_ptr<QORUSMObjIterator> empty(raw);
  // The message appears although QOR_TPS_SLIDE_TRACES is unset, so this line is not governed by
  // the trace switch.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "QOREUSMEnumeratorIteratorTPS::Init No TPS\n\n");
  EXPECT_EQ(empty->Next(received), E_FAIL);

  testing::internal::CaptureStderr();
  // A null context still yields an iterator and S_OK, but unlike the empty context it prints
  // nothing. The previous iterator already belongs to its unique_ptr, so raw can be overwritten.
  ASSERT_EQ(enumerator->CreateIterator(nullptr, &raw), S_OK);
  std::unique_ptr<QORUSMObjIterator> null(raw);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(null->Next(received), E_FAIL);

  // A set entry whose annotation is gone reads null: reported, and passed over.
  QORTPSModelNode* set = Model().Node("QORTestSet");
  {
    auto* gone = new QORTPSTreeAnnotation("QORTPSText");
    set->AddSetAnnotation(gone);
    gone->Release();
  }
  QORTPSTreeAnnotation* kept = Text(5, 0);
  set->AddSetAnnotation(kept);
  QORTPSAnnotSetNavToolbox::SetContextSets(context, {set});
  ASSERT_EQ(enumerator->CreateIterator(context, &raw), S_OK);
  std::unique_ptr<QORUSMObjIterator> withNull(raw);
  QORClearAssertionRecords();
  // E_UNEXPECTED marks a bad entry, not the end. The iterator has moved on by then, so the next
  // call delivers the kept annotation; a loop that stops at the first failure would lose it.
  EXPECT_EQ(withNull->Next(received), E_UNEXPECTED);
  EXPECT_EQ(AssertionLines(), std::vector<int>{71});
  EXPECT_EQ(withNull->Next(received), S_OK);
  EXPECT_EQ(withNull->Next(received), E_FAIL);
  empty.reset();
  null.reset();
  withNull.reset();
  enumerator = nullptr;
  holder->Release();
}

TEST_F(SlideCapture, GrabThenRestoreBringsTheShowStateBack) {
  setenv("QOR_ZEK_RVQ_SLIDE", "1", 1);
  QORTPSTreeAnnotation* text = Text(4711, 0);
  QORUSMOverload slide(text);
  ASSERT_EQ(QORQuery<QORIUSMGrabber>(text)->Grab(&slide), S_OK);
  QORUSMProperty* record = slide.Find("4711");
  ASSERT_NE(record, nullptr);
  // Mode 0 is what the grab asks with and the property is made on the way; the update below asks
  // with mode 1.
  EXPECT_EQ(slide.Requests().back().mode, 0);
  EXPECT_EQ(record->FirstValue(), 0);
  EXPECT_EQ(record->GetCount(), 1);
  ASSERT_EQ(record->GetKeys().Size(), 1);
  // The key list counts from 1, so its single key is at index 1.
  EXPECT_EQ(record->GetKeys()[1], QORUnicodeString("4711"));
  EXPECT_EQ(record->GetKeysFlag(), 1);

  SetShow(text, 1);
  // Taken after SetShow, so that a notification caused by setting the property is not counted as
  // one of the update's.
  const int before = Modifications(text);
  ASSERT_EQ(QORQuery<QORIUSMUpdater>(text)->Update(&slide), S_OK);
  EXPECT_EQ(slide.Requests().back().mode, 1);
  EXPECT_EQ(ShowOf(text), 0);
  EXPECT_EQ(Modifications(text) - before, 1);
  // An absolute count, not a difference: neither the grab nor the two SetShow calls redrew the
  // annotation, and the update did so once.
  EXPECT_EQ(text->RedrawCount(), 1);

  // No record: restored as shown, nothing made.
  QORUSMOverload other(text);
  SetShow(text, 1);
  ASSERT_EQ(QORQuery<QORIUSMUpdater>(text)->Update(&other), S_OK);
  EXPECT_EQ(ShowOf(text), 0);
  // Looking a record up with mode 1 does not create it, so the slide stays empty, and a missing
  // record is not treated as an error either.
  EXPECT_EQ(other.PropertyCount(), 0);
  EXPECT_TRUE(AssertionLines().empty());
}

TEST_F(SlideCapture, ObjectsThatCannotBeReadOrRedrawn) {
  setenv("QOR_ZEK_RVQ_SLIDE", "1", 1);
  // No visual properties (a late type the module does not answer them on).
  QORTPSModelNode* thing = Model().Node("QORTestThing");
  QORUSMOverload slide(thing);
  // The grabber comes from another annotation on purpose. What is grabbed is the object the slide
  // was made for, here the node without visual properties, not the object that answered the
  // interface.
  QORVar<QORIUSMGrabber> grabber = QORQuery<QORIUSMGrabber>(Text(9, 0));
  ASSERT_TRUE(grabber);
  // The unreadable object is reported by two assertions, yet the grab answers S_OK and leaves no
  // half-made property in the slide.
  EXPECT_EQ(grabber->Grab(&slide), S_OK);
  EXPECT_EQ(AssertionLines(), (std::vector<int>{179, 260}));
  EXPECT_EQ(slide.PropertyCount(), 0);
  QORVar<QORIUSMUpdater> updater = QORQuery<QORIUSMUpdater>(Text(10, 0));
  EXPECT_EQ(updater->Update(&slide), S_OK);
  EXPECT_EQ(AssertionLines(), std::vector<int>{201});

  // No redraw: the modification is still sent.
  QORTPSTreeAnnotation* text = Text(11, 1);
  // Taken away after Text gave it, so this annotation differs from the others just in the redraw
  // role.
  text->Withdraw(QORTPSRole::RedrawEvent);
  QORUSMOverload textSlide(text);
  const int before = Modifications(text);
  EXPECT_EQ(QORQuery<QORIUSMUpdater>(text)->Update(&textSlide), S_OK);
  EXPECT_EQ(Modifications(text) - before, 1);
  EXPECT_EQ(AssertionLines(), std::vector<int>{290});

  // Null slide objects.
  EXPECT_EQ(grabber->Grab(nullptr), E_UNEXPECTED);
  EXPECT_EQ(updater->Update(nullptr), E_UNEXPECTED);
  EXPECT_EQ(AssertionLines(), (std::vector<int>{91, 97}));
  EXPECT_EQ(grabber->GrabList(&slide, 1), E_FAIL);
}

TEST_F(SlideCapture, RecordFailuresLeakNothing) {
  setenv("QOR_ZEK_RVQ_SLIDE", "1", 1);
  // Shown as 1 so that a value that was never written, 0, can be told from one that was.
  QORTPSTreeAnnotation* text = Text(77, 1);
  for (const char* failing : {"SetKeys", "SetValue"}) {
    SCOPED_TRACE(failing);
    QORUSMOverload slide(text);
    QORUSMProperty* made = nullptr;
    // Mode 0 creates the property ahead of the grab, which then meets this same object with its
    // failure already armed.
    ASSERT_EQ(slide.GetProperty("77", made, 0), S_OK);
    made->SetFails(failing, true);
    // Gives up the test's own reference. The slide's is then the last one, so a count of 1 after
    // the grab proves that the grab released what it took.
    made->Release();
    EXPECT_EQ(QORQuery<QORIUSMGrabber>(text)->Grab(&slide), S_OK);
    // With SetKeys failing the value is not written either: the keys come first, and their failure
    // ends the record.
    EXPECT_EQ(slide.Find("77")->FirstValue(), 0);
    EXPECT_EQ(slide.Find("77")->RefCount(), 1);
    // The first line depends on the step that failed; 272 follows in both cases.
    const int line = std::string(failing) == "SetKeys" ? 400 : 405;
    EXPECT_EQ(AssertionLines(), (std::vector<int>{line, 272}));
  }
  // A property that cannot be read back.
  QORUSMOverload slide(text);
  ASSERT_EQ(QORQuery<QORIUSMGrabber>(text)->Grab(&slide), S_OK);
  slide.Find("77")->SetFails("GetValue", true);
  // Unlike a missing record, which restores a default and answers S_OK, a record that exists but
  // cannot be read makes the update fail.
  EXPECT_EQ(QORQuery<QORIUSMUpdater>(text)->Update(&slide), E_UNEXPECTED);
  EXPECT_EQ(slide.Find("77")->RefCount(), 1);
  EXPECT_EQ(AssertionLines(), (std::vector<int>{352, 128, 107}));
}

TEST_F(SlideCapture, TracesOnStandardError) {
  setenv("QOR_ZEK_RVQ_SLIDE", "1", 1);
  setenv("QOR_TPS_SLIDE_TRACES", "1", 1);
  // The largest 32-bit unsigned value: the trace must print 4294967295, where a signed conversion
  // would give -1.
  QORTPSTreeAnnotation* text = Text(4294967295u, 1);
  QORUSMOverload slide(text);
  testing::internal::CaptureStderr();
  ASSERT_EQ(QORQuery<QORIUSMGrabber>(text)->Grab(&slide), S_OK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "QOREUSMGrabberTPS::Grab Grabber call:\n\n"
            "QORZEKUSMToolbox::GrabFeat Property creation:\n"
            "QORZEKUSMToolbox::GrabFeat Name = Text.1\n"
            "QORZEKUSMToolbox::GrabFeat UUID = 4294967295\n"
            "QORZEKUSMToolbox::GrabFeat USMVis = 1\n\n");
  testing::internal::CaptureStderr();
  ASSERT_EQ(QORQuery<QORIUSMUpdater>(text)->Update(&slide), S_OK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "QOREUSMUpdaterTPS::Update Updater call:\n\n"
            "QORZEKUSMToolbox::GetObjUSMVis Property Get:\n"
            "QORZEKUSMToolbox::GetObjUSMVis Name = Text.1\n"
            "QORZEKUSMToolbox::GetObjUSMVis USMVis = 1\n\n");

  QORTPSModelNode* set = Model().Node("QORTestSet");
  set->AddSetAnnotation(text);
  QORTPSModelNode* context = Model().Node("QORTestProduct");
  QORTPSAnnotSetNavToolbox::SetContextSets(context, {set});
  QORObject* holder = nullptr;
  QORVar<QORIUSMEnumerator> enumerator = Enumerator(holder);
  // One capture covers both the creation of the iterator and the first Next, so the text expected
  // below is the Init block followed directly by the Next block.
  testing::internal::CaptureStderr();
  QORUSMObjIterator* raw = nullptr;
  ASSERT_EQ(enumerator->CreateIterator(context, &raw), S_OK);
  std::unique_ptr<QORUSMObjIterator> iterator(raw);
  QORUSMObject received;
  ASSERT_EQ(iterator->Next(received), S_OK);
  // The class names are asked for at run time instead of being written out. ClassName gives the
  // base class in the trace for both objects, while IsA gives the late type of the context or of
  // the annotation.
  const std::string base = QORBaseUnknown::ClassName();
  const std::string textClass = QORQuery<QORBaseUnknown>(text)->IsA();
  const std::string contextClass = QORQuery<QORBaseUnknown>(context)->IsA();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "QOREUSMEnumeratorIteratorTPS::Init Context name = \n"
            "QOREUSMEnumeratorIteratorTPS::Init Context ClassName = " +
                base +
                "\n"
                "QOREUSMEnumeratorIteratorTPS::Init Context IsA = " +
                contextClass +
                "\n"
                "QOREUSMEnumeratorIteratorTPS::Init Context GetImpl ClassName = " +
                base +
                "\n"
                "QOREUSMEnumeratorIteratorTPS::Init Context GetImpl IsA = " +
                contextClass +
                "\n\n"
                "QOREUSMEnumeratorIteratorTPS::Init TPS Successful\n\n"
                "QOREUSMEnumeratorIteratorTPS::Next TPS name = Text.1\n"
                "QOREUSMEnumeratorIteratorTPS::Next TPS ClassName = " +
                base +
                "\n"
                "QOREUSMEnumeratorIteratorTPS::Next TPS IsA = " +
                textClass +
                "\n"
                "QOREUSMEnumeratorIteratorTPS::Next TPS GetImpl ClassName = " +
                base +
                "\n"
                "QOREUSMEnumeratorIteratorTPS::Next TPS GetImpl IsA = " +
                textClass + "\n\n");
  iterator.reset();
  enumerator = nullptr;
  holder->Release();
}

}  // namespace
