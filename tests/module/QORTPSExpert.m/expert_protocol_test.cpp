// The tolerancing expert's protocol: Set, Compute and Get, bad input, the
// component created by name and its tie, construction on a caller's storage.
#include <functional>
#include "ExpertFixture.h"

#include "QORMetaClass.h"

namespace {
using ExpertProtocol = ExpertTest;

// Flag 7 serves as a marker: a failing GetTolerances that cleared or filled the record would
// change it, which an empty record could not show.
QORTPSExpertTolerances Marked() {
  QORTPSExpertTolerances record;
  record.Set(7);
  return record;
}
}  // namespace

TEST_F(ExpertProtocol, AFreshExpertHasNoResult) {
  QORTPSExpertTolerances record = Marked();
  EXPECT_EQ(Expert().GetTolerances(&record), E_FAIL);
  EXPECT_EQ(FlagsIn(record), ExpertFlags{7}) << "the record is left untouched";
  // A null record fails here and also after a successful computation, as the next test shows.
  EXPECT_EQ(Expert().GetTolerances(nullptr), E_FAIL);
  EXPECT_EQ(Expert().ComputeTolerances(), E_FAIL);
  EXPECT_EQ(Expert().ComputeInclinationTolerance(), E_FAIL);
  EXPECT_FALSE(Expert().IsTolerancedFeatureHighLevel());
}

TEST_F(ExpertProtocol, EverySetOperationInvalidatesTheResult) {
  QORMmrTTRSObject* sphere = NewSet(0, false, 2);
  QORMmrTTRSObject* frame = NewSet(2);
  const int level = 2;
  struct Step {
    const char* name;
    std::function<HRESULT()> set;
  };
  // No step removes the toleranced feature, so ComputeTolerances can succeed again at the start of
  // the next round. The second step sets a frame and the third takes it away. The lambdas capture
  // by reference, so the sets and the level must outlive the loop.
  const std::vector<Step> steps = {
      {"SetTolerancedFeature", [&] { return Expert().SetTolerancedFeature(TTRS(sphere)); }},
      {"SetReferenceFrameTTRS", [&] { return Expert().SetReferenceFrameTTRS(TTRS(frame)); }},
      {"SetReferenceFrameTTRS(null)", [&] { return Expert().SetReferenceFrameTTRS(nullptr); }},
      {"SetToleranceText", [&] { return Expert().SetToleranceText(QORUnicodeString("(M)"), &level); }},
      {"SetTolerancedFeatureComponents", [&] { return Expert().SetTolerancedFeatureComponents(TTRS(sphere)); }},
  };
  // The first round computes before it runs its step, so a feature must already be there.
  ASSERT_EQ(Expert().SetTolerancedFeature(TTRS(sphere)), S_OK);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_EQ(Expert().ComputeTolerances(), S_OK);
    QORTPSExpertTolerances record;
    EXPECT_EQ(Expert().GetTolerances(&record), S_OK);
    EXPECT_EQ(Expert().GetTolerances(nullptr), E_FAIL);
    EXPECT_EQ(step.set(), S_OK);
    // The successful GetTolerances above has overwritten the record, so it is marked afresh before
    // the call that must fail.
    record = Marked();
    EXPECT_EQ(Expert().GetTolerances(&record), E_FAIL);
    EXPECT_EQ(FlagsIn(record), ExpertFlags{7});
  }
}

TEST_F(ExpertProtocol, ANullTolerancedFeatureReleasesTheOldOne) {
  QORITTRS* sphere = TTRS(NewSet(0, false, 2));
  // The count is taken before the expert sees the set. Finding the same count at the end proves
  // that the expert gave back exactly the references it took.
  const long before = sphere->RefCount();
  ASSERT_EQ(Expert().SetTolerancedFeature(sphere), S_OK);
  // Null is a valid argument and returns S_OK; it is the computations that fail afterwards, for
  // want of a feature.
  EXPECT_EQ(Expert().SetTolerancedFeature(nullptr), S_OK);
  EXPECT_EQ(Expert().TolerancedTTRS(), nullptr);
  EXPECT_EQ(sphere->RefCount(), before);
  EXPECT_EQ(Expert().ComputeTolerances(), E_FAIL);
  EXPECT_EQ(Expert().ComputeInclinationTolerance(), E_FAIL);
  EXPECT_FALSE(Expert().IsComputed());
}

TEST_F(ExpertProtocol, TheToleranceTextSetsTheMaterialModifierFromLevelTwo) {
  const int one = 1, two = 2, three = 3;
  struct TextCase {
    const char* text;
    // A pointer, because the level is optional: the last row passes null, and its (M) does not set
    // the modifier.
    const int* level;
    bool modifier;
  };
  // Each row starts from the state the previous one left.
  const TextCase cases[] = {{"A(L)", &one, false},   {"A(L)", &two, true}, {"B", &one, true},      {"", &two, false},
                            {"(M) A", &three, true}, {"(S)", &two, false}, {"(M)", nullptr, false}};
  // Below level two the text is ignored and the modifier stays: A(L) at level one leaves it false,
  // and B at level one leaves it true. From level two on the text decides both ways: (M) A at
  // three sets it, (S) at two clears it.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Expert().SetToleranceText(QORUnicodeString(c.text), c.level), S_OK);
    EXPECT_EQ(Expert().MaterialModifier(), c.modifier);
  }
}

TEST_F(ExpertProtocol, IsAComponentCreatedByNameWithANewTieEachTime) {
  QORITPSTolerancingExpert_var first, second;
  ASSERT_EQ(QORInstantiateComponent("QORETPSTolerancingExpert", IID_QORITPSTolerancingExpert, first.OutPointer()),
            S_OK);
  ASSERT_EQ(QORTPSInstantiateComponent(18, IID_QORITPSTolerancingExpert, second.OutPointer()), S_OK);
  ASSERT_TRUE(first && second);
  // QORComCmp answers 0 for different components and 1 for the same one, whichever tie each
  // pointer goes through.
  EXPECT_EQ(QORComCmp(first.get(), second.get()), 0) << "two components";

  QORMetaClass* meta = QORETPSTolerancingExpert::ClassMetaObject();
  EXPECT_EQ(meta->GetTypeOfClass(), QORComponent);
  EXPECT_STREQ(meta->GetFrameworkName(), "QORTPSModel");
  EXPECT_EQ(meta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
  ASSERT_FALSE(meta->GetLateTypes().empty());
  EXPECT_STREQ(meta->GetLateTypes().front()->GetClassName(), "QORETPSTolerancingExpert");

  QORBaseUnknown_var component;
  ASSERT_EQ(first->QueryInterface(IID_QORBaseUnknown, component.OutPointer()), S_OK);
  QORITPSTolerancingExpert_var again = QORITPSTolerancingExpert_var::FromQuery(component.get());
  ASSERT_TRUE(again);
  // Since ties differ at every request, comparing interface pointers says nothing about identity;
  // QORComCmp on the next line does.
  EXPECT_NE(again.get(), first.get()) << "kind 6: a new tie at every request";
  EXPECT_EQ(QORComCmp(again.get(), first.get()), 1);
  EXPECT_EQ(again->GetMetaObject()->GetTypeOfClass(), QORTieNew);

  // The operations reach the expert in the order of the interface.
  QORMmrTTRSObject* sphere = NewSet(0, false, 2);
  QORTPSExpertTolerances record;
  EXPECT_EQ(first->GetTolerances(&record), E_FAIL);
  EXPECT_EQ(first->ComputeTolerances(), E_FAIL);
  EXPECT_EQ(first->SetTolerancedFeature(TTRS(sphere)), S_OK);
  EXPECT_EQ(first->SetReferenceFrameTTRS(nullptr), S_OK);
  const int level = 2;
  EXPECT_EQ(first->SetToleranceText(QORUnicodeString("(M)"), &level), S_OK);
  EXPECT_EQ(first->ComputeTolerances(), S_OK);
  EXPECT_EQ(again->GetTolerances(&record), S_OK) << "both ties share the component";
  // These are the flags of the row Sphere2Single in expert_rules_test.cpp; the frame set to null
  // and the (M) text add none.
  EXPECT_EQ(FlagsIn(record), (ExpertFlags{0, 16, 20, 25, 72, 75, 99, 101, 106}));
  EXPECT_EQ(first->SetTolerancedFeatureComponents(TTRS(sphere)), S_OK);
  EXPECT_EQ(first->ComputeInclinationTolerance(), S_OK);
  EXPECT_EQ(first->GetTolerances(&record), S_OK);
  // The inclination result replaces the nine flags of the earlier computation instead of adding to
  // them.
  EXPECT_TRUE(FlagsIn(record).empty());
}

TEST_F(ExpertProtocol, OnACallersStorageItIsTrackedWhenTrackingIsOn) {
  // The switch is global, so its value is kept here and put back at the end for the tests that
  // follow.
  const int saved = QORTPSPurifyEnv;
  QORTPSPurifyEnv = 1;
  const long balance = QORTPSPurifyBalance();
  {
    QORETPSTolerancingExpert local;
    EXPECT_TRUE(QORTPSPurifyIsTracked(&local));
    EXPECT_EQ(QORTPSPurifyBalance(), balance + 1);
    QORITTRS* sphere = TTRS(NewSet(0, false, 2));
    const long references = sphere->RefCount();
    local.SetTolerancedFeature(sphere);
    local.SetReferenceFrameTTRS(TTRS(NewSet(2)));
    // The destructor is called by hand so that the reference count can be read while the storage
    // still exists. A new expert is then built in the same place, because the end of the scope
    // destroys local once more.
    local.~QORETPSTolerancingExpert();
    EXPECT_EQ(sphere->RefCount(), references) << "the destructor releases both surface sets";
    ::new (&local) QORETPSTolerancingExpert();
  }
  QORITPSTolerancingExpert_var created;
  ASSERT_EQ(QORInstantiateComponent("QORETPSTolerancingExpert", IID_QORITPSTolerancingExpert, created.OutPointer()),
            S_OK);
  // One above the starting balance means that the created component is tracked and that the local
  // expert, built twice, has been taken off each time it was destroyed.
  EXPECT_EQ(QORTPSPurifyBalance(), balance + 1);
  // Dropping the only reference destroys the component, which brings the balance back to its
  // start.
  created = nullptr;
  EXPECT_EQ(QORTPSPurifyBalance(), balance);
  EXPECT_EQ(QORTPSPurifyUnmatchedPops(), 0);
  QORTPSPurifyEnv = saved;
}
