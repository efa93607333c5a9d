// The dialog advices of tolerances without a reference frame: the stored
// answers, computed once from the model and kept while the advice object
// lives, and the answers read anew at each call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORFace.h"
#include "QORIBuildPath.h"
#include "QORIRGE.h"
#include "QORITPSExpertTolWoDRFWnd.h"
#include "QORModelGeometryObject.h"
#include "QORPathElement.h"
#include "QORPlane.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSModelNode.h"
#include "QORTPSTTRSElementsService.h"
#include "ToleranceAdviceFixture.h"

namespace {
// A geometric element that builds its own path (father, then itself); every
// build is counted.
class BuiltPathElement : public QORObject {
 public:
  explicit BuiltPathElement(QORBaseUnknown* iFather) : QORObject("QORTestElement"), father_(iFather) {}
  int builds_ = 0;

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIRGE) return ProvideFacet<RGE>(oObject);
    if (iid == IID_QORIBuildPath) return ProvideFacet<Builder>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  struct RGE : QORFacet<QORIRGE, BuiltPathElement> {
    using QORFacet::QORFacet;
    HRESULT GetClass(int* oClass) override { return *oClass = 2, S_OK; }
    HRESULT GetGeometry(QORBaseUnknown** oObject) override { return *oObject = nullptr, E_FAIL; }
  };
  struct Builder : QORFacet<QORIBuildPath, BuiltPathElement> {
    using QORFacet::QORFacet;
    HRESULT Operation16(int iMode, QORPathElement** oPath) override {
      ++owner().builds_;
      if (!oPath) return E_POINTER;
      *oPath = nullptr;
      if (iMode != 0) return E_INVALIDARG;
      *oPath = new QORPathElement(owner().father_.get());
      (*oPath)->AddChild(&owner());
      return S_OK;
    }
  };
  QORBaseUnknown_var father_;
};
}  // namespace

namespace {
// The stored answers of an advice object.
struct Stored {
  bool a1 = false;
  int a2 = -1;
  bool a3 = false, a4 = false, a5 = false, a6 = false, a7 = false;
  bool operator==(const Stored&) const = default;
};
}  // namespace

class ToleranceWithoutFrameAdvice : public ToleranceAdviceTest {
 protected:
  QORTPSToleranceObject* NewTolerance(int iType, int iClass, int iSizeKind, int iFlags, const char* iStandard = "ISO") {
    return NewToleranceOf("QORTPSToleranceWithoutDRF", iType, iClass, iSizeKind, iFlags, iStandard);
  }
  QORITPSExpertTolWoDRFWnd* Advice(QORBaseUnknown* iTolerance) {
    return AdviceOf<QORITPSExpertTolWoDRFWnd>(iTolerance);
  }
  static Stored Read(QORITPSExpertTolWoDRFWnd* iAdvice) {
    Stored stored;
    EXPECT_EQ(iAdvice->GetAdvice1(&stored.a1), S_OK);
    EXPECT_EQ(iAdvice->GetAdvice2(&stored.a2), S_OK);
    EXPECT_EQ(iAdvice->GetAdvice3(&stored.a3), S_OK);
    EXPECT_EQ(iAdvice->GetAdvice4(&stored.a4), S_OK);
    EXPECT_EQ(iAdvice->GetAdvice5(&stored.a5), S_OK);
    EXPECT_EQ(iAdvice->GetAdvice6(&stored.a6), S_OK);
    EXPECT_EQ(iAdvice->GetAdvice7(&stored.a7), S_OK);
    return stored;
  }
};

TEST_F(ToleranceWithoutFrameAdvice, StoredAnswersByTypeClassAndStandard) {
  struct Case {
    int type, ttrsClass, sizeKind, flags;
    const char* standard;
    Stored expected;
  };
  const Case cases[] = {
      // t 17, flags 0x8 and 0x1000: the indicator and, a feature of size,
      // advice 5; no dimension: advice 2 = 1.
      {17, 1, 1, 0x1008, "ISO", {false, 1, true, false, true, false, false}},
      // Not a feature of size: no advice 5.
      {17, 1, 0, 0x1008, "ISO", {false, 1, true, false, false, false, false}},
      // t 2 on a planar set: advice 2 = 1, the plane indicators.
      {2, 2, 1, 0, "ISO", {false, 1, true, true, false, false, false}},
      {25, 3, 1, 0, "ISO", {false, 0, true, true, false, false, false}},
      {3, 1, 1, 0, "ANSI", {false, 1, true, false, true, false, true}},
      {13, 2, 0, 0, "ASME", {false, 0, true, true, false, false, false}},
      {9, 4, 0, 0, "ISO", {false, 0, false, false, false, false, false}},
  };
  for (const Case& row : cases) {
    QORTPSToleranceObject* tolerance = NewTolerance(row.type, row.ttrsClass, row.sizeKind, row.flags, row.standard);
    QORITPSExpertTolWoDRFWnd* advice = Advice(tolerance);
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(Read(advice), row.expected) << "type " << row.type << ", class " << row.ttrsClass;
  }
}

TEST_F(ToleranceWithoutFrameAdvice, TheAnswersAreKeptWhileTheObjectLives) {
  QORTPSToleranceObject* tolerance = NewTolerance(2, 2, 1, 0);
  tolerance->SetKeyedBooleanAttribute("PerpendicularDirectionValuated", 1);
  QORITPSExpertTolWoDRFWnd* advice = nullptr;
  tolerance->QueryInterface(IID_QORITPSExpertTolWoDRFWnd, reinterpret_cast<void**>(&advice));
  ASSERT_NE(advice, nullptr);
  const Stored first = Read(advice);
  EXPECT_TRUE(first.a6) << "the perpendicular direction (the attribute alone)";
  tolerance->SetIntegerAttribute("ToleranceType", 17);
  EXPECT_EQ(Read(advice), first) << "a model change changes nothing";
  bool* none = nullptr;
  EXPECT_EQ(advice->GetAdvice1(none), E_FAIL);
  advice->Release();
  // After the last release a new request computes anew.
  QORITPSExpertTolWoDRFWnd* again = Advice(tolerance);
  EXPECT_EQ(Read(again).a4, false);
}

TEST_F(ToleranceWithoutFrameAdvice, AnswersReadAtEachCall) {
  // Advices 9 and 12 are written only when true and answer E_FAIL always.
  QORTPSToleranceObject* cylinder = NewTolerance(17, 1, 0, 0x80);
  QORITPSExpertTolWoDRFWnd* advice = Advice(cylinder);
  bool answer = false;
  EXPECT_EQ(advice->GetAdvice9(&answer), E_FAIL);
  EXPECT_TRUE(answer);
  answer = false;
  EXPECT_EQ(advice->GetAdvice12(&answer), E_FAIL);
  EXPECT_FALSE(answer);
  cylinder->SetIntegerAttribute("ToleranceType", 15);
  EXPECT_EQ(advice->GetAdvice12(&answer), E_FAIL);
  EXPECT_TRUE(answer) << "an unequal-zone type on a set that is not planar";

  // Advice 13: not for advanced class 7, nothing written.
  answer = false;
  EXPECT_EQ(advice->GetAdvice13(&answer), S_OK);
  EXPECT_TRUE(answer);
  ttrs_->SetAdvancedClass(7);
  answer = false;
  EXPECT_EQ(advice->GetAdvice13(&answer), E_FAIL);
  EXPECT_FALSE(answer);
  // A null pointer is refused, not written through.
  EXPECT_EQ(advice->GetAdvice9(nullptr), E_FAIL);
  EXPECT_EQ(advice->GetAdvice11(nullptr), E_FAIL);
  EXPECT_EQ(advice->GetAdvice12(nullptr), E_FAIL);
  EXPECT_EQ(advice->GetAdvice13(nullptr), E_FAIL);

  // Advice 11 by the level pair of the annotation.
  struct LevelCase {
    int level, type, advancedClass;
    HRESULT result;
  };
  for (const LevelCase& row : {LevelCase{25, 33, 0, S_OK}, LevelCase{25, 17, 0, E_FAIL}, LevelCase{26, 15, 0, S_OK},
                               LevelCase{26, 15, 7, E_FAIL}, LevelCase{26, 33, 0, E_FAIL}}) {
    set_->SetVersioningLevels(0, row.level);
    cylinder->SetIntegerAttribute("ToleranceType", row.type);
    ttrs_->SetAdvancedClass(row.advancedClass);
    answer = false;
    EXPECT_EQ(advice->GetAdvice11(&answer), row.result) << row.level << ", type " << row.type;
    EXPECT_EQ(answer, row.result == S_OK) << "written only on success";
  }
}

class ToleranceWithoutFramePlanarAdvice : public ToleranceWithoutFrameAdvice {
 protected:
  enum Father { Plane, TPSPlane, FaceOfCurve, CellLess, NoKind, NoPath, BuiltPlane };
  // A surface set whose geometric elements have the fathers given.
  QORMmrTTRSObject* SetOf(const std::vector<Father>& iFathers) {
    QORMmrTTRSObject* set = Keep(new QORMmrTTRSObject(2));
    for (Father kind : iFathers) {
      QORBaseUnknown* father = nullptr;
      switch (kind) {
        case Plane:
        case BuiltPlane:
          father = Keep(new QORPlane(QORMathPoint(), QORMathVector(0, 0, 1)));
          break;
        case TPSPlane:
          father = Keep(new QORTPSModelNode("QORTestPlane", QORTPSNodeRole::TPSPlane));
          break;
        case FaceOfCurve: {
          // A face cell (2) whose feature is a curve (1).
          auto* geometry = Keep(new QORModelGeometryObject());
          QORFace* face = Keep(new QORFace(Keep(new QORPlane(QORMathPoint(), QORMathVector(0, 0, 1)))));
          geometry->SetBRep(face, nullptr);
          geometry->SetMfGeometry(1, nullptr, {});
          father = geometry;
          break;
        }
        case CellLess: {
          // A B-rep access without a cell: its dimension is none.
          auto* geometry = Keep(new QORModelGeometryObject());
          geometry->SetBRep(nullptr, nullptr);
          father = geometry;
          break;
        }
        case NoKind:
        case NoPath:
          father = Keep(new QORTPSModelNode("QORTestFather"));
          break;
      }
      if (kind == BuiltPlane) {
        set->AddComponent(Keep(new BuiltPathElement(father)));
        continue;
      }
      auto* element = Keep(new QORTPSModelNode("QORTestElement", QORTPSNodeRole::RGE));
      if (kind != NoPath) element->SetPath({father, element});
      set->AddComponent(element);
    }
    return set;
  }
  // A tolerance of the type on a first surface set (none: null).
  QORTPSToleranceObject* ToleranceOn(int iType, QORBaseUnknown* iFirst) {
    set_ = NewSet("ISO");
    QORTPSToleranceObject* tolerance = Keep(new QORTPSToleranceObject("QORTPSToleranceWithoutDRF"));
    tolerance->Give(QORTPSRole::TPS);
    tolerance->SetIntegerAttribute("ToleranceType", iType);
    tolerance->SetSet(set_);
    set_->AddVersionedObject(tolerance);
    if (iFirst) tolerance->AddTTRS(iFirst);
    return tolerance;
  }
};

TEST_F(ToleranceWithoutFramePlanarAdvice, PlanarFirstSetOrUnitBasis) {
  struct Case {
    std::vector<Father> fathers;
    bool unitBasis;
    bool expected;
  };
  const Case cases[] = {
      {{Plane}, false, true},
      {{TPSPlane}, false, true},
      {{BuiltPlane}, false, true},
      {{FaceOfCurve}, false, false},
      {{FaceOfCurve}, true, true},
      {{Plane, NoPath}, false, false},
      {{NoPath, Plane}, false, true},
      {{FaceOfCurve, Plane}, false, false},
      {{Plane, FaceOfCurve}, false, false},
      // A father that tells nothing of its element is not planar, whatever
      // the element before it was.
      {{Plane, NoKind}, false, false},
      // A father that was found ends the walk when it tells no plane.
      {{CellLess, Plane}, false, false},
      {{}, false, false},
  };
  for (const Case& row : cases) {
    for (int type : {6, 24}) {
      QORTPSToleranceObject* tolerance = ToleranceOn(type, SetOf(row.fathers));
      if (row.unitBasis) tolerance->SetUnitBasisValues(10, 10);
      QORITPSExpertTolWoDRFWnd* advice = Advice(tolerance);
      bool advice8 = false, advice10 = false;
      EXPECT_EQ(advice->GetAdvice8(&advice8), S_OK);
      EXPECT_EQ(advice->GetAdvice10(&advice10), S_OK);
      EXPECT_EQ(advice8, row.expected) << "type " << type << ", fathers " << row.fathers.size();
      EXPECT_EQ(advice10, row.expected) << "type " << type << ", fathers " << row.fathers.size();
    }
  }
  // Neither is ever written false.
  QORTPSToleranceObject* curve = ToleranceOn(6, SetOf({FaceOfCurve}));
  bool answer = true;
  EXPECT_EQ(Advice(curve)->GetAdvice8(&answer), S_OK);
  EXPECT_TRUE(answer);
}

TEST_F(ToleranceWithoutFramePlanarAdvice, TheTypesOfAdvices8And10) {
  // Without a first surface set the planar test holds.
  struct Case {
    int type;
    bool advice8, advice10;
  };
  for (const Case& row : {Case{6, true, true}, Case{0, true, false}, Case{25, true, false}, Case{24, true, true},
                          Case{13, true, false}, Case{15, true, true}, Case{23, true, true}, Case{33, true, false},
                          Case{5, false, false}, Case{11, false, false}, Case{17, false, false}}) {
    QORITPSExpertTolWoDRFWnd* advice = Advice(ToleranceOn(row.type, nullptr));
    bool advice8 = false, advice10 = false;
    EXPECT_EQ(advice->GetAdvice8(&advice8), S_OK);
    EXPECT_EQ(advice->GetAdvice10(&advice10), S_OK);
    EXPECT_EQ(advice8, row.advice8) << row.type;
    EXPECT_EQ(advice10, row.advice10) << row.type;
    EXPECT_EQ(advice->GetAdvice8(nullptr), E_FAIL) << "a null pointer is refused, not written through";
    EXPECT_EQ(advice->GetAdvice10(nullptr), E_FAIL);
  }
  // The element service is asked for the geometric elements (mode 3).
  const int before = QORTPSTTRSElementsService::ListElementsCalls(3);
  bool answer = false;
  Advice(ToleranceOn(7, SetOf({Plane})))->GetAdvice8(&answer);
  EXPECT_TRUE(answer);
  EXPECT_EQ(QORTPSTTRSElementsService::ListElementsCalls(3), before + 1);
}

TEST_F(ToleranceWithoutFrameAdvice, UnequalZoneOfAShiftedProfile) {
  // From level 26, a type outside the unequal-zone types (or an advanced
  // class that refuses them) is advised only for a shifted profile that an
  // unequal-zone rule made invalid.
  struct Case {
    int type, advancedClass;
    bool shifted;
    int status;
    const char* message;
    bool preset;
    HRESULT result;
    bool answer;
  };
  const Case cases[] = {
      {15, 7, true, 4, "violates TPSRuleUZTolASME here", false, S_OK, true},
      {2, 0, true, 4, "TPSRuleGTUZTolISO", false, S_OK, true},
      {2, 0, true, 4, "TPSRuleGTUZTolISO", true, E_FAIL, true},
      {2, 0, true, 4, "TPSRuleOther", false, E_FAIL, false},
      {2, 0, true, 3, "TPSRuleGTUZTolISO", false, E_FAIL, false},
      {2, 0, false, 4, "TPSRuleGTUZTolISO", false, E_FAIL, false},
      {2, 0, true, 4, nullptr, false, E_FAIL, false},
  };
  for (const Case& row : cases) {
    QORTPSToleranceObject* tolerance = NewTolerance(row.type, 1, 0, 0);
    set_->SetVersioningLevels(0, 26);
    ttrs_->SetAdvancedClass(row.advancedClass);
    if (row.shifted) tolerance->GiveToleranceRole(QORTPSToleranceObject::RoleShiftedProfile);
    tolerance->SetValidityStatus(row.status);
    if (row.message) tolerance->SetValidityMessage(QORUnicodeString(row.message));
    bool answer = row.preset;
    EXPECT_EQ(Advice(tolerance)->GetAdvice11(&answer), row.result) << row.type << " " << (row.message ? row.message : "");
    EXPECT_EQ(answer, row.answer) << row.type << " " << (row.message ? row.message : "");
  }
}

TEST_F(ToleranceWithoutFrameAdvice, DimensionsOfPatternsOnTheComponents) {
  // t 17 on a composite of two sets each carrying a dimension: a real
  // dimension of a pattern makes the feature dimensioned.
  for (bool pattern : {true, false}) {
    QORTPSToleranceObject* tolerance = NewTolerance(17, 1, 1, 0x1008);
    ttrs_->SetComposite(true);
    for (int index = 0; index < 2; ++index) {
      QORMmrTTRSObject* component = PlanarSet(1);
      auto* dimension = Keep(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS, QORTPSDimRole::AdvDim));
      if (pattern) dimension->SetPatternTTRS(ttrs_);
      component->AddLinkedObject(dimension);
      ttrs_->AddComponent(component);
    }
    const Stored expected = pattern ? Stored{true, 2, true, false, true, false, false}
                                    : Stored{false, 1, true, false, true, false, false};
    EXPECT_EQ(Read(Advice(tolerance)), expected) << (pattern ? "pattern" : "no pattern");
  }

  // Only dimension displays on the components: no real dimension, unless the
  // set itself carries one.
  for (bool own : {false, true}) {
    QORTPSToleranceObject* tolerance = NewTolerance(2, 2, 1, 0);
    ttrs_->SetComposite(true);
    QORMmrTTRSObject* component = PlanarSet(2);
    auto* display = Keep(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS,
                                                    QORTPSDimRole::AdvDim | QORTPSDimRole::DimVisu));
    component->AddLinkedObject(display);
    ttrs_->AddComponent(component);
    if (own) ttrs_->AddLinkedObject(Keep(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS,
                                                                    QORTPSDimRole::AdvDim)));
    int advice2 = -1;
    EXPECT_EQ(Advice(tolerance)->GetAdvice2(&advice2), S_OK);
    EXPECT_EQ(advice2, own ? 2 : 1) << (own ? "the set's own dimension" : "displays only");
  }
}
