// The 3D visu of notes with attributes: in the older ditto visualization the
// note's ditto stands in its text's place, sized and moved from the ditto's
// box, while the frame and leaders are built around a substitute text that
// the note's drawing component holds only for that build; the ditto's 2D
// visu is attached once per ditto and detached when the note leaves.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "QOR2DBagRep.h"
#include "QORDrwShapeRep.h"
#include "QORE3DGeoVisuTPSNoa.h"
#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORI2DGeoVisu.h"
#include "QORIAnnFrameContent.h"
#include "QORTPSSetObject.h"
#include "QORVisManager.h"
#include "Visu3DFixture.h"

// Test-only 2D visu of the notes' dittos: GiveRep answers the representation
// a test gives the ditto (the test holds it, as the manager keeps it).
class QORETestNoaDittoVisu : public QORETPSExtensionBase, public QORDelegation<QORI2DGeoVisu, QORETestNoaDittoVisu> {
  QOR_DECLARE_CLASS(QORETestNoaDittoVisu)
 public:
  QOR_DELEGATE_TO(static_cast<QORI2DGeoVisu*>(nullptr), E_NOTIMPL)
  QORRep* GiveRep() {
    // The lookup goes by the ditto's object pointer. A ditto with no entry gives null, which is
    // how a test stages a ditto without a representation. No reference is added for the caller.
    auto found = Reps().find(GetImpl());
    return found == Reps().end() ? nullptr : found->second;
  }
  static std::map<QORBaseUnknown*, QORRep*>& Reps() {
    static std::map<QORBaseUnknown*, QORRep*> reps;
    return reps;
  }
};
QOR_DEFINE_CLASS(QORETestNoaDittoVisu, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "TestNoaDitto")
QOR_DEFINE_TIE(QORI2DGeoVisu, QORETestNoaDittoVisu, QORTieNew)

namespace {

// The written text operations of the component, in order, with their arguments.
std::vector<std::string> Writes(const QORDrwComponent* iComponent) {
  // Reads the component's recorded calls and keeps those whose name begins with Set, so getters
  // called during a build do not disturb the comparison.
  std::vector<std::string> writes;
  for (const QORStandInCall& call : iComponent->Calls().All()) {
    if (call.operation.rfind("Set", 0) != 0) continue;
    std::string line = call.operation;
    // SetTextColor is listed by name alone, and the colour is checked through TextColour()
    // instead. For the others each argument follows a space, so an empty string leaves two:
    // SetString with an empty text, 0 and 1 reads "SetString  0 1".
    if (call.operation != "SetTextColor")
      for (const std::string& argument : call.arguments) line += " " + argument;
    writes.push_back(line);
  }
  return writes;
}

}  // namespace

class NoaDittoVisu : public Visu3DTest {
 protected:
  void SetUp() override {
    Visu3DTest::SetUp();
    static const bool registered = [] {
      QORRegister_QORETestNoaDittoVisu_QORI2DGeoVisu();
      return true;
    }();
    (void)registered;
  }
  void TearDown() override {
    // The environment belongs to the process, so a variable left set would switch later tests to
    // the older visualization.
    unsetenv("QOR_ZEK_OLD_NoaDitto_Visu");
    // The model goes first because its visus detach from the manager as they go, and the manager
    // and the representations must still be there. The test's own references follow, then the
    // manager is reset.
    DropModel();
    QORETestNoaDittoVisu::Reps().clear();
    for (QORRep* rep : reps_) rep->Release();
    reps_.clear();
    QORVisManager::Reset();
    Visu3DTest::TearDown();
  }
  // A ditto whose 2D visu keeps a shape spanning the box given.
  QORBaseUnknown* Ditto(float iXMin, float iXMax, float iYMin, float iYMax) {
    QORObject* ditto = new QORObject("TestNoaDitto");
    Model().Keep(ditto);
    // The model keeps the ditto from here on, so the creating reference can go.
    ditto->Release();
    const int counts[1] = {2};
    // Two points are enough, as opposite corners: for (-6, 2, -1, 2.5) they are (-6, -1) and (2,
    // 2.5).
    const double points[4] = {iXMin, iYMin, iXMax, iYMax};
    QORRep* rep = QORDrwShapeRep::CreateRep(1, counts, points, 0);
    // The reference is taken before the creator's hold is given up, so the representation is never
    // without a holder. TearDown releases it through reps_.
    rep->AddRef();
    rep->ReleaseCreatorHold();
    reps_.push_back(rep);
    QORETestNoaDittoVisu::Reps()[ditto] = rep;
    return ditto;
  }
  // A note drawn with the text "ABC" and one 3D leader, shown by its ditto,
  // at the versioning level given, its text of height 3.5, width (2, 0.8) and
  // colour (10, 20, 30, 255).
  QORTPSAnnotation* Note(QORBaseUnknown* iDitto, int iLevel = 51803) {
    QORTPSAnnotation* note = Model().AddDrawnAnnotation("QORTPSNoa", "ABC", 1);
    QORDrwComponent* component = QORTPSSampleModel::ComponentOf(note);
    component->Give(QORDrwRole::TextProperties);
    // These are the values the visu has to read before it writes the substitute text and has to
    // write back afterwards.
    component->SetOutReal("GetTextHeight", 3.5);
    component->SetOutReal("GetWidthValue", 0.8);
    component->SetOutValue("GetWidthMode", 2);
    component->SetTextColour(10, 20, 30, 255);
    // Mode 2 together with a ditto makes the note shown by its ditto.
    note->SetRepresentationMode(2, iDitto);
    auto* set = new QORTPSSetObject();
    Model().Keep(set);
    set->Release();
    // The default level 51803 is within the older visualization, while 51804 is already outside
    // it. The note gets its level through this set.
    set->SetVersioningLevels(iLevel, 19);
    set->AddVersionedObject(note);
    return note;
  }
  // Gives null when the visu of the object is of another class.
  static QORE3DGeoVisuTPSNoa* Impl(QORBaseUnknown* iNote) {
    return dynamic_cast<QORE3DGeoVisuTPSNoa*>(ImplOf(VisuOf(iNote)));
  }
  // The result starts as a failure so that a build that never ran cannot pass for a success. The
  // bag is owned, the leader reps are plain pointers.
  struct Leaders {
    HRESULT result = E_FAIL;
    QOROwnedRep<QOR2DBagRep> bag;
    std::vector<QORRep*> reps;
  };
  static Leaders Build(QORBaseUnknown* iNote) {
    Leaders built;
    QOR2DBagRep* bag = nullptr;
    QORMathPlane plane;
    built.result = Impl(iNote)->Build3DLeaderRep(&bag, built.reps, plane);
    // The raw pointer is handed over at once, so the bag is let go with the Leaders value even
    // when an assertion ends the test early.
    built.bag.Reset(bag);
    return built;
  }
  static QORVisManager& Manager() { return *QORVisManager::GetVisManager(); }

  std::vector<QORRep*> reps_;
};

TEST_F(NoaDittoVisu, TheDittoTakesTheTextsPlaceAndTheTextIsPutBack) {
  setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);
  QORBaseUnknown* ditto = Ditto(-6, 2, -1, 2.5f);
  QORTPSAnnotation* note = Note(ditto);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(note);
  // Drops the calls made while the note was set up, so that only those of the build are compared.
  component->ClearCalls();
  Leaders built = Build(note);
  ASSERT_EQ(built.result, S_OK);
  // The box is 8 wide and 3.5 high. The substitute is an empty text of width 8 and height 2, that
  // is 3.5 / 1.75. The first five writes set it, the last five restore the text, height, width,
  // colour and mode of the note.
  EXPECT_EQ(Writes(component),
            (std::vector<std::string>{"SetString  0 1", "SetTextHeight 2", "SetWidthModeAndValue 1 8", "SetTextColor",
                                      "SetTextMode 2", "SetString ABC 0 1", "SetTextHeight 3.5",
                                      "SetWidthModeAndValue 2 0.8", "SetTextColor", "SetTextMode 2"}));
  EXPECT_EQ(component->String().ToUTF8(), "ABC");
  const int* colour = component->TextColour();
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(std::vector<int>(colour, colour + 4), (std::vector<int>{10, 20, 30, 255}));

  ASSERT_TRUE(built.bag);
  // The frame was built around the substitute, so no text representation may be left in the bag.
  for (const std::string& kind : KindsOf(built.bag.get())) EXPECT_NE(kind, "QORDrwComplexTextRep");
  ASSERT_GT(built.bag->GetChildCount(), 0);
  // The ditto is added after the frame and leaders, which makes its bag the last child.
  auto* dittoBag = ChildAs<QOR2DBagRep>(built.bag.get(), built.bag->GetChildCount() - 1);
  ASSERT_NE(dittoBag, nullptr);
  ASSERT_EQ(dittoBag->GetChildCount(), 1);
  // The ditto's own representation is placed in the bag, not a copy; the bag's matrix moves it.
  EXPECT_EQ(dittoBag->GetChild(0), reps_[0]);
  ASSERT_NE(dittoBag->GetMatrix(), nullptr);
  float x = 0, y = 0, scaling = 0;
  QOR2DBagRep::GetTranslationAndScaling(dittoBag->GetMatrix(), x, y, scaling);
  // The move brings the left edge from x = -6 to 0. In y the box's centre, 0.75, goes to half the
  // substitute's height, 1, which gives 0.25.
  EXPECT_FLOAT_EQ(x, 6.0f);
  EXPECT_FLOAT_EQ(y, 0.25f);
  // The base's 3D leaders are not handed to the caller (and are let go).
  EXPECT_TRUE(built.reps.empty());
  ASSERT_EQ(Manager().GetAttachRequests().size(), 1u);
  EXPECT_TRUE(QORComCmp(Manager().GetAttachRequests()[0].leaf.get(), ditto));
  EXPECT_EQ(Manager().GetAttachRequests()[0].interfaces, std::vector<QORIID>{IID_QORI2DGeoVisu});
}

// The box is widened to be symmetric about the origin: x from -6 to 6 and y from -2.5 to 2.5. That
// makes the width 12 and the height 5, and 5 / 1.75 gives the text height 2.85714.
TEST_F(NoaDittoVisu, AnAssociativeDittoIsSizedFromTheOrigin) {
  setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);
  QORTPSAnnotation* note = Note(Ditto(-6, 2, -1, 2.5f));
  note->SetBooleanAttribute("NoaAssocInPosAndOrient", 1);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(note);
  component->ClearCalls();
  Leaders built = Build(note);
  ASSERT_EQ(built.result, S_OK);
  const std::vector<std::string> writes = Writes(component);
  // Guards the reads at indices 1 and 2 below.
  ASSERT_GE(writes.size(), 3u);
  EXPECT_EQ(writes[1], "SetTextHeight 2.85714");
  EXPECT_EQ(writes[2], "SetWidthModeAndValue 1 12");
  auto* dittoBag = ChildAs<QOR2DBagRep>(built.bag.get(), built.bag->GetChildCount() - 1);
  ASSERT_NE(dittoBag, nullptr);
  float x = 0, y = 0, scaling = 0;
  QOR2DBagRep::GetTranslationAndScaling(dittoBag->GetMatrix(), x, y, scaling);
  EXPECT_FLOAT_EQ(x, 6.0f);
  // The widened box has its centre at y = 0, so the move is just half the text height: 2.857142 /
  // 2 = 1.428571.
  EXPECT_NEAR(y, 1.428571f, 1e-5);
}

TEST_F(NoaDittoVisu, WithoutTheOlderVisualizationTheNoteIsTheAnnotationVisu) {
  struct Row {
    const char* name;
    bool variableAtCreation;
    int level;
    int mode;
  };
  // Each row breaks one of the three conditions of the older visualization and keeps the other
  // two: the variable set when the visu is made, a level of at most 51803, and mode 2.
  const Row rows[] = {
      {"no variable", false, 51803, 2},
      {"level 51804", true, 51804, 2},
      {"not shown by its ditto", true, 51803, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.variableAtCreation)
      setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);
    else
      unsetenv("QOR_ZEK_OLD_NoaDitto_Visu");
    QORTPSAnnotation* note = Note(Ditto(0, 1, 0, 1), row.level);
    note->SetRepresentationMode(row.mode, nullptr);
    // This first access makes the visu, and the variable is read at that time, so it must come
    // before the setenv that follows.
    ASSERT_NE(Impl(note), nullptr);
    setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);  // set later: not read again
    QORDrwComponent* component = QORTPSSampleModel::ComponentOf(note);
    component->ClearCalls();
    Leaders built = Build(note);
    EXPECT_EQ(built.result, S_OK);
    EXPECT_TRUE(Writes(component).empty());
    ASSERT_TRUE(built.bag);
    // The note's text is drawn as for any annotation, with no write to the component and no
    // attachment.
    EXPECT_EQ(KindsOf(built.bag.get()), std::vector<std::string>{"QORDrwComplexTextRep"});
    EXPECT_TRUE(built.reps.empty());
    EXPECT_TRUE(Manager().GetAttachRequests().empty());
  }
}

// Follows the attachment through a repeated build, a change of ditto, a departure from the model
// and the end of the visu. At no checked point is more than one ditto attached.
TEST_F(NoaDittoVisu, OneAttachmentPerDittoDetachedWhenTheNoteGoes) {
  setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);
  QORBaseUnknown* first = Ditto(0, 4, 0, 2);
  QORTPSAnnotation* note = Note(first);
  Build(note);
  Build(note);
  EXPECT_EQ(Manager().GetAttachRequests().size(), 1u);
  EXPECT_TRUE(Manager().GetDetachRequests().empty());

  QORBaseUnknown* second = Ditto(0, 2, 0, 2);
  note->SetRepresentationMode(2, second);
  Build(note);
  // The first ditto is detached when the second replaces it, so the number attached stays at 1.
  ASSERT_EQ(Manager().GetDetachRequests().size(), 1u);
  ASSERT_EQ(Manager().GetAttachRequests().size(), 2u);
  EXPECT_TRUE(QORComCmp(Manager().GetAttachRequests()[1].leaf.get(), second));
  EXPECT_EQ(Manager().GetAttachedCount(), 1);

  // Leaving the model (state 0 to 1) detaches; the next build attaches again.
  QORE3DGeoVisuTPSNoa* visu = Impl(note);
  visu->ChangeComponentState(0, 1, nullptr);
  EXPECT_FALSE(visu->IsAttached());
  EXPECT_EQ(Manager().GetAttachedCount(), 0);
  Build(note);
  EXPECT_EQ(Manager().GetAttachedCount(), 1);

  // The visu going detaches what it holds.
  DropModel();
  EXPECT_EQ(Manager().GetAttachedCount(), 0);
}

// In each row a piece the older visualization needs is absent. The visu records an assertion, then
// builds the plain annotation with its text and still returns S_OK.
TEST_F(NoaDittoVisu, MissingDittoPiecesAssertAndFallBackToTheBase) {
  setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);
  struct Row {
    const char* name;
    bool ditto;
    bool rep;
    int line;
  };
  const Row rows[] = {{"no ditto", false, false, 294}, {"no representation", true, false, 320}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QORBaseUnknown* ditto = row.ditto ? Ditto(0, 1, 0, 1) : nullptr;
    // Removes only the visu's answer. The representation stays in reps_ and is released in
    // TearDown as usual.
    if (ditto && !row.rep) QORETestNoaDittoVisu::Reps().erase(ditto);
    QORTPSAnnotation* note = Note(ditto);
    // Records accumulate over the rows, so the count before the build is the index of the first
    // record the build adds.
    const std::size_t asserted = QORAssertionRecords().size();
    Leaders built = Build(note);
    EXPECT_EQ(built.result, S_OK);
    ASSERT_GT(QORAssertionRecords().size(), asserted);
    // The line tells the two failures apart: 294 for the missing ditto, 320 for the missing
    // representation.
    EXPECT_EQ(QORAssertionRecords()[asserted].line, row.line);
    EXPECT_EQ(QORAssertionRecords()[asserted].kind, "ON POINTER ");
    EXPECT_EQ(KindsOf(built.bag.get()), std::vector<std::string>{"QORDrwComplexTextRep"});
  }
  // A note of no versioning level is not of the older visualization.
  QORTPSAnnotation* plain = Model().AddDrawnAnnotation("QORTPSNoa", "ABC");
  Leaders built = Build(plain);
  EXPECT_EQ(built.result, S_OK);
  EXPECT_FALSE(Impl(plain)->IsOlderDittoVisu());
}

TEST_F(NoaDittoVisu, APickDecodesToTheVisuAndAFullBuildShowsTheDitto) {
  setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);
  QORTPSAnnotation* note = Note(Ditto(-6, 2, -1, 2.5f));
  QORI3DGeoVisu_var visu = VisuOf(note);
  QORPathElement path;
  QORPickPath pick;
  EXPECT_EQ(visu->DecodeGraphic(pick, path), S_OK);
  ASSERT_EQ(path.GetSize(), 1);
  // The decoded path holds one element, the note's visu, whatever the pick contains.
  EXPECT_TRUE(QORComCmp(path[0], visu.get()));
  QOROwnedRep<> rep(visu->BuildRep());
  EXPECT_TRUE(rep);
  EXPECT_EQ(Manager().GetAttachedCount(), 1);
}

// The variable is not set here, so the attachment comes from the frame content and not from the
// older visualization. Letting the representation go must reach that content and detach the ditto.
TEST_F(NoaDittoVisu, LettingTheRepresentationGoReleasesTheFrameContent) {
  QORTPSAnnotation* note = Note(Ditto(0, 4, 0, 2));
  QORIAnnFrameContent_var content = QORQuery<QORIAnnFrameContent>(note);
  ASSERT_TRUE(content);
  QORRep* rep = nullptr;
  // The rep handed out is the ditto's own, held in reps_, so the test does not release it.
  ASSERT_EQ(content->GetFrameContent(nullptr, nullptr, nullptr, 0, 0, nullptr, &rep, nullptr), S_OK);
  EXPECT_EQ(Manager().GetAttachedCount(), 1);
  const std::size_t asserted = QORAssertionRecords().size();
  EXPECT_EQ(Impl(note)->UnreferenceRep(), S_OK);
  EXPECT_EQ(Manager().GetAttachedCount(), 0);
  EXPECT_EQ(Manager().GetDetachRequests().size(), 1u);
  // Releasing the frame content must not record an assertion.
  EXPECT_EQ(QORAssertionRecords().size(), asserted);
}

TEST_F(NoaDittoVisu, RegisteredAsADataExtensionWithAReusedTie) {
  QORTPSAnnotation* note = Model().AddAnnotation("QORTPSNoa");
  QORI3DGeoVisu_var first = VisuOf(note);
  QORI3DGeoVisu_var second = VisuOf(note);
  ASSERT_TRUE(first);
  // Both variables are held at once, so equal pointers show that the second query returned the
  // existing tie.
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), QORTieReuse);
  QORMetaClass* meta = Impl(note)->GetMetaObject();
  EXPECT_STREQ(meta->GetClassName(), "QORE3DGeoVisuTPSNoa");
  EXPECT_EQ(meta->GetTypeOfClass(), QORDataExtension);
  EXPECT_EQ(meta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
  ASSERT_EQ(meta->GetLateTypes().size(), 1u);
  EXPECT_STREQ(meta->GetLateTypes()[0]->GetClassName(), "QORTPSNoa");
}
