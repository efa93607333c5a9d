// The visu update of notes with attributes: a note shown by its ditto is the
// frame content of its drafting component while it is connected; the
// annotation's own connection runs and gives the result either way.
#include <cstdlib>
#include <string>

#include "ModuleFixture.h"
#include "QORAnnFrameContentManagerStandIn.h"
#include "QORAssertion.h"
#include "QORIAnnFrameContent.h"
#include "QORITPSVisuUpdate.h"
#include "QORTPSSampleModel.h"
#include "QORTPSSetObject.h"

namespace {

class VisuUpdateNOA : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    model_ = new QORTPSSampleModel();
    set_ = new QORTPSSetObject();
    model_->Keep(set_);
    set_->Release();
  }
  void TearDown() override {
    unsetenv("QOR_ZEK_OLD_NoaDitto_Visu");
    delete model_;
    ModuleTest::TearDown();
  }

  // A note of the given representation mode and versioning level whose
  // drawing component manages its frame content.
  QORTPSAnnotation* Note(int iMode, int iLevel, QORAnnFrameContentManagerStandIn** oComponent) {
    QORTPSAnnotation* note = model_->AddAnnotation("QORTPSNoa");
    auto* component = new QORAnnFrameContentManagerStandIn;
    model_->Keep(component);
    component->Release();
    note->SetDrawingComponent(component);
    note->SetRepresentationMode(iMode);
    set_->SetVersioningLevels(iLevel, 19);
    set_->AddVersionedObject(note);
    *oComponent = component;
    return note;
  }
  // What the annotation's own connection answers, on a text built alike.
  HRESULT TextAnswer(bool iConnect) {
    QORTPSAnnotation* text = model_->AddAnnotation("QORTPSText");
    QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(text);
    return iConnect ? update->Connect(nullptr) : update->Deconnect(nullptr);
  }

  QORTPSSampleModel* model_ = nullptr;
  QORTPSSetObject* set_ = nullptr;
};

TEST_F(VisuUpdateNOA, ANoteShownByItsDittoIsTheFrameContentWhileConnected) {
  setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);
  QORAnnFrameContentManagerStandIn* component = nullptr;
  QORTPSAnnotation* note = Note(2, 51804, &component);
  QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(note);
  ASSERT_TRUE(update);
  EXPECT_EQ(update->Connect(nullptr), TextAnswer(true));
  ASSERT_NE(component->HeldContent(), nullptr);
  EXPECT_TRUE(QORComCmp(component->HeldContent(), note));

  // Another object took the frame over: reported, and cleared all the same.
  QORTPSAnnotation* other = model_->AddAnnotation("QORTPSNoa");
  component->SetHeldContent(QORQuery<QORIAnnFrameContent>(other).get());
  QORClearAssertionRecords();
  EXPECT_EQ(update->Deconnect(nullptr), TextAnswer(false));
  const auto records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text,
            ">> ASSERTION FAILED : Unexpected Frame content in NOA Text [File: "
            "QORTPSModel\\QORTPSVisu3D.m\\src\\QORETPSVisuUpdateNOA:  77].<<\n");
  EXPECT_EQ(component->HeldContent(), nullptr);
  EXPECT_EQ(component->Calls().All().back().arguments, std::vector<std::string>{"null"});

  // Its own frame content at disconnection: nothing reported.
  update->Connect(nullptr);
  QORClearAssertionRecords();
  update->Deconnect(nullptr);
  EXPECT_TRUE(QORAssertionRecords().empty());
  EXPECT_EQ(component->HeldContent(), nullptr);
}

TEST_F(VisuUpdateNOA, TheManagerIsLeftAloneOutsideTheDittoModeAndForTheOlderDitto) {
  const struct {
    bool variable;
    int mode;
    int level;
    bool managed;
  } cases[] = {
      {true, 2, 51803, false},  // the older ditto visualization
      {false, 2, 51803, true},  // without the variable the level is not read
      {true, 2, 51804, true},
      {false, 1, 51804, false},  // not shown by its ditto
  };
  for (const auto& c : cases) {
    if (c.variable)
      setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);
    else
      unsetenv("QOR_ZEK_OLD_NoaDitto_Visu");
    QORAnnFrameContentManagerStandIn* component = nullptr;
    QORTPSAnnotation* note = Note(c.mode, c.level, &component);
    QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(note);
    EXPECT_EQ(update->Connect(nullptr), TextAnswer(true));
    EXPECT_EQ(update->Deconnect(nullptr), TextAnswer(false));
    EXPECT_EQ(component->Calls().All().empty(), !c.managed) << c.mode << " " << c.level;
  }
}

TEST_F(VisuUpdateNOA, ANoteWithoutItsRepresentationIsReportedAndConnectsAsAText) {
  QORTPSAnnotation* note = model_->AddAnnotation("QORTPSNoa");
  QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(note);
  EXPECT_EQ(update->Connect(nullptr), TextAnswer(true));
  const auto records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, QORAssertKindBool);
  EXPECT_EQ(records[0].line, 139);
}

}  // namespace
