// The dialog advices of tolerances without a reference frame: the stored
// answers, computed once from the model and kept while the advice object
// lives, and the answers read anew at each call.
#include <gtest/gtest.h>

#include "QORITPSExpertTolWoDRFWnd.h"
#include "ToleranceAdviceFixture.h"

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
