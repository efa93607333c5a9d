// The frame content of a note with attributes: the note's ditto's 2D
// representation, obtained by attaching the ditto's 2D visu to a private
// viewpoint once per ditto, handed out as it is or in a bag of its own, with
// a behaviour when the ditto follows the note.
#include <map>
#include <vector>

#include "ModuleFixture.h"
#include "QOR2DBagRep.h"
#include "QORAssertion.h"
#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORI2DGeoVisu.h"
#include "QORIAnnFrameContent.h"
#include "QOROwnedRep.h"
#include "QORTPSSampleModel.h"
#include "QORVisManager.h"

// Test-only 2D visu of dittos: GiveRep answers the representation a test
// gives the ditto (the test holds it, as the manager keeps it).
class QORETestDittoVisu : public QORETPSExtensionBase, public QORDelegation<QORI2DGeoVisu, QORETestDittoVisu> {
  QOR_DECLARE_CLASS(QORETestDittoVisu)
 public:
  QOR_DELEGATE_TO(static_cast<QORI2DGeoVisu*>(nullptr), E_NOTIMPL)
  QORRep* GiveRep() {
    auto found = Reps().find(GetImpl());
    return found == Reps().end() ? nullptr : found->second;
  }
  static std::map<QORBaseUnknown*, QORRep*>& Reps() {
    static std::map<QORBaseUnknown*, QORRep*> reps;
    return reps;
  }
};
QOR_DEFINE_CLASS(QORETestDittoVisu, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "TestDitto")
QOR_DEFINE_TIE(QORI2DGeoVisu, QORETestDittoVisu, QORTieNew)

namespace {

class FrameContentNOA : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    static const bool registered = [] {
      QORRegister_QORETestDittoVisu_QORI2DGeoVisu();
      return true;
    }();
    (void)registered;
    model_ = new QORTPSSampleModel();
  }
  void TearDown() override {
    QORETestDittoVisu::Reps().clear();
    for (QORRep* rep : reps_) rep->Release();
    QORVisManager::Reset();
    delete model_;
    ModuleTest::TearDown();
  }
  // A ditto whose 2D visu keeps a 2D bag.
  QORBaseUnknown* Ditto(QORRep** oRep) {
    QORObject* ditto = new QORObject("TestDitto");
    model_->Keep(ditto);
    ditto->Release();
    // Kept as a visu keeps its representation: by a reference.
    QOR2DBagRep* rep = QOR2DBagRep::CreateRep();
    rep->AddRef();
    rep->ReleaseCreatorHold();
    reps_.push_back(rep);
    QORETestDittoVisu::Reps()[ditto] = rep;
    *oRep = rep;
    return ditto;
  }
  static QORIAnnFrameContent_var ContentOf(QORBaseUnknown* iNote) { return QORQuery<QORIAnnFrameContent>(iNote); }
  static QORVisManager& Manager() { return *QORVisManager::GetVisManager(); }

  QORTPSSampleModel* model_ = nullptr;
  std::vector<QORRep*> reps_;
};

TEST_F(FrameContentNOA, TheDittosRepIsHandedOutOnceAttached) {
  QORRep* dittoRep = nullptr;
  QORBaseUnknown* ditto = Ditto(&dittoRep);
  QORTPSAnnotation* note = model_->AddAnnotation("QORTPSNoa");
  note->SetRepresentationMode(2, ditto);
  note->SetBooleanAttribute("NoaAssocInPosAndOrient", 1);

  QORRep* rep = nullptr;
  QORAnnFrameContentBehavior* behaviour = nullptr;
  ASSERT_EQ(ContentOf(note)->GetFrameContent(nullptr, nullptr, nullptr, 0, 1, nullptr, &rep, &behaviour), S_OK);
  QOROwnedRep<> bag(rep);
  ASSERT_TRUE(bag && bag->IsAKindOf("QOR2DBagRep"));
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(0), dittoRep);
  ASSERT_NE(behaviour, nullptr);
  for (int kind : {1, 2, 3}) {
    void* out = &kind;
    EXPECT_EQ(behaviour->QueryBehavior(kind, &out), S_OK);
    EXPECT_EQ(out, nullptr);
  }
  for (int kind : {0, 4}) {
    void* out = &kind;
    EXPECT_EQ(behaviour->QueryBehavior(kind, &out), E_FAIL);
    EXPECT_EQ(out, &kind);
  }
  delete behaviour;
  ASSERT_EQ(Manager().GetAttachRequests().size(), 1u);
  EXPECT_TRUE(QORComCmp(Manager().GetAttachRequests()[0].leaf.get(), ditto));
  EXPECT_EQ(Manager().GetAttachRequests()[0].interfaces, std::vector<QORIID>{IID_QORI2DGeoVisu});

  // Again through a new tie, no wrap, the attribute gone: the same
  // attachment, the rep itself, no behaviour.
  note->SetBooleanAttribute("NoaAssocInPosAndOrient", 0);
  QORRep* plain = nullptr;
  QORAnnFrameContentBehavior* untouched = reinterpret_cast<QORAnnFrameContentBehavior*>(&plain);
  QORAnnFrameContentBehavior* const before = untouched;
  EXPECT_EQ(ContentOf(note)->GetFrameContent(nullptr, nullptr, nullptr, 0, 0, nullptr, &plain, &untouched), S_OK);
  EXPECT_EQ(plain, dittoRep);
  EXPECT_EQ(untouched, before);
  EXPECT_EQ(Manager().GetAttachRequests().size(), 1u);

  // Released twice: one detachment.
  EXPECT_EQ(ContentOf(note)->ReleaseFrameContent(), S_OK);
  EXPECT_EQ(ContentOf(note)->ReleaseFrameContent(), S_OK);
  ASSERT_EQ(Manager().GetDetachRequests().size(), 1u);
  EXPECT_EQ(Manager().GetDetachRequests()[0].option, 0);
  EXPECT_EQ(Manager().GetAttachedCount(), 0);
}

TEST_F(FrameContentNOA, WithoutADittoNothingIsHandedOut) {
  QORRep* dittoRep = nullptr;
  QORBaseUnknown* ditto = Ditto(&dittoRep);
  QORTPSAnnotation* note = model_->AddAnnotation("QORTPSNoa");
  note->SetRepresentationMode(1, ditto);
  QORRep* rep = dittoRep;
  QORAnnFrameContentBehavior* behaviour = nullptr;
  EXPECT_EQ(ContentOf(note)->GetFrameContent(nullptr, nullptr, nullptr, 0, 1, nullptr, &rep, &behaviour), E_FAIL);
  EXPECT_EQ(rep, dittoRep);
  EXPECT_EQ(behaviour, nullptr);
  EXPECT_TRUE(Manager().GetAttachRequests().empty());

  QORTPSAnnotation* bare = model_->AddAnnotation("QORTPSNoa");
  EXPECT_EQ(ContentOf(bare)->GetFrameContent(nullptr, nullptr, nullptr, 0, 1, nullptr, &rep, &behaviour), E_UNEXPECTED);
  const auto records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, QORAssertKindBool);
  EXPECT_EQ(records[0].line, 160);
}

TEST_F(FrameContentNOA, AnotherDittoIsAttachedInPlaceOfTheFirst) {
  QORRep* firstRep = nullptr;
  QORRep* secondRep = nullptr;
  QORBaseUnknown* first = Ditto(&firstRep);
  QORBaseUnknown* second = Ditto(&secondRep);
  QORTPSAnnotation* note = model_->AddAnnotation("QORTPSNoa");
  note->SetRepresentationMode(2, first);
  QORRep* rep = nullptr;
  ContentOf(note)->GetFrameContent(nullptr, nullptr, nullptr, 0, 0, nullptr, &rep, nullptr);
  note->SetRepresentationMode(2, second);
  EXPECT_EQ(ContentOf(note)->GetFrameContent(nullptr, nullptr, nullptr, 0, 0, nullptr, &rep, nullptr), S_OK);
  EXPECT_EQ(rep, secondRep);
  EXPECT_EQ(Manager().GetAttachRequests().size(), 2u);
  EXPECT_EQ(Manager().GetDetachRequests().size(), 1u);
  EXPECT_EQ(Manager().GetAttachedCount(), 1);
}

}  // namespace
