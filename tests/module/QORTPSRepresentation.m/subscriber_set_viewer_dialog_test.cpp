// The set subscriber's reactions to the viewer's background change (blanked
// parallel-on-screen annotations are redisplayed unless "AnnotationBlanking"
// is 0) and to the property dialog's change (the status of the selected
// dimensions that need it is written and their tree node redrawn).
#include <gtest/gtest.h>

#include "QORDrwTextPropertiesStandIn.h"
#include "SubscriberFixture.h"

namespace {

class SetSubscriberViewerDialog : public SubscriberTest {
 protected:
  // The first three fields are what an annotation reports, the last is whether a background change
  // is expected to redisplay it.
  struct Layout {
    bool parallel, second;
    int blanking;
    bool redisplayed;
  };
  // The set's annotations, one per layout (the fixture's notes are left out).
  std::vector<QORTPSAnnotation*> Annotations(const std::vector<Layout>& iLayouts) {
    std::vector<QORTPSAnnotation*> annotations;
    QORTPSAnnotationSet* set = Model().set;
    for (const Layout& layout : iLayouts) {
      QORTPSAnnotation* note = Model().Note();
      note->SetTPSParallelOnScreen(layout.parallel, layout.second);
      auto* properties = Model().Keep(new QORDrwTextPropertiesStandIn());
      properties->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetBlankingMode"), {double(layout.blanking)});
      note->SetDrawingComponent(properties);
      set->AddAnnotation(note);
      annotations.push_back(note);
    }
    return annotations;
  }
};

// An annotation qualifies when its first parallel-on-screen flag is set, its second is not, and
// its blanking mode is 1 or 2. Of the six layouts only the first two pass; modes 0 and 3 fail, as
// does either flag being wrong.
TEST_F(SetSubscriberViewerDialog, ABackgroundChangeRedisplaysBlankedParallelOnScreenAnnotations) {
  const std::vector<Layout> layouts = {{true, false, 1, true},  {true, false, 2, true}, {true, false, 0, false},
                                       {true, false, 3, false}, {true, true, 1, false}, {false, false, 1, false}};
  const std::vector<QORTPSAnnotation*> annotations = Annotations(layouts);
  QORTPSAnnotation* noLayout = Model().notes[0];  // no QORITPSParallelOnScreen
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  subscriber->Subscribe();
  struct Case {
    const char* name;
    bool repository;
    int blanking;
    bool acts;
  };
  // The row without a repository has to come last, since RemoveAll takes the repositories away for
  // the rest of the test. Its blanking value is not used: a missing setting counts as one that is
  // not 0, so the change still acts.
  for (const Case& test :
       {Case{"blanking 0", true, 0, false}, Case{"blanking 1", true, 1, true}, Case{"no repository", false, 0, true}}) {
    QORSysSettingRepository* check = QORSysSettingRepository::GetRepository("QORTPSCheckHdr");
    if (test.repository && check) check->WriteAttr("AnnotationBlanking", test.blanking);
    if (!test.repository) {
      // The set unsubscribes while the repositories still exist, so that its callbacks on them are
      // taken off first, and then subscribes again without them.
      subscriber->Unsubscribe();
      QORSysSettingRepository::RemoveAll();
      subscriber->Subscribe();
    }
    QORETPSVisuUpdateAdapt::ClearRequests();
    QOREventSystem::Fire(Model().viewer, QORViewer::VIEWER_BACKGROUND_CHANGED(), nullptr);
    for (std::size_t index = 0; index < layouts.size(); ++index)
      EXPECT_EQ(ModifyRequests(annotations[index]), test.acts && layouts[index].redisplayed ? 1 : 0)
          << test.name << ", annotation " << index;
    EXPECT_EQ(ModifyRequests(noLayout), 0) << test.name;
  }
  subscriber->Unsubscribe();
}

// A dimension is treated when it is a pattern, or a default annotation whose set is above level
// 16, and its "Status" attribute has a value. Level 17 passes and 16 does not, while a pattern
// passes at 16.
TEST_F(SetSubscriberViewerDialog, APropertyChangeWritesTheStatusOfTheSelectedDimensionsThatNeedIt) {
  struct Case {
    const char* name;
    bool pattern, defaultAnnotation;
    int level;
    bool valued, treated;
  };
  const Case cases[] = {
      {"default annotation at level 17", false, true, 17, true, true},
      {"default annotation at level 16", false, true, 16, true, false},
      {"pattern at level 16", true, false, 16, true, true},
      {"neither", false, false, 17, true, false},
      {"status without value", false, true, 17, false, false},
  };
  // The dialog must exist before Subscribe, which registers on the dialog it finds; otherwise the
  // event fired below would have no receiver.
  Model().layout->CreatePropertyDialog();
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  subscriber->Subscribe();
  std::vector<QORTPSAnnotation*> dimensions;
  for (const Case& test : cases) {
    QORTPSAnnotation* dimension = Model().Note("QORTPSDimension");
    dimension->AddTypeInterface(IID_QORITPSDimension);
    if (test.pattern) dimension->AddTypeInterface(IID_QORITPSDimensionPattern);
    if (test.defaultAnnotation) dimension->AddTypeInterface(IID_QORIZEKDefaultAnnotation);
    // Each dimension gets a set of its own, because the level is read per set and the rows need
    // different ones.
    QORTPSSetObject* set = Model().Keep(new QORTPSSetObject());
    set->SetVersioningLevels(51804, test.level);
    set->AddVersionedObject(dimension);
    // The validity status is 4 and the attribute starts at 1, so a 4 found in the attribute later
    // can only have been written by the reaction.
    dimension->SetValidityStatus(4);
    dimension->AddIntegerAttribute("Status", test.valued, 1);
    // Selected as the leaf of a path under the part.
    QORPathElement path(Model().part);
    path.AddChild(dimension);
    Model().editor->GetCSO()->AddElement(path);
    dimensions.push_back(dimension);
  }
  // All five dimensions are selected by now, so this one event has to sort out the treated from
  // the untreated. The result of 1 shows that a single callback ran.
  EXPECT_EQ(QOREventSystem::Fire(Model().layout->GetPropertyDialog(), QORPropertyDialog::PropModified(), nullptr), 1);
  for (std::size_t index = 0; index < dimensions.size(); ++index) {
    const Case& test = cases[index];
    // Three outcomes are told apart: 4 when the status was written, 1 when the old value was kept,
    // and the fallback -1 when the attribute still has no value.
    EXPECT_EQ(dimensions[index]->IntegerAttribute("Status", -1), test.treated ? 4 : (test.valued ? 1 : -1))
        << test.name;
    EXPECT_EQ(QORETPSVisuUpdateAdapt::Count(dimensions[index], QORVisuUpdateRequest::RedrawNode), test.treated ? 1 : 0)
        << test.name;
  }
  subscriber->Unsubscribe();
}

}  // namespace
