// The datum diagnoses: the label rules under each standard, the labels of the
// set, the plane rule and its standard gate, the targets' statuses, and the
// label-unicity rule object.
#include <gtest/gtest.h>

#include "DiagnosisFixture.h"
#include "QORComponentFactory.h"
#include "QORITPSCheckRule.h"
#include "QORObject.h"
#include "QORTPSExpertSetQueries.h"
#include "QORZEKStandardService.h"

namespace {
// Turns the list into UTF-8 strings in the same order, so that a whole list can be compared with a
// literal one and printed when it differs.
std::vector<std::string> Texts(const QORListValQORUnicodeString& iList) {
  std::vector<std::string> texts;
  for (const QORUnicodeString& text : iList) texts.push_back(text.ToUTF8());
  return texts;
}
}  // namespace

TEST_F(DiagnosisTest, TheLabelRulesFollowTheStandardOfTheSet) {
  // The standard's name is matched with its case: "O" is reported under "ASME" but not under
  // "Asme". "AB" passes and "ABC" fails the length rule under ANSI, while "AO1" under ISO breaks
  // the upper-case rule alone. An empty label has no rule of its own and reads as the unexpected
  // error. For non-semantic datums under ISO, "AA" passes and "AB" does not.
  const struct {
    const char* label;
    const char* standard;
    bool semantic;
    int status;
    RuleIds rules;
  } cases[] = {
      {"A", "ISO", true, 1, {}},
      {"AO1", "ANSI", true, 4, {"TPSRuleDatumUpperCase", "TPSRuleDatumAuthorizedCharacter", "TPSRuleDatumLabelLength"}},
      {"AO1", "ISO", true, 4, {"TPSRuleDatumUpperCase"}},
      {"O", "ASME", true, 4, {"TPSRuleDatumAuthorizedCharacter"}},
      {"O", "Asme", true, 1, {}},
      {"ABC", "ANSI", true, 4, {"TPSRuleDatumLabelLength"}},
      {"AB", "ANSI", true, 1, {}},
      {"a", "ISO", true, 4, {"TPSRuleDatumUpperCase"}},
      {"", "ISO", true, 4, {"UnexpectedErrorInSemanticDiagnostic"}},
      {"AB", "ISO", false, 4, {"TPSRuleDatumIdenticalCharacter"}},
      {"AA", "ISO", false, 1, {}},
      {"AB", "ASME", false, 1, {}},
      {"I", "ASME", false, 4, {"TPSRuleDatumAuthorizedCharacter"}},
      {"", "ISO", false, 4, {"UnexpectedErrorInSemanticDiagnostic"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.label << "\" under " << c.standard
                                    << (c.semantic ? "" : ", non-semantic"));
    // Each case needs a set of its own: "AB" and "AO1" occur several times in the table, and equal
    // labels within one set would add the unicity rule to the result.
    QORTPSAnnotationSet* set = NewSet(c.standard);
    // The cast brings both arms to the base pointer that Diagnose takes, so one loop serves
    // semantic and non-semantic datums.
    QORBaseUnknown* datum = c.semantic ? static_cast<QORBaseUnknown*>(SoundDatum(set, c.label))
                                       : NonSemanticDatum(set, c.label, PlanarSet());
    const DiagnosisResult result = Diagnose(datum, 0);
    EXPECT_EQ(result.diagnose, S_OK);
    EXPECT_EQ(result.status, c.status);
    // The lists are compared in order, so the table also fixes the order in which rules are
    // reported: upper case, then authorized characters, then length.
    EXPECT_EQ(result.rules, c.rules);
  }
}

TEST_F(DiagnosisTest, TwoDatumsOfOneLabelAreBothReported) {
  QORTPSAnnotationSet* set = NewSet();
  QORTPSDatumObject* first = SoundDatum(set, "A");
  QORTPSAnnotation* second = NonSemanticDatum(set, "A", PlanarSet());
  SoundDatum(set, "B");
  // The rule works from either side and across the kinds: the semantic datum is reported because
  // of the non-semantic one and the other way round. The datum "B" in the same set does not change
  // that.
  EXPECT_EQ(Diagnose(first).rules, RuleIds{"TPSRuleDatumLabelUnicity"});
  EXPECT_EQ(Diagnose(second).rules, RuleIds{"TPSRuleDatumLabelUnicity"});
}

TEST_F(DiagnosisTest, TheDatumLabelsOfASetByKind) {
  QORTPSAnnotationSet* set = NewSet();
  QORTPSDatumObject* semantic = SoundDatum(set, "A");
  NonSemanticDatum(set, "B");
  // A datum marked as a proxy is left out: "C" appears under none of the kinds below, though it is
  // a semantic datum of the set.
  SoundDatum(set, "C")->SetProxy(1);
  NonSemanticDatum(set, "D");
  QORTPSAnnotation* text = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::TPS));
  // The link is made in both directions, annotation to set and set to annotation. The text is a
  // member without a datum label, and it must add no entry to the lists.
  text->SetSet(set);
  set->AddAnnotation(text);
  const struct {
    int kind;
    // Kind 0 gives both sorts of datum in the order they were added, 1 the non-semantic ones and 2
    // the semantic ones. An unknown kind such as 7 is no error: it succeeds with an empty list.
    std::vector<std::string> labels;
  } cases[] = {{0, {"A", "B", "D"}}, {1, {"B", "D"}}, {2, {"A"}}, {7, {}}};
  QORTPSExpertSetQueries queries;
  for (const auto& c : cases) {
    QORListValQORUnicodeString labels;
    // The datum passed in only leads to its set; its own label "A" is listed like the others where
    // the kind admits it.
    EXPECT_EQ(queries.GetDatumLabelsOfSet(semantic, c.kind, labels), S_OK) << c.kind;
    EXPECT_EQ(Texts(labels), c.labels) << c.kind;
  }
  QORTPSDatumObject* outside = Keep(new QORTPSDatumObject(QORUnicodeString("Z")));
  // The list starts with an entry so that a failing query, for a datum without a set or for null,
  // is seen to neither clear nor extend it.
  QORListValQORUnicodeString untouched{QORUnicodeString("kept")};
  EXPECT_EQ(queries.GetDatumLabelsOfSet(outside, 0, untouched), E_FAIL);
  EXPECT_EQ(queries.GetDatumLabelsOfSet(nullptr, 0, untouched), E_FAIL);
  EXPECT_EQ(Texts(untouched), std::vector<std::string>{"kept"});
  QORUnicodeString standard("kept");
  // For a datum outside a set the name given by the caller stays as it was, so a caller has to
  // give the string a meaningful value beforehand.
  queries.GetStandardName(outside, standard);
  EXPECT_EQ(standard.ToUTF8(), "kept");
  queries.GetStandardName(semantic, standard);
  EXPECT_EQ(standard.ToUTF8(), "ISO");
}

TEST_F(DiagnosisTest, ThePlaneRuleAndItsStandardGate) {
  enum Standard { Iso0, Iso1Version2, Iso1Version3, NoComponent };
  // For a semantic datum the rule is lifted by a composite surface set, or by ISO flag 1 together
  // with version 3. For a non-semantic one the standard does not count and only the composite set
  // lifts it.
  const struct {
    const char* what;
    bool composite;
    bool semantic;
    Standard standard;
    bool reported;
  } cases[] = {
      {"ISO flag 0", false, true, Iso0, true},
      {"ISO flag 1, version 2", false, true, Iso1Version2, true},
      {"ISO flag 1, version 3", false, true, Iso1Version3, false},
      {"no standard component", false, true, NoComponent, true},
      {"composite, ISO flag 0", true, true, Iso0, false},
      {"non-semantic, ISO flag 1, version 3", false, false, Iso1Version3, true},
      {"non-semantic composite", true, false, Iso0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QORTPSAnnotationSet* set = NewSet();
    QORMmrTTRSObject* complex = PlanarSet(5);
    if (c.composite) {
      complex->SetComposite(true);
      complex->AddComponent(PlanarSet());
    }
    QORBaseUnknown* datum =
        c.semantic ? static_cast<QORBaseUnknown*>(NewDatum(set, "A", complex)) : NonSemanticDatum(set, "A", complex);
    // Unbinding makes the standard component unavailable for this case; the rule then applies as
    // it does with flag 0.
    if (c.standard == NoComponent) QORComponentFactory::Unbind(QORFactory::ZEK, 0);
    // Iso0 also gets version 3, since only Iso1Version2 selects 2. That case therefore shows that
    // the version does not lift the rule while the flag is 0.
    if (c.standard != NoComponent)
      QORZEKStandardService::SetObjectStandard(datum, 1, c.standard == Iso0 ? 0 : 1,
                                               c.standard == Iso1Version2 ? 2 : 3);
    const DiagnosisResult result = Diagnose(datum);
    EXPECT_EQ(result.rules, c.reported ? RuleIds{"TPSRuleDatumPlane"} : RuleIds{});
    // The bindings are global, so they are restored before the next case, which needs the
    // component again. The check above is an EXPECT, not an ASSERT, so that this line is reached
    // even after a mismatch.
    QORComponentFactory::ResetBindings();
  }
}

TEST_F(DiagnosisTest, TheTargetsOfADatumMustBeValid) {
  const struct {
    const char* what;
    std::vector<int> validities;  // 0: a deactivated target
    bool deactivatedDatum;
    bool reported;
  } cases[] = {
      {"valid targets", {1, 1}, false, false},
      {"validities 1, 2", {1, 2}, false, true},
      {"a deactivated target first", {0, 2}, false, false},
      {"a deactivated datum", {1, 2}, true, false},
      {"no target", {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QORTPSAnnotationSet* set = NewSet();
    QORTPSDatumObject* datum = SoundDatum(set, "A");
    for (int validity : c.validities) {
      QORTPSAnnotation* target = Keep(new QORTPSAnnotation("QORTPSTarget"));
      // 0 is only this table's mark for deactivation and is not passed on as a validity.
      if (validity == 0)
        target->SetActivated(0);
      else
        target->SetValidityStatus(validity);
      datum->AddTarget(target);
    }
    if (c.deactivatedDatum) datum->SetActivated(0);
    EXPECT_EQ(Diagnose(datum).rules, c.reported ? RuleIds{"TPSRuleTargetsOfDatumStatus"} : RuleIds{});
  }
  // Without its list of targets the check cannot run: an unexplained failure.
  QORTPSAnnotationSet* set = NewSet();
  QORTPSDatumObject* datum = SoundDatum(set, "A");
  datum->Fail("GetRelatedObject");
  const DiagnosisResult result = Diagnose(datum);
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(result.rules, RuleIds{"UnexpectedErrorInSemanticDiagnostic"});
}

TEST_F(DiagnosisTest, TheLabelUnicityRuleObject) {
  QORObject* rule = Keep(new QORObject("TPSRuleDatumLabelUnicity"));
  QORITPSCheckRule* first = nullptr;
  QORITPSCheckRule* second = nullptr;
  ASSERT_EQ(rule->QueryInterface(IID_QORITPSCheckRule, reinterpret_cast<void**>(&first)), S_OK);
  ASSERT_EQ(rule->QueryInterface(IID_QORITPSCheckRule, reinterpret_cast<void**>(&second)), S_OK);
  EXPECT_NE(first, second) << "a new tie at each request";
  // Each successful QueryInterface hands out a reference. The second tie was needed only for the
  // comparison, while the first serves the checks below and is released at the end.
  second->Release();

  QORTPSAnnotationSet* set = NewSet();
  QORTPSDatumObject* semantic = SoundDatum(set, "A");
  // This datum also has the label "A" but sits in a set of its own, so its label counts as unique
  // there.
  QORTPSAnnotation* alone = NonSemanticDatum(NewSet(), "A");
  QORTPSAnnotation* beside = NonSemanticDatum(set, "A");
  const struct {
    const char* what;
    QORBaseUnknown* annotation;
    // These values are the rule object's own and differ from the 1 and 4 of a diagnosis: 0 for a
    // unique label, 2 for a duplicate and 1 for a semantic datum, even though "A" occurs twice in
    // its set.
    int status;
  } cases[] = {{"a semantic datum", semantic, 1}, {"a unique label", alone, 0}, {"beside a semantic A", beside, 2}};
  for (const auto& c : cases) {
    int status = -1;
    EXPECT_EQ(first->Check(c.annotation, &status), S_OK) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
  }
  int status = -1;
  EXPECT_EQ(first->Check(alone, nullptr), E_FAIL);
  EXPECT_EQ(first->Check(nullptr, &status), E_FAIL);
  QORTPSAnnotation* outside = Keep(new QORTPSAnnotation("QORTPSNonSemanticDatum"));
  // The interface is added by hand so that the annotation counts as a non-semantic datum and the
  // failure comes from the absent label and set.
  outside->AddTypeInterface(IID_QORITPSNonSemanticDatum);
  EXPECT_EQ(first->Check(outside, &status), E_FAIL) << "no label, no set";
  // Covers both failing calls that were given a status: neither the null annotation nor the one
  // outside a set wrote to it.
  EXPECT_EQ(status, -1);
  first->Release();
}
