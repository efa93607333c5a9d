// The reference-frame stand-ins: a frame answers its compartments, situation
// features and material conditions as configured and fails where told; the
// reference-frame service hands out a new table of new entries; the simple
// hash table keeps its entries in order and finds equal ones.
#include <gtest/gtest.h>

#include "QORComponentFactory.h"
#include "QORITPSDatumSimple.h"
#include "QORITPSMaterialCondition.h"
#include "QORITPSReferenceFrame.h"
#include "QORITPSSituationFeatures.h"
#include "QORIZEKDRFServices.h"
#include "QORTPSDRFHashComp.h"
#include "QORTPSDRFServices.h"
#include "QORTPSSampleFrame.h"
#include "QORWideString.h"

TEST(ReferenceFrameStandIn, AnswersWhatItWasGivenAndFailsWhereTold) {
  QORTTRSSampleModel part;
  QORTPSSampleFrame sample(part);
  QORTPSReferenceFrameObject* frame = sample.Frame();

  QORITPSReferenceFrame_var reference = QORQuery<QORITPSReferenceFrame>(frame);
  ASSERT_TRUE(reference);
  QORListValQORBaseUnknown_var datums;
  EXPECT_EQ(reference->GetCompartmentDatums(1, &datums), S_OK);
  EXPECT_EQ(datums.Size(), 1);
  EXPECT_EQ(reference->GetCompartmentDatums(4, &datums), E_INVALIDARG);
  QORIUnknownList* list = nullptr;
  ASSERT_EQ(reference->GetDatums(&list), S_OK);
  QORIUnknownList_var all = QORIUnknownList_var::Adopt(list);
  unsigned count = 0;
  all->Count(&count);
  EXPECT_EQ(count, 1u);
  char16_t *primary = nullptr, *secondary = nullptr, *tertiary = nullptr;
  ASSERT_EQ(reference->GetDatumLabels(&primary, &secondary, &tertiary), S_OK);
  EXPECT_EQ(QORTakeWideString(primary), QORUnicodeString("A"));
  EXPECT_EQ(secondary, nullptr);
  EXPECT_EQ(tertiary, nullptr);

  QORITPSMaterialCondition_var conditions = QORQuery<QORITPSMaterialCondition>(frame);
  int value = -1;
  EXPECT_EQ(conditions->GetNumberOfDatums(1, &value), S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(conditions->GetNumberOfDatums(2, &value), E_INVALIDARG) << "a compartment the frame lacks";
  frame->SetMaterialCondition(2, 0, 0, true);
  EXPECT_EQ(conditions->GetNumberOfDatums(2, &value), S_FALSE);
  frame->Fail("GetNumberOfDatums", 1);
  EXPECT_EQ(conditions->GetNumberOfDatums(1, &value), E_FAIL);
  EXPECT_EQ(conditions->GetNumberOfDatums(2, &value), S_FALSE);

  QORITPSSituationFeatures_var features = QORQuery<QORITPSSituationFeatures>(frame);
  frame->AddSituationFeature(3, 2, part.Plane());
  frame->AddSituationFeature(1, 2, part.Cylinder());
  EXPECT_EQ(features->GetNumberOfSituationFeatures(0, 2, &value), S_OK);
  EXPECT_EQ(value, 2) << "kind 0 counts every kind";
  QORBaseUnknown_var ttrs;
  EXPECT_EQ(features->GetSituationFeatureTTRS(3, 2, 1, ttrs.Out()), S_OK);
  EXPECT_EQ(ttrs.get(), QORQuery<QORBaseUnknown>(part.Plane()).get());
  EXPECT_EQ(features->GetSituationFeatureTTRS(3, 2, 2, ttrs.Out()), E_INVALIDARG);
  EXPECT_EQ(frame->FrameCalls().Count("GetSituationFeatureTTRS"), 2);

  frame->SetFrameAnswers(0);
  EXPECT_FALSE(QORQuery<QORITPSSituationFeatures>(frame));
  EXPECT_TRUE(QORQuery<QORITPSDatumSimple>(sample.DatumA()));
}

TEST(ReferenceFrameService, HandsOutANewTableOfNewEntriesInOrder) {
  QORComponentFactory::ResetBindings();
  QORTPSDRFServices::ClearCalls();
  const int live = QORTPSDRFHashComp::LiveCount();
  QORTTRSSampleModel part;
  QORTPSSampleFrame sample(part);
  sample.Frame()->AddHashEntry("1a", nullptr, {"plane", "orientation"});

  QORIZEKDRFServices_var services;
  ASSERT_EQ(QORZEKInstantiateComponent(72, IID_QORIZEKDRFServices, services.OutPointer()), S_OK);
  QORIZEKReferenceFrame_var frame = QORQuery<QORIZEKReferenceFrame>(sample.Frame());
  QORSysSimpleHashTable* table = nullptr;
  ASSERT_EQ(services->GetDRFHashTable(frame.get(), &table, "SSS"), S_OK);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Size(), 2);
  auto* first = static_cast<QORTPSDRFHashComp*>(table->Get(1));
  auto* second = static_cast<QORTPSDRFHashComp*>(table->Get(2));
  EXPECT_EQ(first->GetKey(), QORUnicodeString("1"));
  EXPECT_TRUE(first->GetDatum());
  EXPECT_EQ(second->GetModifiers().Size(), 2);
  EXPECT_EQ(QORTPSDRFHashComp::LiveCount(), live + 2);
  delete first;
  delete second;
  delete table;
  EXPECT_EQ(QORTPSDRFHashComp::LiveCount(), live);

  sample.Frame()->Fail("GetDRFHashTable");
  EXPECT_EQ(services->GetDRFHashTable(frame.get(), &table, "SSS"), E_FAIL);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(QORTPSDRFServices::Calls().Count("GetDRFHashTable"), 2);
  QORTPSDRFServices::ClearCalls();
}

TEST(SimpleHashTable, KeepsInsertionOrderAndFindsEqualEntries) {
  int values[] = {3, 5, 3};
  QORSysSimpleHashTable table(
      2, [](void* iEntry) { return static_cast<unsigned>(*static_cast<int*>(iEntry)); },
      [](void* iFirst, void* iSecond) { return *static_cast<int*>(iFirst) == *static_cast<int*>(iSecond) ? 1 : 0; });
  EXPECT_EQ(table.Insert(&values[0]), 1);
  EXPECT_EQ(table.Insert(&values[1]), 1);
  EXPECT_EQ(table.Insert(&values[2]), 0) << "an equal entry is there";
  EXPECT_EQ(table.Insert(nullptr), 0);
  EXPECT_EQ(table.Size(), 2);
  EXPECT_EQ(table.Get(2), &values[1]);
  EXPECT_EQ(table.Get(3), nullptr);
  EXPECT_EQ(table.Locate(&values[2]), &values[0]);
}
