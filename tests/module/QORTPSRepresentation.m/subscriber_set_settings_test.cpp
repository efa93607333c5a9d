// The set subscriber's setting filter: a change of one of the display
// settings redisplays every annotation and construction geometry of the set,
// a change of the grid setting alone the grid; the names are read from the
// notification's text, each ending with a tab.
#include <gtest/gtest.h>

#include "QORETPSSubscriberSet.h"
#include "QORExtensionMacros.h"
#include "SubscriberFixture.h"

// Test-only visu update of construction points: records its requests, no fathers.
class QORETestGeometryVisuUpdate : public QORETPSVisuUpdateAdapt {
  QOR_DECLARE_CLASS(QORETestGeometryVisuUpdate)

 protected:
  HRESULT RetrieveFathers(QORRawCollPV&) override { return S_OK; }
};
// Ties the class as a code extension to the late type "TPSCGPoint", so the construction point's
// redisplay requests are recorded in the same place as those of the annotations.
QOR_DEFINE_CLASS(QORETestGeometryVisuUpdate, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "TPSCGPoint")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETestGeometryVisuUpdate, QORTieNew)

void RegisterTestGeometryVisuUpdate() {
  // A function-local static is initialised once per process, so this function may be called before
  // each test and still registers the tie a single time.
  static const bool registered = [] {
    QORRegister_QORETestGeometryVisuUpdate_QORITPSVisuUpdate();
    return true;
  }();
  (void)registered;
}

namespace {

// Notify hands the change straight to Callback, so most tests here need no subscription; only the
// test that writes a setting goes through Subscribe and a repository.
class SetSubscriberSettings : public SubscriberTest {
 protected:
  // Sends the repository's change notification with that text to the set.
  void Notify(const char* iText) {
    // The test owns this notification and releases it after Callback has returned, so it stays
    // alive for the whole call.
    QORSettingNotif* notification = new QORSettingNotif(iText);
    Model().Subscriber()->Callback(QORSettingRepository::Repository_Modified(),
                                   QORSettingRepository::GetRepository("QORTPSEditor"), notification, nullptr, 1);
    notification->Release();
  }
  // The notes field is the sum over the fixture's two notes, so a full redisplay reads 2, 1, 0:
  // two notes, one point, no separate grid request.
  struct Redisplayed {
    int notes, point, grid;
    bool operator==(const Redisplayed&) const = default;
  };
  Redisplayed Counts() {
    return {ModifyRequests(Model().notes[0]) + ModifyRequests(Model().notes[1]), ModifyRequests(Model().point),
            Model().grid->Calls().Count("ModifyVisu")};
  }
};

// Names must match as a whole: "DimTrueColour" begins like a known name yet does nothing. A
// display setting takes precedence over the grid setting, so "AnnotationBlanking" together with
// the grid name gives 2, 1, 0 and not 2, 1, 1. An unknown name before the grid name does not hide
// it.
TEST_F(SetSubscriberSettings, EachSettingRedisplaysWhatItConcerns) {
  struct Case {
    const char* text;
    Redisplayed expected;
  };
  const Redisplayed all{2, 1, 0}, gridOnly{0, 0, 1}, nothing{0, 0, 0};
  const Case cases[] = {
      {"DimDesignMode\t", all},
      {"AnnotOnDelGeom\t", all},
      {"AnnotOnDelGeomCol\t", all},
      {"AnnotOnUnloadGeom\t", all},
      {"AnnotOnUnloadGeomCol\t", all},
      {"AnnotInvalid\t", all},
      {"AnnotInvalidCol\t", all},
      {"DimTrue\t", all},
      {"DimTrueColor\t", all},
      {"DimFake\t", all},
      {"DimFakeColor\t", all},
      {"AnnotationBlanking\t", all},
      {"AnnotationBlanking\tTPS_GRIDDISPLAY_SETTING\t", all},
      {"TPS_GRIDDISPLAY_SETTING\t", gridOnly},
      {"SomethingElse\tTPS_GRIDDISPLAY_SETTING\t", gridOnly},
      {"DimTrueColour\t", nothing},
      {"DimTrue", nothing},
      {"\tDimTrue\t", nothing},
      {"", nothing},
  };
  for (const Case& test : cases) {
    // Requests and grid calls pile up across rows, so both records are emptied before each
    // notification.
    QORETPSVisuUpdateAdapt::ClearRequests();
    Model().grid->ClearCalls();
    Notify(test.text);
    EXPECT_EQ(Counts(), test.expected) << '"' << test.text << '"';
  }
}

// Reading stops at the first empty name or missing tab, and what was read before it is kept:
// "A\tB" gives A because B has no tab after it, and "A\t\tB\t" gives A because the empty name
// hides B. Null text gives an empty list, as "" does.
TEST_F(SetSubscriberSettings, NamesEndAtATabAndStopAtAnEmptyOneOrAMissingTab) {
  struct Case {
    const char* text;
    std::vector<std::string> names;
  };
  for (const Case& test : {Case{"A\tB\t", {"A", "B"}}, Case{"A\tB", {"A"}}, Case{"A\t\tB\t", {"A"}}, Case{"\tA\t", {}},
                           Case{"", {}}, Case{nullptr, {}}}) {
    const QORListValQORUnicodeString names = QORETPSSubscriberSet::SplitChangedNames(test.text);
    std::vector<std::string> read;
    // The list counts its positions from 1, so the loop runs up to and including Size().
    for (int position = 1; position <= names.Size(); ++position) read.push_back(names[position].ToUTF8());
    EXPECT_EQ(read, test.names) << (test.text ? test.text : "null");
  }
}

// Covers both repositories: a write to the first one redisplays while subscribed, and a write to
// the second one after Unsubscribe must reach nothing.
TEST_F(SetSubscriberSettings, AWrittenSettingReachesASubscribedSetThroughItsRepository) {
  ASSERT_EQ(Model().Subscriber()->Subscribe(), S_OK);
  QORSysSettingRepository::GetRepository("QORTPSCheckHdr")->WriteAttr("AnnotationBlanking", 1);
  EXPECT_EQ(Counts(), (Redisplayed{2, 1, 0}));
  EXPECT_EQ(Model().Subscriber()->Unsubscribe(), S_OK);
  // Only the recorded visu requests need emptying; the comparison above has already shown the
  // grid's count to be 0.
  QORETPSVisuUpdateAdapt::ClearRequests();
  QORSysSettingRepository::GetRepository("QORTPSEditor")->WriteAttr("DimDesignMode", 1);
  EXPECT_EQ(Counts(), (Redisplayed{0, 0, 0}));
}

// Without that interface the annotations cannot be reached, so a setting that would otherwise give
// 2, 1, 0 gives three zeros and exactly one assertion record.
TEST_F(SetSubscriberSettings, ASetWithoutItsSetInterfaceReportsAndRedisplaysNothing) {
  Model().set->Withdraw(QORTPSSetRole::ZEKSet);
  Notify("AnnotInvalidCol\t");
  EXPECT_EQ(Counts(), (Redisplayed{0, 0, 0}));
  const std::vector<QORAssertionRecord> records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "BOOL IS FALSE");
  EXPECT_EQ(records[0].file, "QORTPSModel\\QORTPSRepresentation.m\\src\\QORETPSSubscriberSet");
}

}  // namespace
