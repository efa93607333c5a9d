// The expert services' dimension rules: thresholds, size-modifier codes and
// their datums, tolerance classes, displays, restricted areas and the
// separate surface sets of one dimension.
#include <functional>
#include <string>
#include <vector>

#include "ExpertFixture.h"
#include "IsOneOf.h"
#include "QORITTRSList.h"
#include "QORMathConstants.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSExpertDimensionRules.h"
#include "QORTPSSemanticDimBAULTextServices.h"
#include "QORZEKDimensionService.h"

namespace {
using Check = std::function<HRESULT(QORTPSExpertDimensionRules&, int*, QORString&)>;

// One row of the verdict table: the check to run, the status it starts from, and the result,
// status and rule identifier expected afterwards. The check is a closure, so rules with different
// parameter lists fit one table and one test body.
struct RuleCase {
  std::string name;
  Check check;
  // The status the check finds on entry. Where it differs from the expected status, the row proves
  // that the check writes one: slash_full_turn starts at 1 and must end at 4. Where both are
  // equal, as in dfi_symbol_2 with 0 and 0, the row can show that a holding rule leaves the status
  // alone.
  int preset;
  HRESULT result;
  int status;
  const char* ruleId;  // null: the identifier is left as it was
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const RuleCase& iCase, std::ostream* oStream) { *oStream << iCase.name; }

// Runs one row on a fresh rules object. The identifier starts as "before", so a row with a null
// ruleId still checks something: it fails if the check writes an identifier although the rule
// holds.
void ExpectVerdict(const RuleCase& iCase) {
  QORTPSExpertDimensionRules rules;
  int status = iCase.preset;
  QORString ruleId("before");
  EXPECT_EQ(iCase.check(rules, &status, ruleId), iCase.result);
  EXPECT_EQ(status, iCase.status);
  EXPECT_STREQ(ruleId.CastToCharPtr(), iCase.ruleId ? iCase.ruleId : "before");
}

class DimensionRuleTable : public ExpertTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(DimensionRuleTable, Verdict) { ExpectVerdict(GetParam()); }

// Gives the alpha rows an address that is not null. The expected verdicts differ by null or not
// null, so the value behind the pointer plays no part in them.
const int kSomethingValue = 0;
const void* const kSomething = &kSomethingValue;

// A handle that takes over the reference a new object carries.
QORBaseUnknown_var Own(QORBaseUnknown* iObject) { return QORBaseUnknown_var::Adopt(iObject); }

// This factory and those below bind a row's inputs and leave the rules object, status and
// identifier open for ExpectVerdict. They capture by value because the closure outlives the
// factory's parameters: it is stored in the table and called later, when the test runs.
Check SlashAngle(double iValue) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) { return r.CheckSlashAngleValue(iValue, s, id); };
}
// The flag chooses the tolerance. The same -0.0005 holds as a length, where 1e-3 is allowed, and
// is refused as an angle, where the limit is 1e-5.
Check DimensionValue(double iValue, bool iLength) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    return r.CheckDimensionValue(iValue, iLength, s, id);
  };
}
Check DFISymb(int iSymbol) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    // Captures are const inside a lambda that is not mutable, so the address of iSymbol would be a
    // pointer to const. The local copy gives the check a plain int pointer and a fresh value on
    // each call.
    int symbol = iSymbol;
    return r.CheckSizeDFISymb(&symbol, s, id);
  };
}
// Takes the symbol first and M1 second, while the row names put M1 first: ipi_symbol_7_1 is
// IPISymb(1, 7), that is M1 7 with symbol 1. Keep this in mind when adding rows, because swapped
// integers still compile.
Check IPISymb(int iSymbol, int iM1) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) { return r.CheckSizeIPISymb(iSymbol, iM1, s, id); };
}
Check IPIDefined(int iSymbol) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) { return r.CheckSizeIPIDefined(iSymbol, s, id); };
}
Check Limits(double iFirst, double iSecond) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    return r.CheckLimitsOfSize(iFirst, iSecond, 0, s, id);
  };
}
Check UpperLimit(double iValue) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    return r.CheckSRorSQUpperLimitValue(iValue, s, id);
  };
}
// The version changes the identifier reported, not the verdict, in these rows: 0.0005 is refused
// under both 5 and 6, but 6 yields the identifier ending in ISO14405.
Check SingleLimit(double iValue, int iVersion) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    return r.CheckSingleLimitSpecifiedValue(iValue, iVersion, s, id);
  };
}
Check Alpha(const void* iPointer) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) { return r.CheckAlphaTolerance(iPointer, s, id); };
}
// The sign of the side separates the two rules: 1 and 2 are judged as internal, -1 and -2 as
// external, and 0 passes unjudged. Inside, "7" is refused for want of an upper-case letter;
// outside it passes, since there the rows refuse classes that contain an upper-case letter, such
// as "Gg6".
Check TolClass(const char* iClass, int iSide) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    int side = iSide;
    return r.CheckInvalidTolClass(QORUnicodeString(iClass), &side, s, id);
  };
}
// The position of the match counts, not just its presence: "10 4X" contains "4X" and is still
// refused, while "4X 10" holds. Two empty texts agree and pass.
Check NxDisplay(const char* iLeading, const char* iRebuilt) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    return r.CheckDimNxDisplay(QORUnicodeString(iLeading), QORUnicodeString(iRebuilt), s, id);
  };
}
// In state 1, M2 selects a bound for B, which may depend on A and M1, and B must lie above it.
// With M2 29 the bound is twice A: for A 2, B 4 is refused and B 5 holds.
Check CFModifier(int iState, int iA, int iB, int iM1, int iM2) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    return r.CheckInvalidCFmodifier(iState, iA, iB, iM1, iM2, s, id);
  };
}
Check CTModifier(int iState, int iM2) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    int state = iState;
    int m2 = iM2;
    return r.CheckInvalidCTmodifier(&state, &m2, s, id);
  };
}
// Fills the list with null handles, because the expected verdicts depend on how many areas there
// are and not on what they are. The codes sit in a local array so that each can be passed by
// address.
Check SeveralAreas(int iAreas, int iCode0, int iCode1, int iCode2) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    QORListValQORBaseUnknown_var areas;
    for (int area = 0; area < iAreas; ++area) areas.Append(QORBaseUnknown_var());
    int codes[3] = {iCode0, iCode1, iCode2};
    return r.CheckSeveralSCSreq(areas, &codes[0], &codes[1], &codes[2], s, id);
  };
}
Check NoDefinedArea(int iAreas) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    QORListValQORBaseUnknown_var areas;
    for (int area = 0; area < iAreas; ++area) areas.Append(QORBaseUnknown_var());
    return r.CheckSCSnoDefinedRA(areas, s, id);
  };
}
// Creates the datum anew on each call. The temporary handle owns it until the call's full
// expression ends, so nothing is left over between rows.
Check DefinedDF(bool iDatum) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    return r.CheckSizeDFIDefinedDF(iDatum ? Own(new QORMmrTTRSObject()) : QORBaseUnknown_var(),
                                   s, id);
  };
}
Check IPIDefinedDF(int iSymbol, bool iDatum) {
  return [=](QORTPSExpertDimensionRules& r, int* s, QORString& id) {
    return r.CheckSizeIPIDefinedDF(
        iSymbol, iDatum ? Own(new QORMmrTTRSObject()) : QORBaseUnknown_var(), s, id);
  };
}

const char* const kSlash = "TPSRuleSlashAngleValue";
const char* const kValue = "TPSRuleDimensionValue";
const char* const kExternal = "TPSRuleInvalidTolClassExternalFOS";
const char* const kInternal = "TPSRuleInvalidTolClassInternalFOS";
const char* const kCF = "TPSRuleInvalidCFmodifier";
const char* const kSeveral = "TPSRuleSeveralSCSreq";

// The closing lambda makes each row's name the test's suffix. GoogleTest requires these names to
// be unique in the suite and made of letters, digits and underscores, so a copied row needs a new
// name.
INSTANTIATE_TEST_SUITE_P(
    Checks, DimensionRuleTable,
    ::testing::Values(
        // Slash angles lie above the angle tolerance (1e-5) and below 2 pi.
        RuleCase{"slash_below_tolerance", SlashAngle(5e-6), 4, S_OK, 4, kSlash},
        RuleCase{"slash_at_tolerance", SlashAngle(1e-5), 1, S_OK, 4, kSlash},
        RuleCase{"slash_full_turn", SlashAngle(QOR2PI), 1, S_OK, 4, kSlash},
        RuleCase{"slash_just_below_full_turn", SlashAngle(6.28), 4, S_OK, 1, nullptr},
        // A negative value within the tolerance (length 1e-3, angle 1e-5).
        RuleCase{"value_length", DimensionValue(-0.0005, true), 4, S_OK, 1, nullptr},
        RuleCase{"value_length_at_tolerance", DimensionValue(-0.001, true), 4, S_OK, 1, nullptr},
        RuleCase{"value_length_beyond", DimensionValue(-0.0011, true), 1, S_OK, 4, kValue},
        RuleCase{"value_angular", DimensionValue(-0.0005, false), 1, S_OK, 4, kValue},
        // The direction feature's symbol: 1 or 2; a holding symbol sets nothing.
        RuleCase{"dfi_symbol_1", DFISymb(1), 4, S_OK, 4, nullptr},
        RuleCase{"dfi_symbol_2", DFISymb(2), 0, S_OK, 0, nullptr},
        RuleCase{"dfi_symbol_3", DFISymb(3), 1, S_OK, 4, "TPSRuleSizeDFISymb"},
        RuleCase{"dfi_datum_missing", DefinedDF(false), 1, S_OK, 4, "TPSRuleSizeDFIDefinedDF"},
        RuleCase{"dfi_datum_given", DefinedDF(true), 4, S_OK, 1, nullptr},
        // The intersection plane indicator: defined unless 0 or -1, with a datum.
        RuleCase{"ipi_undefined_0", IPIDefined(0), 1, S_OK, 4, "TPSRuleSizeIPIDefined"},
        RuleCase{"ipi_undefined_minus_1", IPIDefined(-1), 1, S_OK, 4, "TPSRuleSizeIPIDefined"},
        RuleCase{"ipi_defined", IPIDefined(1), 4, S_OK, 1, nullptr},
        RuleCase{"ipi_no_symbol_no_datum", IPIDefinedDF(0, false), 4, S_OK, 1, nullptr},
        RuleCase{"ipi_minus_1_no_datum", IPIDefinedDF(-1, false), 4, S_OK, 1, nullptr},
        RuleCase{"ipi_symbol_no_datum", IPIDefinedDF(4, false), 1, S_OK, 4, "TPSRuleSizeIPIDefinedDF"},
        RuleCase{"ipi_symbol_datum", IPIDefinedDF(4, true), 4, S_OK, 1, nullptr},
        RuleCase{"ipi_symbol_7_1", IPISymb(1, 7), 4, S_OK, 1, nullptr},
        RuleCase{"ipi_symbol_2_4", IPISymb(4, 2), 4, S_OK, 1, nullptr},
        RuleCase{"ipi_symbol_2_1", IPISymb(1, 2), 4, S_OK, 1, nullptr},
        RuleCase{"ipi_symbol_3_1", IPISymb(1, 3), 1, S_OK, 4, "TPSRuleSizeIPISymb"},
        RuleCase{"ipi_symbol_7_4", IPISymb(4, 7), 1, S_OK, 4, "TPSRuleSizeIPISymb"},
        RuleCase{"ipi_symbol_2_2", IPISymb(2, 2), 1, S_OK, 4, "TPSRuleSizeIPISymb"},
        RuleCase{"ipi_symbol_other_m1", IPISymb(2, 8), 4, S_OK, 1, nullptr},
        // Limits, upper limits, single limits, alpha.
        RuleCase{"limits_equal", Limits(0.1, 0.1), 1, S_OK, 4, "TPSRuleLimitsOfSize"},
        RuleCase{"limits_ordered", Limits(-0.1, 0.1), 4, S_OK, 1, nullptr},
        RuleCase{"upper_limit_small", UpperLimit(0.0009), 1, S_OK, 4, "TPSRuleSRorSQUpperLimitValue"},
        RuleCase{"upper_limit_at_tolerance", UpperLimit(0.001), 4, S_OK, 1, nullptr},
        RuleCase{"single_limit_v5", SingleLimit(0.0005, 5), 1, S_OK, 4, "TPSRuleSingleLimitSpecifiedValue"},
        RuleCase{"single_limit_v6", SingleLimit(0.0005, 6), 1, S_OK, 4, "TPSRuleSingleLimitSpecifiedValueISO14405"},
        RuleCase{"single_limit_holds", SingleLimit(0.01, 6), 4, S_OK, 1, nullptr},
        RuleCase{"alpha_null", Alpha(nullptr), 1, S_OK, 4, "TPSRuleAlphaTolerance"},
        RuleCase{"alpha_given", Alpha(kSomething), 4, S_OK, 1, nullptr},
        // Tolerance classes: upper case inside, lower case outside.
        RuleCase{"class_G6_internal", TolClass("G6", 2), 4, S_OK, 1, nullptr},
        RuleCase{"class_g6_internal", TolClass("g6", 2), 1, S_OK, 4, kInternal},
        RuleCase{"class_h7_internal_1", TolClass("h7", 1), 1, S_OK, 4, kInternal},
        RuleCase{"class_Gg6_external", TolClass("Gg6", -1), 1, S_OK, 4, kExternal},
        RuleCase{"class_H7_external_2", TolClass("H7", -2), 1, S_OK, 4, kExternal},
        RuleCase{"class_g6_external", TolClass("g6", -1), 4, S_OK, 1, nullptr},
        RuleCase{"class_digits_internal", TolClass("7", 1), 1, S_OK, 4, kInternal},
        RuleCase{"class_digits_external", TolClass("7", -1), 4, S_OK, 1, nullptr},
        RuleCase{"class_side_0", TolClass("g6", 0), 4, S_OK, 1, nullptr},
        RuleCase{"class_empty", TolClass("", 2), 4, E_FAIL, 4, nullptr},
        // The leading text starts with the rebuilt one.
        RuleCase{"nx_leading", NxDisplay("4X 10", "4X"), 4, S_OK, 1, nullptr},
        RuleCase{"nx_further_on", NxDisplay("10 4X", "4X"), 1, S_OK, 4, "TPSRuleDimNxDisplay"},
        RuleCase{"nx_missing", NxDisplay("10", "4X"), 1, S_OK, 4, "TPSRuleDimNxDisplay"},
        RuleCase{"nx_no_leading", NxDisplay("", "4X"), 1, S_OK, 4, "TPSRuleDimNxDisplay"},
        RuleCase{"nx_both_empty", NxDisplay("", ""), 4, S_OK, 1, nullptr},
        // Common features and common tolerances apply in state 1 only.
        RuleCase{"cf_state_0", CFModifier(0, 2, 1, 0, 13), 4, S_OK, 1, nullptr},
        RuleCase{"cf_13_b_at_a", CFModifier(1, 2, 2, 0, 13), 1, S_OK, 4, kCF},
        RuleCase{"cf_29_b_at_2a", CFModifier(1, 2, 4, 0, 29), 1, S_OK, 4, kCF},
        RuleCase{"cf_29_b_above_2a", CFModifier(1, 2, 5, 0, 29), 4, S_OK, 1, nullptr},
        RuleCase{"cf_37_m1_9_b_at_a", CFModifier(1, 3, 3, 9, 37), 1, S_OK, 4, kCF},
        RuleCase{"cf_37_m1_8_b_above_2", CFModifier(1, 3, 3, 8, 37), 4, S_OK, 1, nullptr},
        RuleCase{"cf_37_m1_8_b_at_2", CFModifier(1, 3, 2, 8, 37), 1, S_OK, 4, kCF},
        RuleCase{"cf_75_m1_9_b_below_a", CFModifier(1, 3, 2, 9, 75), 1, S_OK, 4, kCF},
        RuleCase{"cf_74_b_above_1", CFModifier(1, 5, 2, 9, 74), 4, S_OK, 1, nullptr},
        RuleCase{"ct_state_0", CTModifier(0, 9), 4, S_OK, 1, nullptr},
        RuleCase{"ct_allowed", CTModifier(1, 37), 4, S_OK, 1, nullptr},
        RuleCase{"ct_refused", CTModifier(1, 9), 1, S_OK, 4, "TPSRuleInvalidCTmodifier"},
        // Several restricted areas asked by the size modifier or the count.
        RuleCase{"several_by_size", SeveralAreas(1, 23, 213, 0), 4, S_OK, 4, kSeveral},
        RuleCase{"several_by_size_two", SeveralAreas(2, 23, 213, 0), 4, S_OK, 1, nullptr},
        RuleCase{"several_by_count", SeveralAreas(1, 88, 214, 7), 1, S_OK, 4, kSeveral},
        RuleCase{"several_other_code", SeveralAreas(1, 88, 215, 7), 4, S_OK, 1, nullptr},
        RuleCase{"several_not_asked", SeveralAreas(1, 88, 212, 0), 4, S_OK, 1, nullptr},
        RuleCase{"no_defined_area", NoDefinedArea(0), 1, S_OK, 4, "TPSRuleSCSnoDefinedRA"},
        RuleCase{"one_defined_area", NoDefinedArea(1), 4, S_OK, 1, nullptr}),
    [](const ::testing::TestParamInfo<RuleCase>& iInfo) { return iInfo.param.name; });

// Keeps one rules object, status and identifier for tests that call checks several times. They
// carry over from call to call, so a test has to preset them wherever a leftover verdict could
// hide a check that wrote nothing.
class DimensionRules : public ExpertTest {
 protected:
  int status_ = 1;
  QORString ruleId_{"before"};
  QORTPSExpertDimensionRules rules_;

  // Resets status and identifier together. Tests mostly start from the opposite of the expected
  // verdict, or from 0, which is neither the holding 1 nor the refusing 4.
  void Preset(int iStatus) {
    status_ = iStatus;
    ruleId_ = QORString("before");
  }
};

// Each modifier group of the common-feature rule and its bound on B, every
// modifier of every group at its bound (violated) and one above (holds).
TEST_F(DimensionRules, CommonFeatureGroups) {
  // Modifiers that share one bound, written out independently of the rules class so that the test
  // compares two separate statements of the rule.
  struct Group {
    std::vector<int> modifiers;
    // The largest B that is still refused. For A 5 the groups give 1, 5, 2 and 10 in order, and
    // the last one gives 2 or 5 depending on M1.
    std::function<int(int iA, int iM1)> bound;
  };
  const std::vector<Group> groups = {
      {{1, 2, 3, 10, 11, 14, 15, 16, 18, 19, 20, 22, 23, 31, 32, 40, 41,
        42, 43, 46, 47, 48, 53, 54, 55, 58, 60, 61, 64, 66, 71, 72, 73, 74},
       [](int, int) { return 1; }},
      {{4, 13, 17, 21, 25, 34, 44, 45, 50, 51, 56, 57, 62, 63, 68, 69}, [](int iA, int) { return iA; }},
      {{5, 6, 26, 27, 35, 36}, [](int, int) { return 2; }},
      {{7, 9, 29, 38}, [](int iA, int) { return 2 * iA; }},
      {{8, 12, 24, 28, 30, 33, 37, 39, 49, 52, 59, 65, 67, 70, 0, 75, 99},
       [](int iA, int iM1) { return iM1 >= 1 && iM1 <= 8 ? 2 : iA; }},
  };
  // M1 takes 1 and 8, the two ends of the range that switches the last group to bound 2, and 9,
  // the first value past it. For the other groups it must make no difference, so they run with the
  // same three values.
  for (const Group& group : groups)
    for (int m2 : group.modifiers)
      for (int m1 : {1, 8, 9}) {
        // With A 5 the possible bounds 1, 2, A and 2 * A are four different numbers. A smaller A
        // would blur them: for A 2, a modifier wrongly placed between the "2" and "A" groups would
        // still pass.
        const int a = 5;
        const int bound = group.bound(a, m1);
        SCOPED_TRACE("M2 " + std::to_string(m2) + " M1 " + std::to_string(m1));
        Preset(1);
        EXPECT_EQ(rules_.CheckInvalidCFmodifier(1, a, bound, m1, m2, &status_, ruleId_), S_OK);
        EXPECT_EQ(status_, 4);
        Preset(4);
        EXPECT_EQ(rules_.CheckInvalidCFmodifier(1, a, bound + 1, m1, m2, &status_, ruleId_), S_OK);
        EXPECT_EQ(status_, 1);
      }
}

// The size modifiers that ask an intersection plane of symbol 4 or 1, and the
// common-tolerance modifiers, each of them.
TEST_F(DimensionRules, SizeModifierLists) {
  // The sweep runs past both ends of the listed codes, so it also pins the M1 values that place no
  // demand on the symbol. Symbol 2 satisfies none of the listed codes and shows that those lists
  // are really applied.
  for (int m1 = -1; m1 <= 20; ++m1)
    for (int symbol : {1, 2, 4}) {
      // Stays true for an M1 outside the lists: such a code accepts all three symbols. M1 2 is the
      // mixed case, which accepts 1 and 4 but not 2.
      bool holds = true;
      if (IsOneOf(m1, {1, 3, 4, 5, 6, 9, 10, 14}))
        holds = symbol == 4;
      else if (IsOneOf(m1, {7, 11, 15}))
        holds = symbol == 1;
      else if (m1 == 2)
        holds = symbol != 2;
      Preset(0);
      EXPECT_EQ(rules_.CheckSizeIPISymb(symbol, m1, &status_, ruleId_), S_OK);
      EXPECT_EQ(status_, holds ? 1 : 4) << "M1 " << m1 << " symbol " << symbol;
    }
  // Every code from 0 to 80 is tried, so a modifier added to or dropped from the six allowed ones
  // shows up by its number in the failure message.
  for (int m2 = 0; m2 <= 80; ++m2) {
    int state = 1;
    Preset(0);
    EXPECT_EQ(rules_.CheckInvalidCTmodifier(&state, &m2, &status_, ruleId_), S_OK);
    EXPECT_EQ(status_, IsOneOf(m2, {8, 12, 24, 28, 33, 37}) ? 1 : 4) << "M2 " << m2;
  }
}

// The codes that ask several restricted areas: each range of the first code
// at both ends and just outside, and the count codes 1 to 7.
TEST_F(DimensionRules, CodesAskingSeveralRestrictedAreas) {
  // One area is the telling count: codes that ask several areas refuse it, and other codes let it
  // pass. With two areas the rule would hold either way.
  QORListValQORBaseUnknown_var oneArea;
  oneArea.Append(QORBaseUnknown_var());
  // Returns whether the codes ask for several areas, read from the refusal of the single one. The
  // codes are taken by value, so their addresses point to this call's own copies.
  auto asks = [&](int iCode0, int iCode1, int iCode2) {
    Preset(0);
    EXPECT_EQ(rules_.CheckSeveralSCSreq(oneArea, &iCode0, &iCode1, &iCode2, &status_, ruleId_), S_OK);
    return status_ == 4;
  };
  // The third code stays 0 here, so a refusal can come from the first code alone. For the first
  // range, 21 and 27 ask several areas, while 20 and 28 do not.
  for (auto [low, high] : std::vector<std::pair<int, int>>{{21, 27}, {81, 87}, {91, 97}, {111, 117}, {121, 127}}) {
    SCOPED_TRACE(std::to_string(low) + ".." + std::to_string(high));
    EXPECT_TRUE(asks(low, 212, 0));
    EXPECT_TRUE(asks(high, 214, 0));
    EXPECT_FALSE(asks(low - 1, 213, 0));
    EXPECT_FALSE(asks(high + 1, 213, 0));
  }
  // A first code of 0 lies outside all the ranges, which leaves the count code to decide: 1 and 7
  // ask several areas and 8 does not.
  EXPECT_TRUE(asks(0, 213, 1));
  EXPECT_TRUE(asks(0, 213, 7));
  EXPECT_FALSE(asks(0, 213, 8));
  EXPECT_FALSE(asks(23, 211, 1)) << "only codes 212 to 214 ask areas";
  EXPECT_FALSE(asks(23, 215, 1));
}

TEST_F(DimensionRules, SlashLengthAgainstTheSetLength) {
  QORMmrTTRSObject* set = NewSet(1);
  // Without a length the rule holds.
  Preset(4);
  EXPECT_EQ(rules_.CheckSlashLengthValue(0.005, set, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 1);
  // With a set length of 5, the value 0.0049 holds and 0.005 is refused, so the upper limit itself
  // is excluded. The tiny 0.000001 is refused as well: the rule has a lower end too.
  set->SetLength(5.0);
  for (auto [value, expected] : std::vector<std::pair<double, int>>{{0.0049, 1}, {0.005, 4}, {0.000001, 4}}) {
    // Starts from the verdict that is not expected. The exact comparison of doubles is sound
    // because both sides come from the same literal.
    Preset(value == 0.0049 ? 4 : 1);
    EXPECT_EQ(rules_.CheckSlashLengthValue(value, set, &status_, ruleId_), S_OK);
    EXPECT_EQ(status_, expected) << value;
    EXPECT_STREQ(ruleId_.CastToCharPtr(), expected == 4 ? "TPSRuleSlashLengthValue" : "before");
  }
  // The length now answers with a failure. The value 0.005, refused a moment ago, holds again: a
  // length that cannot be read counts like no length and is not passed on as an error.
  set->SetLength(5.0, E_FAIL);
  Preset(4);
  EXPECT_EQ(rules_.CheckSlashLengthValue(0.005, set, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 1);
  Preset(4);
  // A missing set, unlike a missing length, is an error. The status must keep its preset 4, so
  // callers cannot take it for a verdict after E_FAIL.
  EXPECT_EQ(rules_.CheckSlashLengthValue(0.005, nullptr, &status_, ruleId_), E_FAIL);
  EXPECT_EQ(status_, 4);
}

// The dimension service judges datums of intersection planes and direction
// features; without the service the checks pass, and they never set 1.
TEST_F(DimensionRules, DatumsJudgedByTheDimensionService) {
  QORMmrTTRSObject* set = NewSet(1);
  QORMmrTTRSObject* datum = NewSet(2);
  int symbol = 4;
  int m1 = 7;
  // Starting from 0 makes a stray write visible: both checks accept the datum, and the status must
  // still be 0 afterwards.
  Preset(0);
  EXPECT_EQ(rules_.CheckSizeIPIDFZEKC(7, set, datum, &status_, ruleId_), S_OK);
  EXPECT_EQ(rules_.CheckSizeDFIDFZEKC(&symbol, &m1, set, datum, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 0);
  const QORStandInCall* plane = QORZEKDimensionService::Calls().Last("IsIntersectionPlaneDatumAccepted");
  ASSERT_NE(plane, nullptr);
  // The recorded arguments are strings, so the objects are compared through the description of
  // their identity rather than as pointers.
  EXPECT_EQ(plane->arguments, (std::vector<std::string>{"7", QORStandInDescribe(QORIdentityOf(set)),
                                                        QORStandInDescribe(QORIdentityOf(datum)), "0"}));
  const QORStandInCall* direction = QORZEKDimensionService::Calls().Last("IsDirectionFeatureDatumAccepted");
  ASSERT_NE(direction, nullptr);
  // The service receives M1 before the symbol, the reverse of the order in the check's own
  // parameters. Both are integers, so swapping them would compile and only this expectation would
  // tell.
  EXPECT_EQ(direction->arguments[0], "7");
  EXPECT_EQ(direction->arguments[1], "4");

  QORZEKDimensionService::SetIntersectionPlaneAccepted(false);
  Preset(1);
  EXPECT_EQ(rules_.CheckSizeIPIDFZEKC(7, set, datum, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 4);
  EXPECT_STREQ(ruleId_.CastToCharPtr(), "TPSRuleSizeIPIDFZEKC");
  QORZEKDimensionService::SetDirectionFeatureAccepted(false);
  // Also puts the identifier back to "before", so the one expected next must come from the
  // direction feature check and not from the plane check above.
  Preset(1);
  EXPECT_EQ(rules_.CheckSizeDFIDFZEKC(&symbol, &m1, set, datum, &status_, ruleId_), S_OK);
  EXPECT_STREQ(ruleId_.CastToCharPtr(), "TPSRuleSizeDFIDFZEKC");

  // Both answers of the service are still set to refuse. A status that stays 1 after this
  // therefore shows that the checks pass because no service can be reached, not because it
  // accepted the datum.
  QORComponentFactory::Unbind(QORFactory::ZEK, 82);
  Preset(1);
  EXPECT_EQ(rules_.CheckSizeIPIDFZEKC(7, set, datum, &status_, ruleId_), S_OK);
  EXPECT_EQ(rules_.CheckSizeDFIDFZEKC(&symbol, &m1, set, datum, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 1);
  // Null sets and datums are reported as failures even with the service unbound, so the lenient
  // pass without a service does not cover missing input.
  EXPECT_EQ(rules_.CheckSizeIPIDFZEKC(7, nullptr, datum, &status_, ruleId_), E_FAIL);
  EXPECT_EQ(rules_.CheckSizeDFIDFZEKC(&symbol, &m1, set, nullptr, &status_, ruleId_), E_FAIL);
}

TEST_F(DimensionRules, DatumFeatureValidity) {
  using ValidityCheck = HRESULT (QORTPSExpertDimensionRules::*)(QORBaseUnknown_var, int*, QORString&);
  // Both checks share one signature and one behaviour and differ in the identifier, so a table of
  // member pointers runs the same steps on each.
  for (auto [check, id] : std::vector<std::pair<ValidityCheck, const char*>>{
           {&QORTPSExpertDimensionRules::CheckSizeDFIValidDF, "TPSRuleSizeDFIValidDF"},
           {&QORTPSExpertDimensionRules::CheckSizeIPIValidDF, "TPSRuleSizeIPIValidDF"}}) {
    SCOPED_TRACE(id);
    Preset(4);
    // A null datum is a failure and leaves the status at its preset. The outer parentheses are
    // needed because a call binds more tightly than the member pointer operator.
    EXPECT_EQ((rules_.*check)(QORBaseUnknown_var(), &status_, ruleId_), E_FAIL);
    EXPECT_EQ(status_, 4);
    QORBaseUnknown_var datum = Own(new QORTPSAnnotation("QORTPSDatum"));
    EXPECT_EQ((rules_.*check)(datum, &status_, ruleId_), S_OK);
    EXPECT_EQ(status_, 1) << "a datum without validity passes";
    // The raw pointer is kept just to set the validity before Own takes over the reference. That
    // handle ends with the statement that calls the check, so the pointer must not be used after
    // it.
    auto* invalid = new QORTPSAnnotation("QORTPSDatum");
    invalid->SetValidityStatus(2);
    EXPECT_EQ((rules_.*check)(Own(invalid), &status_, ruleId_), S_OK);
    EXPECT_EQ(status_, 4);
    EXPECT_STREQ(ruleId_.CastToCharPtr(), id);
    auto* valid = new QORTPSAnnotation("QORTPSDatum");
    valid->SetValidityStatus(1);
    // No preset is needed: the refusal just before left the status at 4, so reaching 1 requires a
    // write.
    EXPECT_EQ((rules_.*check)(Own(valid), &status_, ruleId_), S_OK);
    EXPECT_EQ(status_, 1);
  }
}

TEST_F(DimensionRules, RepetitiveFeatureIdentifier) {
  auto* dimension = new QORTPSDimensionStandIn();
  QORBaseUnknown_var held = Own(dimension);
  const QORUnicodeString text("10");
  // Picks the arguments of this one operation out of the service's whole record, in call order.
  // The tests below depend on that order to show which identifier was tried first.
  auto calls = [] {
    std::vector<std::vector<std::string>> arguments;
    for (const QORStandInCall& call : QORTPSSemanticDimBAULTextServices::Calls().All())
      if (call.operation == "CheckReplaceOrAddRepetitiveIdentifier") arguments.push_back(call.arguments);
    return arguments;
  };
  // An upper-case identifier that the text lacks: sets before level 52400
  // may carry the older lower-case one.
  QORTPSSemanticDimBAULTextServices::SetRewrite(QORUnicodeString("X"), QORUnicodeString("3X10"));
  // The rewrite for "X" turns "10" into "3X10", which tells the check that the text lacks the
  // identifier. At level 52399 it then tries " x", for which no rewrite is set, and the rule
  // holds. Hence two recorded calls and status 1.
  Preset(4);
  EXPECT_EQ(rules_.CheckRepetitiveFeatureIdentifier(dimension, text, 3, 52399, true, false, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 1);
  EXPECT_EQ(calls(), (std::vector<std::vector<std::string>>{{"3", "X", "0"}, {"3", " x", "0"}}));

  // Clears the two calls recorded above, so that the size of 1 expected below counts this check
  // alone. At level 52400 there is no second try, and the first mismatch is already the refusal.
  QORTPSSemanticDimBAULTextServices::Reset();
  QORTPSSemanticDimBAULTextServices::SetRewrite(QORUnicodeString("X"), QORUnicodeString("3X10"));
  Preset(1);
  EXPECT_EQ(rules_.CheckRepetitiveFeatureIdentifier(dimension, text, 3, 52400, true, false, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 4);
  EXPECT_STREQ(ruleId_.CastToCharPtr(), "TPSRuleRepetitiveFeatureIdentifier");
  EXPECT_EQ(calls().size(), 1u);

  // Lower case: "x " when newer, " x" otherwise, with the newer flag.
  QORTPSSemanticDimBAULTextServices::Reset();
  Preset(4);
  EXPECT_EQ(rules_.CheckRepetitiveFeatureIdentifier(dimension, text, 3, 52399, false, true, &status_, ruleId_), S_OK);
  EXPECT_EQ(rules_.CheckRepetitiveFeatureIdentifier(dimension, text, 3, 52399, false, false, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 1);
  EXPECT_EQ(calls(), (std::vector<std::vector<std::string>>{{"3", "x ", "1"}, {"3", " x", "0"}}));
}

TEST_F(DimensionRules, RestrictedAreasJudgedInOrder) {
  auto* dimension = new QORTPSDimensionStandIn("QORTPSDimension", 0, QORTPSDimRole::AdvDim);
  // Owns the dimension for the whole test, while the checks are given the raw pointer.
  QORBaseUnknown_var held = Own(dimension);
  // Builds an area with the given validity; 0 means that no validity is set at all, which is a
  // different case from an invalid status such as 2.
  auto area = [&](int iStatus) {
    auto* restricted = new QORTPSAnnotation("QORTPSRestrictedArea");
    if (iStatus) restricted->SetValidityStatus(iStatus);
    return Own(restricted);
  };
  QORBaseUnknown_var withoutValidity = area(0);
  QORBaseUnknown_var r1 = area(1);
  QORBaseUnknown_var r2 = area(1);
  QORBaseUnknown_var r3 = area(1);
  QORListValQORBaseUnknown_var areas;
  // The order of the list matters for the call counts below. The area without validity comes
  // first, so the walk has to continue past it to reach the other three.
  for (const QORBaseUnknown_var& each : {withoutValidity, r1, r2, r3}) areas.Append(each);

  Preset(4);
  EXPECT_EQ(rules_.CheckSCSinvalidRA(dimension, areas, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 1);
  EXPECT_EQ(QORZEKDimensionService::Calls().Count("CheckRestrictedArea"), 3) << "the area without validity is skipped";

  QORZEKDimensionService::Reset();
  // The service refuses the second of the three valid areas. It is asked about r1 and r2 and no
  // longer about r3, which gives the count of 2.
  QORZEKDimensionService::SetAreaVerdict(r2.get(), 4, "RA2");
  Preset(1);
  EXPECT_EQ(rules_.CheckSCSinvalidRA(dimension, areas, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 4);
  EXPECT_STREQ(ruleId_.CastToCharPtr(), "TPSRuleSCSinvalidRA");
  EXPECT_EQ(QORZEKDimensionService::Calls().Count("CheckRestrictedArea"), 2) << "the walk ends at the refused area";

  QORZEKDimensionService::Reset();
  // An area whose own validity is 2 is refused before the service is asked, hence the count of 0.
  // The cast is valid because the helper created this object as a QORTPSAnnotation.
  static_cast<QORTPSAnnotation*>(r1.get())->SetValidityStatus(2);
  Preset(1);
  EXPECT_EQ(rules_.CheckSCSinvalidRA(dimension, areas, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 4);
  EXPECT_EQ(QORZEKDimensionService::Calls().Count("CheckRestrictedArea"), 0);

  // Nothing to judge: not an advanced dimension, no area, no service.
  QORBaseUnknown_var plain = Own(new QORTPSAnnotation("QORTPSDimension"));
  // r1 is still invalid from the step above, so judging these areas would give 4. The status 1
  // expected for the plain dimension, and later without the service, shows that the areas were not
  // judged at all.
  Preset(4);
  EXPECT_EQ(rules_.CheckSCSinvalidRA(plain.get(), areas, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 1);
  Preset(4);
  EXPECT_EQ(rules_.CheckSCSinvalidRA(dimension, QORListValQORBaseUnknown_var(), &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 1);
  QORComponentFactory::Unbind(QORFactory::ZEK, 82);
  Preset(4);
  EXPECT_EQ(rules_.CheckSCSinvalidRA(dimension, areas, &status_, ruleId_), S_OK);
  EXPECT_EQ(status_, 1);
  Preset(4);
  EXPECT_EQ(rules_.CheckSCSinvalidRA(nullptr, areas, &status_, ruleId_), E_FAIL);
  EXPECT_EQ(status_, 4);
}

// ---- separate surface sets ------------------------------------------------

class SeparateSets : public DimensionRules {
 protected:
  // Places the sets at indexes 0, 1, 2 in the order given. The order carries meaning in the tests
  // below, where the first set serves as the reference.
  QORVar<QORITTRSList> List(std::initializer_list<QORMmrTTRSObject*> iSets) {
    QORVar<QORITTRSList> list;
    EXPECT_EQ(QORCreateQORITTRSList(list.Out()), S_OK);
    int index = 0;
    for (QORMmrTTRSObject* set : iSets) list->AddTTRS(index++, set);
    return list;
  }
  // The verdict on the sets for a dimension type, from status 1.
  std::pair<HRESULT, int> Judge(std::initializer_list<QORMmrTTRSObject*> iSets, int iType = 1) {
    // A fixed start at 1 means that a returned 4 was written by the rule, whereas a returned 1 may
    // simply have been left. The HRESULT is returned with it to tell a judged S_OK from an
    // S_FALSE.
    Preset(1);
    QORVar<QORITTRSList> list = List(iSets);
    const HRESULT result = rules_.CheckTypeNotAllowedRegardingTTRSSeperate(list.get(), iType, &status_, ruleId_);
    if (status_ == 4) {
      EXPECT_STREQ(ruleId_.CastToCharPtr(), "TPSRuleTypeNotAllowedRegardingTTRSSeperate");
    }
    return {result, status_};
  }
  // A simple set whose type comes from its class (no feature-type list).
  QORMmrTTRSObject* ByClass(int iClass, int iAdvancedClass, std::initializer_list<QORSurface*> iSurfaces) {
    QORMmrTTRSObject* set = NewSet(iClass, false, iAdvancedClass);
    // Removes just the feature-type answer and keeps the other roles, which forces the rule to
    // derive the type from the class and advanced class.
    set->SetAnswers(QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleFeatureType);
    for (QORSurface* surface : iSurfaces) {
      set->AddFace(surface);
      // Gives up the reference that came with creation once the set holds the face. A surface
      // passed in must not be used or passed again afterwards, so each set needs newly created
      // ones.
      surface->Release();
    }
    return set;
  }
  // States the type directly in the feature-type list, while the class stays 6 whatever the type.
  // Tests can so vary type and faces independently of each other.
  QORMmrTTRSObject* Typed(int iType, std::initializer_list<QORSurface*> iSurfaces) {
    QORMmrTTRSObject* set = NewSet(6);
    set->SetFeatureTypes(2, {iType});
    for (QORSurface* surface : iSurfaces) {
      set->AddFace(surface);
      surface->Release();
    }
    return set;
  }
  static QORSurface* Cylinder(double iRadius, const QORMathPoint& iOrigin = QORMathPoint(0, 0, 0)) {
    return QORSurface::CreateCylinder(iOrigin, QORMathVector(0, 0, 1), iRadius);
  }
  static QORSurface* Plane(double iZ) {
    return QORSurface::CreatePlane(QORMathPoint(0, 0, iZ), QORMathVector(0, 0, 1));
  }
  // A full turn of a cone, cut to the band from 5 to 5 + iLength in the second parameter. An
  // iLength of 1.0005 gives the band from 5 to 6.0005.
  static QORSurface* Chamfer(double iHalfAngle, double iLength) {
    QORSurface* band = QORSurface::CreateCone(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), iHalfAngle);
    band->SetParamBox(0, QOR2PI, 5.0, 5.0 + iLength);
    return band;
  }
};

// The type a set takes from its class, row by row: a set of that class meets
// a set given the type with the same faces, and not a set of the next type.
TEST_F(SeparateSets, TypeFromTheClass) {
  using Faces = std::function<std::vector<QORSurface*>()>;
  // One class with the type expected from it. The faces are a function and not a list because
  // every set releases the creation references of its surfaces, so each needs its own.
  struct Row {
    int ttrsClass, advancedClass, dimensionType, featureType;
    Faces faces;
  };
  const QORMathVector z(0, 0, 1);
  // Dimension type 1 goes with shapes that have a size, and type 2 with the last two rows, where
  // an angle is compared: two planes whose normals are 45 degrees apart, and a cone of half-angle
  // 0.5.
  const std::vector<Row> rows = {
      {0, 0, 1, 20, [] { return std::vector<QORSurface*>{QORSurface::CreateSphere(QORMathPoint(0, 0, 0), 3)}; }},
      {1, 0, 1, 24, [] { return std::vector<QORSurface*>{Cylinder(5)}; }},
      {2, 10, 1, 35, [] { return std::vector<QORSurface*>{Plane(0), Plane(4)}; }},
      {3, 14, 1, 37, [] { return std::vector<QORSurface*>{Cylinder(5), Cylinder(7)}; }},
      {4, 3, 1, 26, [] { return std::vector<QORSurface*>{Cylinder(5)}; }},
      {4, 0, 1, 28,
       [z] { return std::vector<QORSurface*>{QORSurface::CreateTorus(QORMathPoint(0, 0, 0), z, 6, 1)}; }},
      {3, 11, 2, 36,
       [] {
         return std::vector<QORSurface*>{
             QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0)),
             QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(1, 1, 0))};
       }},
      {4, 5, 2, 27, [z] { return std::vector<QORSurface*>{QORSurface::CreateCone(QORMathPoint(0, 0, 0), z, 0.5)}; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("class " + std::to_string(row.ttrsClass) + " advanced " + std::to_string(row.advancedClass));
    auto withFaces = [&](QORMmrTTRSObject* iSet) {
      for (QORSurface* surface : row.faces()) {
        iSet->AddFace(surface);
        surface->Release();
      }
      return iSet;
    };
    QORMmrTTRSObject* byClass = withFaces(ByClass(row.ttrsClass, row.advancedClass, {}));
    QORMmrTTRSObject* same = withFaces(Typed(row.featureType, {}));
    // Has the same faces but the next type number, for example 25 against 24 for the plain
    // cylinder. As the geometry is equal, the refusal must come from the type.
    QORMmrTTRSObject* other = withFaces(Typed(row.featureType + 1, {}));
    EXPECT_EQ(Judge({byClass, same}, row.dimensionType), std::make_pair(S_OK, 1));
    EXPECT_EQ(Judge({byClass, other}, row.dimensionType), std::make_pair(S_OK, 4));
  }
  // The threaded cylinder (advanced class 12) is of type 23; a class without
  // a type is a violation.
  QORMmrTTRSObject* thread = ByClass(1, 12, {Cylinder(5)});
  QORMmrTTRSObject::Thread m10;
  m10.designation = QORUnicodeString("M10");
  // Both sets get the designation, since a threaded set without one is refused even when the radii
  // agree.
  thread->SetThread(m10);
  QORMmrTTRSObject* typedThread = Typed(23, {Cylinder(5)});
  typedThread->SetThread(m10);
  EXPECT_EQ(Judge({thread, typedThread}), std::make_pair(S_OK, 1));
  EXPECT_EQ(Judge({ByClass(5, 0, {}), ByClass(5, 0, {})}), std::make_pair(S_OK, 4));
}

TEST_F(SeparateSets, SizesWithinTheModelPrecision) {
  // Radii 0.0008 above and 0.0005 below the first one count as equal, while 0.0015 above is
  // refused.
  EXPECT_EQ(Judge({Typed(24, {Cylinder(5)}), Typed(24, {Cylinder(5.0008)}), Typed(24, {Cylinder(4.9995)})}),
            std::make_pair(S_OK, 1));
  EXPECT_EQ(Judge({Typed(24, {Cylinder(5)}), Typed(24, {Cylinder(5.0015)})}), std::make_pair(S_OK, 4));
  // Another type among them, a set without a type, a reference type 0.
  EXPECT_EQ(Judge({Typed(24, {Cylinder(5)}), Typed(31, {Cylinder(5)})}), std::make_pair(S_OK, 4));
  QORMmrTTRSObject* untyped = NewSet(1);
  untyped->SetFeatureTypes(2, {});
  EXPECT_EQ(Judge({Typed(24, {Cylinder(5)}), untyped}), std::make_pair(S_OK, 4));
  EXPECT_EQ(Judge({Typed(0, {Cylinder(5)}), Typed(0, {Cylinder(5)})}), std::make_pair(S_OK, 4));
  // A size that cannot be read, a model without precision.
  EXPECT_EQ(Judge({Typed(24, {Cylinder(5)}), Typed(24, {Plane(0)})}), std::make_pair(S_OK, 4));
  QORMmrTTRSObject* imprecise = Typed(24, {Cylinder(5)});
  // QORdoubleMax in the first place stands for a missing length precision. The two radii are
  // identical, so the refusal shows that the rule does not fall back on a default tolerance.
  imprecise->SetModelPrecisions(QORdoubleMax, 1e-5);
  EXPECT_EQ(Judge({Typed(24, {Cylinder(5)}), imprecise}), std::make_pair(S_OK, 4));
  // A type whose size is not compared: S_FALSE, status 1.
  EXPECT_EQ(Judge({Typed(45, {Plane(0)}), Typed(45, {Plane(3)})}), std::make_pair(S_FALSE, 1));
}

TEST_F(SeparateSets, ThreadsOfOneDesignationAndSize) {
  // Makes a cylinder of type 23 with a designation. Both parts are compared: equal names do not
  // make up for radii of 5 and 5.25.
  auto thread = [&](const char* iDesignation, double iRadius) {
    QORMmrTTRSObject* set = Typed(23, {Cylinder(iRadius)});
    QORMmrTTRSObject::Thread designation;
    designation.designation = QORUnicodeString(iDesignation);
    set->SetThread(designation);
    return set;
  };
  EXPECT_EQ(Judge({thread("M10", 5), thread("M12", 6)}), std::make_pair(S_OK, 4));
  EXPECT_EQ(Judge({thread("M10", 5), thread("M10", 5.0005), thread("M10", 5)}), std::make_pair(S_OK, 1));
  // The first thread's size is compared like the others'.
  EXPECT_EQ(Judge({thread("M10", 5), thread("M10", 5.25), thread("M10", 5.25)}), std::make_pair(S_OK, 4));
  EXPECT_EQ(Judge({thread("M10", 5), Typed(23, {Cylinder(5)})}), std::make_pair(S_OK, 4)) << "no designation";
}

TEST_F(SeparateSets, AnglesOfCones) {
  const QORMathVector z(0, 0, 1);
  auto cone = [&](double iHalfAngle) {
    return Typed(27, {QORSurface::CreateCone(QORMathPoint(0, 0, 0), z, iHalfAngle)});
  };
  EXPECT_EQ(Judge({cone(QORPI / 6), cone(QORPI / 4)}, 2), std::make_pair(S_OK, 4));
  // Half-angles 4e-6 apart count as equal and 2e-5 apart do not, which brackets the angle
  // tolerance from both sides.
  EXPECT_EQ(Judge({cone(QORPI / 6), cone(QORPI / 6 + 4e-6)}, 2), std::make_pair(S_OK, 1));
  EXPECT_EQ(Judge({cone(QORPI / 6), cone(QORPI / 6 + 2e-5)}, 2), std::make_pair(S_OK, 4));
}

TEST_F(SeparateSets, Chamfers) {
  QORMmrTTRSObject* first = NewSimpleSet(4, Chamfer(QORPI / 4, 1.0));
  // The chamfer is the second component, behind a cylinder, so the rule has to search a composite
  // set for it. Its length of 1.0005 is close enough to the first set's 1.0.
  QORMmrTTRSObject* composite = NewSet(4, true);
  composite->AddComponent(NewSimpleSet(1, Cylinder(8)));
  composite->AddComponent(NewSimpleSet(4, Chamfer(QORPI / 4, 1.0005)));
  EXPECT_EQ(Judge({first, composite}, 4), std::make_pair(S_OK, 1));
  // Length and angle must both agree. This case changes just the length, by 0.002, and the next
  // one just the angle, from a quarter of pi to a sixth.
  EXPECT_EQ(Judge({first, NewSimpleSet(4, Chamfer(QORPI / 4, 1.002))}, 4), std::make_pair(S_OK, 4));
  EXPECT_EQ(Judge({first, NewSimpleSet(4, Chamfer(QORPI / 6, 1.0))}, 4), std::make_pair(S_OK, 4));
  EXPECT_EQ(Judge({first, NewSimpleSet(1, Cylinder(8))}, 4), std::make_pair(S_OK, 4)) << "not a chamfer";
  QORMmrTTRSObject* imprecise = NewSimpleSet(4, Chamfer(QORPI / 4, 1.0));
  // Here the length precision is given and the angle precision is missing. Although the chamfers
  // are equal, that alone leads to a refusal.
  imprecise->SetModelPrecisions(0.001, QORdoubleMax);
  EXPECT_EQ(Judge({first, imprecise}, 4), std::make_pair(S_OK, 4));
}

TEST_F(SeparateSets, WhatTheRuleDoesNotJudge) {
  QORMmrTTRSObject* one = Typed(24, {Cylinder(5)});
  // A single set has nothing to be compared with, so the rule answers S_FALSE for each judged
  // dimension type and leaves the status at 1.
  for (int type : {1, 2, 4}) EXPECT_EQ(Judge({one}, type), std::make_pair(S_FALSE, 1));
  // Radii 5 and 9 would be refused under type 1, so S_FALSE with status 1 shows that type 3 is not
  // judged.
  EXPECT_EQ(Judge({one, Typed(24, {Cylinder(9)})}, 3), std::make_pair(S_FALSE, 1));
  Preset(1);
  // An empty list and a null list are both invalid arguments, unlike the single set above. Neither
  // call may touch status or identifier, which the last two expectations check for both at once.
  EXPECT_EQ(rules_.CheckTypeNotAllowedRegardingTTRSSeperate(List({}).get(), 1, &status_, ruleId_), E_INVALIDARG);
  EXPECT_EQ(rules_.CheckTypeNotAllowedRegardingTTRSSeperate(nullptr, 1, &status_, ruleId_), E_INVALIDARG);
  EXPECT_EQ(status_, 1);
  EXPECT_STREQ(ruleId_.CastToCharPtr(), "before");
}
}  // namespace
