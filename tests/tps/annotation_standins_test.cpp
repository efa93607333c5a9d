// The annotation model's stand-ins: roles decide what is answered, and the
// model services compute from what the model holds.
#include <gtest/gtest.h>

#include "QORIDftAnnotation.h"
#include "QORIDrwSimpleText.h"
#include "QORIDrwText.h"
#include "QORITPSDrawable.h"
#include "QORITTRSAdvisorServices.h"
#include "QORTPSMBDServices.h"
#include "QORTPSSampleModel.h"
#include "QORTTRSAdvisorStandIn.h"

TEST(AnnotationStandIn, SampleAnnotationIsDrawnByItsComponent) {
  QORTPSSampleModel model;
  QORTPSAnnotation* text = model.AddAnnotation("QORTPSText", QORDrwRole::DraftingText);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(text);
  ASSERT_NE(component, nullptr);
  EXPECT_STREQ(text->IsA(), "QORTPSText");
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(text);
  QORBaseUnknown* given = nullptr;
  ASSERT_EQ(drawable->GetDrawingComponent(&given), S_OK);
  EXPECT_EQ(QORComCmp(given, component), 1);
  given->Release();
  EXPECT_EQ(text->Calls().Count("GetDrawingComponent"), 1);
}

TEST(MBDServices, ReadWhatTheDraftingAnnotationDesignates) {
  QORTPSSampleModel model;
  QORDrwComponent* drafting = model.AddComponent(QORDrwRole::DftAnnotation);
  QORDrwComponent* designated = model.AddComponent(0);
  drafting->SetDesignatedObjects(QORListValQORBaseUnknown_var{QORBaseUnknown_var(designated)});
  QORIDftAnnotation_var annotation = QORQuery<QORIDftAnnotation>(drafting);
  QORListValQORBaseUnknown_var objects;
  EXPECT_EQ(QORTPSMBDServices::GetTTRSForAnnot(annotation.get(), objects), S_OK);
  ASSERT_EQ(objects.Size(), 1);
  EXPECT_EQ(QORComCmp(objects[1].get(), designated), 1);
  EXPECT_EQ(QORTPSMBDServices::GetTTRSForAnnot(nullptr, objects), E_INVALIDARG);
  EXPECT_EQ(objects.Size(), 0);
  QORIMBDView_var view;
  EXPECT_EQ(QORTPSMBDServices::GetDifview(annotation.get(), view), S_OK);
  EXPECT_FALSE(view);
}

TEST(TTRSAdvisorStandIn, OffersTheCandidatesThatAreSurfaceSets) {
  QORTTRSAdvisorStandIn::Reset();
  QORTPSSampleModel model;
  QORListValQORBaseUnknown_var candidates{QORBaseUnknown_var(model.AddComponent(0)), QORBaseUnknown_var()};
  QORITTRSAdvisorServices_var advisor;
  ASSERT_EQ(CreateQORITTRSAdvisorServices(advisor.Out()), S_OK);
  QORRawCollint codes{99};
  QORListValQORUnicodeString labels;
  int index = -1;
  EXPECT_EQ(advisor->GetAssociationChoices(candidates, &codes, &labels, &index, nullptr, 2, 4), S_OK);
  EXPECT_EQ(codes.Size(), 0);  // neither candidate is a surface set
  EXPECT_EQ(index, 0);
  QORITTRS_var chosen;
  EXPECT_EQ(advisor->GetTTRSForChoice(candidates, 1, &chosen, nullptr, 0), E_FAIL);
  EXPECT_FALSE(chosen);
  EXPECT_EQ(advisor->GetAssociationChoices(candidates, nullptr, &labels, &index, nullptr, 2, 4), E_POINTER);
  EXPECT_EQ(QORTTRSAdvisorStandIn::Requests().size(), 3u);
  QORTTRSAdvisorStandIn::SetCreation(E_FAIL);
  advisor = nullptr;
  EXPECT_EQ(CreateQORITTRSAdvisorServices(advisor.Out()), E_FAIL);
  EXPECT_FALSE(advisor);
  QORTTRSAdvisorStandIn::Reset();
}
