// Attaching objects to viewpoints through the visualization manager: what is
// recorded, which requests fail, and the reset.
#include <gtest/gtest.h>

#include "QORObject.h"
#include "QORVisManager.h"

namespace {

class VisManagerViewpoint : public ::testing::Test {
 protected:
  // The manager's state is static, so it is cleared on both sides of each test; attachments left
  // by another test would upset the counts.
  void SetUp() override { QORVisManager::Reset(); }
  void TearDown() override { QORVisManager::Reset(); }
  QORVisManager& Manager() { return *QORVisManager::GetVisManager(); }
};

}  // namespace

TEST_F(VisManagerViewpoint, AnAttachedViewpointIsDetachedOnceAndEveryRequestIsRecorded) {
  QORBaseUnknown_var object = QORBaseUnknown_var::Adopt(new QORObject("QORTestObject"));
  QORPathElement path(object.get());
  QOR3DViewpoint viewpoint;
  const QORIID iid = QORMakeIID("QORITestInterface");
  EXPECT_EQ(Manager().AttachTo(&path, &viewpoint, {iid}, nullptr, 1, 2, 3, 4, 5), S_OK);
  // The viewpoint is already attached, so the second request is refused and the attached count
  // stays at 1.
  EXPECT_EQ(Manager().AttachTo(&path, &viewpoint, {iid}, nullptr, 0, 0, 0, 0, 0), E_FAIL);
  EXPECT_EQ(Manager().GetAttachedCount(), 1);
  EXPECT_EQ(Manager().DetachFrom(&viewpoint, 0), S_OK);
  EXPECT_EQ(Manager().DetachFrom(&viewpoint, 0), E_FAIL);
  EXPECT_EQ(Manager().GetAttachedCount(), 0);

  // Refused requests are recorded along with accepted ones, so the size counts calls made, not
  // viewpoints attached.
  ASSERT_EQ(Manager().GetAttachRequests().size(), 2u);
  const QORVisManager::Attachment& first = Manager().GetAttachRequests()[0];
  EXPECT_EQ(first.leaf.get(), object.get());
  EXPECT_EQ(first.viewpoint, &viewpoint);
  EXPECT_EQ(first.interfaces, std::vector<QORIID>{iid});
  // The five trailing integers are kept in call order, so the last one, 5, is at index 4.
  EXPECT_EQ(first.options[4], 5);
  ASSERT_EQ(Manager().GetDetachRequests().size(), 2u);
  EXPECT_EQ(Manager().GetDetachRequests()[1].result, E_FAIL);
}

TEST_F(VisManagerViewpoint, RequestsMadeToFailChangeNothing) {
  QORBaseUnknown_var object = QORBaseUnknown_var::Adopt(new QORObject("QORTestObject"));
  QORPathElement path(object.get());
  QOR3DViewpoint viewpoint;
  // The forced failure must leave no trace of the viewpoint: if it were marked as attached, the
  // real attach further down would be refused as a second one.
  Manager().SetAttachFails(true);
  EXPECT_EQ(Manager().AttachTo(&path, &viewpoint, {}, nullptr, 0, 0, 0, 0, 0), E_FAIL);
  EXPECT_EQ(Manager().GetAttachedCount(), 0);
  Manager().SetAttachFails(false);
  ASSERT_EQ(Manager().AttachTo(&path, &viewpoint, {}, nullptr, 0, 0, 0, 0, 0), S_OK);
  Manager().SetDetachFails(true);
  EXPECT_EQ(Manager().DetachFrom(&viewpoint, 0), E_FAIL);
  // A failed detach keeps the attachment, so the count is still 1 and the reset below has
  // something to drop.
  EXPECT_EQ(Manager().GetAttachedCount(), 1);

  QORVisManager::Reset();
  EXPECT_EQ(Manager().GetAttachedCount(), 0);
  EXPECT_TRUE(Manager().GetAttachRequests().empty());
  EXPECT_EQ(Manager().DetachFrom(&viewpoint, 0), E_FAIL);
}
