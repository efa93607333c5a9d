// The visualization manager's representations of model elements: a rep path
// from a representation down its children along a model path, a new
// representation of an element identified by it, and the cleaning of
// representations whose element is gone.
#include <gtest/gtest.h>

#include "QOR3DBagRep.h"
#include "QORCleanRepsWithoutModel.h"
#include "QORTPSShownPart.h"
#include "QORVisManager.h"

namespace {

class VisManagerReps : public ::testing::Test {
 protected:
  void SetUp() override { live_ = QORRep::GetLiveRepCount(); }
  // The reset comes before the count, so that reps the manager might still hold are not taken for
  // leaks.
  void TearDown() override {
    QORVisManager::Reset();
    EXPECT_EQ(QORRep::GetLiveRepCount(), live_);
  }
  long live_ = 0;
};

TEST_F(VisManagerReps, ARepPathGoesDownTheChildrenThatThePathsElementsKeep) {
  auto* top = new QORTPSShownPart("QORTestProduct");
  auto* below = new QORTPSShownPart("QORTestPart");
  auto* apart = new QORTPSShownPart("QORTestPart");
  QOR3DBagRep* topRep = QOR3DBagRep::CreateRep();
  QOR3DBagRep* belowRep = QOR3DBagRep::CreateRep();
  topRep->AddChild(belowRep);
  top->SetRep(topRep);
  below->SetRep(belowRep);
  apart->Rep();  // a rep of its own, under no other
  QORVisManager* manager = QORVisManager::GetVisManager();
  QORPathElement path;
  path.AddChild(top);
  path.AddChild(below);
  QORRepPath reps;
  // The path has one rep for each element for as long as the element's rep is a child of the rep
  // before it: topRep for top, then belowRep for below.
  ASSERT_EQ(manager->BuildRepPath(topRep, path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 2);
  EXPECT_EQ(reps[0], topRep);
  EXPECT_EQ(reps[1], belowRep);
  QORPathElement elsewhere;
  elsewhere.AddChild(top);
  elsewhere.AddChild(apart);
  QORRepPath stopped;
  // The rep of apart is not a child of topRep, so the path ends after one rep, yet the call still
  // returns S_OK. A caller has to compare sizes to notice a partial path.
  ASSERT_EQ(manager->BuildRepPath(topRep, elsewhere, stopped), S_OK);
  EXPECT_EQ(stopped.GetSize(), 1);
  QORRepPath none;
  EXPECT_EQ(manager->BuildRepPath(nullptr, path, none), E_INVALIDARG);
  // The refused call with a null rep is recorded too, which makes three requests.
  ASSERT_EQ(manager->GetRepPathRequests().size(), 3u);
  EXPECT_EQ(manager->GetRepPathRequests()[0].built, 2);
  // The parts were given their reps, so releasing the parts is enough; the live count in TearDown
  // would show a rep left behind.
  for (QORTPSShownPart* part : {top, below, apart}) part->Release();
}

TEST_F(VisManagerReps, ARepOfAnElementGoneIsCleanedAway) {
  auto* element = new QORTPSShownPart("QORTestElement");
  auto* kept = new QORTPSShownPart("QORTestElement");
  QORVisManager* manager = QORVisManager::GetVisManager();
  QORRep* rep = manager->BuildRep(QORModelIdentificator(element));
  QORRep* other = manager->BuildRep(QORModelIdentificator(kept));
  ASSERT_TRUE(rep && other);
  EXPECT_TRUE(QORComCmp(rep->GetIdentificator()->GetObject().get(), element));
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  QOR3DBagRep* middle = QOR3DBagRep::CreateRep();
  // The bag holds middle and other, and rep sits one level lower, under middle. That depth
  // separates the two cleaning modes tested below.
  bag->AddChild(middle);
  middle->AddChild(rep);
  bag->AddChild(other);
  EXPECT_EQ(QORCleanRepsWithoutModel(bag, false, true), 0);
  // This drops the last reference to the element: the rep's identifier does not keep its model
  // alive, it only notices the loss.
  element->Release();
  EXPECT_TRUE(rep->GetIdentificator()->HasLostModel());
  EXPECT_EQ(QORCleanRepsWithoutModel(bag, false, false), 0);  // children only: the lost rep lies deeper
  EXPECT_EQ(QORCleanRepsWithoutModel(bag, false, true), 1);
  // Only the lost rep goes. Its parent stays in the bag although it is now empty, so the bag still
  // has two children.
  EXPECT_EQ(middle->GetChildCount(), 0);
  EXPECT_EQ(bag->GetChildCount(), 2);
  EXPECT_EQ(QORCleanRepsWithoutModel(nullptr, true, true), 0);
  EXPECT_EQ(manager->BuildRep(QORModelIdentificator(static_cast<QORBaseUnknown*>(nullptr))), nullptr);
  bag->Destroy();
  kept->Release();
}

}  // namespace
