// The trailing semantic of dimensions: the road chosen by the set's
// standard, the ASME trailing modifiers in a dimension's own text or in its
// associated text, and the older layout's tags.
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORComponentFactory.h"
#include "QORDrwComponent.h"
#include "QORITPSDimensionTrailingSemantic.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSSetObject.h"
#include "QORTPSTrailingModifierInterfaces.h"
#include "QORTPSTypeInterfaces.h"
#include "QORZEKModelServices.h"

namespace {

class TrailingSemantic : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    dimension_ = Own(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::Drawable | QORTPSRole::TPS));
    component_ = Own(new QORDrwComponent(QORDrwRole::DraftingDimension | QORDrwRole::TextProperties));
    dimension_->SetDrawingComponent(component_);
    set_ = Own(new QORTPSSetObject());
    set_->SetStandardName(QORUnicodeString("ASME"));
    set_->SetISO14405Supported(true);
    dimension_->SetSet(set_);
    // This baseline calls for no tag: it is the row {1, 0, 0, 0, 1, 0} of the ASME table below,
    // where the associated text is dropped.
    Modifiers(1, 0, 0, 0, 1, 0);
  }
  void TearDown() override {
    owned_.clear();
    ModuleTest::TearDown();
  }
  // The vector holds the reference until TearDown, so the raw pointer handed back is borrowed: a
  // test may use it to its end and must not release it.
  template <class T>
  T* Own(T* iObject) {
    owned_.push_back(QORBaseUnknown_var::Adopt(iObject));
    return iObject;
  }
  void Modifiers(int iEnvelope, int iMode, int iKind, unsigned char iStatistical, int iFreeState, int iCF) {
    dimension_->SetEnvelope(iEnvelope);
    // SetAdvanced takes the kind before the mode, the reverse of this method's parameters and of
    // the table columns. Both are ints, so the compiler would not notice a swap.
    dimension_->SetAdvanced(iKind, iMode);
    dimension_->SetStatistical(iStatistical);
    dimension_->SetFreeState(iFreeState);
    dimension_->SetModifierState(iCF);
  }
  // A text annotation with its drafting text holding iString; a note when asked.
  QORTPSAnnotation* AssociatedText(const char* iString, bool iNote = false) {
    QORTPSAnnotation* text = Own(new QORTPSAnnotation(iNote ? "QORTPSNoa" : "QORTPSText", QORTPSRole::Drawable));
    text->AddTypeInterface(iNote ? IID_QORITPSNoa : IID_QORITPSText);
    // The member follows the newest text: a second call in the same test makes textComponent_
    // point at the new component, and checks on the earlier one need a pointer of their own.
    textComponent_ = Own(new QORDrwComponent(QORDrwRole::DraftingText));
    textComponent_->SetKeepsSelection(true);
    textComponent_->SetString(QORUnicodeString(iString));
    text->SetDrawingComponent(textComponent_);
    dimension_->SetAssociatedText(text);
    return text;
  }
  // The dimension's own trailing text (position 1, kind 6): there already,
  // or made by CreateText.
  QORDrwComponent* OwnText(const char* iString, bool iThere = true) {
    // This role is what turns the dimension into an annotation dimension, whose tags go into its
    // own text instead of an associated one. A test that wants the other road afterwards has to
    // withdraw it.
    component_->Give(QORDrwRole::AnnDimension);
    QORDrwComponent* text = Own(new QORDrwComponent(QORDrwRole::SelectableText));
    text->SetKeepsSelection(true);
    text->SetString(QORUnicodeString(iString));
    if (iThere)
      component_->SetDimensionText(1, 6, text);
    else
      component_->SetCreatableText(text);
    return text;
  }
  HRESULT Update(const char* iAfter) {
    QORITPSDimensionTrailingSemantic_var trailing = QORQuery<QORITPSDimensionTrailingSemantic>(dimension_);
    // The update itself answers S_OK in all the tests here, so this code shows up only when the
    // dimension does not offer the interface.
    if (!trailing) return E_NOINTERFACE;
    // Null is passed on as null and not as an empty string, so a test can reach the update's own
    // handling of a null after-text.
    if (!iAfter) return trailing->UpdateTrailingSemantic(nullptr);
    const QORUnicodeString after(iAfter);
    return trailing->UpdateTrailingSemantic(&after);
  }
  // The count runs on from one update to the next until ClearCalls or Reset, so a test with
  // several updates has to clear it in between.
  static int Removals() { return QORZEKModelServices::Calls().Count("Operation41"); }
  static bool Removed(QORBaseUnknown* iText) {
    // Pointers to two interfaces of one object may differ, so both sides are reduced to the
    // object's identity before they are compared.
    for (const QORBaseUnknown_var& removed : QORZEKModelServices::RemovedTexts())
      if (QORIdentityOf(removed.get()) == QORIdentityOf(iText)) return true;
    return false;
  }
  // The drafting calls of a text, as "Operation(arguments)", for the
  // sub-string, text and text-properties operations.
  static std::vector<std::string> TextCalls(const QORDrwComponent* iText) {
    std::vector<std::string> calls;
    for (const QORStandInCall& call : iText->Calls().All()) {
      // Sub-string calls pass whatever their operation; from other interfaces only the two named
      // writes pass. Reads therefore do not disturb the expected sequences.
      if (call.interfaceName != "QORIDrwSubString" && call.operation != "SetString" &&
          call.operation != "InsertSymbol")
        continue;
      std::string text = call.operation + "(";
      // The comma goes before each argument but the first: a selection of 3, 3, 1 becomes
      // "Select(3,3,1)".
      for (size_t i = 0; i < call.arguments.size(); ++i) text += (i ? "," : "") + call.arguments[i];
      calls.push_back(text + ")");
    }
    return calls;
  }

  // These raw pointers borrow from owned_ and dangle once TearDown has cleared it.
  QORTPSDimensionStandIn* dimension_ = nullptr;
  QORDrwComponent* component_ = nullptr;
  QORTPSSetObject* set_ = nullptr;
  // Stays null until AssociatedText has run.
  QORDrwComponent* textComponent_ = nullptr;
  std::vector<QORBaseUnknown_var> owned_;
};

TEST_F(TrailingSemantic, OnlySemanticDimensionsAnswerAndTheUpdateAlwaysSucceeds) {
  QORTPSAnnotation* basic = Own(new QORTPSAnnotation("QORTPSBasicDim"));
  QORTPSAnnotation* nonSemantic = Own(new QORTPSAnnotation("QORTPSNonSemanticDimension"));
  EXPECT_FALSE(QORQuery<QORITPSDimensionTrailingSemantic>(basic));
  EXPECT_FALSE(QORQuery<QORITPSDimensionTrailingSemantic>(nonSemantic));
  EXPECT_EQ(Update("MAX"), S_OK);
  // A dimension given no set, drawing component or modifiers still answers the interface, and its
  // update ends with S_OK instead of failing on what it lacks.
  QORTPSDimensionStandIn* bare = Own(new QORTPSDimensionStandIn());
  QORITPSDimensionTrailingSemantic_var trailing = QORQuery<QORITPSDimensionTrailingSemantic>(bare);
  ASSERT_TRUE(trailing);
  EXPECT_EQ(trailing->UpdateTrailingSemantic(nullptr), S_OK);
}

TEST_F(TrailingSemantic, WithoutIso14405TheOlderLayoutIgnoresTheAfterText) {
  set_->SetISO14405Supported(false);
  // With the first flag at 0 the older layout does nothing, so whatever changes below would have
  // to come from the ASME road.
  set_->SetStandardSetInfo(0, 0);
  QORDrwComponent* own = OwnText("own");
  EXPECT_EQ(Update("MAX"), S_OK);
  // The own text is not even asked for, which is stronger than finding it unchanged.
  EXPECT_EQ(component_->Calls().Count("GetText"), 0);
  EXPECT_EQ(own->String().ToUTF8(), std::string("own"));
  // Not an annotation dimension: its associated text is left as it is.
  component_->Withdraw(QORDrwRole::AnnDimension);
  AssociatedText("old");
  EXPECT_EQ(Update("MAX"), S_OK);
  EXPECT_EQ(textComponent_->String().ToUTF8(), std::string("old"));
  EXPECT_EQ(Removals(), 0);
}

TEST_F(TrailingSemantic, UnderAsmeANoteLeftAsAssociatedTextIsDroppedAndAPlainTextEmptied) {
  // The baseline modifiers yield no tag, so the note has nothing to carry and goes to the model
  // service for removal.
  QORTPSAnnotation* note = AssociatedText("old", true);
  EXPECT_EQ(Update("MAX"), S_OK);
  EXPECT_TRUE(Removed(note));

  // This is the fixture's dimension under a second name, not another object, so the role withdrawn
  // through it is also gone for Update.
  QORTPSDimensionStandIn* plain = dimension_;
  QORTPSAnnotation* text = AssociatedText("old");
  // Without free state the ASME road ends before it decides on tags or removal. What remains
  // visible is the work of the lookup alone: a plain text is emptied and kept.
  plain->WithdrawDimensionRoles(QORTPSDimRole::FreeState);
  // The note's removal above is still in the log and would spoil the zero count below.
  QORZEKModelServices::ClearCalls();
  EXPECT_EQ(Update("MAX"), S_OK);
  EXPECT_EQ(textComponent_->String().ToUTF8(), std::string(""));
  EXPECT_EQ(text->Calls().Count("SetText", "QORITPSText"), 1);
  EXPECT_EQ(Removals(), 0);
  EXPECT_EQ(textComponent_->Calls().Count("Operation24", "QORIDrwPrivateText"), 0);
}

// The ASME rule table, on an associated text "old": what it ends with, or
// whether it is dropped. Columns: envelope, mode, kind, statistical, free
// state, continuous feature.
TEST_F(TrailingSemantic, TheAsmeTagsOfAnAssociatedText) {
  struct Case {
    // In these rows <Independency> needs an envelope other than 1, kind 0, and mode 0 or 1. {-1,
    // 0, 0} gives the tag, {-1, 2, 0} does not because of its mode, and {0, 0, 2} does not because
    // of its kind.
    int envelope, mode, kind;
    // Exactly 1 gives <ST>. The row with 2 is dropped, so the value is not read as a plain true or
    // false.
    unsigned char statistical;
    // The two run opposite ways: free state gives <FREESTATE> at 0 and nothing at -1, 1, 3 or 5,
    // while the continuous feature gives <CF> at 1 and nothing at -1, 0 or 2.
    int freeState, cf;
    const char* text;  // null: dropped
  };
  // Tags come out in the fixed order <CF>, <Independency>, <FREESTATE>, <ST>, as the last row
  // shows with all four. None of the results keeps "old": the text is replaced, not added to.
  const Case cases[] = {
      {0, 1, 0, 1, 3, 0, "<Independency><ST>"},
      {-1, 3, 0, 0, 0, 1, "<CF><FREESTATE>"},
      {0, 0, 2, 0, 5, 0, nullptr},
      {1, 0, 0, 0, 1, 0, nullptr},
      {1, 0, 0, 0, -1, -1, nullptr},
      {-1, 0, 0, 0, 1, 0, "<Independency>"},
      {-1, 2, 0, 0, 1, 0, nullptr},
      {1, 0, 0, 1, 1, 0, "<ST>"},
      {1, 0, 0, 2, 1, 0, nullptr},
      {1, 0, 0, 0, 0, 0, "<FREESTATE>"},
      {1, 0, 0, 0, 1, 1, "<CF>"},
      {1, 0, 0, 0, 1, 2, nullptr},
      {0, 0, 0, 1, 0, 1, "<CF><Independency><FREESTATE><ST>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.envelope) + " " + std::to_string(c.mode) + " " + std::to_string(c.kind) + " " +
                 std::to_string(c.statistical) + " " + std::to_string(c.freeState) + " " + std::to_string(c.cf));
    // Forgets the removals of the previous row, so that both the zero count and the search for the
    // dropped text concern this row alone.
    QORZEKModelServices::Reset();
    Modifiers(c.envelope, c.mode, c.kind, c.statistical, c.freeState, c.cf);
    QORTPSAnnotation* text = AssociatedText("old");
    EXPECT_EQ(Update("MAX"), S_OK);
    if (c.text) {
      EXPECT_EQ(textComponent_->String().ToUTF8(), std::string(c.text));
      EXPECT_EQ(Removals(), 0);
    } else {
      EXPECT_TRUE(Removed(text));
      // A text that is dropped is not written to first.
      EXPECT_EQ(textComponent_->Calls().Count("Operation24", "QORIDrwPrivateText"), 0);
    }
  }
}

TEST_F(TrailingSemantic, AMissingModifierEndsTheAsmeRoadWithNothingDone) {
  for (unsigned role : {QORTPSDimRole::Envelope, QORTPSDimRole::AdvDim, QORTPSDimRole::Statistical,
                        QORTPSDimRole::FreeState, QORTPSDimRole::SizesModifiers}) {
    SCOPED_TRACE(role);
    // These are the values of the last ASME row, which would give all four tags, so an empty text
    // can only come from the road ending early. Setting them in every round leaves the role
    // withdrawn next as the one that is absent.
    Modifiers(0, 0, 0, 1, 0, 1);
    dimension_->WithdrawDimensionRoles(role);
    AssociatedText("old");
    EXPECT_EQ(Update("MAX"), S_OK);
    // Emptied by the lookup before the road, and no tag written or text dropped.
    EXPECT_EQ(textComponent_->String().ToUTF8(), std::string(""));
    EXPECT_EQ(textComponent_->Calls().Count("Operation24", "QORIDrwPrivateText"), 0);
    EXPECT_EQ(Removals(), 0);
  }
  Modifiers(0, 0, 0, 1, 0, 1);
  // Here the modifier exists but reading it fails. The value 0 would mean <FREESTATE>, so the
  // check shows that the failure counts and not the value.
  dimension_->SetFreeState(0, E_FAIL);
  AssociatedText("old");
  EXPECT_EQ(Update("MAX"), S_OK);
  EXPECT_EQ(textComponent_->Calls().Count("Operation24", "QORIDrwPrivateText"), 0);
  EXPECT_EQ(Removals(), 0);
}

TEST_F(TrailingSemantic, AnAnnotationDimensionTakesTheTagsRightAfterItsAfterText) {
  // Envelope 1 rules out <Independency>; the other three tags are due.
  Modifiers(1, 0, 0, 1, 0, 1);
  // The text is only on offer for creation, so the update has to call CreateText to get it.
  QORDrwComponent* text = OwnText("", false);
  EXPECT_EQ(Update("MAX"), S_OK);
  EXPECT_EQ(component_->Calls().Count("CreateText"), 1);
  // The tags go in last one first, each at offset 3, the length of "MAX", and push the earlier
  // ones to the right: MAX<ST>, then MAX<FREESTATE><ST>, then MAX<CF><FREESTATE><ST>. The
  // selection with no insertion after it stands where <Independency> would have gone.
  EXPECT_EQ(TextCalls(text), (std::vector<std::string>{
                                 "SetString(MAX,0,1)", "Operation18()", "Select(3,3,1)", "InsertSymbol(<ST>)",
                                 "Operation18()", "Select(3,3,1)", "InsertSymbol(<FREESTATE>)", "Operation18()",
                                 "Select(3,3,1)", "Operation18()", "Select(3,3,1)", "InsertSymbol(<CF>)"}));
  EXPECT_EQ(text->String().ToUTF8(), std::string("MAX<CF><FREESTATE><ST>"));
  // The associated text is not looked up for an annotation dimension on this road.
  EXPECT_EQ(dimension_->Calls().Count("GetAssociatedText"), 0);

  // A null after-text empties it: the tags go in at 0.
  EXPECT_EQ(Update(nullptr), S_OK);
  EXPECT_EQ(text->Calls().Last("Select")->arguments, (std::vector<std::string>{"0", "0", "1"}));
  EXPECT_EQ(text->String().ToUTF8(), std::string("<CF><FREESTATE><ST>"));
  // Still one: the second update reuses the text made by the first.
  EXPECT_EQ(component_->Calls().Count("CreateText"), 1);
}

TEST_F(TrailingSemantic, LimitsInParenthesesCloseTheAfterTextOfAParenthesesMode) {
  struct Case {
    const char* after;
    int mode;
    const char* result;
  };
  // With mode 2 an open "(12" gets its closing parenthesis, and "(12)" does not get a second one.
  // With mode 1 the open text stays open.
  const Case cases[] = {{"(12", 2, "(12)"}, {"(12)", 2, "(12)"}, {"(12", 1, "(12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.after) + " mode " + std::to_string(c.mode));
    // No tag is due, so the parenthesis is the only thing that can be added to the after-text.
    Modifiers(1, 0, 0, 0, 1, 0);
    dimension_->SetLimitsKind(6);
    component_->SetOutValue("Operation32", c.mode);
    QORDrwComponent* text = OwnText("");
    EXPECT_EQ(Update(c.after), S_OK);
    EXPECT_EQ(text->String().ToUTF8(), std::string(c.result));
    // The std::string makes this a comparison of characters; two bare const char pointers would be
    // compared by address.
    const bool closed = std::string(c.after) != c.result;
    EXPECT_EQ(text->Calls().Count("Operation25", "QORIDrwSubString"), closed ? 1 : 0);
    if (closed) {
      // Offset 3 is the length of "(12", so the parenthesis goes in at the end.
      EXPECT_EQ(text->Calls().Last("Select")->arguments, (std::vector<std::string>{"3", "3", "1"}));
    }
  }
}

// ---- The older layout ----

class OlderLayout : public TrailingSemantic {
 protected:
  void SetUp() override {
    TrailingSemantic::SetUp();
    set_->SetISO14405Supported(false);
    set_->SetStandardSetInfo(1, 0);
    dimension_->Give(QORTPSRole::SpecAttrAccess);
    // The base SetUp gave the dimension a free state through Modifiers. It is taken back so that a
    // test here has one only when it asks for it.
    dimension_->WithdrawDimensionRoles(QORTPSDimRole::FreeState);
  }
  // On this road the envelope and statistical conditions are read from attributes, so the values
  // set through Modifiers do not decide them.
  void Attributes(int iMainType, bool iEnvelope, bool iStatistical) {
    dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, iMainType);
    dimension_->SetKeyedBooleanAttribute(TPSAttrModelCste_EnvelopConditionDimension, iEnvelope ? 1 : 0);
    dimension_->SetKeyedBooleanAttribute(TPSAttrModelCste_StatisticalDimension, iStatistical ? 1 : 0);
  }
};

TEST_F(OlderLayout, TheTagsFollowTheSecondFlagTheMainTypeAndTheFreeState) {
  struct Case {
    // At 1 it suppresses <Independency> and <CF>: the first two rows differ in this flag alone,
    // and the second keeps just <ST><FREESTATE>.
    unsigned char second;
    // Main type 5 with free state 1 drops the text although continuous feature and statistical are
    // set; the same row with free state 0 gives all four tags.
    int mainType;
    bool envelope, cf, statistical;
    int freeState;      // -1: the dimension has no free state
    const char* text;   // null: dropped
  };
  // The order differs from the ASME road: <Independency>, <CF>, <ST>, <FREESTATE>.
  const Case cases[] = {
      {0, 1, false, true, true, 0, "<Independency><CF><ST><FREESTATE>"},
      {1, 1, false, true, true, 0, "<ST><FREESTATE>"},
      {0, 5, false, true, true, 1, nullptr},
      {0, 5, false, true, true, 0, "<Independency><CF><ST><FREESTATE>"},
      {0, 4, false, false, false, -1, nullptr},
      {0, 1, true, false, false, -1, nullptr},
      {0, 1, true, true, false, -1, "<CF>"},
      {0, 1, false, false, false, 1, "<Independency>"},
      {1, 1, false, true, false, 1, nullptr},
      {1, 6, true, false, true, 0, "<ST><FREESTATE>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("second " + std::to_string(c.second) + " main type " + std::to_string(c.mainType) +
                 " free state " + std::to_string(c.freeState));
    QORZEKModelServices::Reset();
    set_->SetStandardSetInfo(1, c.second);
    Attributes(c.mainType, c.envelope, c.statistical);
    // One dimension serves all rows, so the role has to be taken away as well as given, or it
    // would leak into the next row.
    if (c.cf)
      dimension_->GiveDimensionRoles(QORTPSDimRole::ContinuousFeature);
    else
      dimension_->WithdrawDimensionRoles(QORTPSDimRole::ContinuousFeature);
    // SetFreeState also brings the role back after a row that withdrew it, as the row with free
    // state 1 right after those with -1 needs.
    if (c.freeState >= 0)
      dimension_->SetFreeState(c.freeState);
    else
      dimension_->WithdrawDimensionRoles(QORTPSDimRole::FreeState);
    QORTPSAnnotation* text = AssociatedText("old");
    EXPECT_EQ(Update("MAX"), S_OK);
    if (c.text) {
      EXPECT_EQ(textComponent_->String().ToUTF8(), std::string(c.text));
      EXPECT_EQ(Removals(), 0);
    } else {
      EXPECT_TRUE(Removed(text));
    }
  }
}

TEST_F(OlderLayout, WithoutTheFirstFlagOrTheAttributesNothingIsDone) {
  Attributes(1, false, true);
  // With the first flag off the update stops before the lookup, so the text keeps "old" instead of
  // being emptied.
  set_->SetStandardSetInfo(0, 0);
  AssociatedText("old");
  EXPECT_EQ(Update("MAX"), S_OK);
  EXPECT_EQ(textComponent_->String().ToUTF8(), std::string("old"));
  // Without attribute access the lookup has emptied the text, nothing more.
  set_->SetStandardSetInfo(1, 0);
  dimension_->Withdraw(QORTPSRole::SpecAttrAccess);
  EXPECT_EQ(Update("MAX"), S_OK);
  EXPECT_EQ(textComponent_->String().ToUTF8(), std::string(""));
  EXPECT_EQ(Removals(), 0);
}

TEST_F(OlderLayout, AnAnnotationDimensionGetsNoAssociatedTextMadeOnlyToBeDropped) {
  Attributes(1, false, true);
  OwnText("own");
  EXPECT_EQ(Update("MAX"), S_OK);
  // Nothing is made; the removal finds nothing to drop.
  EXPECT_EQ(Removals(), 0);
}

TEST_F(OlderLayout, WithoutTheModelServiceNothingIsLookedUpForRemoval) {
  // Main type 4 without free state calls for no tag, so this update would normally end in a
  // removal.
  Attributes(4, false, false);
  AssociatedText("old");
  QORComponentFactory::Unbind(QORFactory::ZEK, 23);
  // Taken just before the update, so the check below measures that one call whatever was logged
  // earlier.
  const int lookups = dimension_->Calls().Count("GetAssociatedText");
  EXPECT_EQ(Update("MAX"), S_OK);
  // Only the lookup of the associated text, no second one for the removal.
  EXPECT_EQ(dimension_->Calls().Count("GetAssociatedText"), lookups + 1);
}

}  // namespace
