// Who builds an annotation's 3D representation and the gates of the build:
// the host's toolbox presentation, the load check, broken annotations,
// presentation representations, captures and deactivated annotations.
#include <cstdlib>

#include "QOR2DRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QOR3DCamera.h"
#include "QORAnn3DLeaderRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"
#include "QORITPSVisuUpdate.h"
#include "Visu3DFixture.h"

using Visu3DBuildGates = Visu3DTest;

namespace {

// A model service that cannot be created.
QORBaseUnknown* NoService() { return nullptr; }

// The identifier 77 marks this representation, so a test can recognise it among the children of a
// bag.
QORRep* NewPresentationRep() {
  QOR3DBagRep* presentation = QOR3DBagRep::CreateRep();
  presentation->SetNewId(QORModelIdentificator(77));
  return presentation;
}

}  // namespace

TEST_F(Visu3DBuildGates, NoModelServiceAtTheFirstBuildAssertsAndTheNextBuildTakesTheOwnPath) {
  // The binding has to be in place before the first build, because that is when the visu asks the
  // service and settles who builds.
  QORComponentFactory::BindFunction(QORFactory::ZEK, 23, &NoService);
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  text->SetToolboxPresentation(true);
  QORI3DGeoVisu_var visu = VisuOf(text);

  EXPECT_EQ(visu->BuildRep(), nullptr);
  const std::vector<QORAssertionRecord> records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "ON POINTER ");
  EXPECT_EQ(records[0].file, "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSAdapt");
  // The line number is checked for being positive and no more, so edits to the source do not break
  // the test.
  EXPECT_GT(records[0].line, 0);
  char expected[QORAssertionBufferSize];
  // Formats the recorded parts again and compares the result with the recorded text, so the two
  // cannot drift apart.
  QORFormatAssertion(expected, sizeof(expected), records[0].kind.c_str(), records[0].message.c_str(),
                     records[0].file.c_str(), records[0].line);
  EXPECT_EQ(records[0].text, expected);
  // A failed request settles the gate at 0, the own build, although this text is marked for the
  // toolbox.
  EXPECT_EQ(ImplOf(visu)->GetPresentationGate(), 0);

  // The service is back, but the decision was taken: the visu builds itself.
  QORComponentFactory::ResetBindings();
  // The service would now answer that the toolbox builds. That the visu builds its own bag shows
  // the gate was not asked again.
  QORRep* rep = visu->BuildRep();
  ASSERT_NE(dynamic_cast<QOR3DBagRep*>(rep), nullptr);
  EXPECT_EQ(KindsOf(rep), std::vector<std::string>{"QOR2DTo3DRep"});
  // Zero requests, zero toolbox builds and still one assertion: the second build goes by the
  // stored gate alone.
  EXPECT_EQ(QORComponentFactory::Requests(QORFactory::ZEK, 23), 0);
  EXPECT_EQ(QORAnnotation3DVisuToolbox::Calls().Count("BuildRep"), 0);
  EXPECT_EQ(QORAssertionRecords().size(), 1u);
  rep->Destroy();
}

TEST_F(Visu3DBuildGates, ToolboxPresentationIsDecidedOnceAndBuildsThroughTheToolbox) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  text->SetToolboxPresentation(true);
  // One visu is used for the whole test, because the decision is stored in the visu and a second
  // one would ask the service again.
  QORI3DGeoVisu_var visu = VisuOf(text);

  QORRep* rep = visu->BuildRep();
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(ImplOf(visu)->GetPresentationGate(), 1);
  EXPECT_EQ(QORZEKModelServices::Calls().Count("IsToolboxPresentation"), 1);
  EXPECT_EQ(QORAnnotation3DVisuToolbox::Calls().Count("BuildRep"), 1);
  // The toolbox is given the drafting component of the annotation, not the annotation itself.
  EXPECT_EQ(QORAnnotation3DVisuToolbox::LastBuiltAnnotation(),
            static_cast<const QORBaseUnknown*>(QORTPSSampleModel::ComponentOf(text)));
  // Nothing of the own build: no delegation, no 2D representation asked.
  EXPECT_EQ(QORTPSModelToolBox::DelegationCount(text), 0);
  // The 2D drawing is the start of the own build, so a count of 0 proves that path was not
  // entered.
  EXPECT_EQ(QORTPSSampleModel::Annotation2DOf(text)->Calls().Count("BuildRep"), 0);
  rep->Destroy();

  // The service is asked once per visu; GetRep answers the kept representation.
  QORRep* kept = visu->GetRep();
  // The representation from BuildRep belonged to the caller and is gone, so the first GetRep
  // builds a new one and keeps it. The second GetRep answers the same pointer. That makes two
  // toolbox builds in all, but one question to the service.
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(visu->GetRep(), kept);
  EXPECT_EQ(QORZEKModelServices::Calls().Count("IsToolboxPresentation"), 1);
  EXPECT_EQ(QORAnnotation3DVisuToolbox::Calls().Count("BuildRep"), 2);
}

// The toolbox needs the drafting annotation to work on. Without it the result is null, not an
// empty bag, and the build does not fall back to the visu's own path.
TEST_F(Visu3DBuildGates, ToolboxPresentationWithoutDraftingAnnotationGivesNothing) {
  QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText");
  text->SetToolboxPresentation(true);
  EXPECT_EQ(VisuOf(text)->BuildRep(), nullptr);
  EXPECT_EQ(QORAnnotation3DVisuToolbox::Calls().Count("BuildRep"), 0);
}

TEST_F(Visu3DBuildGates, LoadCheckGivesAnEmptyBagOnlyForAnUnloadedWorkModeInAnUnloadedContainer) {
  struct Case {
    const char* name;
    bool variable;
    int providerStatus;
    std::vector<int> statuses;
    bool empty;
  };
  // Three conditions must meet for the empty bag: the variable is defined, the container's status
  // is 0 and one of the work modes has status 1. The first row meets them with one such mode among
  // two; the others each break one condition.
  const Case cases[] = {
      {"unloaded", true, 0, {0, 1}, true},
      {"variable undefined", false, 0, {1}, false},
      {"container loaded", true, 1, {1}, false},
      {"every mode loaded", true, 0, {0, 2, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.variable)
      setenv("QORNZEKCheckLoad", "", 1);
    else
      unsetenv("QORNZEKCheckLoad");
    QORTPSAnnotation* container = Model().AddAnnotation("QORTPSSet");
    container->SetProviderStatus(c.providerStatus);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    // The toolbox path makes the outcome countable: a build that passes the load check shows up as
    // exactly one call.
    text->SetToolboxPresentation(true);
    text->SetContainer(container);
    text->SetWorkModeStatuses(c.statuses);
    // The call record is shared by the cases, so it is cleared to let the count below start from
    // 0.
    QORAnnotation3DVisuToolbox::ClearCalls();

    QORRep* rep = VisuOf(text)->BuildRep();
    ASSERT_NE(dynamic_cast<QOR3DBagRep*>(rep), nullptr);
    // Even when the check stops the build, the caller gets a bag it can use and must destroy, not
    // null.
    EXPECT_EQ(rep->GetChildCount() == 0, c.empty);
    EXPECT_EQ(QORAnnotation3DVisuToolbox::Calls().Count("BuildRep"), c.empty ? 0 : 1);
    rep->Destroy();
  }
}

TEST_F(Visu3DBuildGates, BrokenAnnotationGetsAnEmptyUncolouredUnfilteredBagAndAnEmptyBox) {
  QORTPSAnnotation* tolerance = Model().AddDrawnAnnotation("QORTPSToleranceWithDRF", "0.1 A B", 1);
  tolerance->SetValidityStatus(2);  // would be coloured
  tolerance->SetActivated(0);       // would be filtered
  QORI3DGeoVisu_var visu = VisuOf(tolerance);
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(visu);

  // A first build, unbroken, fills the annotation box.
  QORRep* whole = visu->BuildRep();
  ASSERT_NE(whole, nullptr);
  EXPECT_FALSE(impl->GetAnnotationBox()->IsEmpty());
  // A copy, because the accessor hands out a pointer and the content behind it may change before
  // the last comparison.
  const QOR2DBoundingBox filled = *impl->GetAnnotationBox();
  whole->Destroy();

  tolerance->SetBroken(1);
  // The first build has already called the leader toolbox, and without clearing, its call would be
  // counted against the broken build.
  QORAnn3DLeaderToolbox::ClearCalls();
  auto* bag = dynamic_cast<QOR3DBagRep*>(visu->BuildRep());
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 0);
  // The annotation has a status that colours and is deactivated, so untouched attributes and a
  // filter count of 0 show that the broken annotation left the build before those steps.
  EXPECT_EQ(bag->GetGraphicAttributeSet(), QORGraphicAttributeSet());
  EXPECT_EQ(bag->GetInheritanceMode(), 0);
  EXPECT_EQ(bag->GetFilterCallCount(), 0);
  EXPECT_EQ(QORAnn3DLeaderToolbox::Calls().Count("BuildAnn3DLeaderRep"), 0);
  bag->Destroy();

  QOR2DBoundingBox* box = impl->GetAnnotationBox();
  EXPECT_TRUE(box->IsEmpty());
  EXPECT_EQ(impl->GetAnnotationBox(), box);  // made once while broken
  tolerance->SetBroken(0);
  // The empty box answered while broken is separate from the real one: once the annotation is
  // whole again, the old size is back without a new build.
  EXPECT_EQ(*impl->GetAnnotationBox(), filled);
}

TEST_F(Visu3DBuildGates, PresentationRepAloneUnlessItsModeIsTwo) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText", "TEXT", 1);
    // The mode decides what follows the presentation: with 0 and 1 it is the whole result, with 2
    // it is the first child and the own build adds to it.
    text->SetPresentationRep(&NewPresentationRep, mode);
    text->SetValidityStatus(3);
    auto* bag = dynamic_cast<QOR3DBagRep*>(VisuOf(text)->BuildRep());
    ASSERT_NE(bag, nullptr);
    ASSERT_GE(bag->GetChildCount(), 1);
    ASSERT_NE(bag->GetChild(0)->GetIdentificator(), nullptr);
    EXPECT_EQ(bag->GetChild(0)->GetIdentificator()->GetId(), 77);
    if (mode == 2) {
      // The own build goes on and adds its parts after it, coloured and filtered.
      EXPECT_EQ(KindsOf(bag), (std::vector<std::string>{"QOR3DBagRep", "QOR2DTo3DRep", "QORAnn3DLeaderRep"}));
      EXPECT_EQ(bag->GetFilterCallCount(), 1);
      int red = 0, green = 0, blue = 0, alpha = 0;
      bag->GetGraphicAttributeSet().GetColorRGBA(red, green, blue, alpha);
      // 128 is the red part of the colour for status 3, which shows that the added build also ran
      // the status colouring.
      EXPECT_EQ(red, 128);
    } else {
      EXPECT_EQ(bag->GetChildCount(), 1);
      // A filter count of 0 and untouched attributes tell that modes 0 and 1 return before the
      // colouring and the filter, although status 3 would have coloured the bag.
      EXPECT_EQ(bag->GetFilterCallCount(), 0);
      EXPECT_EQ(bag->GetGraphicAttributeSet(), QORGraphicAttributeSet());
    }
    bag->Destroy();
  }
}

TEST_F(Visu3DBuildGates, PresentationRepWithoutRepresentationIsSkipped) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  text->SetPresentationRep(nullptr, 1);  // answers the interface, has no representation
  QORRep* bag = VisuOf(text)->BuildRep();
  // Mode 1 would normally end the build after the presentation. With nothing to present the visu
  // must go on, or the annotation would not be displayed at all.
  EXPECT_EQ(KindsOf(bag), std::vector<std::string>{"QOR2DTo3DRep"});
  bag->Destroy();
}

TEST_F(Visu3DBuildGates, DeactivatedAnnotationIsBuiltInFullAndFiltered) {
  for (int active : {1, 0}) {
    SCOPED_TRACE(active);
    QORTPSAnnotation* weld = Model().AddDrawnAnnotation("QORTPSWeld", "WELD", 2);
    weld->SetActivated(active);
    QORRep* bag = VisuOf(weld)->BuildRep();
    // The drawing and both leaders are there in either state: deactivation hides the finished bag
    // and does not shorten the build.
    EXPECT_EQ(KindsOf(bag), (std::vector<std::string>{"QOR2DTo3DRep", "QORAnn3DLeaderRep", "QORAnn3DLeaderRep"}));
    EXPECT_EQ(bag->IsFiltered(), active ? 0 : 1);
    // The filter step runs for active annotations too; just its outcome differs.
    EXPECT_EQ(bag->GetFilterCallCount(), 1);
    bag->Destroy();
  }
}

TEST_F(Visu3DBuildGates, CaptureWithoutDisplayGetsOnlyRelatedAndComponentReps) {
  QORTPSAnnotation* capture = Model().AddDrawnAnnotation("QORTPSCapture", "CAPTURE", 1);
  // The capture has a drawing and a leader of its own, so their absence below is due to the
  // display flag and not to missing data.
  capture->SetDisplayFlag(0);
  Model().AddDrawnComponent(capture, "PART");
  QORRep* bag = VisuOf(capture)->BuildRep();
  // The component's drawing, placed in the default plane; no leader, no 2D part.
  EXPECT_EQ(KindsOf(bag), std::vector<std::string>{"QOR2DTo3DRep"});
  auto* placed = ChildAs<QOR2DTo3DRep>(bag, 0);
  ASSERT_NE(placed, nullptr);
  // The child of the placed drawing is the component's text, which confirms that this part is not
  // the capture's own.
  EXPECT_EQ(placed->Get2DRep()->GetChild(0)->GetMetaObject(), QORDrwComplexTextRep::MetaObject());
  EXPECT_EQ(QORAnn3DLeaderToolbox::Calls().Count("BuildAnn3DLeaderRep"), 0);
  EXPECT_EQ(QORTPSSampleModel::Annotation2DOf(capture)->Calls().Count("BuildRep"), 0);
  // Leaving out the capture's own parts does not end the build early: the filter step is still
  // reached.
  EXPECT_EQ(bag->GetFilterCallCount(), 1);
  bag->Destroy();

  // Shown with its parts and a camera: in its plane, with the camera symbol.
  capture->SetDisplayFlag(1);
  QOR3DCamera* camera = new QOR3DCamera();
  capture->SetCamera(camera);
  // The capture has to hold its own reference by now, since the camera is used in the next build.
  camera->Release();
  bag = VisuOf(capture)->BuildRep();
  // In order: the capture's drawing, the camera symbol, the leader, and the component's drawing
  // last.
  EXPECT_EQ(KindsOf(bag),
            (std::vector<std::string>{"QOR2DTo3DRep", "QOR3DCustomRep", "QORAnn3DLeaderRep", "QOR2DTo3DRep"}));
  bag->Destroy();
  // Without a camera it faces the viewer: main part, frame symbol and plane part.
  capture->SetCamera(nullptr);
  // Removing the camera is enough to change the placement, because the build reads it anew. Three
  // placed parts now come before the leader, and the component still closes the list.
  bag = VisuOf(capture)->BuildRep();
  EXPECT_EQ(KindsOf(bag), (std::vector<std::string>{"QOR2DTo3DRep", "QOR2DTo3DRep", "QOR2DTo3DRep", "QORAnn3DLeaderRep",
                                                    "QOR2DTo3DRep"}));
  bag->Destroy();
}

TEST_F(Visu3DBuildGates, StatusColoursFollowTheValidityAndTheEditorSettings) {
  struct Case {
    int status;
    bool designMode;
    int red, green, blue;
    bool coloured;
  };
  // Status 5 is black, the same numbers as in the rows without a colour, so the last column is
  // needed to tell a black bag from an uncoloured one.
  const Case cases[] = {
      {1, true, 0, 0, 0, false},   // valid: the drafting colours stay
      {2, true, 64, 64, 0, true},  // geometry deleted
      {3, true, 128, 0, 0, true},  // geometry not loaded
      {5, true, 0, 0, 0, true},    // invalid
      {2, false, 0, 0, 0, false},  // no design mode: no status colour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // A setting written by an earlier case would carry over, so all are removed first. Design mode
    // then counts as on, which is why just the last case writes anything.
    QORSysSettingRepository::RemoveAll();
    if (!c.designMode) QORSysSettingRepository::CreateRepository("QORTPSEditor")->WriteAttr("DimDesignMode", 0);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    text->SetValidityStatus(c.status);
    QORRep* bag = VisuOf(text)->BuildRep();
    // The mode 4100 goes together with the status colour: it is set when the bag is coloured and
    // stays 0 otherwise.
    EXPECT_EQ(bag->GetInheritanceMode(), c.coloured ? 4100 : 0);
    if (c.coloured) {
      int red = -1, green = -1, blue = -1, alpha = -1;
      bag->GetGraphicAttributeSet().GetColorRGBA(red, green, blue, alpha);
      EXPECT_EQ(red, c.red);
      EXPECT_EQ(green, c.green);
      EXPECT_EQ(blue, c.blue);
      EXPECT_EQ(alpha, 255);
    } else {
      EXPECT_EQ(bag->GetGraphicAttributeSet(), QORGraphicAttributeSet());
    }
    bag->Destroy();
  }
}

TEST_F(Visu3DBuildGates, GetRepColoursTheKeptRepresentationAgain) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  QORI3DGeoVisu_var visu = VisuOf(text);
  // Status and colour are plain at this point; the status changes only after the representation
  // has been built and kept.
  QORRep* kept = visu->GetRep();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetInheritanceMode(), 0);
  text->SetValidityStatus(2);
  // The same pointer with a new inheritance mode and a build count of 1: GetRep renews the colour
  // on the kept representation and does not build again, so a change of status shows without an
  // update.
  EXPECT_EQ(visu->GetRep(), kept);
  EXPECT_EQ(kept->GetInheritanceMode(), 4100);
  EXPECT_EQ(static_cast<QORExtIVisu*>(ImplOf(visu))->GetBuildCount(), 1);
}

TEST_F(Visu3DBuildGates, AnnotationsOfTheModelDelegateToTheirDraftingAnnotation) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  QORTPSAnnotation* label = Model().AddDrawnAnnotation("QORTPSLabel");
  // Taking this role away makes the label an annotation that is not one of the model. Everything
  // else is as for the text, so the role alone decides whether the build delegates.
  label->Withdraw(QORTPSRole::TPS);
  QORRep* first = VisuOf(text)->BuildRep();
  QORRep* second = VisuOf(label)->BuildRep();
  EXPECT_EQ(QORTPSModelToolBox::DelegationCount(text), 1);
  EXPECT_EQ(QORTPSModelToolBox::DelegationCount(label), 0);
  first->Destroy();
  second->Destroy();
}

// The visu update of annotations is the module's; until it answers on
// texts, a test extension stands in for it on the objects a test marks.
TEST_F(Visu3DBuildGates, EveryBuildConnectsTheAnnotationsVisuUpdate) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  // The record of requests is shared by the whole program, so earlier entries are dropped before
  // the builds are counted.
  QORETPSVisuUpdateAdapt::ClearRequests();
  QORI3DGeoVisu_var visu = VisuOf(text);
  QORRep* first = visu->BuildRep();
  // A second build on the same visu has to connect again; a connection made just at the first
  // build would give a count of 1.
  QORRep* second = visu->BuildRep();
  // The module's visu update of texts received both connections, with null.
  int connects = 0;
  int nullConnects = 0;
  for (const QORVisuUpdateRequest& request : QORETPSVisuUpdateAdapt::RequestsFor(text)) {
    // Requests of other kinds may stand in the same record and do not count here.
    if (request.kind != QORVisuUpdateRequest::Connect) continue;
    ++connects;
    // For a connection, a mode of 0 stands for the null argument, so equal counts mean that both
    // builds passed null.
    if (request.mode == 0) ++nullConnects;
  }
  EXPECT_EQ(connects, 2);
  EXPECT_EQ(nullConnects, 2);
  first->Destroy();
  second->Destroy();
  // Leaves an empty record for the tests that follow.
  QORETPSVisuUpdateAdapt::ClearRequests();
}
