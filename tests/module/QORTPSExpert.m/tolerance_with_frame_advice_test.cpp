// The dialog advices of tolerances with a reference frame: the stored
// answers computed at the first of them asked (surface set, level, frame
// labels, standard) and the answers read at each call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORITPSExpertTolWiDRFWnd.h"
#include "QORITTRSVersionningServices.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSExpertDRFAdapter.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORZEKStandardService.h"
#include "ToleranceAdviceFixture.h"

namespace {
// Filters the adapter's shared call log down to the datum searches and keeps the first argument of
// each, the label, in the order of the calls. The log outlives one tolerance, so a test that runs
// several rows resets the adapter before each row.
std::vector<std::string> SearchedLabels() {
  std::vector<std::string> labels;
  for (const QORStandInCall& call : QORTPSExpertDRFAdapter::Calls().All())
    if (call.operation == "SearchDatumSimpleTTRS") labels.push_back(call.arguments.at(0));
  return labels;
}
}  // namespace

// Adds to the common advice fixture the creation of tolerances with a reference frame and the
// reading of their advice interface. Stored answers are fixed at the first question, so a test has
// to finish preparing the tolerance, its surface set and its frame before it asks one.
class ToleranceWithFrameAdvice : public ToleranceAdviceTest {
 protected:
  QORTPSToleranceObject* NewTolerance(int iType, int iClass, int iSizeKind, const char* iStandard = "ISO") {
    return NewToleranceOf("QORTPSToleranceWithDRF", iType, iClass, iSizeKind, 0, iStandard);
  }
  // The tests do not release what this returns, unlike the pointers they get from QueryInterface
  // themselves.
  QORITPSExpertTolWiDRFWnd* Advice(QORBaseUnknown* iTolerance) {
    return AdviceOf<QORITPSExpertTolWiDRFWnd>(iTolerance);
  }
  // The byte advices 1, 2, 3, 5, 9, 10, 11, 12 as a text of 0 and 1.
  static std::string Bytes(QORITPSExpertTolWiDRFWnd* iAdvice) {
    using Getter = HRESULT (QORITPSExpertTolWiDRFWnd::*)(bool*);
    // The place in the text is not the advice number: the fifth character is advice 9 and the
    // seventh advice 11, so "00001010" means that 9 and 11 hold, and "10001100" that 1, 9 and 10
    // do.
    std::string bytes;
    for (Getter get : {&QORITPSExpertTolWiDRFWnd::GetAdvice1, &QORITPSExpertTolWiDRFWnd::GetAdvice2,
                       &QORITPSExpertTolWiDRFWnd::GetAdvice3, &QORITPSExpertTolWiDRFWnd::GetAdvice5,
                       &QORITPSExpertTolWiDRFWnd::GetAdvice9, &QORITPSExpertTolWiDRFWnd::GetAdvice10,
                       &QORITPSExpertTolWiDRFWnd::GetAdvice11, &QORITPSExpertTolWiDRFWnd::GetAdvice12}) {
      // Preset to true, so a getter that returns S_OK without writing shows up as an unexpected 1.
      // The result is tested with EXPECT because the ASSERT macros cannot be used in a function
      // that returns a value.
      bool answer = true;
      EXPECT_EQ((iAdvice->*get)(&answer), S_OK);
      bytes += answer ? '1' : '0';
    }
    return bytes;
  }
};

// Runs type, standard and creation level through the stored answers of a tolerance without frame
// or dimension.
TEST_F(ToleranceWithFrameAdvice, StoredAnswersByStandardAndLevel) {
  struct Case {
    int type;
    const char* standard;
    int level[3];  // creation level; major 0: none known
    const char* bytes;
    int advice4;
  };
  // The level does not act as a simple threshold: for type 15 in ISO, 5.22.5 and 6.213.0 clear
  // advices 9 and 11, while 5.22.3 and 5.22.6 keep them. The last row shows that the type counts
  // too: type 20 gets advice 4 = 0 on the same surface class and size kind.
  const Case cases[] = {
      // A feature of size without dimension: advice 4 = 1; the plane
      // indicator and its feature-of-size advice (9, 11).
      {15, "ASME", {0, 0, 0}, "00001010", 1},  {12, "ANSI", {0, 0, 0}, "10101010", 1},
      {12, "ISO", {0, 0, 0}, "00001010", 1},   {15, "ISO", {5, 22, 5}, "00000000", 1},
      {15, "ISO", {5, 22, 3}, "00001010", 1},  {15, "ISO", {5, 22, 6}, "00001010", 1},
      {15, "ISO", {6, 213, 0}, "00000000", 1}, {20, "ASME", {0, 0, 0}, "10001100", 0},
  };
  for (const Case& row : cases) {
    QORTPSToleranceObject* tolerance = NewTolerance(row.type, 1, 1, row.standard);
    // A major level of 0 skips the call, which leaves the tolerance without a known creation
    // level. The level has to be given before Bytes asks the first question, since the answers are
    // stored then.
    if (row.level[0])
      QORTTRSVersionningServicesSetCreationLevel(tolerance, row.level[0], row.level[1], row.level[2], 0);
    QORITPSExpertTolWiDRFWnd* advice = Advice(tolerance);
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(Bytes(advice), row.bytes) << "type " << row.type << " " << row.standard << " " << row.level[0] << "."
                                        << row.level[1] << "." << row.level[2];
    int value = -1;
    EXPECT_EQ(advice->GetAdvice4(&value), S_OK);
    EXPECT_EQ(value, row.advice4);
    EXPECT_EQ(advice->GetAdvice8(&value), S_OK);
    EXPECT_EQ(value, 0) << "no frame";
    // Preset to true so that the three false answers must really have been written.
    bool first = true, second = true, third = true;
    EXPECT_EQ(advice->GetAdvice7(&first, &second, &third), S_OK);
    EXPECT_FALSE(first || second || third);
    EXPECT_EQ(advice->GetAdvice7(&first, nullptr, &third), E_FAIL);
    EXPECT_EQ(advice->GetAdvice1(nullptr), E_FAIL);
  }
}

// Same type and surface class in each round; the canonicity class alone decides. Classes 1 and 2
// give advice 4 = 1, while 3 and an unset class give 0.
TEST_F(ToleranceWithFrameAdvice, ACanonicallyRespecifiedSetIsAFeatureOfSize) {
  for (int canonicityClass : {0, 1, 2, 3}) {
    QORTPSToleranceObject* tolerance = NewTolerance(33, 2, 0);
    // Class 0 stands for no call at all, so the set stays as the fixture made it.
    if (canonicityClass) ttrs_->SetCanonicityClass(canonicityClass);
    int advice4 = -1;
    EXPECT_EQ(Advice(tolerance)->GetAdvice4(&advice4), S_OK);
    EXPECT_EQ(advice4, canonicityClass == 1 || canonicityClass == 2 ? 1 : 0) << canonicityClass;
  }
}

// Checks which labels reach the adapter, in which order, and what the outcome does to advices 5, 7
// and 8.
TEST_F(ToleranceWithFrameAdvice, TheFrameLabelsAreSearchedPartByPart) {
  struct Case {
    int type;
    const char* labels[3];
    const char* failing;
    const char* found;
    bool failDatums;
    std::vector<std::string> searched;
    bool compartments[3];
    bool advice5;
    int advice8;
  };
  // In the first row "X-Y-" leads to a search for X alone, "-Z" to none, and W is found, so the
  // third compartment is true. In the third row the failure on A does not prevent the search for
  // B; B is found, the first compartment is true and C is no longer searched. Type 25 makes the
  // same searches as type 0, yet advice 5 is false and advice 8 is 0. When the datums cannot be
  // read, nothing is searched and every answer is false or 0.
  const Case cases[] = {
      {0, {"X-Y-", "-Z", "W"}, "X", "W", false, {"X", "W"}, {false, false, true}, true, 2},
      {25, {"X-Y-", "-Z", "W"}, "X", "W", false, {"X", "W"}, {false, false, true}, false, 0},
      {0, {"A-B", "", "C"}, "A", "B", false, {"A", "B"}, {true, false, false}, true, 2},
      {0, {"A", "B", "C"}, "A", "B", true, {}, {false, false, false}, false, 0},
  };
  for (const Case& row : cases) {
    // The expected searches are compared as a whole list, so calls logged by an earlier row must
    // be gone.
    QORTPSExpertDRFAdapterReset();
    QORTPSToleranceObject* tolerance = NewTolerance(row.type, 2, 0);
    QORTPSReferenceFrameObject* frame = Keep(new QORTPSReferenceFrameObject());
    // Compartments are numbered from 1, the labels of the row from 0.
    for (int compartment = 1; compartment <= 3; ++compartment)
      frame->SetCompartmentLabel(compartment, QORUnicodeString(row.labels[compartment - 1]));
    frame->AddDatum(NewDatum(set_, "A", PlanarSet()));
    if (row.failDatums) frame->Fail("GetDatums");
    tolerance->SetReferenceFrame(frame);
    // One label answers with E_FAIL and 0, the other with S_OK and 1. Both answers must be in
    // place before the first question, which starts the searches.
    QORTPSExpertDRFAdapter::SetSearchAnswer(QORUnicodeString(row.failing), E_FAIL, 0);
    QORTPSExpertDRFAdapter::SetSearchAnswer(QORUnicodeString(row.found), S_OK, 1);
    QORITPSExpertTolWiDRFWnd* advice = Advice(tolerance);
    bool compartments[3] = {true, true, true};
    // This is the first question to the new advice object, so the searches checked on the next
    // line are those made while the stored answers are computed.
    EXPECT_EQ(advice->GetAdvice7(&compartments[0], &compartments[1], &compartments[2]), S_OK);
    EXPECT_EQ(SearchedLabels(), row.searched) << row.labels[0];
    for (int index = 0; index < 3; ++index) EXPECT_EQ(compartments[index], row.compartments[index]) << index;
    // Starts as the opposite of the expected answer, so a getter that writes nothing fails the
    // row.
    bool advice5 = !row.advice5;
    EXPECT_EQ(advice->GetAdvice5(&advice5), S_OK);
    EXPECT_EQ(advice5, row.advice5);
    int advice8 = -1;
    EXPECT_EQ(advice->GetAdvice8(&advice8), S_OK);
    EXPECT_EQ(advice8, row.advice8);
  }
}

// A context replaces the tolerance's own surface set for the stored answers, provided it is given
// before the first question.
TEST_F(ToleranceWithFrameAdvice, AContextGivenBeforeTheFirstQuestion) {
  QORTPSToleranceObject* tolerance = NewTolerance(0, 2, 0);
  // PlanarSet takes the surface class: 1 gives the set used here as a cylinder, and no argument
  // gives a planar one. The size kind makes it a feature of size.
  QORMmrTTRSObject* cylinder = PlanarSet(1);
  cylinder->SetSizeKind(1);
  QORITPSExpertTolWiDRFWnd* advice = nullptr;
  // Queried directly, so the test owns the reference and can end the advice object with Release
  // below; the last part of the test depends on that.
  tolerance->QueryInterface(IID_QORITPSExpertTolWiDRFWnd, reinterpret_cast<void**>(&advice));
  ASSERT_NE(advice, nullptr);
  // A null context is refused with E_INVALIDARG, whereas the getters answer E_FAIL to a null
  // pointer.
  EXPECT_EQ(advice->SetContext(nullptr), E_INVALIDARG);
  EXPECT_EQ(advice->SetContext(cylinder), S_OK);
  EXPECT_EQ(Bytes(advice), "00001010") << "the cylinder's answers, not the plane's";
  int advice4 = -1;
  advice->GetAdvice4(&advice4);
  EXPECT_EQ(advice4, 1);
  // The call still succeeds after the first question; it just no longer affects the answers
  // already stored.
  EXPECT_EQ(advice->SetContext(PlanarSet()), S_OK);
  EXPECT_EQ(Bytes(advice), "00001010") << "a later context changes nothing";
  advice->Release();
  // The context is given back with the advice: a new advice object starts
  // from the tolerance's own surface set.
  QORITPSExpertTolWiDRFWnd* again = Advice(tolerance);
  EXPECT_EQ(Bytes(again), "00000000");
}

// Keeps one advice object while the type, levels, standard and frame of its tolerance change, and
// expects the next question to see each change. The parts build on each other: the advanced class
// 7 set for advice 20 stays in force for the later questions on this tolerance.
TEST_F(ToleranceWithFrameAdvice, AnswersReadAtEachCall) {
  QORTPSToleranceObject* tolerance = NewTolerance(20, 1, 0);
  QORITPSExpertTolWiDRFWnd* advice = Advice(tolerance);
  bool answer = false;
  EXPECT_EQ(advice->GetAdvice19(&answer), E_FAIL);
  EXPECT_TRUE(answer) << "written, yet the result is E_FAIL";
  answer = false;
  EXPECT_EQ(advice->GetAdvice20(&answer), S_OK);
  EXPECT_TRUE(answer);
  // The same object answered S_OK just before; with class 7 advice 20 now gives E_FAIL and the
  // preset false remains.
  ttrs_->SetAdvancedClass(7);
  answer = false;
  EXPECT_EQ(advice->GetAdvice20(&answer), E_FAIL);
  EXPECT_FALSE(answer);
  EXPECT_EQ(advice->GetAdvice13(&answer), S_OK);
  EXPECT_TRUE(answer);
  // A null pointer is refused by every advice, not written through.
  using Getter = HRESULT (QORITPSExpertTolWiDRFWnd::*)(bool*);
  for (Getter get : {&QORITPSExpertTolWiDRFWnd::GetAdvice13, &QORITPSExpertTolWiDRFWnd::GetAdvice14,
                     &QORITPSExpertTolWiDRFWnd::GetAdvice15, &QORITPSExpertTolWiDRFWnd::GetAdvice16,
                     &QORITPSExpertTolWiDRFWnd::GetAdvice17, &QORITPSExpertTolWiDRFWnd::GetAdvice19,
                     &QORITPSExpertTolWiDRFWnd::GetAdvice20, &QORITPSExpertTolWiDRFWnd::GetAdvice21})
    EXPECT_EQ((advice->*get)(nullptr), E_FAIL);

  struct LevelCase {
    int level, type;
    HRESULT result;
  };
  // Type 44 is accepted at level 25 and refused at 26, type 21 is accepted at 26, and type 12 is
  // refused already at 25. On a refusal the preset false is still there.
  for (const LevelCase& row :
       {LevelCase{25, 44, S_OK}, LevelCase{26, 44, E_FAIL}, LevelCase{26, 21, S_OK}, LevelCase{25, 12, E_FAIL}}) {
    set_->SetVersioningLevels(0, row.level);
    tolerance->SetIntegerAttribute("ToleranceType", row.type);
    answer = false;
    EXPECT_EQ(advice->GetAdvice17(&answer), row.result) << row.level << ", type " << row.type;
    EXPECT_EQ(answer, row.result == S_OK);
  }

  // From level 26, advice 17 for these types needs the ISO flag of the
  // annotation's standard and an advanced class 7.
  set_->SetVersioningLevels(0, 26);
  // The advanced class is already 7 here, so the first call lacks just the standard's ISO flag.
  // Setting that flag on the tolerance turns E_FAIL into S_OK without a new advice object.
  tolerance->SetIntegerAttribute("ToleranceType", 9);
  answer = false;
  EXPECT_EQ(advice->GetAdvice17(&answer), E_FAIL);
  QORZEKStandardService::SetObjectStandard(tolerance, 1, 1, 4);
  EXPECT_EQ(advice->GetAdvice17(&answer), S_OK);
  EXPECT_TRUE(answer);

  // Advice 16: a planar set of advanced class 7; the standard's dialog
  // question turns it false for types 23 and 24.
  struct PlanarCase {
    int ttrsClass, type, question;
    HRESULT result;
    bool answer;
  };
  // Type 23 follows the question: 0 gives true and 1 gives false, both with S_OK. Type 12 stays
  // true with the question at 1. The last row has surface class 1, not planar, and fails.
  for (const PlanarCase& row : {PlanarCase{2, 23, 0, S_OK, true}, PlanarCase{2, 23, 1, S_OK, false},
                                PlanarCase{2, 12, 1, S_OK, true}, PlanarCase{1, 12, 0, E_FAIL, true}}) {
    QORTPSToleranceObject* planar = NewTolerance(row.type, row.ttrsClass, 0);
    ttrs_->SetAdvancedClass(7);
    QORZEKStandardService::SetSlotAnswer(planar, 39, row.question, 1);
    // Preset to true: the second row must overwrite it with false, and the failing last row must
    // leave it as it is.
    answer = true;
    EXPECT_EQ(Advice(planar)->GetAdvice16(&answer), row.result) << row.ttrsClass << ", type " << row.type;
    EXPECT_EQ(answer, row.answer) << row.ttrsClass << ", type " << row.type;
  }

  // Advice 21: a compartment customised.
  QORTPSReferenceFrameObject* frame = Keep(new QORTPSReferenceFrameObject());
  tolerance->SetReferenceFrame(frame);
  answer = false;
  EXPECT_EQ(advice->GetAdvice21(&answer), S_OK);
  EXPECT_FALSE(answer);
  // One customised compartment of the three is enough, and the frame is read again although advice
  // 21 was already asked.
  frame->SetCompartmentValue(2, 1);
  EXPECT_EQ(advice->GetAdvice21(&answer), S_OK);
  EXPECT_TRUE(answer);
}

namespace {
// A dimension on a surface set that the advice's analysis of dimensions
// counts as sizing it.
QORTPSDimensionStandIn* SizingDimension() {
  // The caller takes over the new object; the tests pass it to Keep at once. Marking it in the
  // adapter is what makes the analysis count it, so tests that reset the adapter do so before they
  // call this.
  auto* dimension = new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS, QORTPSDimRole::AdvDim);
  QORTPSExpertDRFAdapter::MarkDimension(dimension);
  return dimension;
}
// Gives each analysis as "number of dimensions,strict flag", so "1,0" is one dimension analysed
// without strictness.
std::vector<std::string> AnalysisCalls() {
  std::vector<std::string> calls;
  for (const QORStandInCall& call : QORTPSExpertDRFAdapter::Calls().All())
    if (call.operation == "AnalyseListOfDimension") calls.push_back(call.arguments.at(0) + "," + call.arguments.at(1));
  return calls;
}
}  // namespace

// Repeats type 15 on a feature of size, now with a sizing dimension: advice 4 becomes 2 instead of
// 1, and ISO adds advice 2 while ASME does not. At ISO 5.22.5 advices 9 and 11 are cleared as
// without dimension, but advice 2 stays, which gives "01000000".
TEST_F(ToleranceWithFrameAdvice, ADimensionedFeatureOfSize) {
  struct Case {
    const char* standard;
    int level[3];
    const char* bytes;
  };
  for (const Case& row : {Case{"ASME", {0, 0, 0}, "00001010"}, Case{"ISO", {0, 0, 0}, "01001010"},
                          Case{"ISO", {5, 22, 5}, "01000000"}, Case{"ISO", {5, 22, 3}, "01001010"},
                          Case{"ISO", {5, 22, 6}, "01001010"}}) {
    QORTPSExpertDRFAdapterReset();
    QORTPSToleranceObject* tolerance = NewTolerance(15, 1, 1, row.standard);
    if (row.level[0])
      QORTTRSVersionningServicesSetCreationLevel(tolerance, row.level[0], row.level[1], row.level[2], 0);
    // Linked before the first question, as the dimension is looked for when the stored answers are
    // computed.
    ttrs_->AddLinkedObject(Keep(SizingDimension()));
    QORITPSExpertTolWiDRFWnd* advice = Advice(tolerance);
    int value = -1;
    EXPECT_EQ(advice->GetAdvice4(&value), S_OK);
    EXPECT_EQ(value, 2) << row.standard;
    EXPECT_EQ(Bytes(advice), row.bytes) << row.standard << " " << row.level[0] << "." << row.level[1] << "."
                                        << row.level[2];
    EXPECT_EQ(advice->GetAdvice8(&value), S_OK);
    EXPECT_EQ(value, 0);
    bool compartments[3] = {true, true, true};
    EXPECT_EQ(advice->GetAdvice7(&compartments[0], &compartments[1], &compartments[2]), S_OK);
    EXPECT_FALSE(compartments[0] || compartments[1] || compartments[2]);
    // Advices 4, 7, 8 and the eight of Bytes have been asked by now, so a single entry proves that
    // the analysis is not repeated for each question.
    EXPECT_EQ(AnalysisCalls(), std::vector<std::string>{"1,0"}) << "one analysis, of one dimension, not strict";
    EXPECT_EQ(advice->GetAdvice4(nullptr), E_FAIL);
    EXPECT_EQ(advice->GetAdvice8(nullptr), E_FAIL);
    EXPECT_EQ(advice->GetAdvice7(nullptr, &compartments[1], &compartments[2]), E_FAIL);
    EXPECT_EQ(advice->GetAdvice7(&compartments[0], &compartments[1], nullptr), E_FAIL);
  }
}

TEST_F(ToleranceWithFrameAdvice, SurfaceSetsLinkingEachOther) {
  // A set without dimension linked to a set linked back to it: the test of
  // the linked sets ends; a dimension on the other set sizes the first.
  for (bool dimensioned : {false, true}) {
    for (int type : {0, 12}) {
      QORTPSExpertDRFAdapterReset();
      QORTPSToleranceObject* tolerance = NewTolerance(type, 1, 1);
      QORMmrTTRSObject* other = PlanarSet(1);
      ttrs_->AddLinkedObject(other);
      // Closes the cycle: from the first set to the other and back. A walk through the linked sets
      // that did not notice a set already visited would never end here.
      other->AddLinkedObject(ttrs_);
      if (dimensioned) other->AddLinkedObject(Keep(SizingDimension()));
      int advice4 = -1;
      EXPECT_EQ(Advice(tolerance)->GetAdvice4(&advice4), S_OK);
      EXPECT_EQ(advice4, dimensioned ? 2 : 1) << "type " << type;
      // Without a dimension on either set the adapter is not called at all; with one, it is called
      // once although two sets are linked.
      EXPECT_EQ(AnalysisCalls().size(), dimensioned ? 1u : 0u) << "type " << type;
    }
  }
}

// The dimension hangs on the context, not on the tolerance's own set, so advice 4 = 2 can come
// from the context alone. The test also checks that the advice gives back its reference to the
// context.
TEST_F(ToleranceWithFrameAdvice, AContextSizedByItsDimension) {
  QORTPSToleranceObject* tolerance = NewTolerance(0, 2, 0);
  QORMmrTTRSObject* cylinder = PlanarSet(1);
  cylinder->SetSizeKind(1);
  cylinder->AddLinkedObject(Keep(SizingDimension()));
  // AddRef followed by Release leaves the count unchanged and returns it. It is taken after the
  // dimension is linked and before SetContext, so that a difference at the end can come from the
  // advice.
  const unsigned refs = (cylinder->AddRef(), cylinder->Release());
  QORITPSExpertTolWiDRFWnd* advice = nullptr;
  tolerance->QueryInterface(IID_QORITPSExpertTolWiDRFWnd, reinterpret_cast<void**>(&advice));
  ASSERT_NE(advice, nullptr);
  EXPECT_EQ(advice->SetContext(cylinder), S_OK);
  EXPECT_EQ(Bytes(advice), "01001010") << "advices 2, 9 and 11 of the cylinder";
  int advice4 = -1;
  EXPECT_EQ(advice->GetAdvice4(&advice4), S_OK);
  EXPECT_EQ(advice4, 2);
  // Advice 14 reads the tolerance's own (planar) set at each call.
  bool advice14 = false;
  EXPECT_EQ(advice->GetAdvice14(&advice14), S_OK);
  EXPECT_FALSE(advice14) << "the preset kept";
  EXPECT_EQ(advice->SetContext(PlanarSet()), S_OK);
  EXPECT_EQ(advice->SetContext(nullptr), E_INVALIDARG);
  EXPECT_EQ(Bytes(advice), "01001010") << "a later context changes nothing";
  advice->Release();
  // Must follow the Release of the advice, which holds the context until then.
  EXPECT_EQ((cylinder->AddRef(), cylinder->Release()), refs) << "the context given back";

  // The cylinder first: advice 14 holds.
  QORTPSToleranceObject* onCylinder = NewTolerance(0, 1, 1);
  bool first = false;
  EXPECT_EQ(Advice(onCylinder)->GetAdvice14(&first), S_OK);
  EXPECT_TRUE(first);
}

// Follows advice 17 over the level, the type, the tolerance's role, its validity status and
// message, and the value the caller passes in.
TEST_F(ToleranceWithFrameAdvice, UnequalZoneOfAShiftedProfile) {
  struct Case {
    int level, type;
    bool shifted;
    int status;
    const char* message;
    bool preset;
    HRESULT result;
    bool answer;
  };
  // For type 44, level 25 is enough; at level 26 it takes the shifted profile role, status 4 and a
  // message naming one of the two rules. The name may stand anywhere in the message, as "rule
  // TPSRuleUZTolASME" and the trailing semicolon show, but "TPSRuleUZTol" alone does not match.
  // The rows with status 2, with the short name and without the role each break one condition and
  // fail.
  const Case cases[] = {
      {25, 44, false, 1, nullptr, false, S_OK, true},
      {26, 44, false, 1, nullptr, false, E_FAIL, false},
      {26, 44, true, 4, "TPSRuleGTUZTolISO;", false, S_OK, true},
      {26, 0, true, 4, "rule TPSRuleUZTolASME", false, S_OK, true},
      {26, 44, true, 4, "TPSRuleGTUZTolISO", true, E_FAIL, true},
      {26, 44, true, 2, "TPSRuleGTUZTolISO", false, E_FAIL, false},
      {26, 44, true, 4, "TPSRuleUZTol", false, E_FAIL, false},
      {26, 44, false, 4, "TPSRuleGTUZTolISO", false, E_FAIL, false},
      {26, 21, true, 1, nullptr, true, S_OK, true},
  };
  for (const Case& row : cases) {
    QORTPSToleranceObject* tolerance = NewTolerance(row.type, 2, 0);
    set_->SetVersioningLevels(0, row.level);
    if (row.shifted) tolerance->GiveToleranceRole(QORTPSToleranceObject::RoleShiftedProfile);
    tolerance->SetValidityStatus(row.status);
    if (row.message) tolerance->SetValidityMessage(QORUnicodeString(row.message), 3);
    // The preset is an input here, not just a guard: with all conditions met at level 26, type 44
    // fails when the caller passes true, and the true remains. Type 21 accepts a true preset.
    bool answer = row.preset;
    EXPECT_EQ(Advice(tolerance)->GetAdvice17(&answer), row.result)
        << row.level << ", type " << row.type << ", " << (row.message ? row.message : "");
    EXPECT_EQ(answer, row.answer) << row.level << ", type " << row.type << ", " << (row.message ? row.message : "");
  }
}

TEST_F(ToleranceWithFrameAdvice, AnAreaUnitBasisOnAPlanarFirstComponent) {
  // Advice 15: for the types of advice 13, the first component of the first
  // surface set is planar (a surface set's class, or a geometric element's).
  struct Case {
    int type;
    int componentClass;  // 0: the planar set's own face element
    bool expected;
  };
  // Type 12 is refused even on a planar face, and type 0 is refused when the first component has
  // class 1, so both the type and the component must fit.
  for (const Case& row : {Case{0, 0, true}, Case{20, 0, true}, Case{12, 0, false}, Case{0, 2, true},
                          Case{0, 1, false}}) {
    QORTPSToleranceObject* tolerance = nullptr;
    if (row.componentClass) {
      // NewTolerance makes its own simple set, so a composite has to be built by hand, along with
      // the role, the type and the surface set of its tolerance. The composite has class 5 itself;
      // the expected answer follows the class of its component.
      QORMmrTTRSObject* composite = Keep(new QORMmrTTRSObject(5));
      composite->SetComposite(true);
      composite->AddComponent(PlanarSet(row.componentClass));
      tolerance = Keep(new QORTPSToleranceObject("QORTPSToleranceWithDRF"));
      tolerance->Give(QORTPSRole::TPS);
      tolerance->SetIntegerAttribute("ToleranceType", row.type);
      tolerance->AddTTRS(composite);
    } else {
      tolerance = NewTolerance(row.type, 2, 0);
    }
    bool answer = false;
    // A refused type or component is not an error: the result is S_OK and the answer false.
    EXPECT_EQ(Advice(tolerance)->GetAdvice15(&answer), S_OK);
    EXPECT_EQ(answer, row.expected) << "type " << row.type << ", component class " << row.componentClass;
  }
}
