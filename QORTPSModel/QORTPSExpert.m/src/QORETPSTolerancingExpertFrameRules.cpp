// The tolerancing expert's rules with a reference frame: which geometric
// tolerances with a reference frame, and which of their modifiers, the
// toleranced surface set admits, given how its geometry is associated with the
// reference frame's surface set (the reference association case).
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "IsOneOf.h"
#include "QORComponentFactory.h"
#include "QORETPSTolerancingExpert.h"
#include "QORITTRS.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathConstants.h"
#include "QORMathRGE.h"

namespace {
// Component number handed to QORTPSInstantiateComponent when ApplyComponentExpertRules needs a
// second expert for the components of the toleranced set.
constexpr int ExpertComponent = 18;
// An axis at most this far (radians) from a right angle to the frame plane's
// normal lies parallel to the plane.
constexpr double AxisInPlaneAngle = 0.0001;

// A flag group: its flags without and with the ISO 1101:2012 option, and the
// flags of each that apply only without a material modifier.
struct FlagGroup {
  // The table fills these four lists by position, so their order must match its rows. An empty
  // list adds nothing.
  std::vector<int> without, with, unmodifiedWithout, unmodifiedWith;
};

// Groups 1 to 22; P0 and P1 written out.
const FlagGroup& Group(int iGroup) {
  // Built once, on the first call, and only read afterwards. The empty first row makes the group
  // number the index itself, so a row inserted in the middle would renumber the groups behind it
  // and change the rules that call them.
  static const std::vector<FlagGroup> groups = {
      {},
      /* Q1 */ {{58, 63}, {166, 168, 206, 209}, {}, {}},
      /* Q2 */ {{46, 58, 63}, {164, 166, 168, 206, 209}, {}, {}},
      /* Q3 */ {{34, 46, 58, 63}, {161, 164, 202, 166, 168, 206, 209}, {}, {}},
      /* Q4 */ {{34, 58, 63}, {161, 202, 166, 168, 206, 209}, {}, {}},
      /* Q5 */ {{38, 58, 63}, {162, 203, 166, 168, 206, 209}, {}, {}},
      /* Q6 */ {{38, 46, 58, 63}, {162, 164, 203, 166, 168, 206, 209}, {}, {}},
      /* Q7 */ {{42, 46, 58, 63}, {163, 164, 204, 166, 168, 206, 209}, {}, {}},
      /* Q8 */ {{42, 46, 53, 58, 63}, {163, 164, 165, 204, 205, 166, 168, 206, 209}, {}, {}},
      /* Q9 */ {{46, 53, 58, 63}, {164, 165, 205, 166, 168, 206, 209}, {}, {}},
      /* Q10 */ {{55, 58, 63}, {172, 214, 166, 168, 206, 209}, {}, {}},
      /* Q11 */ {{34, 46, 55, 58, 63}, {161, 164, 172, 202, 214, 166, 168, 206, 209}, {}, {}},
      /* Q12 */ {{38, 46, 55, 58, 63}, {162, 164, 172, 203, 214, 166, 168, 206, 209}, {}, {}},
      /* Q13 */ {{42, 46, 55, 58, 63}, {163, 164, 172, 204, 214, 166, 168, 206, 209}, {}, {}},
      /* Q14 */ {{33, 46, 58, 63}, {33, 164, 166, 168, 206, 209}, {}, {}},
      /* Q15 */ {{21, 63}, {157, 168, 200, 209}, {}, {}},
      /* Q16 */
      {{42, 46, 53, 58, 63}, {163, 164, 165, 204, 205, 166, 168, 206, 209}, {69, 71}, {170, 171, 212, 213}},
      /* Q17 */ {{38, 46, 58, 63}, {162, 164, 203, 166, 168, 206, 209}, {69, 71}, {170, 171, 212, 213}},
      /* Q18 */ {{38, 58, 63}, {162, 203, 166, 168, 206, 209}, {69, 71}, {170, 171, 212, 213}},
      /* Q19 */ {{53, 58, 63}, {165, 205, 166, 168, 206, 209}, {69, 71}, {170, 171, 212, 213}},
      /* Q20 */ {{46, 58, 63}, {164, 166, 168, 206, 209}, {69, 71}, {170, 171, 212, 213}},
      /* Q21 */ {{41, 45, 52, 57, 62}, {41, 45, 52, 57, 62}, {68, 70}, {68, 70}},
      /* Q22 */ {{37, 45, 57, 62}, {37, 45, 57, 62}, {68, 70}, {68, 70}},
  };
  // The index is not checked here; ApplyGroup calls this only for numbers 1 to 22.
  return groups[static_cast<std::size_t>(iGroup)];
}
}  // namespace

// Adds the flags of one numbered group to result_. Groups 1 to 22 come straight from the table; 23
// to 29 also depend on the advanced class, the reference case or the geometry, and some of them
// call back into a table group. A number outside 1 to 29 adds nothing. Flags set earlier stay set,
// so several groups can be combined.
void QORETPSTolerancingExpert::ApplyGroup(int iGroup) {
  const int t = advancedClass_;
  const bool option = iso1101_ != 0;
  auto apply = [this](const std::vector<int>& iFlags) {
    for (int flag : iFlags) result_.Set(flag);
  };
  if (iGroup >= 1 && iGroup <= 22) {
    const FlagGroup& group = Group(iGroup);
    apply(option ? group.with : group.without);
    // Group 16 with the option on gives its nine flags from 163 to 209, and 170, 171, 212 and 213
    // on top only when there is no material modifier. With a modifier the nine remain alone.
    if (!materialModifier_) apply(option ? group.unmodifiedWith : group.unmodifiedWithout);
    return;
  }
  switch (iGroup) {
    // Advanced class 19 gets the one rule of its own here and none of group 1, so 58 and 63 (or
    // their option counterparts) stay out.
    case 23:
      if (t == 19)
        SetByOption({46}, {164});
      else
        ApplyGroup(1);
      break;
    // For advanced classes other than 19 the sum equals group 10: 55, 58 and 63 without the
    // option. Class 19 keeps 55 alone, or 172 and 214 with the option.
    case 24:
      SetByOption({55}, {172, 214});
      if (t != 19) ApplyGroup(1);
      break;
    // Advanced class 19 gets nothing from this group.
    case 25:
      if (t != 19) ApplyGroup(1);
      break;
    // The one caller passes reference cases 111 and 121, so the else branch serves 111. Its lists
    // are those of group 19 without the flags reserved for an unmodified tolerance.
    case 26:
      if (referenceCase_ == 121)
        ApplyGroup(10);
      else
        SetByOption({53, 58, 63}, {165, 205, 166, 168, 206, 209});
      break;
    case 27:
      Set({36, 48, 59, 65});
      if (t == 14) Set({35, 47});
      break;
    case 28:
      Set({44, 48, 59, 65});
      if (t == 14) Set({43, 47});
      break;
    // The only group that looks at actual geometry: the direction of the toleranced axis relative
    // to the frame plane decides one of its flags.
    case 29:
      AddAxisToPlaneFlags();
      break;
    default:
      break;
  }
}

// Picks the rules by class_, then by reference case. The conditions inside a class are separate
// ifs, not a chain, so several may hold at once and their flags add up. Rules on g concern the
// surface and rules on b4 mostly name groups. A class without a label here still gets the two
// steps after the switch.
void QORETPSTolerancingExpert::ApplyRulesWithReferenceFrame() {
  const int t = advancedClass_;
  const int d = referenceCase_;
  const int e = referenceAdvancedClass_;
  const bool g = Surface();
  const bool b4 = Bit4();
  switch (class_) {
    case 0: {
      // Case 151 is kept out of this list because advanced class 2 has its own rule for it, which
      // also covers 68 and 70. The other advanced classes treat 151 like the listed cases.
      const auto x6 = {110, 120, 130, 150, 160, 170};
      const bool inX6 = IsOneOf(d, x6);
      if (t == 2 && g && d == 111) Set({52, 57, 62});
      if (t == 2 && g && d == 121) Set({54, 57, 62});
      if (t == 2 && g && d == 131) {
        Set({52, 57, 62});
        SetUnmodified({68, 70});
      }
      if (t == 2 && g && inX6) Set({45, 57, 62});
      if (t == 2 && g && d == 151) {
        Set({45, 57, 62});
        SetUnmodified({68, 70});
      }
      if (t == 2 && b4 && IsOneOf(d, {111, 121})) ApplyGroup(26);
      // Advanced class 19 is held to fewer flags throughout class 0. On case 111 it gets 54 from
      // the surface rule and, without the option, only 55 from group 24, while another class also
      // gets 57, 62, 58 and 63.
      if (t != 2 && g && IsOneOf(d, {111, 121})) {
        Set({54});
        if (t != 19) Set({57, 62});
      }
      // Advanced class 19 gets nothing for case 131, neither here nor from group 25.
      if (t != 2 && g && d == 131 && t != 19) Set({57, 62});
      if (t != 2 && g && (inX6 || d == 151)) {
        if (t != 19)
          Set({57, 62});
        else
          Set({45});
      }
      if (t != 2 && b4 && IsOneOf(d, {111, 121})) ApplyGroup(24);
      if (t == 2 && b4 && d == 131) ApplyGroup(19);
      if (t != 2 && b4 && d == 131) ApplyGroup(25);
      if (t == 2 && b4 && inX6) ApplyGroup(2);
      if (t != 2 && b4 && (inX6 || d == 151)) ApplyGroup(23);
      if (t == 2 && b4 && d == 151) ApplyGroup(20);
      if (Has(8)) SetByOption({49}, {138});
      break;
    }
    case 1: {
      // The advanced class of the reference matters only for case 351. Outside 3 to 6, the
      // toleranced set gets groups 21 and 16 whatever its own advanced class; inside, only
      // advanced class 8 does.
      const bool e3to6 = e >= 3 && e <= 6;
      if (g && d == 131) Set({45, 52, 57, 62});
      if (g && d == 130) Set({45, 57, 62});
      if (g && d == 231) Set({41, 45, 54, 57, 62});
      if (g && IsOneOf(d, {232, 332})) Set({41, 45, 57, 62});
      if (g && d == 230) Set({33, 57, 62});
      if (g && d == 233) Set({37, 57, 62});
      if (t == 8 && g && d == 331) ApplyGroup(21);
      if (t != 8 && g && d == 331) Set({41, 45, 52, 57, 62});
      if (t == 8 && g && d == 351 && e3to6) ApplyGroup(21);
      // The same flags as the first list of group 21, but without 68 and 70, which are left to
      // advanced class 8 in this situation.
      if (t != 8 && g && d == 351 && e3to6) Set({41, 45, 52, 57, 62});
      if (g && d == 351 && !e3to6) ApplyGroup(21);
      if (g && d == 334) Set({33, 45, 54, 57, 62});
      if (g && d == 333) Set({37, 45, 57, 62});
      if (g && d == 335) Set({37, 45, 54, 57, 62});
      if (g && IsOneOf(d, {330, 350, 360, 370})) Set({33, 45, 57, 62});
      if (g && IsOneOf(d, {352, 362})) Set({41, 45, 57, 62});
      if (b4 && d == 130) ApplyGroup(2);
      if (b4 && d == 231) ApplyGroup(13);
      if (b4 && IsOneOf(d, {232, 332, 352, 362})) ApplyGroup(7);
      if (b4 && d == 230) ApplyGroup(4);
      if (b4 && d == 131) ApplyGroup(9);
      if (b4 && d == 233) ApplyGroup(5);
      if (t == 8 && b4 && d == 331) ApplyGroup(16);
      // Groups 8 and 16 share their first two lists. Choosing 8 therefore withholds only the flags
      // that need an unmodified tolerance: 69 and 71, or 170, 171, 212 and 213.
      if (t != 8 && b4 && d == 331) ApplyGroup(8);
      if (t == 8 && b4 && d == 351 && e3to6) ApplyGroup(16);
      if (t != 8 && b4 && d == 351 && e3to6) ApplyGroup(8);
      if (b4 && d == 351 && !e3to6) ApplyGroup(16);
      if (b4 && d == 334) ApplyGroup(11);
      if (b4 && d == 333) ApplyGroup(6);
      if (b4 && d == 335) ApplyGroup(12);
      if (b4 && IsOneOf(d, {330, 350, 360, 370})) ApplyGroup(3);
      if (Has(0x680)) SetByOption({49}, {138});
      break;
    }
    case 2: {
      // Reference cases that advanced classes other than 7 treat alike. 221 and 231 are left out
      // because they lead to 20 and 62 on a surface and to group 15 instead of group 1.
      const auto plain = {120, 121, 220, 222, 223, 230, 232, 233, 250, 253, 260, 262, 263, 270};
      if (t != 7 && g && IsOneOf(d, plain)) Set({57, 62});
      if (t != 7 && g && IsOneOf(d, {221, 231})) Set({20, 62});
      if (t == 7 && g && d == 121) Set({54, 57, 62});
      if (t == 7 && g && d == 120) Set({45, 57, 62});
      if (t == 7 && g && IsOneOf(d, {221, 231})) Set({41, 45, 54, 57, 62});
      if (t == 7 && g && IsOneOf(d, {222, 232})) Set({41, 45, 57, 62});
      if (t == 7 && g && IsOneOf(d, {223, 263})) Set({37, 57, 62});
      if (t == 7 && g && IsOneOf(d, {220, 230})) Set({33, 57, 62});
      if (t == 7 && g && d == 233) {
        Set({37, 57, 62});
        SetUnmodified({68, 70});
      }
      if (t == 7 && g && d == 253) ApplyGroup(22);
      if (t == 7 && g && IsOneOf(d, {250, 260, 262, 270})) Set({33, 45, 57, 62});
      if (t == 7 && b4 && d == 121) ApplyGroup(10);
      if (t == 7 && b4 && d == 120) ApplyGroup(2);
      if (t == 7 && b4 && IsOneOf(d, {221, 231})) ApplyGroup(13);
      if (t == 7 && b4 && IsOneOf(d, {222, 232})) ApplyGroup(7);
      if (t == 7 && b4 && IsOneOf(d, {223, 263})) ApplyGroup(5);
      if (t == 7 && b4 && IsOneOf(d, {220, 230})) ApplyGroup(4);
      // Group 18 is group 5 plus the flags for an unmodified tolerance, and group 17 on the next
      // line is group 6 plus the same flags. That is what sets 233 and 253 apart from their
      // neighbours.
      if (t == 7 && b4 && d == 233) ApplyGroup(18);
      if (t == 7 && b4 && d == 253) ApplyGroup(17);
      if (t == 7 && b4 && IsOneOf(d, {250, 260, 270})) ApplyGroup(3);
      if (t == 7 && b4 && d == 262) ApplyGroup(14);
      if (t != 7 && b4 && IsOneOf(d, {221, 231})) ApplyGroup(15);
      if (t != 7 && b4 && IsOneOf(d, plain)) ApplyGroup(1);
      // Added to the rules above for advanced classes other than 7. On a surface, case 253 first
      // gives 57 and 62 and then 39 and 47 here.
      if (t == 10 && Has(0x2000)) {
        if (d == 121) Set({56});
        if (d == 120) Set({47});
        if (IsOneOf(d, {221, 231})) Set({43, 47, 56});
        if (IsOneOf(d, {222, 232})) Set({43, 47});
        if (IsOneOf(d, {223, 233, 263})) Set({39});
        if (IsOneOf(d, {220, 230})) Set({35});
        if (d == 253) Set({39, 47});
        if (d == 250) Set({35, 47});
        if (d == 262) Set({33, 47});
        // With the option on, ApplyComponentExpertRules may later overwrite 249 and 250 with what
        // the components admit.
        if (IsOneOf(d, {260, 270})) Set({35, 47, 249, 250});
      }
      if (Has(16)) SetByOption({49}, {138});
      if (Has(64)) SetByOption({50}, {139, 173});
      break;
    }
    case 3: {
      const bool inS = IsOneOf(t, {9, 14, 15, 16, 17});
      // The two sets differ in two members: 14 is only in S and 11 only in S'. Advanced class 14
      // therefore takes both the surface rule and the S rule. For case 160 on a surface it gets 57
      // and 62, then 48, 59 and 65, and finally 47.
      const bool inSPrime = IsOneOf(t, {9, 11, 15, 16, 17});
      // Each listed case: the rule of advanced class 11, of a surface outside
      // S', and of S.
      if (IsOneOf(d, {160, 263, 262, 260, 362, 360, 562, 560, 660, 662, 670})) {
        if (t == 11) {
          if (IsOneOf(d, {362, 562}))
            Set({43, 47});
          else if (d == 263)
            Set({39});
          else
            Set({47});
        }
        if (!inSPrime && g) {
          if (d == 263)
            Set({57, 59, 62, 65});
          else
            Set({57, 62});
        }
        if (inS) {
          // The enclosing test limits which cases arrive here. A case added to that list without a
          // label of its own falls to group 27.
          switch (d) {
            case 160:
              Set({48, 59, 65});
              if (t == 14) Set({47});
              break;
            case 263:
              Set({40, 59, 65});
              if (t == 14) Set({39});
              break;
            case 260:
              if (t == 14)
                Set({35, 36});
              else
                Set({36, 48, 59, 65});
              break;
            case 362:
            case 562:
              ApplyGroup(28);
              break;
            default:  // 262, 360, 560, 660, 662, 670
              ApplyGroup(27);
              break;
          }
        }
      }
      // For 263 and 562 the advanced class plays no part; the nine cases on the next line need one
      // outside S'.
      if (b4 && IsOneOf(d, {263, 562})) ApplyGroup(1);
      if (b4 && !inSPrime && IsOneOf(d, {160, 260, 262, 360, 362, 560, 660, 662, 670})) ApplyGroup(1);
      if (Has(16)) SetByOption({49}, {138});
      if (Has(64)) SetByOption({50}, {139});
      if (Has(0x680)) SetByOption({49}, {138});
      if (Has(0x800)) SetByOption({49}, {139});
      if (Has(0x100)) SetByOption({51}, {140});
      break;
    }
    case 4: {
      const bool t3to6 = t >= 3 && t <= 6;
      // Whether an element of the set is planar, asked only when a rule needs it.
      int rgeOfClass2 = -1;
      // -1 means not asked yet. The answer is kept because the surface rule and the Bit4 rule for
      // 351 and 551 may both need it. Both test materialModifier_ first, so with a modifier the
      // elements are never searched.
      auto noPlanarElement = [&] {
        if (rgeOfClass2 < 0) rgeOfClass2 = HasRGEOfClass2() ? 1 : 0;
        return rgeOfClass2 == 0;
      };
      if (g && IsOneOf(d, {150, 151})) Set({45, 57, 62});
      if (g && d == 253) Set({37, 45, 57, 62});
      if (g && d == 250) ApplyGroup(29);
      if (!t3to6 && g && IsOneOf(d, {351, 551})) {
        Set({41, 45, 52, 57, 62});
        // Advanced classes 3 to 6 get 68 and 70 through group 21 with no look at the elements. The
        // others must also have no planar element in the set.
        if (!materialModifier_ && noPlanarElement()) Set({68, 70});
      }
      if (t3to6 && g && IsOneOf(d, {351, 551})) ApplyGroup(21);
      if (g && IsOneOf(d, {352, 552, 562})) Set({41, 45, 57, 62});
      if (g && IsOneOf(d, {350, 550, 560, 570})) Set({33, 45, 57, 62});
      if (b4 && IsOneOf(d, {150, 151})) ApplyGroup(2);
      if ((b4 || composite_ == 0) && d == 253) ApplyGroup(6);
      if (b4 && IsOneOf(d, {250, 350, 550, 560, 570})) ApplyGroup(3);
      if (!t3to6 && b4 && IsOneOf(d, {351, 551})) {
        ApplyGroup(8);
        if (!materialModifier_ && noPlanarElement()) SetByOption({69, 71}, {170, 171, 212, 213});
      }
      if (t3to6 && b4 && IsOneOf(d, {351, 551})) ApplyGroup(16);
      if (b4 && IsOneOf(d, {352, 552, 562})) ApplyGroup(7);
      if (Has(8)) SetByOption({49}, {138});
      if (Has(0x1000)) SetByOption({49}, {138});
      break;
    }
    case 5: {
      const bool inX7 = IsOneOf(d, {170, 270, 370, 570, 670, 770});
      if (Has(8) || Has(16)) SetByOption({49}, {138});
      if (Has(64)) SetByOption({50}, {139});
      if (Has(0x680)) SetByOption({49}, {138});
      if (Has(0x1000)) SetByOption({49}, {138});
      if (Has(0x800)) SetByOption({50}, {139});
      if (Has(0x100)) SetByOption({50}, {139});
      if (g && inX7) Set({57, 62});
      if (b4 && inX7) ApplyGroup(1);
      // Needs neither the surface nor Bit4, unlike the two rules before it.
      if (t == 9 && inX7) Set({48});
      break;
    }
    default:
      break;
  }
  if (Has(0x20000)) SetByOption({119}, {141});
  // Must stay last: it reads flags 206 and 209, which the groups above may have set, and fills in
  // others when they are missing.
  ApplyComponentExpertRules();
}

// Sets 45, 57 and 62 in every case, then 41 when the toleranced axis is parallel to the frame
// plane and 33 otherwise. If either geometry cannot be had, neither 41 nor 33 is set.
void QORETPSTolerancingExpert::AddAxisToPlaneFlags() {
  Set({45, 57, 62});
  QORMathRGE* reference = nullptr;
  QORMathRGE* toleranced = nullptr;
  if (referenceFrame_ && FAILED(referenceFrame_->GetGeometry(&reference))) reference = nullptr;
  if (toleranced_ && FAILED(toleranced_->GetGeometry(&toleranced))) toleranced = nullptr;
  // The geometries are owned here and deleted on every way out. The pointers were reset to null
  // after a failed call so that nothing left in them is deleted.
  std::unique_ptr<QORMathRGE> referenceGeometry(reference), tolerancedGeometry(toleranced);
  if (!referenceGeometry || !tolerancedGeometry) return;
  QORMathPlane plane;
  QORMathLine axis;
  referenceGeometry->GetMathPlane(plane);
  tolerancedGeometry->GetMathLine(axis);
  const double angle = plane.GetNormal().GetAngleTo(axis.GetDirection());
  // An axis along (1,0,0) and a normal along (0,0,1) make an angle of pi/2, so the axis is
  // parallel and 41 is set. An axis along the normal gives 0 and leads to 33. The second
  // comparison accepts the same position measured the other way round.
  if (std::fabs(angle - QORPI / 2.0) < AxisInPlaneAngle || std::fabs(angle - 3.0 * QORPI / 2.0) < AxisInPlaneAngle)
    Set({41});
  else
    Set({33});
}

// Asks a second expert about the components and carries its answers over under other flag numbers.
// It works only with the option on. The two parts exclude each other, since the first returns. If
// the list of components or the second expert cannot be obtained, the flags already set remain.
void QORETPSTolerancingExpert::ApplyComponentExpertRules() {
  if (!iso1101_) return;
  auto secondExpert = [] {
    QORITPSTolerancingExpert_var expert;
    if (FAILED(QORTPSInstantiateComponent(ExpertComponent, IID_QORITPSTolerancingExpert, expert.OutPointer())))
      return QORITPSTolerancingExpert_var();
    return expert;
  };
  if (Has(0xC1698)) {
    // 232 and 233 are set only where 206 and 209 are missing. When group 1 has run with the option
    // on, it has set both 206 and 209, so neither is added.
    if (!result_.Get(206)) result_.Set(232);
    if (!result_.Get(209)) result_.Set(233);
    if (class_ == 5) return;
    QORListValQORBaseUnknown_var components;
    // Positions in the list start at 1, and only the first component is questioned in this part.
    // An empty list must be left before that access.
    if (FAILED(toleranced_->GetComponents(&components)) || components.Size() == 0) return;
    QORITTRS_var component = QORQuery<QORITTRS>(components[1].get());
    if (!component) return;
    QORITPSTolerancingExpert_var expert = secondExpert();
    if (!expert) return;
    QORTPSExpertTolerances answer;
    expert->SetTolerancedFeature(component.get());
    expert->SetReferenceFrameTTRS(referenceFrame_);
    expert->ComputeTolerances();
    expert->GetTolerances(&answer);
    // Each pair is the flag to write here and the flag to read in the component's answer. The copy
    // writes the value as it is, so a flag the component lacks is also cleared here.
    static const int copies[][2] = {{215, 6},  {216, 10}, {217, 12}, {218, 16}, {219, 18},
                                    {227, 33}, {230, 37}, {231, 41}, {234, 54}, {235, 45}};
    for (const auto& [flag, from] : copies) result_.Set(flag, answer.Get(from));
    return;
  }
  if (Has(0x10840)) {
    QORITPSTolerancingExpert_var expert = secondExpert();
    if (!expert) return;
    QORListValQORBaseUnknown_var components;
    if (FAILED(toleranced_->GetComponents(&components))) return;
    // Same pair layout as above, but here the components are combined, so a flag survives only if
    // no questioned component lacks it.
    static const int copies[][2] = {{249, 47}, {250, 35}, {251, 39}, {252, 43}, {253, 56}};
    for (int position = 1; position <= components.Size(); ++position) {
      QORITTRS_var component = QORQuery<QORITTRS>(components[position].get());
      if (!component) continue;
      QORTPSExpertTolerances answer;
      // One expert serves the whole loop, so the component and the frame are set again before each
      // computation.
      expert->SetTolerancedFeature(component.get());
      expert->SetReferenceFrameTTRS(referenceFrame_);
      expert->ComputeTolerances();
      answer.Reset();
      expert->GetTolerances(&answer);
      for (const auto& [flag, from] : copies) {
        // The first component writes the flags; later ones can only clear them. If three
        // components answer yes, yes and no for 47, flag 249 is set, kept and then cleared.
        if (position == 1)
          result_.Set(flag, answer.Get(from));
        else if (result_.Get(flag) && !answer.Get(from))
          result_.Set(flag, 0);
      }
    }
  }
}
