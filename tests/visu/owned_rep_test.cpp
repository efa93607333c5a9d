// The owning handle of a representation under construction: destroyed on
// every path but the one that hands it over.
#include <utility>

#include "QOR2DBagRep.h"
#include "QOR3DBagRep.h"
#include "QOROwnedRep.h"
#include "VisuFixture.h"

using OwnedRep = VisuTest;

TEST_F(OwnedRep, AHandleThatGoesDestroysItsRepAndItsChildren) {
  const long before = QORRep::GetLiveRepCount();
  {
    QOROwnedRep<QOR2DBagRep> bag(QOR2DBagRep::CreateRep());
    ASSERT_TRUE(bag);
    bag->AddChild(QOR2DBagRep::CreateRep());
    EXPECT_EQ(QORRep::GetLiveRepCount(), before + 2);
  }
  EXPECT_EQ(QORRep::GetLiveRepCount(), before);
}

TEST_F(OwnedRep, ReleaseHandsTheRepOverAndResetDestroysTheFormerOne) {
  const long before = QORRep::GetLiveRepCount();
  QOROwnedRep<> handle(QOR2DBagRep::CreateRep());
  QORRep* released = handle.Release();
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_TRUE(released->IsHeldByCreator());
  handle.Reset(released);
  handle.Reset(QOR3DBagRep::CreateRep());  // the first one is destroyed
  EXPECT_EQ(QORRep::GetLiveRepCount(), before + 1);
  handle.Reset();
  EXPECT_EQ(QORRep::GetLiveRepCount(), before);
}

TEST_F(OwnedRep, GiveToHandsTheRepToItsParentOrDestroysWhatTheParentRefuses) {
  const long before = QORRep::GetLiveRepCount();
  QOROwnedRep<QOR3DBagRep> parent(QOR3DBagRep::CreateRep());
  QOROwnedRep<QOR2DBagRep> child(QOR2DBagRep::CreateRep());
  QORRep* given = child.get();
  EXPECT_EQ(child.GiveTo(parent.get()), S_OK);
  EXPECT_FALSE(child);
  EXPECT_EQ(parent->GetChild(0), given);
  EXPECT_FALSE(given->IsHeldByCreator());

  // A parent that refuses (the rep itself is not its own child), or none.
  QOROwnedRep<> self(QOR2DBagRep::CreateRep());
  EXPECT_EQ(self.GiveTo(self.get()), E_INVALIDARG);
  EXPECT_FALSE(self);
  QOROwnedRep<> orphan(QOR2DBagRep::CreateRep());
  EXPECT_EQ(orphan.GiveTo(nullptr), E_INVALIDARG);
  EXPECT_FALSE(orphan);
  EXPECT_EQ(QOROwnedRep<>().GiveTo(parent.get()), E_FAIL);
  EXPECT_EQ(QORRep::GetLiveRepCount(), before + 2);
  parent.Reset();
  EXPECT_EQ(QORRep::GetLiveRepCount(), before);
}

TEST_F(OwnedRep, AHandleMovesAndADerivedHandleMovesIntoABaseHandle) {
  const long before = QORRep::GetLiveRepCount();
  QOROwnedRep<QOR2DBagRep> bag(QOR2DBagRep::CreateRep());
  QOR2DBagRep* rep = bag.get();
  QOROwnedRep<> base(std::move(bag));
  EXPECT_FALSE(bag);
  EXPECT_EQ(base.get(), rep);
  QOROwnedRep<> other(QOR3DBagRep::CreateRep());
  other = std::move(base);  // the 3D bag is destroyed, the 2D bag moves
  EXPECT_EQ(other.get(), rep);
  EXPECT_EQ(QORRep::GetLiveRepCount(), before + 1);
}
