// The model node's attribute store: the attribute access and the early
// specification read and write the same integer attributes; the
// specification object keeps its up-to-date state and gives its view stamp.
#include <gtest/gtest.h>

#include <memory>

#include "QORIEarlySpec.h"
#include "QORISpecAttrAccess.h"
#include "QORISpecObject.h"
#include "QORITPSView.h"
#include "QORTPSModelNode.h"

TEST(ModelNodeAttributes, BothInterfacesShareOneStore) {
  auto* view = new QORTPSModelNode("QORTPSView",
                                   QORTPSNodeRole::EarlySpec | QORTPSNodeRole::SpecObject | QORTPSNodeRole::TPSView);
  auto* shown = new QORTPSModelNode("QORTPSExtractionView", QORTPSNodeRole::TPSView);
  view->SetIntegerAttribute("Other", false);
  view->AddPointingObject(shown);
  QORIEarlySpec_var early = QORQuery<QORIEarlySpec>(view);
  EXPECT_EQ(early->WriteInteger(1, 1), E_FAIL);
  EXPECT_EQ(early->CreateAttribute("Block", "Stamp", 1, 0, 1), S_OK);
  EXPECT_EQ(early->CreateAttribute("Block", "Stamp", 1, 0, 1), E_FAIL);
  EXPECT_EQ(early->Select("Stamp"), S_OK);
  EXPECT_EQ(early->WriteInteger(5, 1), S_OK);
  EXPECT_EQ(view->IntegerAttribute("Stamp"), 5);
  EXPECT_EQ(view->AttributeBlock("Stamp"), "Block");

  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(view);
  int key = 0;
  ASSERT_EQ(access->GetAttrKey("Stamp", &key), S_OK);
  EXPECT_EQ(key, 2);
  EXPECT_EQ(access->TestAttributeValue(1), S_FALSE);
  EXPECT_EQ(access->TestAttributeValue(key), S_OK);
  EXPECT_EQ(access->TestAttributeValue(3), E_INVALIDARG);
  EXPECT_EQ(access->SetInteger(key, 6, 0), S_OK);
  int value = 0;
  EXPECT_EQ(access->GetIntegerByKey(key, &value), S_OK);
  EXPECT_EQ(value, 6);
  EXPECT_EQ(access->GetAttrKey("Missing", &key), E_FAIL);
  std::unique_ptr<QORListValQORBaseUnknown_var> listed(access->ListPointingObjects(IID_QORITPSView, 0, 0));
  ASSERT_EQ(listed->Size(), 1);
  EXPECT_EQ(QORIdentityOf((*listed)[1].get()), QORIdentityOf(shown));

  view->SetViewStamp(41);
  QORISpecObject_var spec = QORQuery<QORISpecObject>(view);
  int stamp = 0, upToDate = 0;
  EXPECT_EQ(spec->GetStampForView(&stamp), S_OK);
  EXPECT_EQ(stamp, 41);
  spec->SetUpToDate(0);
  EXPECT_EQ(spec->IsUpToDate(&upToDate), S_OK);
  EXPECT_EQ(upToDate, 0);
  unsigned char state = 9;
  view->SetViewState(1);
  EXPECT_EQ(QORQuery<QORITPSView>(view)->Operation22(&state), S_OK);
  EXPECT_EQ(state, 1);
  listed.reset();
  early = nullptr;
  access = nullptr;
  spec = nullptr;
  shown->Release();
  view->Release();
}
