// The datum geometry rules: the contacting feature against the toleranced
// surface set (real intersections, normals and tangents of the modeler), the
// projected extension, and the theoretically exact sizes and diameters
// against the datum's basic dimensions.
#include <gtest/gtest.h>

#include <functional>

#include "DiagnosisFixture.h"
#include "QOREdge.h"
#include "QORGetEnv.h"
#include "QORRGEObject.h"
#include "QORTPSExpertDatumGeometryRules.h"

namespace {
// A face element on the rectangle origin + u first + v second, 0 <= u, v <= size.
QORBaseUnknown* PlaneElement(const QORMathPoint& iOrigin, const QORMathVector& iFirst, const QORMathVector& iSecond,
                             double iSize) {
  return QORRGEObject::CreateOnBRepFace(QORGeomShape::MakeRectangle(iOrigin, iFirst, iSecond, 0, iSize, 0, iSize));
}
// An element with one straight edge, its cells being of dimension 1. The reference from CreateLine
// is dropped once the edge is added, which leaves the edge to the element; the element's own
// reference passes to the caller.
QORBaseUnknown* EdgeElement(const QORMathPoint& iStart, const QORMathPoint& iEnd) {
  auto* element = new QORRGEObject(nullptr, 1);
  QOREdge* edge = QOREdge::CreateLine(iStart, iEnd);
  element->AddCell(edge);
  edge->Release();
  return element;
}
// A point element: its cells are of dimension 0, and its one cell is a vertex.
QORBaseUnknown* PointElement(const QORMathPoint& iPoint) {
  auto* element = new QORRGEObject(nullptr, 0);
  element->SetSide(0);
  auto* vertex = new QORVertex(iPoint);
  element->AddCell(vertex);
  // As with the edge, only the creation reference is given up here, after AddCell and not before
  // it, since the vertex must still be alive when it is added.
  vertex->Release();
  return element;
}
}  // namespace

// Fixture for the geometry rules. The members feature_ and datum_ are the pair under test; a test
// that replaces them per case must replace both, because ExactSize changes the feature and then
// checks the datum against it.
class DatumGeometryTest : public DiagnosisTest {
 protected:
  // A datum on the face z = 0, 0 <= x, y <= 10, and its feature.
  void SetUp() override {
    // The base set-up comes first because NewSet, PlanarSet, NewDatum and Keep belong to the base
    // fixture.
    DiagnosisTest::SetUp();
    feature_ = PlanarSet();
    datum_ = NewDatum(NewSet(), "A", feature_);
  }
  // A contacting feature made of the elements (their references handed over).
  QORMmrTTRSObject* ContactingFeature(std::initializer_list<QORBaseUnknown*> iElements) {
    QORMmrTTRSObject* contacting = Keep(new QORMmrTTRSObject(2));
    // Keep takes over the reference that each element was created with, so callers pass freshly
    // made elements and do not release them.
    for (QORBaseUnknown* element : iElements) contacting->AddComponent(Keep(element));
    return contacting;
  }
  // A basic dimension of the drafting type.
  QORTPSAnnotation* BasicDimension(int iType) {
    QORTPSAnnotation* dimension = Keep(new QORTPSAnnotation("QORTPSBasicDim", QORTPSRole::BasicDim));
    QORDrwComponent* component = Keep(new QORDrwComponent(QORDrwRole::DraftingDimension));
    // The type does not sit on the annotation: it is the drawing component's answer to
    // GetDimensionType, so a dimension without that component would have no type to read.
    component->SetAnswer("GetDimensionType", iType);
    dimension->SetDrawingComponent(component);
    return dimension;
  }
  // Sets class and bits on feature_, runs only the exact-size rule on datum_ and returns the
  // reported ids. Both values are written on each call, so bits from an earlier call do not
  // linger. It also checks that the status is 4 exactly when at least one id is reported and stays
  // 1 otherwise.
  RuleIds ExactSize(int iAdvancedClass, int iBits = 0) {
    feature_->SetAdvancedClass(iAdvancedClass);
    feature_->SetFeatureBits(iBits);
    QORTPSExpertDatumGeometryRules rules;
    QORListValQORString ids;
    int status = 1;
    EXPECT_EQ(rules.CheckDatumTheoreticalExactSize(datum_, feature_, &status, ids), S_OK);
    EXPECT_EQ(status, ids.Size() ? 4 : 1);
    return RuleIdsOf(ids);
  }

  QORMmrTTRSObject* feature_ = nullptr;
  QORTPSDatumObject* datum_ = nullptr;
};

TEST_F(DatumGeometryTest, TheContactingFeatureMustTouchTheFeatureAlongIt) {
  const struct {
    const char* what;
    // A factory and not an element, so that each element is created only when its case runs and
    // its reference goes straight to ContactingFeature.
    std::function<QORBaseUnknown*()> element;
    // Meeting the face is not enough. The face x = 5 cuts it along the line from y = 2 to 8, but
    // its normal is perpendicular to the face's normal; the piercing edge meets it at (5, 5, 0),
    // but its tangent runs along the normal. The coplanar face covers 5 to 15 in x and y and so
    // shares the square from 5 to 10.
    int status;
  } cases[] = {
      {"a coplanar overlapping face",
       [] { return PlaneElement(QORMathPoint(5, 5, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 10); }, 1},
      {"the face x = 5",
       [] { return PlaneElement(QORMathPoint(5, 2, -3), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1), 6); }, 4},
      {"a parallel face apart",
       [] { return PlaneElement(QORMathPoint(0, 0, 4), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 10); }, 4},
      {"an edge in the face", [] { return EdgeElement(QORMathPoint(2, 2, 0), QORMathPoint(8, 2, 0)); }, 1},
      {"an edge piercing it along its normal",
       [] { return EdgeElement(QORMathPoint(5, 5, -2), QORMathPoint(5, 5, 2)); }, 4},
      {"a point on it (its cell is not a face)", [] { return PointElement(QORMathPoint(3, 4, 0)); }, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    datum_->Geometry().contactingFeature = ContactingFeature({c.element()});
    QORTPSExpertDatumGeometryRules rules;
    // Starts at 0, which is neither expected value, so the check must write the status for a
    // compatible feature as well.
    int status = 0;
    QORString ruleId;
    EXPECT_EQ(rules.CheckDatumContactingFeature(datum_, feature_, &status, ruleId), S_OK);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(ruleId.GetText(), c.status == 1 ? "" : "TPSRuleDatumContactingFeature");
  }
  // The walk stops at the first incompatible element; an empty feature fails.
  datum_->Geometry().contactingFeature =
      ContactingFeature({EdgeElement(QORMathPoint(2, 2, 0), QORMathPoint(8, 2, 0)),
                         EdgeElement(QORMathPoint(5, 5, -2), QORMathPoint(5, 5, 2))});
  QORTPSExpertDatumGeometryRules rules;
  int status = 0;
  QORString ruleId;
  EXPECT_EQ(rules.CheckDatumContactingFeature(datum_, feature_, &status, ruleId), S_OK);
  EXPECT_EQ(status, 4);
  datum_->Geometry().contactingFeature = ContactingFeature({});
  status = 0;
  EXPECT_EQ(rules.CheckDatumContactingFeature(datum_, feature_, &status, ruleId), S_OK);
  EXPECT_EQ(status, 4);
  // Without a contacting feature, or an input, the rule does not apply.
  datum_->Geometry().contactingFeature = nullptr;
  // Reset to 0 so that the last line of the test shows that none of the three calls wrote a
  // status, neither the one that succeeds without applying the rule nor the two with a null input.
  status = 0;
  EXPECT_EQ(rules.CheckDatumContactingFeature(datum_, feature_, &status, ruleId), S_OK);
  EXPECT_EQ(rules.CheckDatumContactingFeature(nullptr, feature_, &status, ruleId), E_INVALIDARG);
  EXPECT_EQ(rules.CheckDatumContactingFeature(datum_, nullptr, &status, ruleId), E_INVALIDARG);
  EXPECT_EQ(status, 0);
}

TEST_F(DatumGeometryTest, ADiagnosedDatumReportsItsContactingFeature) {
  datum_->Geometry().contactingFeature =
      ContactingFeature({PlaneElement(QORMathPoint(5, 2, -3), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1), 6)});
  // The whole diagnosis gives this one rule, so the datum breaks no other and the list comes from
  // the contacting feature alone.
  EXPECT_EQ(Diagnose(datum_).rules, RuleIds{"TPSRuleDatumContactingFeature"});
}

TEST_F(DatumGeometryTest, TheTheoreticallyExactSizeAgainstTheBasicDimensions) {
  // The number of dimensions has to match the class: with an exact size, class 2 needs one and
  // class 16 needs two. Two on class 2 also read as "Missing", because the count is wrong. Class 0
  // needs none unless bit 0x40 is set. Without an exact size, dimensions that are present are
  // "Invalid" instead.
  const struct {
    const char* what;
    int advancedClass, bits;
    bool exact;
    int dimensions;
    RuleIds rules;
  } cases[] = {
      {"class 2, exact, none", 2, 0, true, 0, {"TPSRuleDatumTheroExactSizeMissing"}},
      {"class 2, exact, one", 2, 0, true, 1, {}},
      {"class 2, exact, two", 2, 0, true, 2, {"TPSRuleDatumTheroExactSizeMissing"}},
      {"class 2, not exact, two", 2, 0, false, 2, {"TPSRuleDatumTheroExactSizeInvalid"}},
      {"class 2, not exact, none", 2, 0, false, 0, {}},
      {"class 16, exact, two", 16, 0, true, 2, {}},
      {"class 16, exact, one", 16, 0, true, 1, {"TPSRuleDatumTheroExactSizeMissing"}},
      {"class 0, exact, none", 0, 0, true, 0, {}},
      {"class 0, bit 0x40, none", 0, 0x40, true, 0, {"TPSRuleDatumTheroExactSizeMissing"}},
      {"class 0, bit 0x1, none", 0, 0x1, true, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    feature_ = PlanarSet();
    datum_ = NewDatum(NewSet(), "A", feature_);
    datum_->Geometry().exactSize = c.exact;
    // Declares the list of basic dimensions even when it stays empty. Without it the rule would
    // not apply, and the cases with no dimension could not report a missing one.
    datum_->SetAssociatesBasicDims(true);
    for (int i = 0; i < c.dimensions; ++i) datum_->AddBasicDimension(BasicDimension(6));
    EXPECT_EQ(ExactSize(c.advancedClass, c.bits), c.rules);
  }
  // A contacting feature that is not compatible is reported first.
  feature_ = PlanarSet();
  datum_ = NewDatum(NewSet(), "A", feature_);
  datum_->Geometry().exactSize = true;
  datum_->Geometry().contactingFeatureNonCompatible = true;
  // One dimension is just what class 2 asks for, so the id below can come only from the contacting
  // feature and not from the count.
  datum_->AddBasicDimension(BasicDimension(6));
  EXPECT_EQ(ExactSize(2), RuleIds{"TPSRuleDatumTheroExactSizeCFNonCompatible"});
  // Without the list of basic dimensions the rule does not apply.
  datum_->SetAssociatesBasicDims(false);
  // The contacting feature is still marked as not compatible, yet nothing is reported: the absent
  // list comes before that test too.
  EXPECT_EQ(ExactSize(2), RuleIds{});
}

TEST_F(DatumGeometryTest, TheCanonicitySwitchKeepsThreeCombinationsFromBeingMissing) {
  // The expectation follows the environment the test runs in, so the test holds with the switch
  // set or not. Only the presence of a value counts here, not what it is.
  const bool canonicity = QORGetEnv("QOR_ZEK_Canonicity_FoZ") != nullptr;
  const struct {
    int advancedClass, bits, dimensions;
    bool keptBySwitch;
  } cases[] = {{17, 0x800, 3, true}, {15, 0x8, 3, true}, {14, 0x80, 2, true}, {14, 0x80, 3, false}};
  // Class 14 with bit 0x80 is kept by the switch with two dimensions but not with three, so the
  // switch depends on class, bits and count together. With it on, only the last case is reported;
  // with it off, all four are.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.advancedClass << ", " << c.dimensions << " dimensions");
    feature_ = PlanarSet();
    datum_ = NewDatum(NewSet(), "A", feature_);
    datum_->Geometry().exactSize = true;
    for (int i = 0; i < c.dimensions; ++i) datum_->AddBasicDimension(BasicDimension(6));
    const bool reported = !(canonicity && c.keptBySwitch);
    EXPECT_EQ(ExactSize(c.advancedClass, c.bits), reported ? RuleIds{"TPSRuleDatumTheroExactSizeMissing"} : RuleIds{});
  }
}

TEST_F(DatumGeometryTest, TheSmallAndHighDiametersOfAClassFourFeature) {
  // A negative marker cannot be mistaken for one of the drafting types 4 to 7 used in the same
  // lists.
  enum Dimension { H = -1 };  // the designated high-diameter dimension, of type 7
  // The designated dimension serves the high diameter only, so [H] alone leaves the small one
  // missing, and one or more further dimensions satisfy it. A designated dimension of type 4 does
  // not count for the high diameter either. The order of the ids matters: "Missing" and "Invalid"
  // name the high diameter first, "CFNonCompatible" the small one.
  const struct {
    const char* what;
    bool small, high, designated, nonCompatible;
    std::vector<int> dimensions;  // drafting types; H the designated one
    int designatedType;
    RuleIds rules;
  } cases[] = {
      {"both exact, [H]", true, true, true, false, {H}, 7, {"TPSRuleDatumTheroSmallDiaMissing"}},
      {"both exact, [H, one of type 6]", true, true, true, false, {H, 6}, 7, {}},
      {"both exact, [H, two of type 6]", true, true, true, false, {H, 6, 6}, 7, {}},
      {"both exact, [H, three of type 6]", true, true, true, false, {H, 6, 6, 6}, 7, {}},
      {"both exact, [H of type 4]",
       true,
       true,
       true,
       false,
       {H},
       4,
       {"TPSRuleDatumTheroHighDiaMissing", "TPSRuleDatumTheroSmallDiaMissing"}},
      {"small exact, none designated, one of type 5", true, false, false, false, {5}, 7, {}},
      {"small exact, none designated, none", true, false, false, false, {}, 7, {"TPSRuleDatumTheroSmallDiaMissing"}},
      {"nothing exact, [H, 6]",
       false,
       false,
       true,
       false,
       {H, 6},
       7,
       {"TPSRuleDatumTheroHighDiaInvalid", "TPSRuleDatumTheroSmallDiaInvalid"}},
      {"both exact, not compatible, [H, 6]",
       true,
       true,
       true,
       true,
       {H, 6},
       7,
       {"TPSRuleDatumTheroSmallDiaCFNonCompatible", "TPSRuleDatumTheroHighDiaCFNonCompatible"}},
      {"high exact, not compatible, [H]", false, true, true, true, {H}, 7, {"TPSRuleDatumTheroHighDiaCFNonCompatible"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    feature_ = PlanarSet();
    datum_ = NewDatum(NewSet(), "A", feature_);
    QORTPSDatumObject::GeometryDeclaration& geometry = datum_->Geometry();
    geometry.exactSize = c.small;
    geometry.exactHighDiameter = c.high;
    geometry.contactingFeatureNonCompatible = c.nonCompatible;
    // The same object is designated and put into the list where H stands, since the rule has to
    // recognise the designated dimension among the listed ones. It is built in each case but stays
    // unused where none is designated.
    QORTPSAnnotation* high = BasicDimension(c.designatedType);
    if (c.designated) geometry.highDiameterDimension = high;
    datum_->SetAssociatesBasicDims(true);
    for (int type : c.dimensions) datum_->AddBasicDimension(type == H ? high : BasicDimension(type));
    EXPECT_EQ(ExactSize(4), c.rules);
  }
}

TEST_F(DatumGeometryTest, TheProjectedExtension) {
  // The first case has every other flag set unfavourably and still reports nothing, as there is no
  // extension. An invalid offset length counts only with an offset. When the state cannot be read,
  // the contacting feature is still reported, but the cylinder and the length, though both are
  // bad, are not.
  const struct {
    const char* what;
    bool extension, nonCompatible, offset, cylinderInvalid, offsetLengthValid, stateFails;
    RuleIds rules;
  } cases[] = {
      {"none", false, true, true, true, false, false, {}},
      {"a sound one", true, false, true, false, true, false, {}},
      {"not compatible, cylinder invalid",
       true,
       true,
       false,
       true,
       true,
       false,
       {"TPSRuleDatumProjExtnCFNonCompatible", "TPSRuleDatumProjExtnExtCylinderInvalid"}},
      {"an invalid offset length", true, false, true, false, false, false, {"TPSRuleDatumProjExtnOffsetLengthInvalid"}},
      {"an invalid length without offset", true, false, false, false, false, false, {}},
      {"a state that cannot be read", true, true, true, true, false, true, {"TPSRuleDatumProjExtnCFNonCompatible"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new datum for each case: the declared geometry and an injected failure stay on the object,
    // and a datum is diagnosed only once.
    datum_ = NewDatum(NewSet(), "A", feature_);
    QORTPSDatumObject::GeometryDeclaration& geometry = datum_->Geometry();
    geometry.projectedExtension = c.extension;
    geometry.contactingFeatureNonCompatible = c.nonCompatible;
    geometry.projectedExtensionOffset = c.offset;
    geometry.extensionCylinderInvalid = c.cylinderInvalid;
    geometry.offsetLengthValid = c.offsetLengthValid;
    if (c.stateFails) datum_->Fail("GetProjectedExtensionState");
    QORTPSExpertDatumGeometryRules rules;
    QORListValQORString ids;
    int status = 1;
    EXPECT_EQ(rules.CheckDatumProjectedExtension(datum_, &status, ids), S_OK);
    EXPECT_EQ(RuleIdsOf(ids), c.rules);
    EXPECT_EQ(status, c.rules.empty() ? 1 : 4);
    // The direct call above did not use up the datum's one diagnosis, so it can still run here.
    // The datum breaks no other rule, hence the two lists are equal.
    if (c.extension && !c.rules.empty()) {
      // The diagnosis appends them after the other rules.
      EXPECT_EQ(Diagnose(datum_).rules, c.rules);
    }
  }
  QORTPSExpertDatumGeometryRules rules;
  QORListValQORString ids;
  int status = 1;
  EXPECT_EQ(rules.CheckDatumProjectedExtension(nullptr, &status, ids), E_INVALIDARG);
}
