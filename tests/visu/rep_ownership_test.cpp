// Who frees a representation: its parents and references, never twice.
#include "QOR2DBagRep.h"
#include "QOR2DPolylineGP.h"
#include "QOR3DBagRep.h"
#include "QORDbuDittoRep.h"
#include "QORDrwColoringRep.h"
#include "VisuFixture.h"

using RepOwnership = VisuTest;

TEST_F(RepOwnership, ATreeIsFreedOnceFromItsRoot) {
  const long before = QORRep::GetLiveRepCount();
  QOR3DBagRep* root = QOR3DBagRep::CreateRep();
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  QORDbuDittoRep* ditto = QORDbuDittoRep::CreateRep();
  const float points[] = {0, 0, 1, 1};
  QORDrwColoringRep* coloring = QORDrwColoringRep::CreateRep();
  coloring->AddGP(new QOR2DPolylineGP(points, 2));
  ASSERT_EQ(root->AddChild(bag), S_OK);
  ASSERT_EQ(bag->AddChild(ditto), S_OK);
  ASSERT_EQ(ditto->AddChild(coloring), S_OK);
  EXPECT_EQ(QORRep::GetLiveRepCount(), before + 4);
  EXPECT_FALSE(bag->IsHeldByCreator());
  root->Destroy();  // frees the three below with it (the fixture checks the primitive too)
  EXPECT_EQ(QORRep::GetLiveRepCount(), before);
}

TEST_F(RepOwnership, AChildWithTwoParentsSurvivesItsFirstParent) {
  QOR2DBagRep* first = QOR2DBagRep::CreateRep();
  QOR2DBagRep* second = QOR2DBagRep::CreateRep();
  QOR2DBagRep* shared = QOR2DBagRep::CreateRep();
  ASSERT_EQ(first->AddChild(shared), S_OK);
  ASSERT_EQ(second->AddChild(shared), S_OK);
  EXPECT_EQ(shared->GetNbParents(), 2);
  first->Destroy();
  ASSERT_EQ(shared->GetNbParents(), 1);
  EXPECT_EQ(shared->GetParents()[0], second);
  ASSERT_NE(second->GetChildren(), nullptr);
  EXPECT_EQ((*second->GetChildren())[0], shared);
  second->Destroy();
}

TEST_F(RepOwnership, AReferencedRepOutlivesItsParentsAndItsDestroy) {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  QOR3DBagRep* kept = QOR3DBagRep::CreateRep();
  kept->AddRef();              // a visu keeps it
  kept->ReleaseCreatorHold();  // and the creator hands it over
  ASSERT_EQ(bag->AddChild(kept), S_OK);
  bag->Destroy();
  EXPECT_EQ(kept->GetNbParents(), 0);
  QOR3DBagRep* host = QOR3DBagRep::CreateRep();
  ASSERT_EQ(host->AddChild(kept), S_OK);
  kept->Destroy();  // leaves the host's bag, still referenced
  EXPECT_EQ(host->GetChildren(), nullptr);
  EXPECT_EQ(kept->GetReferenceCount(), 1);
  const long alive = QORRep::GetLiveRepCount();
  kept->Release();
  EXPECT_EQ(QORRep::GetLiveRepCount(), alive - 1);
  host->Destroy();
}

TEST_F(RepOwnership, ARemovedChildGoesBackToTheCaller) {
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  QOR2DBagRep* child = QOR2DBagRep::CreateRep();
  ASSERT_EQ(bag->AddChild(child), S_OK);
  EXPECT_EQ(bag->RemoveChild(child), S_OK);
  EXPECT_TRUE(child->IsHeldByCreator());
  EXPECT_EQ(bag->RemoveChild(child), E_FAIL);
  bag->Destroy();  // the child is not freed with its former parent
  EXPECT_EQ(child->GetNbParents(), 0);
  // An identity query on a rep held by its creator alone does not free it.
  void* identity = nullptr;
  ASSERT_EQ(child->QueryInterface(IID_QORBaseUnknown, &identity), S_OK);
  static_cast<QORBaseUnknown*>(identity)->Release();
  EXPECT_EQ(child->GetReferenceCount(), 1);
  child->Destroy();
}

TEST_F(RepOwnership, TakingOutAndPuttingBackThroughATemporaryBagKeepsTheChild) {
  // The sequence that reorders a ditto's part: hold it in a temporary bag,
  // remove it, give it back with its id, destroy the temporary bag.
  QORDbuDittoRep* ditto = QORDbuDittoRep::CreateRep();
  QOR2DBagRep* part = QOR2DBagRep::CreateRep();
  QOR2DBagRep* other = QOR2DBagRep::CreateRep();
  ASSERT_EQ(ditto->AddIdentifiedChild(part, 7), S_OK);
  ASSERT_EQ(ditto->AddChild(other), S_OK);
  QOR2DBagRep* temporary = QOR2DBagRep::CreateRep();
  ASSERT_EQ(temporary->AddChild(part), S_OK);
  ASSERT_EQ(ditto->RemoveChild(part), S_OK);
  ASSERT_EQ(ditto->AddIdentifiedChild(part, part->GetIdentificator()->GetId()), S_OK);
  temporary->Destroy();
  ASSERT_EQ(ditto->GetChildCount(), 2);
  EXPECT_EQ(ditto->GetChild(0), other);
  EXPECT_EQ(ditto->GetChild(1), part);
  EXPECT_EQ(part->GetIdentificator()->GetId(), 7);
  EXPECT_EQ(part->GetNbParents(), 1);
  ditto->Destroy();
}

TEST_F(RepOwnership, EmptyFreesOnlyTheChildrenNobodyElseHolds) {
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  QOR2DBagRep* alone = QOR2DBagRep::CreateRep();
  QOR2DBagRep* shared = QOR2DBagRep::CreateRep();
  QOR2DBagRep* elsewhere = QOR2DBagRep::CreateRep();
  bag->AddChild(alone);
  bag->AddChild(shared);
  elsewhere->AddChild(shared);
  const long alive = QORRep::GetLiveRepCount();
  bag->Empty();
  EXPECT_EQ(bag->GetChildren(), nullptr);
  EXPECT_EQ(QORRep::GetLiveRepCount(), alive - 1);
  EXPECT_EQ(shared->GetNbParents(), 1);
  bag->Destroy();
  elsewhere->Destroy();
}

TEST_F(RepOwnership, AddChildRefusesNullSelfCyclesAndDuplicates) {
  QOR2DBagRep* top = QOR2DBagRep::CreateRep();
  QOR2DBagRep* middle = QOR2DBagRep::CreateRep();
  QOR2DBagRep* bottom = QOR2DBagRep::CreateRep();
  ASSERT_EQ(top->AddChild(middle), S_OK);
  ASSERT_EQ(middle->AddChild(bottom), S_OK);
  EXPECT_EQ(top->AddChild(nullptr), E_INVALIDARG);
  EXPECT_EQ(top->AddChild(top), E_INVALIDARG);
  EXPECT_EQ(bottom->AddChild(top), E_INVALIDARG);
  EXPECT_EQ(top->AddChild(middle), S_FALSE);
  EXPECT_EQ(top->GetChildCount(), 1);
  top->Destroy();
}

TEST_F(RepOwnership, EmptyingARepChildByChildFromTheLast) {
  // Children with a single parent and a null id are destroyed; the others
  // are removed: the shared one survives in its other parent.
  QOR3DBagRep* rep = QOR3DBagRep::CreateRep();
  QOR3DBagRep* other = QOR3DBagRep::CreateRep();
  QOR3DBagRep* own = QOR3DBagRep::CreateRep();
  own->SetNewId(QORModelIdentificator(0));
  QOR3DBagRep* shared = QOR3DBagRep::CreateRep();
  shared->SetNewId(QORModelIdentificator(0));
  rep->AddChild(own);
  rep->AddChild(shared);
  other->AddChild(shared);
  while (const std::vector<QORRep*>* children = rep->GetChildren()) {
    QORRep* last = children->back();
    const QORModelIdentificator* id = last->GetIdentificator();
    if (last->GetNbParents() < 2 && id && id->GetId() == 0)
      last->Destroy();
    else
      rep->RemoveChild(last);
  }
  EXPECT_EQ(shared->GetNbParents(), 1);
  rep->Destroy();
  other->Destroy();
}
