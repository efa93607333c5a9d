// The drafting gate of annotations and targets: nothing is created or rebuilt
// before the annotation has its drafting annotation. Also the classes, their
// late types and their ties.
#include <gtest/gtest.h>

#include <string>

#include "QORMetaClass.h"
#include "QORObjectModeler.h"
#include "VisuUpdateFixture.h"

namespace {

struct GateCase {
  const char* lateType;
  bool create;  // CreateVisu, else ModifyVisu
};

// Each TEST_P below runs once for every GateCase, and Run and Requests read the same parameter, so
// the operation called and the request counted always match.
class VisuUpdateGate : public VisuUpdateTest, public ::testing::WithParamInterface<GateCase> {
 protected:
  HRESULT Run(QORBaseUnknown* iAnnotation) {
    QORITPSVisuUpdate_var update = VisuUpdateOf(iAnnotation);
    // A missing tie gets a code of its own, so that it cannot pass for the E_FAIL that the gate
    // tests expect.
    if (!update) return E_NOINTERFACE;
    return GetParam().create ? update->CreateVisu(0, nullptr) : update->ModifyVisu();
  }
  int Requests(QORBaseUnknown* iAnnotation) {
    // Counts what reached the adapter. Zero shows that the gate stopped the operation earlier,
    // which the returned code alone cannot show.
    return QORETPSVisuUpdateAdapt::Count(
        iAnnotation, GetParam().create ? QORVisuUpdateRequest::Create : QORVisuUpdateRequest::Modify);
  }
};

TEST_P(VisuUpdateGate, WithoutDrawableItFails) {
  QORTPSTreeAnnotation* annotation = Model().Annotation(GetParam().lateType);
  annotation->Withdraw(QORTPSRole::ZEKDrawable);
  EXPECT_EQ(Run(annotation), E_FAIL);
  EXPECT_EQ(Requests(annotation), 0);
}

TEST_P(VisuUpdateGate, WithoutDraftingAnnotationTheQuerysCodeComesBackAndNothingHappens) {
  QORTPSTreeAnnotation* annotation = Model().Annotation(GetParam().lateType);
  annotation->SetDraftingAnnotation(nullptr);
  // S_OK and S_FALSE are success codes, yet nothing is created or rebuilt. A caller cannot
  // conclude from success that the adapter ran.
  for (HRESULT code : {S_OK, S_FALSE, E_UNEXPECTED}) {
    annotation->SetDraftingAnnotationResult(code);
    EXPECT_EQ(Run(annotation), code);
  }
  // A failing query with a drafting annotation is a failure too.
  annotation->SetDraftingAnnotation(Model().Component(QORDrwRole::DraftingText));
  annotation->SetDraftingAnnotationResult(E_FAIL);
  EXPECT_EQ(Run(annotation), E_FAIL);
  // Covers all four runs above, the three without a drafting annotation and the one whose query
  // fails, since the requests are not cleared in between.
  EXPECT_EQ(Requests(annotation), 0);
}

TEST_P(VisuUpdateGate, WithItsDraftingAnnotationTheAdapterRuns) {
  QORTPSTreeAnnotation* annotation = Model().Annotation(GetParam().lateType);
  Model().Place(annotation);
  EXPECT_EQ(Run(annotation), S_OK);
  EXPECT_EQ(Requests(annotation), 1);
}

// Texts and targets go through both operations, labels only through creation and basic dimensions
// only through modification. Six cases times three tests give eighteen runs.
INSTANTIATE_TEST_SUITE_P(Annotations, VisuUpdateGate,
                         ::testing::Values(GateCase{"QORTPSText", true}, GateCase{"QORTPSText", false},
                                           GateCase{"QORTPSTarget", true}, GateCase{"QORTPSTarget", false},
                                           GateCase{"QORTPSLabel", true}, GateCase{"QORTPSBasicDim", false}));

TEST_F(VisuUpdateTest, EachRequestGivesANewTie) {
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  QORITPSVisuUpdate_var first = VisuUpdateOf(text);
  QORITPSVisuUpdate_var second = VisuUpdateOf(text);
  ASSERT_TRUE(first && second);
  // Both ties are held at the same time, so the second cannot reuse the address of a released
  // first one and look equal to it.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), QORTieNew);
}

// Only the number of late types and the two ends of the list are compared, so a swap in the middle
// goes unnoticed, while adding a type means changing the count here.
struct ClassCase {
  const char* className;
  int lateTypes;
  const char* first;
  const char* last;
  ENUMTypeOfClass kind;
};

TEST_F(VisuUpdateTest, ClassesAreRegisteredOnTheirLateTypes) {
  const ClassCase cases[] = {
      {"QORETPSVisuUpdateTPS", 20, "QORTPSText", "QORTPSLabel", QORCodeExtension},
      {"QORETPSVisuUpdateTPSTarget", 1, "QORTPSTarget", "QORTPSTarget", QORCodeExtension},
      {"QORETPSVisuUpdateRestrictedArea", 1, "QORTPSRestrictedArea", "QORTPSRestrictedArea", QORCodeExtension},
      {"QOREPathAccessTPSXMdl", 23, "QORTPSText", "QORTPSNonSemanticGroupOfDims", QORCacheExtension},
      {"QOREVisPropertiesTPS", 23, "QORTPSText", "QORTPSLabel", QORDataExtension},
  };
  for (const ClassCase& c : cases) {
    QORMetaClass* meta = QORObjectModeler::FindClassMetaObject(c.className);
    // Asserted, not merely expected, because the lines below dereference the metaclass.
    ASSERT_NE(meta, nullptr) << c.className;
    EXPECT_EQ(meta->GetTypeOfClass(), c.kind) << c.className;
    EXPECT_STREQ(meta->GetFrameworkName(), "QORTPSModel") << c.className;
    const auto& lateTypes = meta->GetLateTypes();
    // Also guards front and back: every expected count is at least 1, so an empty list stops the
    // test here.
    ASSERT_EQ(static_cast<int>(lateTypes.size()), c.lateTypes) << c.className;
    EXPECT_STREQ(lateTypes.front()->GetClassName(), c.first) << c.className;
    EXPECT_STREQ(lateTypes.back()->GetClassName(), c.last) << c.className;
  }
}

}  // namespace
