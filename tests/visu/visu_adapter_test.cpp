// The platform's visu adapter keeps the representation it built and hands it out.
#include "QOR2DBagRep.h"
#include "QOR2DLineGP.h"
#include "QOR3DBagRep.h"
#include "QORDrwColoringRep.h"
#include "QORExtIVisu.h"
#include "QORI2DGeoVisu.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITTRS3DGeoVisu.h"
#include "VisuFixture.h"

namespace {
// A visu whose build makes a 3D bag with one child.
class CountingVisu : public QORExtIVisu {
 public:
  // Each call counts, even one that fails, so a test can tell a rebuild from a kept rep. A build
  // that succeeds adds two live reps, the bag and its child, which the live-count checks rely on.
  QORRep* BuildRep() override {
    ++calls;
    if (failBuild) return nullptr;
    QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
    bag->AddChild(QOR3DBagRep::CreateRep());
    return bag;
  }
  int calls = 0;
  bool failBuild = false;
};
}  // namespace

using VisuAdapter = VisuTest;

// GiveRep only answers what is kept, so it is null before the first GetRep, which is the call that
// builds. Later calls of either return the same pointer and the build count stays at 1.
TEST_F(VisuAdapter, GetRepBuildsOnceAndKeepsTheRep) {
  CountingVisu* visu = new CountingVisu;
  EXPECT_EQ(visu->GiveRep(), nullptr);
  QORRep* rep = visu->GetRep();
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(visu->GetRep(), rep);
  EXPECT_EQ(visu->GiveRep(), rep);
  EXPECT_EQ(visu->GiveContextualRep(), rep);
  EXPECT_EQ(visu->calls, 1);
  // The visu has taken over the creator's hold: the one remaining reference is its own.
  EXPECT_FALSE(rep->IsHeldByCreator());
  EXPECT_EQ(rep->GetReferenceCount(), 1);
  // Starting from -1 shows that the call really wrote the answer.
  int upToDate = -1;
  EXPECT_EQ(visu->IsRepUpToDate(&upToDate), S_OK);
  EXPECT_EQ(upToDate, 1);
  visu->Release();  // the kept tree goes with the visu (the fixture counts)
}

TEST_F(VisuAdapter, ARepNotUpToDateIsRebuiltAndAFailedBuildKeepsTheFormer) {
  CountingVisu* visu = new CountingVisu;
  QORRep* first = visu->GetRep();
  visu->SetRepNotUpToDate();
  int upToDate = -1;
  visu->IsRepUpToDate(&upToDate);
  EXPECT_EQ(upToDate, 0);
  visu->failBuild = true;
  // The failed build is counted but leaves the former rep in place and still marked as not up to
  // date, so the next GetRep tries again.
  EXPECT_EQ(visu->GetRep(), first);
  visu->failBuild = false;
  QORRep* second = visu->GetRep();
  EXPECT_NE(second, nullptr);
  // Three builds: the first, the failed one and the rebuild. The count proves the rebuild, as a
  // new rep could be given the address of a freed one.
  EXPECT_EQ(visu->calls, 3);
  EXPECT_EQ(visu->GetRep(), second);
  EXPECT_EQ(visu->calls, 3);
  visu->Release();
}

TEST_F(VisuAdapter, ARepHandedToTheHostOutlivesTheVisu) {
  CountingVisu* visu = new CountingVisu;
  QOR3DBagRep* scene = QOR3DBagRep::CreateRep();
  QORRep* rep = visu->GetRep();
  ASSERT_EQ(scene->AddChild(rep), S_OK);
  visu->Release();
  ASSERT_EQ(scene->GetChildCount(), 1);
  EXPECT_EQ(scene->GetChild(0), rep);
  // Being a child of the scene does not show in the reference count: it falls to 0 with the visu's
  // release, yet the rep lives on under its parent.
  EXPECT_EQ(rep->GetReferenceCount(), 0);
  scene->Destroy();  // frees the rep with the scene
}

TEST_F(VisuAdapter, UnreferenceStateTwoAndSetVisuRepLetTheRepGo) {
  CountingVisu* visu = new CountingVisu;
  visu->GetRep();
  // Taken after the build, so letting the rep go must lower it by 2, for the bag and its child.
  const long alive = QORRep::GetLiveRepCount();
  EXPECT_EQ(visu->UnreferenceRep(), S_OK);
  EXPECT_EQ(QORRep::GetLiveRepCount(), alive - 2);
  EXPECT_EQ(visu->GiveRep(), nullptr);

  visu->GetRep();
  // A second argument of 3 leaves the kept rep alone, while 2 drops it just as UnreferenceRep
  // does.
  EXPECT_EQ(visu->ChangeComponentState(1, 3, nullptr), S_OK);
  EXPECT_NE(visu->GiveRep(), nullptr);
  EXPECT_EQ(visu->ChangeComponentState(1, 2, nullptr), S_OK);
  EXPECT_EQ(visu->GiveRep(), nullptr);

  QOR2DBagRep* given = QOR2DBagRep::CreateRep();
  EXPECT_EQ(visu->SetVisuRep(given), S_OK);
  EXPECT_EQ(visu->GetRep(), given);
  // Still the two builds made by the GetRep calls above: a rep that was set is handed out without
  // calling BuildRep.
  EXPECT_EQ(visu->calls, 2);
  EXPECT_EQ(visu->SetVisuRep(nullptr), S_OK);  // frees it: nobody else holds it
  EXPECT_EQ(visu->GiveRep(), nullptr);
  visu->Release();
}

TEST_F(VisuAdapter, DefaultOperationsAnswerWhatIsKept) {
  CountingVisu* visu = new CountingVisu;
  QORPathElement path;
  QORRepPath repPath;
  // With no rep kept these calls fail rather than build one, and ModifyRep answers 0.
  EXPECT_EQ(visu->BuildRepPath(path, repPath), E_FAIL);
  EXPECT_EQ(visu->BuildHighlightLook(path, repPath), E_FAIL);
  int valid = -1;
  EXPECT_EQ(visu->IsHighlightValid(&valid), S_OK);
  EXPECT_EQ(valid, 0);
  EXPECT_EQ(visu->ModifyRep(nullptr), 0);
  QORRep* rep = visu->GetRep();
  EXPECT_EQ(visu->BuildRepPath(path, repPath), S_OK);
  EXPECT_EQ(visu->BuildHighlightLook(path, repPath), S_OK);
  ASSERT_EQ(repPath.GetSize(), 2);
  EXPECT_EQ(repPath[0], rep);
  EXPECT_EQ(visu->ModifyRep(nullptr), 1);
  EXPECT_EQ(visu->GetNotificationCount(), 2);
  EXPECT_EQ(visu->IsHighlightValid(nullptr), E_POINTER);
  EXPECT_EQ(visu->IsRepUpToDate(nullptr), E_POINTER);
  // The list starts with one empty entry, so finding it empty shows that the call clears what the
  // caller passed in.
  std::vector<QORBaseUnknown_var> children{QORBaseUnknown_var()};
  EXPECT_EQ(visu->GetChildrenList(&children), S_OK);
  EXPECT_TRUE(children.empty());
  EXPECT_EQ(visu->SetGraphicAttribut(QORGraphicAttributeSet(0xFF040400u, 0xFF0000FFu)), S_OK);
  EXPECT_EQ(rep->GetGraphicAttributeSet(), QORGraphicAttributeSet(0xFF040400u, 0xFF0000FFu));
  visu->Release();
}

TEST_F(VisuAdapter, LineAttributesGoIntoTheWordsOfTheRepAndItsPrimitives) {
  CountingVisu* visu = new CountingVisu;
  QORDrwColoringRep* frame = QORDrwColoringRep::CreateRep();
  frame->AddGP(new QOR2DLineGP(0, 0, 1, 1));
  QORVisPropertiesValues values;
  values.SetColor(10, 20, 30);
  values.SetLineType(3);
  values.SetWidth(2);
  struct Case {
    QORVisPropertyType type;
    HRESULT result;
    std::uint32_t first, second;
  };
  // The rows run in order on the same frame, so each expected pair includes the changes before it.
  // Width 2 turns 0x0C0400 into 0x0C2400 in the first word, and colour 10, 20, 30 becomes 0A 14 1E
  // in the second. The values hold all three settings from the start, but only the one named by
  // the type is written. The last type is not handled: it gives S_FALSE and changes nothing.
  const Case cases[] = {
      {QORVPLineType, S_OK, 0xFD0C0400u, 0x000000FFu},
      {QORVPWidth, S_OK, 0xFD0C2400u, 0x000000FFu},
      {QORVPColor, S_OK, 0xFF0C2400u, 0x0A141EFFu},
      {QORVPLowInt, S_FALSE, 0xFF0C2400u, 0x0A141EFFu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(visu->SetLineGraphicAttribute(frame, c.type, values), c.result);
    QORGraphicAttributeSet primitive;
    // Reads the primitive's own set, which must match the rep's after every step.
    frame->GetAttribut(0, primitive);
    EXPECT_EQ(frame->GetGraphicAttributeSet(), QORGraphicAttributeSet(c.first, c.second));
    EXPECT_EQ(primitive, QORGraphicAttributeSet(c.first, c.second));
  }
  EXPECT_EQ(visu->SetLineGraphicAttribute(nullptr, QORVPColor, values), E_INVALIDARG);

  // The values form keeps what it was given and answers it back.
  QORVisPropertiesValues read;
  EXPECT_EQ(visu->GetLineGraphicAttribute(read, QORVPColor), E_FAIL);
  EXPECT_EQ(visu->SetLineGraphicAttribute(values, QORVPColor), S_OK);
  EXPECT_EQ(visu->GetLineGraphicAttribute(read, QORVPColor), S_OK);
  EXPECT_EQ(read, values);
  // Line values are kept apart from mesh values, so setting one does not answer for the other.
  EXPECT_EQ(visu->GetMeshGraphicAttribute(read, QORVPColor), E_FAIL);
  // The frame was never given to the visu, so the test must free it itself.
  frame->Destroy();
  visu->Release();
}

TEST_F(VisuAdapter, TheAdapterHasItsOwnMetaObject) {
  QORMetaClass* meta = QORExtIVisu::MetaObject();
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetClassName(), "QORExtIVisu");
  EXPECT_EQ(meta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
  CountingVisu* visu = new CountingVisu;
  EXPECT_TRUE(visu->IsAKindOf("QORExtIVisu"));
  // CountingVisu declares no meta object of its own, so it answers with the adapter's name.
  EXPECT_STREQ(visu->IsA(), "QORExtIVisu");
  visu->Release();
}

// The interface's ties forward each operation to the adapter's operation of
// the same name: the forwarding class over the adapter must be complete.
static_assert(sizeof(QORTieOpsOf<QORI3DGeoVisu>::Ops<QORExtIVisu, QORI3DGeoVisu>) > 0);
// sizeof needs a complete type, which makes the compiler instantiate the class, so a mismatch
// stops the build before any test runs.
static_assert(sizeof(QORTieOpsOf<QORI2DGeoVisu>::Ops<QORExtIVisu, QORI2DGeoVisu>) > 0);
static_assert(sizeof(QORTieOpsOf<QORITPS3DGeoVisu>::Ops<QORExtIVisu, QORITPS3DGeoVisu>) > 0);

// The three comparisons cover every pair of the three identifiers.
TEST_F(VisuAdapter, SurfaceSetVisuInterfacesAreTheirOwn) {
  EXPECT_NE(IID_QORITPS3DGeoVisu, IID_QORI3DGeoVisu);
  EXPECT_NE(IID_QORITTRS3DGeoVisu, IID_QORI3DGeoVisu);
  EXPECT_NE(IID_QORITTRS3DGeoVisu, IID_QORITPS3DGeoVisu);
  EXPECT_STREQ(QORITPS3DGeoVisu::MetaObject()->GetClassName(), "QORITPS3DGeoVisu");
}
