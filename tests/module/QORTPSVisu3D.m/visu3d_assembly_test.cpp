// The own build of an annotation's 3D representation: its 2D drawing placed
// in its plane, its 3D leaders, the order of the assembly's parts and the 2D
// priority under blanking.
#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineGP.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORAnn3DLeaderRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwCpxText2DBagRep.h"
#include "Visu3DFixture.h"

using Visu3DAssembly = Visu3DTest;

namespace {

// Wraps an empty 2D bag in the x-y plane at the origin. The drawing inside does not matter to the
// callers, which look at the identifier and the 2D priority of the wrapper.
QOR2DTo3DRep* NewPlacedRep() {
  const float origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
  return QOR2DTo3DRep::CreateRep(QOR2DBagRep::CreateRep(), origin, first, second, QOR2DTo3DRep::InPlane);
}

// A 2D drawing with two complex texts around a line: [text A, line, text B].
QORRep* TwoTextsAroundALine() {
  // The texts get identifiers 1 and 2 and the line gets none, so IdsOf lists this drawing as 1,
  // -1, 2 and any reordering shows.
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  auto* first = new QORDrwComplexTextRep(new QOR2DLineGP(0, 0, 1, 1), QORGraphicAttributeSet());
  first->SetNewId(QORModelIdentificator(1));
  auto* line = new QOR2DCustomRep(new QOR2DLineGP(0, 0, 5, 0), QORGraphicAttributeSet());
  auto* second = new QORDrwComplexTextRep(new QOR2DLineGP(0, 0, 2, 2), QORGraphicAttributeSet());
  second->SetNewId(QORModelIdentificator(2));
  bag->AddChild(first);
  bag->AddChild(line);
  bag->AddChild(second);
  return bag;
}

// Lists the children's identifiers in child order, with -1 for a child without one. A null
// representation gives an empty list, so a missing drawing shows as a failed comparison and not as
// a crash.
std::vector<int> IdsOf(const QORRep* iRep) {
  std::vector<int> ids;
  for (int index = 0; iRep && index < iRep->GetChildCount(); ++index) {
    const QORModelIdentificator* id = iRep->GetChild(index)->GetIdentificator();
    ids.push_back(id ? id->GetId() : -1);
  }
  return ids;
}

}  // namespace

TEST_F(Visu3DAssembly, OwnBuildPlacesTheDrawingInThePlaneFollowedByTheLeaders) {
  // The plane lies off the origin and is spanned by the y and z axes, so origin and directions
  // read back below can be told apart from one another and from a plain x-y placement.
  const QORMathPlane plane(QORMathPoint(1, 2, 3), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText", "NOTE", 2, plane);
  QORI3DGeoVisu_var visu = VisuOf(text);
  QORRep* bag = visu->BuildRep();

  ASSERT_NE(dynamic_cast<QOR3DBagRep*>(bag), nullptr);
  EXPECT_EQ(KindsOf(bag), (std::vector<std::string>{"QOR2DTo3DRep", "QORAnn3DLeaderRep", "QORAnn3DLeaderRep"}));
  auto* main = ChildAs<QOR2DTo3DRep>(bag, 0);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetMode(), QOR2DTo3DRep::InPlane);
  EXPECT_EQ(main->Get2DPriorityAsZ(), 0);
  float origin[3], first[3], second[3];
  main->GetOrigin(origin);
  main->GetDirections(first, second);
  EXPECT_EQ(std::vector<float>(origin, origin + 3), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(std::vector<float>(first, first + 3), (std::vector<float>{0, 1, 0}));
  EXPECT_EQ(std::vector<float>(second, second + 3), (std::vector<float>{0, 0, 1}));
  // The 2D drawing, with a null identifier, whose box is the annotation box.
  QOR2DRep* drawing = main->Get2DRep();
  ASSERT_NE(dynamic_cast<QORDrwCpxText2DBagRep*>(drawing), nullptr);
  ASSERT_NE(drawing->GetIdentificator(), nullptr);
  EXPECT_EQ(drawing->GetIdentificator()->GetId(), 0);
  EXPECT_EQ(*ImplOf(visu)->GetAnnotationBox(), drawing->GetBoundingElement());
  // The comparison above would also hold for two empty boxes, so the box has to be shown to have
  // content.
  EXPECT_FALSE(drawing->GetBoundingElement().IsEmpty());
  EXPECT_EQ(ChildAs<QORAnn3DLeaderRep>(bag, 1)->GetLeaderIndex(), 1);
  EXPECT_EQ(ChildAs<QORAnn3DLeaderRep>(bag, 2)->GetLeaderIndex(), 2);
  // One call of the toolbox delivers both leaders; it is not called once per leader.
  EXPECT_EQ(QORAnn3DLeaderToolbox::Calls().Count("BuildAnn3DLeaderRep"), 1);
  bag->Destroy();
}

// The first output goes in last: identifiers 1 to 4 come out as 2, 3, 4, 1. The 2D priority
// follows the blanking flag, except on the fourth output.
TEST_F(Visu3DAssembly, AssemblyOutputsAreAddedSecondThirdFourthFirst) {
  for (int blanking : {0, 1}) {
    SCOPED_TRACE(blanking);
    QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
    QORRep* outputs[4];
    for (int index = 0; index < 4; ++index) {
      outputs[index] = NewPlacedRep();
      outputs[index]->SetNewId(QORModelIdentificator(index + 1));
    }
    QORE3DGeoVisuTPSAdapt::AddAssemblyOutputs(bag, outputs, blanking);
    EXPECT_EQ(IdsOf(bag), (std::vector<int>{2, 3, 4, 1}));
    const int expected[4] = {blanking, blanking, blanking, 0};  // the screen part keeps its depth
    // The outputs are read through the test's own array, which works as long as the bag that took
    // them over has not been destroyed.
    for (int index = 0; index < 4; ++index)
      EXPECT_EQ(static_cast<QOR2DTo3DRep*>(outputs[index])->Get2DPriorityAsZ(), expected[index]) << index;
    bag->Destroy();
  }
  // Missing outputs are skipped.
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  // A null in place of an output is passed over and leaves no empty child in the bag.
  QORRep* outputs[4] = {NewPlacedRep(), nullptr, nullptr, nullptr};
  QORE3DGeoVisuTPSAdapt::AddAssemblyOutputs(bag, outputs, 1);
  EXPECT_EQ(bag->GetChildCount(), 1);
  bag->Destroy();
}

TEST_F(Visu3DAssembly, BlankingGivesThe2DPriorityAndSkipsTextsToTheFront) {
  struct Case {
    int blankingMode;
    int setting;
    bool blanking;
  };
  // Both parts have to agree: modes 1 and 2 blank when the setting is not 0, as with 1 and 5. Mode
  // 0, mode 3 or a setting of 0 leaves blanking off.
  const Case cases[] = {{1, 1, true}, {2, 5, true}, {0, 1, false}, {1, 0, false}, {3, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blankingMode << "/" << c.setting);
    SetAnnotationBlanking(c.setting);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText", "TEXT", 1);
    // Replaces the drawing of the sample by one whose children can be told apart, so that their
    // order can be followed through the build.
    QORTPSSampleModel::Annotation2DOf(text)->SetBuilder(&TwoTextsAroundALine);
    GiveTextProperties(text, c.blankingMode);
    QORI3DGeoVisu_var visu = VisuOf(text);
    int flag = -1;
    EXPECT_EQ(ImplOf(visu)->IsAnnotationBlankingOn(&flag), S_OK);
    EXPECT_EQ(flag, c.blanking ? 1 : 0);

    QORRep* bag = visu->BuildRep();
    ASSERT_EQ(KindsOf(bag), (std::vector<std::string>{"QOR2DTo3DRep", "QORAnn3DLeaderRep"}));
    auto* main = ChildAs<QOR2DTo3DRep>(bag, 0);
    EXPECT_EQ(main->Get2DPriorityAsZ(), c.blanking ? 1 : 0);
    // A leader has a placed 2D part of its own as first child, and it must get the same priority
    // as the drawing, or the two would be layered differently.
    auto* leaderHead = ChildAs<QOR2DTo3DRep>(bag->GetChild(1), 0);
    ASSERT_NE(leaderHead, nullptr);
    EXPECT_EQ(leaderHead->Get2DPriorityAsZ(), c.blanking ? 1 : 0);
    // Without blanking the texts go to the end of the drawing (last first).
    QORRep* drawing = main->Get2DRep();
    // The texts are moved to the end starting with the last one: from 1, -1, 2 the text 2 is taken
    // first and then text 1, which gives -1, 2, 1. With blanking the drawing keeps its order.
    EXPECT_EQ(IdsOf(drawing), c.blanking ? (std::vector<int>{1, -1, 2}) : (std::vector<int>{-1, 2, 1}));
    bag->Destroy();
  }
}

TEST_F(Visu3DAssembly, ADrawingThatIsNotABagIsHeldByANewBag) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  QORTPSSampleModel::Annotation2DOf(text)->SetBuilder(
      []() -> QORRep* { return new QOR2DCustomRep(new QOR2DLineGP(0, 0, 4, 3), QORGraphicAttributeSet()); });
  QORRep* bag = VisuOf(text)->BuildRep();
  auto* main = ChildAs<QOR2DTo3DRep>(bag, 0);
  ASSERT_NE(main, nullptr);
  QOR2DRep* holder = main->Get2DRep();
  // The type is compared exactly: the holder is a plain 2D bag, not the text bag an ordinary
  // drawing comes in.
  EXPECT_EQ(holder->GetMetaObject(), QOR2DBagRep::MetaObject());
  ASSERT_EQ(holder->GetChildCount(), 1);
  // The null identifier is on the drawing inside the holder, so finding that drawing by its
  // identifier works with or without the extra bag.
  EXPECT_EQ(holder->GetChild(0)->GetIdentificator()->GetId(), 0);
  bag->Destroy();
}

TEST_F(Visu3DAssembly, FailingLeaderBuildStillCompletesColoursAndFiltersTheBag) {
  // Each case takes away one thing the leader build depends on. The component, the status and the
  // deactivation stay the same, so the four results can be held against one expectation.
  struct Case {
    const char* name;
    void (*spoil)(QORTPSAnnotation*);
  };
  const Case cases[] = {
      {"no plane", [](QORTPSAnnotation* a) { a->SetGivesNoPlane(true); }},
      {"no 2D object", [](QORTPSAnnotation* a) { a->SetAnnotation2D(nullptr); }},
      {"2D drawing of another kind",
       [](QORTPSAnnotation* a) {
         QORTPSSampleModel::Annotation2DOf(a)->SetBuilder([]() -> QORRep* { return QOR3DBagRep::CreateRep(); });
       }},
      {"no 2D visu",
       [](QORTPSAnnotation* a) { QORTPSSampleModel::Annotation2DOf(a)->Withdraw(QORAnnotation2DRole::Visu2D); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText", "TEXT", 2);
    Model().AddDrawnComponent(text, "PART");
    // An invalid status and a deactivated annotation make the last steps of the build visible: the
    // status colour shows as inheritance mode 4100 and the deactivation as a filtered bag.
    text->SetValidityStatus(2);
    text->SetActivated(0);
    c.spoil(text);
    // The build goes on after the failed leader step and returns a bag, not null. Stopping there
    // would lose the component and the two closing steps.
    QORRep* bag = VisuOf(text)->BuildRep();
    ASSERT_NE(bag, nullptr);
    // Only the component's representation; the leaders are not kept.
    EXPECT_EQ(KindsOf(bag), std::vector<std::string>{"QOR2DTo3DRep"});
    EXPECT_EQ(bag->GetInheritanceMode(), 4100);
    EXPECT_EQ(bag->IsFiltered(), 1);
    bag->Destroy();
  }
}

TEST_F(Visu3DAssembly, LeaderBuildFailsOnBadInputAndEmptiesTheBox) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  QORI3DGeoVisu_var visu = VisuOf(text);
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(visu);
  std::vector<QORRep*> leaders;
  QORMathPlane plane;
  // Without a place to put the drawing the method fails at once; the other two arguments are valid
  // here.
  EXPECT_EQ(impl->Build3DLeaderRep(nullptr, leaders, plane), E_FAIL);

  QOR2DBagRep* drawing = nullptr;
  ASSERT_EQ(impl->Build3DLeaderRep(&drawing, leaders, plane), S_OK);
  ASSERT_NE(drawing, nullptr);
  EXPECT_FALSE(impl->GetAnnotationBox()->IsEmpty());
  // On success the drawing belongs to the caller, who has to destroy it as long as it has not been
  // placed in an assembly.
  drawing->Destroy();

  // Comes after a successful build on purpose, so that the failing calls start from a filled
  // annotation box.
  text->SetGivesNoPlane(true);
  drawing = nullptr;
  EXPECT_EQ(impl->Build3DLeaderRep(&drawing, leaders, plane), E_FAIL);
  EXPECT_EQ(drawing, nullptr);
  text->SetAnnotation2D(nullptr);
  EXPECT_EQ(impl->Build3DLeaderRep(&drawing, leaders, plane), E_FAIL);
  // Without a 2D object the box filled by the earlier build must be gone, or callers would go on
  // with the size of a drawing that no longer exists.
  EXPECT_TRUE(impl->GetAnnotationBox()->IsEmpty());
  EXPECT_TRUE(leaders.empty());
}

TEST_F(Visu3DAssembly, TheAssemblyRefusesMissingOutputsAndTakesTheDrawingOver) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(text));
  // All four start at null, so the checks after the successful call show which parts were made: a
  // plain text gets the main part alone.
  QORRep *plane = nullptr, *main = nullptr, *frame = nullptr, *screen = nullptr;
  // The drawing is destroyed when it cannot be placed (the live-rep check).
  EXPECT_EQ(impl->AssembleTwoDInThreeD(QORMathPlane(), QOR2DBagRep::CreateRep(), &plane, nullptr, &frame, &screen),
            E_FAIL);
  // A null drawing is refused even when the four output places are given.
  EXPECT_EQ(impl->AssembleTwoDInThreeD(QORMathPlane(), nullptr, &plane, &main, &frame, &screen), E_FAIL);
  ASSERT_EQ(impl->AssembleTwoDInThreeD(QORMathPlane(), QOR2DBagRep::CreateRep(), &plane, &main, &frame, &screen), S_OK);
  EXPECT_NE(dynamic_cast<QOR2DTo3DRep*>(main), nullptr);
  EXPECT_EQ(plane, nullptr);
  EXPECT_EQ(frame, nullptr);
  EXPECT_EQ(screen, nullptr);
  // The main part took the drawing over, so destroying it is enough; destroying the drawing as
  // well would free it twice.
  main->Destroy();
  EXPECT_EQ(impl->IsAnnotationBlankingOn(nullptr), E_POINTER);
}
