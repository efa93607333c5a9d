// The parts of an annotation's representation that come from other objects
// (its drawing components and related annotations), the placing of 2D reps
// in a plane, and what the visu does when its object leaves the model.
#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineGP.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORDrwCpxText2DBagRep.h"
#include "Visu3DFixture.h"

using Visu3DComponents = Visu3DTest;

TEST_F(Visu3DComponents, ComponentRepsAreCollectedAndPlacedInThePlane) {
  const QORMathPlane plane(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  QORTPSAnnotation* label = Model().AddDrawnAnnotation("QORTPSLabel");
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(label));
  QORRep* rep = nullptr;
  EXPECT_EQ(impl->BuildComponentReps(plane, &rep), E_FAIL);  // not an advanced drawable
  EXPECT_EQ(impl->BuildComponentReps(plane, nullptr), E_FAIL);

  label->Give(QORTPSRole::DrawableAdvanced);
  EXPECT_EQ(impl->BuildComponentReps(plane, &rep), E_FAIL);  // no component
  EXPECT_EQ(rep, nullptr);

  // One component: its drawing placed directly.
  Model().AddDrawnComponent(label, "ONE");
  ASSERT_EQ(impl->BuildComponentReps(plane, &rep), S_OK);
  auto* placed = dynamic_cast<QOR2DTo3DRep*>(rep);
  ASSERT_NE(placed, nullptr);
  float origin[3];
  placed->GetOrigin(origin);
  EXPECT_EQ(origin[2], 5.0f);
  EXPECT_NE(dynamic_cast<QORDrwCpxText2DBagRep*>(placed->Get2DRep()), nullptr);
  EXPECT_EQ(placed->Get2DRep()->GetIdentificator()->GetId(), 0);
  rep->Destroy();

  // Several: collected in one 2D bag; a component that draws nothing is skipped.
  Model().AddDrawnComponent(label, "TWO");
  QORAnnotation2DStandIn* silent = Model().AddDrawnComponent(label, "THREE");
  silent->SetBuilder(nullptr);
  Model().AddComponent(0);  // not drawn: not in the list
  ASSERT_EQ(impl->BuildComponentReps(plane, &rep), S_OK);
  placed = dynamic_cast<QOR2DTo3DRep*>(rep);
  ASSERT_NE(placed, nullptr);
  QOR2DRep* collector = placed->Get2DRep();
  EXPECT_EQ(collector->GetMetaObject(), QOR2DBagRep::MetaObject());
  ASSERT_EQ(collector->GetChildCount(), 2);
  for (int index = 0; index < 2; ++index) EXPECT_EQ(collector->GetChild(index)->GetIdentificator()->GetId(), 0);
  rep->Destroy();
}

TEST_F(Visu3DComponents, ASingleComponentThatDrawsNothingOrNot2DFails) {
  QORTPSAnnotation* label = Model().AddDrawnAnnotation("QORTPSLabel");
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(label));
  QORAnnotation2DStandIn* component = Model().AddDrawnComponent(label, "ONE");
  QORRep* rep = nullptr;
  component->SetBuilder(nullptr);
  EXPECT_EQ(impl->BuildComponentReps(QORMathPlane(), &rep), E_FAIL);
  component->SetBuilder([]() -> QORRep* { return QOR3DBagRep::CreateRep(); });
  EXPECT_EQ(impl->BuildComponentReps(QORMathPlane(), &rep), E_FAIL);  // and the 3D rep is not kept
  EXPECT_EQ(rep, nullptr);
}

TEST_F(Visu3DComponents, MakeRepInPlaneRefusesWhatItCannotPlace) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(text));
  QORRep* rep = nullptr;
  QOR2DBagRep* drawing = QOR2DBagRep::CreateRep();
  EXPECT_EQ(impl->MakeRepInPlane(QORMathPlane(), nullptr, &rep), E_FAIL);
  EXPECT_EQ(impl->MakeRepInPlane(QORMathPlane(), drawing, nullptr), E_FAIL);
  QOR3DBagRep* notTwoD = QOR3DBagRep::CreateRep();
  EXPECT_EQ(impl->MakeRepInPlane(QORMathPlane(), notTwoD, &rep), E_FAIL);
  EXPECT_EQ(rep, nullptr);
  notTwoD->Destroy();
  const QORMathPlane plane(QORMathPoint(1, 1, 1), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0));
  ASSERT_EQ(impl->MakeRepInPlane(plane, drawing, &rep), S_OK);
  auto* placed = dynamic_cast<QOR2DTo3DRep*>(rep);
  ASSERT_NE(placed, nullptr);
  float first[3], second[3];
  placed->GetDirections(first, second);
  EXPECT_EQ(first[2], 1.0f);
  EXPECT_EQ(second[0], 1.0f);
  EXPECT_EQ(placed->GetMode(), QOR2DTo3DRep::InPlane);
  rep->Destroy();
}

TEST_F(Visu3DComponents, RelatedAnnotationsLendTheirCurrentRepresentations) {
  QORTPSAnnotation* principal = Model().AddDrawnAnnotation("QORTPSToleranceWithDRF", "0.2 A");
  QORTPSAnnotation* shown = Model().AddDrawnAnnotation("QORTPSText", "WITH REP");
  QORTPSAnnotation* unbuilt = Model().AddDrawnAnnotation("QORTPSText", "NO REP");
  QORTPSAnnotation* identified = Model().AddDrawnAnnotation("QORTPSBalloon", "1");
  QORI3DGeoVisu_var shownVisu = VisuOf(shown);
  QORI3DGeoVisu_var identifiedVisu = VisuOf(identified);
  QORRep* shownRep = shownVisu->GetRep();
  QORRep* identifiedRep = identifiedVisu->GetRep();
  principal->SetPrincipal(1, {QORBaseUnknown_var(shown), QORBaseUnknown_var(unbuilt)});
  principal->SetIdentifiedAnnotation(identified);

  QORRep* bag = VisuOf(principal)->BuildRep();
  ASSERT_EQ(bag->GetChildCount(), 3);
  EXPECT_EQ(bag->GetChild(1), shownRep);
  EXPECT_EQ(bag->GetChild(2), identifiedRep);
  EXPECT_EQ(VisuOf(unbuilt)->GiveRep(), nullptr);  // nothing was built for it
  EXPECT_EQ(shownRep->GetNbParents(), 1);
  bag->Destroy();
  // The related representations stay with their visus.
  EXPECT_EQ(shownVisu->GiveRep(), shownRep);
  EXPECT_EQ(shownRep->GetNbParents(), 0);

  // A deactivated principal shows no complementary feature.
  principal->SetActivated(0);
  bag = VisuOf(principal)->BuildRep();
  EXPECT_EQ(bag->GetChildCount(), 2);
  EXPECT_EQ(bag->GetChild(1), identifiedRep);
  bag->Destroy();
  EXPECT_EQ(ImplOf(VisuOf(principal))->AddRelatedElementReps(nullptr), S_OK);
}

TEST_F(Visu3DComponents, LeavingTheModelEmptiesTheRepresentationAndSparesSharedChildren) {
  QORTPSAnnotation* principal = Model().AddDrawnAnnotation("QORTPSToleranceWithDRF", "0.2 A", 1);
  QORTPSAnnotation* feature = Model().AddDrawnAnnotation("QORTPSText");
  QORI3DGeoVisu_var featureVisu = VisuOf(feature);
  QORRep* featureRep = featureVisu->GetRep();
  principal->SetPrincipal(1, {QORBaseUnknown_var(feature)});
  QORI3DGeoVisu_var visu = VisuOf(principal);
  QORRep* rep = visu->GetRep();
  ASSERT_EQ(rep->GetChildCount(), 3);  // main part, leader, the feature's representation
  // The host places the representation in its scene graph.
  QOR3DBagRep* scene = QOR3DBagRep::CreateRep();
  scene->AddChild(rep);
  // An identified child that only this representation holds.
  auto* own = new QOR2DCustomRep(new QOR2DLineGP(0, 0, 1, 0), QORGraphicAttributeSet());
  own->SetNewId(QORModelIdentificator(0));
  rep->AddChild(own);
  // An identified child that another bag of the host holds too.
  auto* shared = new QOR2DCustomRep(new QOR2DLineGP(0, 0, 2, 0), QORGraphicAttributeSet());
  shared->SetNewId(QORModelIdentificator(0));
  QOR3DBagRep* keeper = QOR3DBagRep::CreateRep();
  keeper->AddChild(shared);
  rep->AddChild(shared);

  EXPECT_EQ(ImplOf(visu)->ChangeComponentState(1, 2, nullptr), S_OK);
  ASSERT_EQ(keeper->GetChildCount(), 1);
  EXPECT_EQ(keeper->GetChild(0), static_cast<QORRep*>(shared));
  EXPECT_EQ(shared->GetNbParents(), 1);
  keeper->Destroy();
  EXPECT_EQ(visu->GiveRep(), nullptr);
  EXPECT_EQ(rep->GetChildCount(), 0);
  // The feature's representation is still its visu's.
  EXPECT_EQ(featureVisu->GiveRep(), featureRep);
  EXPECT_EQ(featureRep->GetNbParents(), 0);
  // The host still holds the emptied representation.
  EXPECT_EQ(scene->GetChild(0), rep);
  scene->Destroy();
}

TEST_F(Visu3DComponents, RepresentationsHandedToTheHostAreOwnedByIt) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText", "KEEP", 1);
  QOR3DBagRep* scene = QOR3DBagRep::CreateRep();
  {
    QORI3DGeoVisu_var visu = VisuOf(text);
    scene->AddChild(visu->GetRep());
    QORRep* built = visu->BuildRep();  // the caller's
    scene->AddChild(built);
  }
  const long live = QORRep::GetLiveRepCount();
  DropModel();  // the annotation and its visu are gone
  EXPECT_EQ(QORRep::GetLiveRepCount(), live);
  ASSERT_EQ(scene->GetChildCount(), 2);
  EXPECT_EQ(KindsOf(scene->GetChild(0)), KindsOf(scene->GetChild(1)));
  scene->Destroy();
}
