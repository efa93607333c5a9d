// The annotation-plane operator's reduction of an annotation: the element
// code of each advanced class and canonical subtype, which elements are
// coded, and every row of the case table.
#include <gtest/gtest.h>

#include <vector>

#include "AnnotPlaneFixture.h"
#include "QORITPSRoughness.h"

// Drives the operator through Init and then reads the reduction from the implementation object
// behind the interface. Each helper call takes a new operator, because an Init on an annotation
// without a surface set leaves the element codes of the previous one in place, and a shared
// operator could pass old codes from one row to the next.
class AnnotPlaneCases : public AnnotPlaneTest {
 protected:
  // The operator after Init on the annotation.
  int CaseOf(QORTPSAnnotation* iAnnotation) {
    QORITPSOperatorAnnotPlane_var op = NewOperator();
    // The result of Init is deliberately not asserted: the case table also passes an annotation
    // without a surface set, where Init answers 0x4020A and the case code 38 is still expected.
    op->Init(TPS(iAnnotation).get(), 0);
    return Impl(op.get())->CaseCode();
  }
  // Returns the codes of slots 0 to 2 in order; a slot that was not coded reads 0, so a lone
  // element of code 2 gives {2, 0, 0}.
  std::vector<int> CodesOf(QORTPSAnnotation* iAnnotation) {
    QORITPSOperatorAnnotPlane_var op = NewOperator();
    op->Init(TPS(iAnnotation).get(), 0);
    // The pointer is used only while op holds the component, so the codes are copied into the
    // vector before op goes out of scope.
    const QORTPSOperatorAnnotPlane* impl = Impl(op.get());
    return {impl->ElementCode(0), impl->ElementCode(1), impl->ElementCode(2)};
  }
};

// The set class matters in the rows of advanced class 1: classes 0, 1 and 2 give codes 1, 3 and 9,
// while 3 and 6 give 13. The other advanced classes are tried with set class 2 only. 13 is also
// the answer for values without a code of their own, such as 0 and 22.
TEST_F(AnnotPlaneCases, ElementCodeOfEachAdvancedClassAndItsGeometry) {
  const struct {
    int advancedClass;
    int setClass;
    int code;
  } rows[] = {{1, 0, 1},  {1, 1, 3},   {1, 2, 9},  {1, 3, 13},  {1, 6, 13},  {2, 2, 2},   {3, 2, 5},
              {4, 2, 7},  {5, 2, 8},   {6, 2, 6},  {7, 2, 9},   {8, 2, 4},   {18, 2, 11}, {19, 2, 1},
              {20, 2, 3}, {21, 2, 12}, {9, 2, 13}, {12, 2, 13}, {17, 2, 13}, {0, 2, 13},  {22, 2, 13}};
  for (const auto& row : rows) {
    auto* set = Keep(new QORMmrTTRSObject(row.setClass));
    set->SetAdvancedClass(row.advancedClass);
    EXPECT_EQ(CodesOf(Annotation(Datum, set))[0], row.code) << row.advancedClass << " " << row.setClass;
  }

  // The canonical subtype decides first for canonicity types 1 and 3.
  const struct {
    int type;
    int subType;
    int code;
  } canonical[] = {{1, 0, 2}, {1, 1, 4}, {3, 2, 9}, {1, 5, 7}, {0, 0, 7}, {2, 1, 7}};
  // Advanced class 4 alone gives 7, so a 7 here means that the canonicity did not decide. Type 1
  // with subtype 5 shows that the right type is not enough: the subtype must be a known one too,
  // or the advanced class is used after all.
  for (const auto& row : canonical) {
    auto* set = Keep(new QORMmrTTRSObject(2));
    set->SetAdvancedClass(4);  // 7 unless the subtype decides
    set->SetCanonicity(row.type, row.subType, nullptr);
    EXPECT_EQ(CodesOf(Annotation(Datum, set))[0], row.code) << row.type << " " << row.subType;
  }

  // The element's geometry goes into its slot: case 19 fits on its line.
  QORMathRGE geometry;
  // Point and line have different heights so that the offset tells which was used. The candidate
  // is the plane z = 0 and the line runs along y, square to its normal, so it fits; the offset 6
  // is the z of the line's point, where the geometry's own point would give 3.
  geometry.SetPoint(QORMathPoint(1, 2, 3));
  geometry.SetLine(QORMathLine(QORMathPoint(4, 5, 6), QORMathVector(0, 1, 0)));
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  op->Init(TPS(Annotation(Angular, Single(8, 2, 0, 0, geometry))).get(), 0);
  ASSERT_EQ(Impl(op.get())->CaseCode(), 19);
  const QORMathPlane candidate(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  EXPECT_EQ(Impl(op.get())->FitCandidate(candidate, 3), 1);
  EXPECT_DOUBLE_EQ(Impl(op.get())->Offset(), 6.0);
}

// Each slot depends on the code before it. {2, 9, 8} is coded in full, but in {9, 2, 8} the second
// code 2 stops the third, which stays 0. A first code of 11 or 13 stops the second already.
TEST_F(AnnotPlaneCases, SecondAndThirdElementsAreCodedOnlyAfterTheirCodes) {
  const struct {
    std::vector<int> components;
    std::vector<int> expected;
  } rows[] = {
      {{2, 9, 8}, {2, 9, 8}}, {{12, 4, 1}, {12, 4, 1}}, {{9, 2, 8}, {9, 2, 0}},
      {{11, 9}, {11, 0, 0}},  {{13, 9}, {13, 0, 0}},    {{2}, {2, 0, 0}},
  };
  for (const auto& row : rows) {
    std::vector<QORBaseUnknown*> elements;
    for (int code : row.components) elements.push_back(Element(code));
    EXPECT_EQ(CodesOf(Annotation(Linear, Composite(elements))), row.expected) << row.components[0];
  }
  // A composite first component gives its own first three components.
  auto* inner = Composite({Element(9), Element(9), Element(5)});
  // The outer Element(2) must not show up: the inner composite fills all three slots, giving 9, 9,
  // 5 and not 9, 2.
  EXPECT_EQ(CodesOf(Annotation(Linear, Composite({inner, Element(2)}))), (std::vector<int>{9, 9, 5}));
  // Composite only through a canonicity type of 0, or 2 without a canonical set.
  auto* typeTwo = Composite({Element(2), Element(9)});
  // Slot 1 is the probe in these three checks: 9 means the set was taken apart into its
  // components, 0 that it was treated as a single element.
  typeTwo->SetCanonicity(2, 0, nullptr);
  EXPECT_EQ(CodesOf(Annotation(Linear, typeTwo))[1], 9);
  auto* withCanonical = Composite({Element(2), Element(9)});
  withCanonical->SetCanonicity(2, 0, Element(2));
  EXPECT_EQ(CodesOf(Annotation(Linear, withCanonical))[1], 0);
  auto* noCanonicity = Composite({Element(2), Element(9)});
  noCanonicity->SetAnswers(QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleCanonicityRespec);
  EXPECT_EQ(CodesOf(Annotation(Linear, noCanonicity))[1], 0);
  // An annotation without surface set leaves the slots of the last one.
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  // The same operator must serve both Init calls, as the check is that the second, which finds no
  // surface set, does not clear codes 2 and 9.
  op->Init(TPS(Annotation(Linear, Composite({Element(2), Element(9)}))).get(), 0);
  EXPECT_EQ(op->Init(TPS(Annotation(Linear)).get(), 0), 0x4020A);
  EXPECT_EQ(Impl(op.get())->ElementCode(0), 2);
  EXPECT_EQ(Impl(op.get())->ElementCode(1), 9);
}

TEST_F(AnnotPlaneCases, EveryRowOfTheCaseTable) {
  // Flag bit that the rows with a representation code depend on: linear {4, 8} with code 552 gives
  // case 12 when it is set and 0 when it is not.
  constexpr int B = 0x2000;
  // kind, element codes (one: the set itself), set class, flags,
  // representation code, the set's advanced class (0: the element's), case.
  const struct {
    Kind kind;
    std::vector<int> codes;
    int setClass;
    int flags;
    int representation;
    int advancedClass;
    int expected;
  } rows[] = {
      // linear and second linear, one element
      {Linear, {2}, 2, 0, 0, 0, 1},
      {Linear, {3}, 2, 0, 0, 0, 2},
      {Linear, {4}, 2, 0, 0, 0, 2},
      {Linear, {5}, 2, 0, 0, 0, 2},
      {Linear, {7}, 2, 0, 0, 0, 4},
      {SecondLinear, {7}, 2, 0, 0, 0, 3},
      {Linear, {9}, 2, 0, 0, 0, 33},
      {Linear, {11}, 2, 0, 0, 0, 5},
      {Linear, {12}, 2, 0, 0, 0, 6},
      {Linear, {13}, 5, B, 770, 0, 37},
      {Linear, {13}, 3, B, 662, 0, 37},
      {Linear, {13}, 3, B, 770, 0, 0},
      {Linear, {13}, 5, 0, 770, 0, 0},
      {Linear, {1}, 2, 0, 0, 0, 0},
      {Linear, {6}, 2, 0, 0, 0, 0},
      {SecondLinear, {8}, 2, 0, 0, 0, 0},
      // linear, two elements
      {Linear, {1, 2}, 3, 0, 0, 0, 7},
      {Linear, {2, 6}, 3, 0, 0, 0, 8},
      {Linear, {7, 1}, 3, 0, 0, 0, 8},
      {Linear, {2, 9}, 3, 0, 0, 0, 9},
      {Linear, {9, 1}, 3, 0, 0, 0, 9},
      {Linear, {9, 9}, 3, 0, 0, 0, 10},
      {Linear, {9, 3}, 3, 0, 0, 0, 11},
      {Linear, {8, 9}, 3, 0, 0, 0, 11},
      {Linear, {4, 8}, 3, B, 552, 0, 12},
      {Linear, {3, 6}, 3, B, 250, 0, 12},
      {Linear, {4, 8}, 3, B, 330, 0, 14},
      {Linear, {4, 8}, 3, B, 331, 0, 33},
      {Linear, {4, 8}, 3, B, 551, 0, 33},
      {Linear, {4, 8}, 3, B, 100, 0, 0},
      {Linear, {4, 8}, 3, 0, 552, 0, 0},
      {Linear, {5, 2}, 3, 0, 0, 0, 15},
      {Linear, {5, 6}, 3, 0, 0, 0, 16},
      {Linear, {8, 5}, 3, 0, 0, 0, 16},
      {Linear, {5, 9}, 3, 0, 0, 0, 17},
      {Linear, {5, 5}, 3, 0, 0, 0, 18},
      {Linear, {12, 12}, 3, 0, 0, 0, 37},
      {Linear, {12, 1}, 3, 0, 0, 0, 0},
      // angular
      {Angular, {8}, 2, 0, 0, 0, 19},
      {Angular, {4}, 2, 0, 0, 0, 0},
      {Angular, {9, 9}, 3, 0, 0, 0, 20},
      {Angular, {9, 3}, 3, 0, 0, 0, 21},
      {Angular, {6, 9}, 3, 0, 0, 0, 21},
      {Angular, {3, 8}, 3, B, 253, 0, 22},
      {Angular, {3, 8}, 3, B, 333, 0, 23},
      {Angular, {3, 8}, 3, B, 331, 0, 0},
      {Angular, {3, 8}, 3, 0, 253, 0, 0},
      {Angular, {3, 7}, 3, B, 253, 0, 0},
      {Angular, {5, 3}, 3, 0, 0, 0, 24},
      {Angular, {9, 5}, 3, 0, 0, 0, 25},
      {Angular, {5, 5}, 3, 0, 0, 0, 26},
      {Angular, {2, 1}, 3, 0, 0, 0, 0},
      // the other kinds
      {Chamfer, {2}, 2, 0, 0, 0, 27},
      {NonSemantic, {13}, 2, 0, 0, 0, 28},
      {Datum, {9}, 2, 0, 0, 0, 28},
      {Tolerance, {4, 8}, 3, 0, 0, 0, 28},
      {Text, {2}, 2, 0, 0, 0, 0},
      // basic dimensions, by the set's class
      {Basic, {1}, 0, 0, 0, 0, 29},
      {Basic, {3}, 1, 0, 0, 12, 30},
      {Basic, {3}, 1, 0, 0, 8, 30},
      {Basic, {3}, 1, 0, 0, 7, 33},
      {Basic, {9}, 2, 0, 0, 10, 34},
      {Basic, {9}, 2, 0, 0, 7, 33},
      {Basic, {9, 9}, 2, 0, 0, 7, 31},
      {Basic, {9, 9}, 3, 0, 0, 11, 35},
      {Basic, {2, 9, 9}, 3, 0, 0, 0, 27},
      {Basic, {9, 9}, 3, 0, 0, 0, 30},
      {Basic, {2, 4, 8}, 4, 0, 0, 0, 27},
      {Basic, {1, 2}, 4, 0, 0, 0, 32},
      {Basic, {2, 3}, 4, 0, 0, 0, 30},
      {Basic, {9}, 5, 0, 0, 0, 36},
      {Basic, {9}, 6, 0, 0, 0, 0},
  };
  for (const auto& row : rows) {
    QORMmrTTRSObject* set = nullptr;
    // With one code the set is itself the element, so an advanced class from the row must be set
    // after Single has built it. With several codes the set is a composite around the elements and
    // takes its own advanced class at creation.
    if (row.codes.size() == 1) {
      set = Single(row.codes[0], row.setClass, row.flags, row.representation);
      if (row.advancedClass) set->SetAdvancedClass(row.advancedClass);
    } else {
      std::vector<QORBaseUnknown*> elements;
      for (int code : row.codes) elements.push_back(Element(code));
      set = Composite(elements, row.setClass, row.flags, row.representation, row.advancedClass);
    }
    EXPECT_EQ(CaseOf(Annotation(row.kind, set)), row.expected)
        << "kind " << row.kind << " first code " << row.codes[0] << " class " << row.setClass;
  }

  // No advanced data on the set: 0; no surface set: 38.
  auto* plain = Single(2);
  // The first row of the table gives case 1 for the same element, so the 0 comes from the missing
  // role alone.
  plain->SetAnswers(QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleAdvanced);
  EXPECT_EQ(CaseOf(Annotation(Linear, plain)), 0);
  EXPECT_EQ(CaseOf(Annotation(Linear)), 38);
}

// A dimension needs a matching semantic type, and with the text type it gives 0. Datum, form,
// orientation, position, run-out and roughness give 6 or 7 even with the text type, so there the
// family decides alone.
TEST_F(AnnotPlaneCases, KindOfEachFamilyAndSemanticType) {
  auto* set = Single(2);
  const struct {
    QORIID super;
    QORIID semantic;
    int kind;
  } rows[] = {
      {IID_QORITPSDimension, IID_QORITPSLinearDimension, 1},
      {IID_QORITPSDimension, IID_QORITPSOrientedLinearDimension, 1},
      {IID_QORITPSDimension, IID_QORITPSAngularDimension, 2},
      {IID_QORITPSDimension, IID_QORITPSOrientedAngularDimension, 2},
      {IID_QORITPSDimension, IID_QORITPSSecondLinearDim, 3},
      {IID_QORITPSDimension, IID_QORITPSChamferDimension, 4},
      {IID_QORITPSDimension, IID_QORITPSBasicDim, 8},
      {IID_QORITPSDimension, IID_QORITPSText, 0},
      {IID_QORITPSNonSemantic, IID_QORITPSNonSemanticDimension, 8},
      {IID_QORITPSNonSemantic, IID_QORITPSNonSemanticGDT, 5},
      {IID_QORITPSDatum, IID_QORITPSText, 6},
      {IID_QORITPSForm, IID_QORITPSText, 7},
      {IID_QORITPSOrientation, IID_QORITPSText, 7},
      {IID_QORITPSPosition, IID_QORITPSText, 7},
      {IID_QORITPSRunOut, IID_QORITPSText, 7},
      {IID_QORITPSRoughness, IID_QORITPSText, 7},
      {IID_QORITPSText, IID_QORITPSText, 0},
  };
  for (const auto& row : rows) {
    // Starts as a text annotation, kind 0, so that a nonzero kind can only come from the family
    // and semantic type given next.
    QORTPSAnnotation* annotation = Annotation(Text, set);
    Family(annotation, row.super, row.semantic);
    QORITPSOperatorAnnotPlane_var op = NewOperator();
    op->Init(TPS(annotation).get(), 0);
    EXPECT_EQ(Impl(op.get())->AnnotationKind(), row.kind) << row.kind;
  }
  // Without semantic validity, or without a family: 0.
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  // Built directly, with the TPS role only, instead of through Annotation and Family. It still
  // gets a surface set, so the kind 0 is not due to a missing one.
  auto* bare = Keep(new QORTPSAnnotation("QORTPSDimension", QORTPSRole::TPS));
  bare->AddTTRS(set);
  op->Init(TPS(bare).get(), 0);
  EXPECT_EQ(Impl(op.get())->AnnotationKind(), 0);
  bare->SetSemanticType(IID_QORITPSLinearDimension);
  EXPECT_EQ(Impl(op.get())->AnnotationKind(), 0);
}
