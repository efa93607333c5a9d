// The structure services of surface sets: components by scan mode.
#include <gtest/gtest.h>

#include "QORMmrTTRSObject.h"
#include "QORTPSModelNode.h"
#include "QORTTRSStructServices.h"

namespace {

// The fixture nests one set in another: composite holds the element first and the set member,
// which itself holds second and third. Mode 3 goes down into member and gives the three elements
// in order, mode 2 gives only the nested set, and mode 1 gives two entries, as many as composite
// holds directly.
TEST(TTRSStructServices, ScanModesListWhatTheSetHolds) {
  QORTPSModelNode* first = new QORTPSModelNode("QORTestRGE", QORTPSNodeRole::RGE);
  QORTPSModelNode* second = new QORTPSModelNode("QORTestRGE", QORTPSNodeRole::RGE);
  QORTPSModelNode* third = new QORTPSModelNode("QORTestRGE", QORTPSNodeRole::RGE);
  QORMmrTTRSObject* member = new QORMmrTTRSObject();
  member->AddComponent(second);
  member->AddComponent(third);
  QORMmrTTRSObject* composite = new QORMmrTTRSObject();
  composite->SetComposite(true);
  composite->AddComponent(first);
  composite->AddComponent(member);

  QORListValQORBaseUnknown_var list;
  ASSERT_EQ(QORTTRSStructServices::GetComponentsList(composite, 3, &list), S_OK);
  ASSERT_EQ(list.Size(), 3);
  EXPECT_TRUE(QORComCmp(list[1].get(), first));
  EXPECT_TRUE(QORComCmp(list[2].get(), second));
  EXPECT_TRUE(QORComCmp(list[3].get(), third));
  // The list is reused, so it is emptied before the next call; otherwise the sizes would count
  // earlier entries too.
  list.RemoveAll();
  ASSERT_EQ(QORTTRSStructServices::GetComponentsList(composite, 1, &list), S_OK);
  EXPECT_EQ(list.Size(), 2);
  list.RemoveAll();
  ASSERT_EQ(QORTTRSStructServices::GetComponentsList(composite, 2, &list), S_OK);
  ASSERT_EQ(list.Size(), 1);
  EXPECT_TRUE(QORComCmp(list[1].get(), member));

  // Bad input appends nothing.
  list.RemoveAll();
  EXPECT_EQ(QORTTRSStructServices::GetComponentsList(composite, 4, &list), E_INVALIDARG);
  EXPECT_EQ(QORTTRSStructServices::GetComponentsList(nullptr, 3, &list), E_INVALIDARG);
  EXPECT_EQ(QORTTRSStructServices::GetComponentsList(composite, 3, nullptr), E_POINTER);
  EXPECT_EQ(QORTTRSStructServices::GetComponentsList(first, 3, &list), E_FAIL);  // not a surface set
  // The failure is set on the nested set, not on the one asked. The call must pass it up, and
  // first, which comes before member, must not stay behind in the list.
  member->SetComponentsFail(true);
  EXPECT_EQ(QORTTRSStructServices::GetComponentsList(composite, 3, &list), E_FAIL);
  EXPECT_EQ(list.Size(), 0);

  composite->Release();
  member->Release();
  first->Release();
  second->Release();
  third->Release();
}

}  // namespace
