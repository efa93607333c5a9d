// The drawing-component stand-in as an element with leaders: the leaders it
// holds are numbered from 1, removed by index or by identity.
#include <gtest/gtest.h>

#include "QORDrwComponent.h"
#include "QORDrwLeaderStandIn.h"
#include "QORIDrwEltWithLeader.h"

TEST(LeaderComponent, LeadersAreHeldInOrderAndRemovedByIndexOrIdentity) {
  auto* component = new QORDrwComponent(QORDrwRole::EltWithLeader);
  auto* a = new QORDrwLeaderStandIn();
  auto* b = new QORDrwLeaderStandIn();
  auto* c = new QORDrwLeaderStandIn();
  for (QORDrwLeaderStandIn* leader : {a, b, c}) component->AddLeader(leader);
  QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(component);
  EXPECT_EQ(element->GetLeaderCount(), 3);
  EXPECT_EQ(QORIdentityOf(element->GetLeader(2).get()), QORIdentityOf(b));
  // Valid indices here are 1 to 3; on either side of that range a null handle comes back.
  EXPECT_FALSE(element->GetLeader(0));
  EXPECT_FALSE(element->GetLeader(4));
  // An index outside the range removes nothing, so the count stays 3.
  element->RemoveLeaderAt(0);
  EXPECT_EQ(element->GetLeaderCount(), 3);
  element->RemoveLeaderAt(1);
  // Removing index 1 took a, leaving b and c; c goes by identity, so b ends at index 1.
  element->RemoveLeader(QORBaseUnknown_var(c));
  ASSERT_EQ(component->Leaders().Size(), 1);
  EXPECT_EQ(QORIdentityOf(component->Leaders()[1].get()), QORIdentityOf(b));
  // Removal by index is not counted under this name.
  EXPECT_EQ(component->Calls().Count("RemoveLeader"), 1);
  element = nullptr;
  component->Release();
  // Adding or removing a leader leaves the test's own reference to give back.
  for (QORDrwLeaderStandIn* leader : {a, b, c}) leader->Release();
}
