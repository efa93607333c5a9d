// The text-model observable and listener of text-like annotations: the
// observable holds its listeners weakly and at most once, walks a copy when
// it notifies, and drops those that went; the annotation's listener relays
// each of the ten drafting events through the annotation's observable, with
// the out-of-date marking of events 8 and 10 and the rebuild after event 9.
#include <gtest/gtest.h>

#include "QORDrwComponent.h"
#include "QORDrwTextModelListenerStandIn.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORIDrwTextModelListener.h"
#include "QORIDrwTextModelObservable.h"
#include "QORTPSAnnotation.h"
#include "SubscriptionFixture.h"

namespace {

class TextModelRelay : public SubscriptionTest {
 protected:
  QORTPSAnnotation* Text(unsigned iRoles = QORTPSRole::SpecObject) {
    return Keep(new QORTPSAnnotation("QORTPSText", iRoles));
  }
  QORDrwTextModelListenerStandIn* Listener() { return Keep(new QORDrwTextModelListenerStandIn()); }
  static HRESULT Relay(QORIDrwTextModelListener* iListener, int iEvent) {
    switch (iEvent) {
      case 1: return iListener->OnTextModelEvent1();
      case 2: return iListener->OnTextModelEvent2();
      case 3: return iListener->OnTextModelEvent3();
      case 4: return iListener->OnTextModelEvent4();
      case 5: return iListener->OnTextModelEvent5();
      case 6: return iListener->OnTextModelEvent6();
      case 7: return iListener->OnTextModelEvent7();
      case 8: return iListener->OnTextModelEvent8();
      case 9: return iListener->OnTextModelEvent9();
      default: return iListener->OnTextModelEvent10();
    }
  }
  static QORIDrwTextModelObservable_var ObservableOf(QORBaseUnknown* iAnnotation) {
    return QORQuery<QORIDrwTextModelObservable>(iAnnotation);
  }
};

TEST_F(TextModelRelay, ListenersAreHeldOnceWeaklyAndChangesDuringANotificationCountFromTheNextOne) {
  QORTPSAnnotation* text = Text();
  QORIDrwTextModelObservable_var observable = ObservableOf(text);
  ASSERT_TRUE(observable);
  // A kind-7 tie: the same observable (and so the same list) at each request.
  EXPECT_EQ(ObservableOf(text).get(), observable.get());

  QORDrwTextModelListenerStandIn* first = Listener();
  QORDrwTextModelListenerStandIn* second = Listener();
  auto* gone = new QORDrwTextModelListenerStandIn();
  EXPECT_EQ(observable->AddListener(first), S_OK);
  EXPECT_EQ(observable->AddListener(first), S_OK);
  EXPECT_EQ(observable->AddListener(second), S_OK);
  EXPECT_EQ(observable->AddListener(gone), S_OK);
  gone->Release();  // its owner lets it go: not kept alive by the list
  EXPECT_EQ(observable->FireTextModelEvent4(), S_OK);
  EXPECT_EQ(first->Events(), std::vector<int>{4});
  EXPECT_EQ(second->Events(), std::vector<int>{4});

  // During event 6 the first listener removes the second and adds a fourth.
  QORDrwTextModelListenerStandIn* fourth = Listener();
  first->OnEvent(6, [&] {
    observable->RemoveListener(second);
    observable->AddListener(fourth);
  });
  observable->FireTextModelEvent6();
  EXPECT_EQ(second->Events(), (std::vector<int>{4, 6}));  // still heard 6
  EXPECT_TRUE(fourth->Events().empty());                  // added while 6 went round
  first->OnEvent(0, nullptr);
  observable->FireTextModelEvent1();
  EXPECT_EQ(first->Events(), (std::vector<int>{4, 6, 1}));
  EXPECT_EQ(second->Events(), (std::vector<int>{4, 6}));
  EXPECT_EQ(fourth->Events(), std::vector<int>{1});

  // Removing a listener never added changes nothing.
  EXPECT_EQ(observable->RemoveListener(Listener()), S_OK);
  observable->FireTextModelEvent2();
  EXPECT_EQ(first->Events().back(), 2);
  EXPECT_EQ(fourth->Events().back(), 2);
}

TEST_F(TextModelRelay, ANullListenerIsReportedAndRefused) {
  QORIDrwTextModelObservable_var observable = ObservableOf(Text());
  ASSERT_TRUE(observable);
  EXPECT_EQ(observable->AddListener(nullptr), E_UNEXPECTED);
  EXPECT_EQ(observable->RemoveListener(nullptr), E_UNEXPECTED);
  EXPECT_EQ(Assertions(), (std::vector<std::string>{"ON POINTER ||58", "ON POINTER ||75"}));
  EXPECT_EQ(QORAssertionRecords().front().file, "QORTPSModel\\QORTPSRepresentation.m\\src\\QORETPSTextModelObservable");
}

// Each listener event reaches the listeners of the annotation's observable
// as the same event, once; 8 and 10 mark the annotation out of date before
// anyone hears them.
TEST_F(TextModelRelay, EveryEventIsRelayedAsItselfWithTheOutOfDateMarkingOfEightAndTen) {
  for (int event = 1; event <= 10; ++event) {
    SCOPED_TRACE(event);
    QORTPSAnnotation* text = Text();
    QORDrwTextModelListenerStandIn* heard = Listener();
    ObservableOf(text)->AddListener(heard);
    QORIDrwTextModelListener_var relay = QORQuery<QORIDrwTextModelListener>(text);
    ASSERT_TRUE(relay);
    EXPECT_EQ(Relay(relay.get(), event), S_OK);
    ASSERT_EQ(heard->Events(), std::vector<int>{event});
    const QORStandInCall* marked = text->Calls().Last("SetUpToDate");
    if (event == 8 || event == 10) {
      ASSERT_NE(marked, nullptr);
      EXPECT_EQ(marked->arguments, std::vector<std::string>{"0"});
      EXPECT_LT(marked->sequence, heard->HeardEvents().front().sequence);
    } else {
      EXPECT_EQ(marked, nullptr);
    }
  }
}

TEST_F(TextModelRelay, EventNineRebuildsTheVisualizationOnlyWhenTheKnowledgeLinksDoNotHold) {
  struct Case {
    const char* name;
    bool hasLinks;
    bool linksHold;
    int rebuilds;
  };
  for (const Case& row : {Case{"links broken", true, false, 1}, Case{"links hold", true, true, 0},
                          Case{"no knowledge links", false, false, 0}}) {
    SCOPED_TRACE(row.name);
    QORETPSVisuUpdateAdapt::ClearRequests();
    // A text with a drafting annotation: its visu update rebuilds it.
    QORTPSAnnotation* text = Text(QORTPSRole::SpecObject | QORTPSRole::ZEKDrawable);
    text->SetDraftingAnnotation(Keep(new QORDrwComponent(QORDrwRole::DraftingText)));
    if (row.hasLinks) text->SetLinksChecked(row.linksHold);
    QORDrwTextModelListenerStandIn* heard = Listener();
    ObservableOf(text)->AddListener(heard);
    EXPECT_EQ(QORQuery<QORIDrwTextModelListener>(text)->OnTextModelEvent9(), S_OK);
    EXPECT_EQ(heard->Events(), std::vector<int>{9});
    EXPECT_EQ(QORETPSVisuUpdateAdapt::Count(text, QORVisuUpdateRequest::Modify), row.rebuilds);
    if (row.hasLinks) {
      ASSERT_NE(text->Calls().Last("CheckLinks"), nullptr);
      EXPECT_EQ(text->Calls().Last("CheckLinks")->arguments, std::vector<std::string>{"1"});
    }
  }
}

TEST_F(TextModelRelay, WithoutObservableOrSpecificationObjectTheEventIsReportedAndReachesNobody) {
  // A late type with the listener but no observable... every late type of
  // the listener has the observable, so the missing piece is the
  // specification object of events 8 and 10.
  QORTPSAnnotation* text = Text(0);
  QORDrwTextModelListenerStandIn* heard = Listener();
  ObservableOf(text)->AddListener(heard);
  QORIDrwTextModelListener_var relay = QORQuery<QORIDrwTextModelListener>(text);
  EXPECT_EQ(relay->OnTextModelEvent8(), E_UNEXPECTED);
  EXPECT_EQ(relay->OnTextModelEvent10(), E_UNEXPECTED);
  EXPECT_TRUE(heard->Events().empty());
  EXPECT_EQ(Assertions(), (std::vector<std::string>{"ON POINTER |NULL handler|132", "ON POINTER |NULL handler|169"}));
}

}  // namespace
