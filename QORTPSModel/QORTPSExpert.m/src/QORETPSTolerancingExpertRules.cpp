// The tolerancing expert's rules without a reference frame: which size
// specifications, form and orientation tolerances, and which of their
// modifiers, the toleranced surface set admits alone. Three phases: by class,
// by class again, then the rules of every class (multiplicity, components,
// modifiers and the tolerancing schemas of user features).
#include <cmath>
#include <initializer_list>
#include <vector>

#include "IsOneOf.h"
#include "QORETPSTolerancingExpert.h"
#include "QORIRGE.h"
#include "QORITTRS.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORRGEGeometryServices.h"
#include "QORTTRSPrismComplexShapeConstThickToolBox.h"
#include "QORTTRSUtility.h"

namespace {
// Two radii of tori agree when they differ by at most this (model units).
constexpr double SameRadius = 0.001;

}  // namespace

// The feature rules must come first. The component rules look at flags 200 and 201, which the H
// groups of the second phase set, to decide whether 220 and 223 are still needed.
void QORETPSTolerancingExpert::ApplyRulesWithoutReferenceFrame() {
  ApplyFeatureRulesWithoutFrame();
  ApplyComponentRulesWithoutFrame();
}

// Phases 1 and 2, by class.
void QORETPSTolerancingExpert::ApplyFeatureRulesWithoutFrame() {
  const int t = advancedClass_;
  const int a = ownCase_;
  const bool g = Surface();
  const bool b4 = Bit4();
  const bool t6 = t == 6;
  // The H groups, by their number.
  auto h = [&](int iGroup) {
    // Without the option each group contains 21 and 26, and with it 157, 159, 200 and 201; the
    // groups differ in what they add. After any H group with the option on, 200 and 201 are
    // therefore set, and phase 3 adds neither 220 nor 223.
    switch (iGroup) {
      case 1:
        SetByOption({17, 21, 26}, {155, 157, 159, 198, 200, 201});
        break;
      case 2:
        SetByOption({7, 11, 17, 21, 26}, {152, 153, 155, 157, 159, 195, 196, 198, 200, 201});
        break;
      case 3:
        SetByOption({21, 26}, {157, 159, 200, 201});
        // For advanced class 6 this makes the group equal to group 6. For other classes it equals
        // the default.
        if (t6) SetByOption({11}, {153, 196});
        break;
      case 4:
        SetByOption({11, 17, 21, 26}, {153, 155, 157, 159, 196, 198, 200, 201});
        break;
      case 5:
        SetByOption({7, 11, 17, 19, 21, 26}, {152, 153, 155, 156, 157, 159, 195, 196, 198, 199, 200, 201});
        break;
      case 6:
        SetByOption({11, 21, 26}, {153, 157, 159, 196, 200, 201});
        break;
      case 7:
        SetByOption({7, 13, 21, 26}, {152, 154, 157, 159, 195, 197, 200, 201});
        break;
      // Serves group 8, the smallest one, and would also serve an unlisted number.
      default:
        SetByOption({21, 26}, {157, 159, 200, 201});
        break;
    }
  };

  // Phase 1.
  switch (class_) {
    case 0:
      if (g) Set({0});
      // Advanced class 19 is left out here and gets nothing from the surface and Bit4 rules of
      // phase 2 either.
      if (b4 && t != 19) Set({1});
      if (Has(8)) SetByOption({3}, {129});
      break;
    case 1:
      if (g) Set({0});
      if (IsOneOf(t, {8, 12}) && b4) Set({1});
      // Advanced classes 8 and 12 reach flag 1 through Bit4, the others of this class only through
      // bit 0x400.
      if (!IsOneOf(t, {8, 12}) && Has(0x400)) Set({1});
      if (Has(0x680)) SetByOption({3}, {129});
      break;
    case 2:
      if (t == 7 && g) Set({0});
      if (t == 7 && b4) Set({1});
      // Extends flag 1 to advanced classes other than 7 when the set's own case is 222.
      if (a == 222 && b4) Set({1});
      if (t == 10 && a == 222 && Has(0x2000)) Set({2});
      if (Has(16)) SetByOption({3}, {129});
      if (Has(64)) SetByOption({5}, {178});
      break;
    case 3:
      if (g) Set({0});
      // Advanced class 11 needs both the own case and bit 0x2000 for flag 2, while 14 gets it
      // unconditionally two lines below.
      if (t == 11 && IsOneOf(a, {220, 223}) && Has(0x2000)) Set({2});
      if (IsOneOf(t, {9, 15, 16, 17})) Set({4});
      if (t == 14) Set({2});
      if (Has(16)) SetByOption({3}, {129});
      if (Has(64)) SetByOption({5}, {178});
      if (Has(0x680)) SetByOption({3}, {129});
      if (Has(0x800)) SetByOption({5}, {180});
      if (Has(0x20100)) SetByOption({3}, {179});
      break;
    case 4:
      if (t >= 3 && t <= 6 && g) Set({0});
      if (t >= 3 && t <= 6 && b4) Set({1});
      if (Has(8)) SetByOption({3}, {129});
      if (Has(0x40000)) SetByOption({3}, {180});
      if (Has(0x80000)) SetByOption({3}, {129});
      if (Has(0x1000)) SetByOption({3}, {129});
      break;
    case 5:
      for (unsigned bit : {8u, 16u, 0x1000u, 0x680u})
        if (Has(bit)) SetByOption({3}, {129});
      if (Has(64)) SetByOption({5}, {178});
      if (Has(0x800)) SetByOption({5}, {180});
      if (Has(0x20100)) SetByOption({3}, {179});
      if (g) Set({0});
      if (t == 9) Set({4});
      if (Has(0x40000)) SetByOption({3}, {180});
      if (Has(0x80000)) SetByOption({3}, {129});
      break;
    default:
      break;
  }

  // Phase 2.
  switch (class_) {
    case 0:
      if (t == 2) {
        // Advanced class 2 gains 16 here and 17 from group 1 over the other classes. With both
        // conditions true and the option off, the sum is 16, 17, 20, 21, 25 and 26.
        if (g) Set({16, 20, 25});
        if (b4) h(1);
      } else if (t != 19) {
        if (g) Set({20, 25});
        if (b4) h(8);
      }
      if (Has(8)) SetByOption({30}, {130});
      break;
    case 1:
      if (IsOneOf(t, {8, 12})) {
        if (g) Set({6, 10, 16, 18, 20, 25});
        if (b4) h(5);
      } else {
        if (g) Set({10, 20, 25});
        if (b4) h(6);
      }
      if (Has(0x680)) SetByOption({30}, {130});
      break;
    case 2:
      if (t == 7) {
        if (g) Set({6, 12, 20, 25});
        if (b4) h(7);
      } else {
        if (g) Set({20, 25});
        if (b4) h(8);
      }
      if (Has(16)) SetByOption({30}, {130});
      if (Has(64)) SetByOption({31}, {9, 15, 136, 228, 229});
      if (t == 10 && a == 222 && Has(0x2000)) Set({8, 14});
      break;
    case 3:
      if (g) Set({20, 25});
      if (b4) h(8);
      if (t == 11 && IsOneOf(a, {220, 223}) && Has(0x2000)) Set({8, 14});
      if (t == 14 && Has(0x2000)) Set({8});
      if (IsOneOf(t, {9, 15, 16, 17})) Set({23, 28});
      if (Has(16)) SetByOption({30}, {130});
      if (Has(64)) SetByOption({31}, {136});
      if (Has(0x680)) SetByOption({30}, {130});
      if (Has(0x800)) SetByOption({31}, {181});
      if (Has(0x100)) SetByOption({32}, {137});
      break;
    case 4:
      if (g) {
        // These surface lists run parallel to the H groups chosen after the switch: without the
        // option, each flag here has its Bit4 counterpart one number higher. A change to one side
        // usually needs the same change on the other.
        switch (t) {
          case 3:
            Set({16, 20, 25});
            break;
          case 4:
            Set({10, 16, 20, 25});
            break;
          case 5:
            Set({6, 10, 16, 20, 25});
            break;
          case 6:
            Set({10, 20, 25});
            break;
          default:
            Set({20, 25});
            break;
        }
      }
      // Advanced class 4 has 10, 16, 20 and 25 on the surface, and group 4 answers with 11, 17, 21
      // and 26. Classes outside 3 to 5 take group 3, which adds 11 only for class 6.
      if (b4) h(t == 3 ? 1 : t == 4 ? 4 : t == 5 ? 2 : 3);
      if (Has(8)) SetByOption({30}, {130});
      if (Has(0x1000)) SetByOption({30}, {130});
      if (Has(0x80000)) SetByOption({30}, {130});
      if (Has(0x40000)) SetByOption({30}, {181});
      break;
    case 5:
      if (g) Set({20, 25});
      // When highLevel_ is set, no H group runs, so 200 and 201 stay unset and phase 3 can still
      // add 220 and 223.
      if (b4 && !highLevel_) h(8);
      for (unsigned bit : {8u, 16u, 0x1000u, 0x680u})
        if (Has(bit)) SetByOption({30}, {130});
      if (Has(64)) SetByOption({31}, {136});
      if (Has(0x800)) SetByOption({31}, {181});
      if (Has(0x100)) SetByOption({32}, {137});
      if (Has(0x80000)) SetByOption({30}, {130});
      if (Has(0x40000)) SetByOption({30}, {181});
      break;
    default:
      break;
  }
}

// Chooses between 79 and 87 from the directions of the two component axes. The variants differ in
// how strict they are. It relies on lines_ and componentClass_ being filled for two components,
// and its callers first require bit 0x2000 and two simple components.
void QORETPSTolerancingExpert::AddInclinedAxesFlags(int iVariant) {
  const bool orthogonal = lines_[0].GetDirection().IsOrthogonal(lines_[1].GetDirection());
  const bool anyClass3 = componentClass_[0] == 3 || componentClass_[1] == 3;
  switch (iVariant) {
    // Used for own case 350. Orthogonal axes that meet get neither flag.
    case 1:
      if (!orthogonal)
        Set({87});
      else if (!LinesMeet())
        Set({79});
      break;
    // Used for own case 550. 87 is given whatever the angle, and 79 is added only for orthogonal
    // axes that do not meet.
    case 2:
      Set({87});
      if (orthogonal && !LinesMeet()) Set({79});
      break;
    // Used for own case 250. Orthogonal axes get 79 even when they meet, and 87 as well if either
    // component is of class 3. Other axes get 87 alone.
    default:
      if (orthogonal) {
        Set({79});
        if (anyClass3) Set({87});
      } else {
        Set({87});
      }
      break;
  }
}

// Phase 3.
void QORETPSTolerancingExpert::ApplyComponentRulesWithoutFrame() {
  const int t = advancedClass_;
  const int a = ownCase_;
  const int cl = class_;
  const bool g = Surface();
  const bool b4 = Bit4();
  const bool option = iso1101_ != 0;
  const bool u1 = multiplicity_ == 1;
  // A zero in notSimple_ marks a simple component.
  const bool s1 = notSimple_[0] == 0, s2 = notSimple_[1] == 0;
  const int t1 = componentClass_[0], t2 = componentClass_[1];
  // The shared condition of the rules for a pair of components: two simple ones and bit 0x2000.
  // The own case then says how the two lie to each other.
  const bool x = Has(0x2000) && s1 && s2;
  const bool any7 = t1 == 7 || t2 == 7;
  const bool any3 = t1 == 3 || t2 == 3;
  const bool b4OrComposite = b4 || composite_ == 1;
  const bool pairOf20 = Has(0x480) && s1 && s2 && t1 == 20 && t2 == 20;
  // Z: 220 unless 200 was set, 223 unless 201 was.
  auto z = [this] {
    // Both tests read what phase 2 left in result_. A class 5 set with Bit4 and the option has 200
    // and 201 already, unless highLevel_ kept group 8 from running; then 220 and 223 are added
    // here.
    if (!result_.Get(200)) result_.Set(220);
    if (!result_.Get(201)) result_.Set(223);
  };

  if (b4) Set({129});

  if (option) {
    if (Has(8)) {
      Set({218});
      z();
    }
    // Needs both component classes to differ from 20. A pair with just one of class 20 matches
    // neither this rule nor the one for two of them.
    if (Has(0x480) && t1 != 20 && t2 != 20) {
      Set({215, 216, 218, 219});
      z();
    }
    if (Has(16)) {
      Set({215, 217});
      z();
    }
    // Only the first half of z applies to two simple components of class 20: 220 may be added, but
    // 223 is not.
    if (pairOf20) {
      Set({216});
      if (!result_.Get(200)) Set({220});
    }
    if (Has(64)) Set({228, 229});
    if (Has(0x800)) Set({243, 244});
    if (Has(0x40000)) {
      Set({215, 216, 218});
      z();
    }
    if (Has(0x80000)) {
      Set({216, 218});
      z();
    }
    if (Has(0x200)) {
      Set({215, 216, 218, 219});
      z();
    }
    if (Has(0x1000)) {
      Set({218});
      z();
    }
  }

  // Multiplicity and component rules.
  if (cl == 0 && t == 2 && u1 && g) Set({72, 75});
  if (cl == 0 && t == 2 && u1 && b4OrComposite) Set({73});
  if (IsOneOf(cl, {0, 4, 5}) && u1 && Has(8)) SetByOption({74, 77}, {131, 132, 182, 183});
  if (cl == 2 && Has(0x2000) && a == 222 && t == 10 && u1) Set({78});
  if (cl == 2 && Has(0x2000) && a == 222 && s1 && s2 && t1 == 7 && t2 == 7) Set({79});
  if (IsOneOf(cl, {2, 3}) && u1 && Has(64)) SetByOption({83, 122, 123}, {133, 146, 147, 184});
  if (cl == 1 && t == 8 && u1 && g) Set({72, 75});
  if (cl == 1 && t == 12 && u1 && g) Set({89});
  if (IsOneOf(cl, {1, 3, 5}) && u1 && Has(0x80)) SetByOption({74, 77}, {131, 132, 182, 183});
  if (IsOneOf(cl, {1, 3, 5}) && u1 && Has(0x200)) SetByOption({90}, {135, 186});
  if (IsOneOf(cl, {1, 3, 5}) && u1 && Has(0x10000) && option) Set({146, 189});
  if (cl == 4 && t == 3 && u1 && g) Set({72, 75});
  if (cl == 4 && t == 5 && u1) {
    if (g) Set({84});
    if (b4OrComposite) Set({85});
  }
  if (cl == 4 && t == 4 && u1) {
    if (g) Set({91, 93, 95, 97});
    if (b4OrComposite) Set({92, 94, 96, 98});
  }
  if (IsOneOf(cl, {4, 5}) && u1 && Has(0x1000)) SetByOption({74, 77}, {131, 132, 182, 183});
  if (cl == 4 && x && a == 110) Set({79});
  if (cl == 4 && x && a == 120 && any7) Set({79});
  if (cl == 4 && x && a == 233 && any7) Set({87});
  // LinesMeet comes last in the condition, so the axes are compared only when the rest already
  // holds.
  if (cl == 4 && x && a == 253 && any7 && !LinesMeet()) Set({79});
  if (cl == 3 && t == 11 && Has(0x2000) && u1 && IsOneOf(a, {220, 223})) Set({86});
  if (cl == 3 && t == 14 && Has(0x2000) && u1 && a == 332) Set({80});
  if (cl == 3 && t == 15 && u1) Set({80, 82});
  if (cl == 3 && IsOneOf(t, {16, 17}) && u1) Set({81, 82});
  if (IsOneOf(cl, {3, 5}) && u1 && Has(0x800)) SetByOption({88}, {134, 185});
  if (cl == 3 && x && IsOneOf(a, {220, 223}) && t1 == 7 && t2 == 7) Set({87});
  if (cl == 3 && x && a == 232 && any7) Set({79});
  if (cl == 3 && x && a == 332) Set({79});
  if (cl == 5 && x && IsOneOf(a, {334, 335})) Set({87});
  if (cl == 5 && t == 18 && u1) Set({75});
  if (cl == 5 && x && a == 130) Set({79});
  if (cl == 5 && x && a == 230 && any7) Set({87});
  if (cl == 5 && x && IsOneOf(a, {330, 333})) Set({79, 87});
  if (cl == 5 && x && a == 150 && !LinesMeet()) Set({79});
  if (cl == 4 && x && a == 551 && any3) Set({79});
  // The last argument selects the variant of the axis rules: 3 for case 250, 1 for 350 and 2 for
  // 550.
  if (cl == 5 && x && a == 250 && any7) AddInclinedAxesFlags(3);
  if (cl == 5 && x && a == 352) {
    Set({79});
    if (any3) Set({87});
  }
  if (cl == 5 && x && a == 350) AddInclinedAxesFlags(1);
  if (cl == 4 && x && a == 351 && any3) Set({87});
  if (cl == 5 && x && a == 552) {
    Set({79});
    // Flag 87 is withheld only when both components are of class 3. Classes 3 and 4 give 79 and
    // 87; classes 3 and 3 give 79 alone.
    if (!(t1 == 3 && t2 == 3)) Set({87});
  }
  if (cl == 5 && x && a == 550) AddInclinedAxesFlags(2);
  if (cl == 0 && x && a == 111 && t1 == 2 && t2 == 2) Set({78, 79});
  if (cl == 1 && x && a == 331 && t1 == 8 && t2 == 8) Set({78, 79});
  // Two components of advanced class 5 must also share their cone angle. Two of class 4, on the
  // next line, need no further condition.
  if (cl == 4 && x && a == 551 && t1 == 5 && t2 == 5 && sameConeAngle_) Set({78, 79});
  if (cl == 4 && x && a == 551 && t1 == 4 && t2 == 4) Set({78, 79});
  if (u1 && Has(0x40000) && option) Set({134, 185});

  if (Has(0x80000) && option) AddTorusRadiiFlags();

  unsigned char constantThickness = 0;
  QORMathPoint point;
  QORTTRSPrismComplexShapeConstThickToolBox::CheckPrismaticComplexShapeGeomWithConstThickness(QORITTRS_var(toleranced_),
                                                                                              constantThickness, point);
  // The value starts at 0, so a check that leaves it untouched adds nothing. This rule has no
  // condition on class, multiplicity or option.
  if (constantThickness == 1) Set({78, 79});

  if (g) {
    if (highLevel_)
      Set({115, 117});
    else
      Set({101, 106});
  }
  // Two independent choices, the option and highLevel_, give four separate lists, and exactly one
  // of them is added.
  if (b4) {
    if (!option && !highLevel_)
      Set({102, 107});
    else if (!option)
      Set({116, 118});
    else if (!highLevel_)
      Set({124, 126, 236, 239});
    else
      Set({245, 246, 247, 248});
  }
  // With the option on, the first matching branch wins, so the order counts. A set with both bits
  // 64 and 0x800 gets 174 and 176 but not 175 and 177. 236 and 239 are in every branch with the
  // option.
  if (Has(0xE1FD8)) {
    if (!option)
      Set({105, 110});
    else if (Has(64))
      Set({174, 176, 236, 239});
    else if (Has(0x800))
      Set({175, 177, 236, 239});
    else if (Has(0x40000))
      Set({124, 126, 175, 177, 236, 239});
    else if (Has(0x81698))
      Set({124, 126, 236, 239});
    else if (Has(0x20100))
      Set({125, 127, 236, 237, 238, 239, 240, 241});
    else
      Set({236, 239});
  }
  if (Has(0x2000) && IsOneOf(t, {10, 11, 14})) Set({103, 108});
  if (IsOneOf(t, {9, 15, 16, 17})) Set({104, 109});
  if (g) Set({99});
  if (b4 && !highLevel_) {
    if (!option) {
      Set({100});
    } else {
      Set({128});
      // Flag 242 is withheld for bit 0x1000 and for two simple components of class 20, though both
      // still get 128.
      if (!Has(0x1000) && !pairOf20) Set({242});
    }
  }

  ApplyToleranceSchemaRules();

  // Only one of these three branches applies, tried from the widest to the narrowest. With the
  // option, the first list includes what the other two would add. Without the option, bit 0x100
  // adds nothing and still keeps the last branch from running.
  if (Has(0x20000))
    SetByOption({120, 121, 122, 123}, {125, 127, 142, 143, 144, 145, 146, 147, 189});
  else if (Has(0x100)) {
    if (option) Set({125, 127, 142, 143, 144, 145});
  } else if (Has(0x10000))
    SetByOption({123}, {147});
}

// Compares the tori of the components with the first one and reports equal major radii and equal
// minor radii separately. Fewer than two components, or an unreadable first one, give no flags.
void QORETPSTolerancingExpert::AddTorusRadiiFlags() {
  QORListValQORBaseUnknown_var components;
  if (FAILED(toleranced_->GetComponents(&components)) || components.Size() < 2) return;
  bool read = false, majorsAgree = true, minorsAgree = true;
  double firstMajor = 0.0, firstMinor = 0.0;
  for (int position = 1; position <= components.Size(); ++position) {
    QORBaseUnknown_var rge;
    double major = 0.0, minor = 0.0;
    QORMathLine axis;
    QORRGEGeometryServices services;
    // Each step needs the one before it: the support's geometry, its analysis by the services,
    // then the radii. The chain stops at the first failure, so radii are used only when they were
    // really read.
    const bool readable = SUCCEEDED(QORTTRSUtility::GetRGEOfTTRSSupport(components[position].get(), rge.Out())) &&
                          SUCCEEDED(services.SearchGeometry(rge.get(), 0)) &&
                          SUCCEEDED(services.GetTorusRadiiAndAxis(major, minor, axis));
    if (!readable) {
      // The reference radii are those of the first component.
      if (position == 1) return;
      continue;
    }
    if (!read) {
      read = true;
      firstMajor = major;
      firstMinor = minor;
      continue;
    }
    // Comparison is with the first torus, not the previous one, so small differences cannot add up
    // unnoticed. Radii of 10, 10.0008 and 10.0016 disagree, because the third is 0.0016 away from
    // the first.
    if (std::fabs(major - firstMajor) > SameRadius) majorsAgree = false;
    if (std::fabs(minor - firstMinor) > SameRadius) minorsAgree = false;
  }
  // The two results do not depend on each other. Major radii 20 and 20 with minor radii 5 and 6
  // give 148, 149, 191 and 192 only.
  if (majorsAgree) Set({148, 149, 191, 192});
  if (minorsAgree) Set({150, 151, 193, 194});
}
