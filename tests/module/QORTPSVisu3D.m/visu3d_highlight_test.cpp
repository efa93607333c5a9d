// The highlight look of annotations: the two highlight representations and
// the interactive contexts they serve, the text bag outlined by the 2D
// annotation's visu services, the 3D leaders as transient path elements, the
// host toolbox's highlight, the choice of the adapter's own look, and the
// delegation to a complementary feature's visu.
#include <utility>
#include <vector>

#include <string>

#include "QOR2DBagRep.h"
#include "QOR2DLineGP.h"
#include "QOR2DLineRep.h"
#include "QOR3DBagRep.h"
#include "QOR3DCamera.h"
#include "QORAnn3DLeaderRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwCpxText2DBagRep.h"
#include "QORExtensionMacros.h"
#include "QORIZEKComplementaryFeature.h"
#include "QORNotification.h"
#include "QORPathElement.h"
#include "QORRepPath.h"
#include "QORTransientPathElementRep.h"
#include "QORZEKNonSemanticUnderline2DRep.h"
#include "Visu3DFixture.h"

namespace {

// A text bag holding a complex text and a wavy underline.
QORRep* TextWithUnderline() {
  QORRep* bag = QORAnnotation2DStandIn::BuildDefaultRep("UNDER");
  bag->AddChild(new QORZEKNonSemanticUnderline2DRep(new QOR2DLineGP(0, -1, 12.5f, -1), QORGraphicAttributeSet()));
  return bag;
}

class Visu3DHighlight : public Visu3DTest {
 protected:
  // A drawn text whose 2D annotation outlines its text bags.
  QORTPSAnnotation* NewText(int iLeaders = 0, const char* iLateType = "QORTPSText") {
    QORTPSAnnotation* text = Model().AddDrawnAnnotation(iLateType, "NOTE", iLeaders);
    QORTPSSampleModel::Annotation2DOf(text)->Give(QORAnnotation2DRole::VisuServices);
    return text;
  }
  static QORPathElement PathOf(QORBaseUnknown* iObject) {
    QORPathElement path;
    path.AddChild(iObject);
    return path;
  }
  static int CountKind(const QORRep* iRep, const char* iKind) {
    int count = 0;
    for (int index = 0; iRep && index < iRep->GetChildCount(); ++index)
      count += iRep->GetChild(index)->IsAKindOf(iKind) ? 1 : 0;
    return count;
  }
};

}  // namespace

TEST_F(Visu3DHighlight, ContextsAlternateTheTwoHighlightRepsAndANotificationDropsThem) {
  QORTPSAnnotation* text = NewText();
  QORI3DGeoVisu_var visu = VisuOf(text);
  QORRep* rep = visu->GetRep();
  ASSERT_NE(rep, nullptr);
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(visu);
  QORRep* textBag = rep->GetChild(0)->GetChild(0);
  ASSERT_NE(dynamic_cast<QORDrwCpxText2DBagRep*>(textBag), nullptr);

  struct Case {
    int context;
    int kept;  // the highlight representation that serves it
  };
  const Case cases[] = {{0, 0}, {1, 1}, {2, 0}, {1, 1}, {1, 1}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    QORRepPath path;
    path.SetInteractiveContext(c.context);
    ASSERT_EQ(visu->BuildHighlightLook(PathOf(text), path), S_OK);
    QORRep* highlight = impl->GetHighlightRep(c.kept);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(impl->GetHighlightRep(1 - c.kept), nullptr) << "only one highlight rep at a time";
    // The text bag's path, ended by the highlight rep with one outline of the
    // text bag (a former outline is not kept).
    ASSERT_EQ(path.GetSize(), 4);
    EXPECT_EQ(path[0], rep);
    EXPECT_EQ(path[1], rep->GetChild(0));
    EXPECT_EQ(path[2], textBag);
    EXPECT_EQ(path[3], highlight);
    ASSERT_EQ(highlight->GetChildCount(), 1);
    auto* outline = dynamic_cast<QOR2DLineRep*>(highlight->GetChild(0));
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->IsClosed(), 1);
  }
  EXPECT_EQ(QORTPSSampleModel::Annotation2DOf(text)->Calls().Count("BuildHighlightLook"), 6);

  // A notification drops both; the representation stays.
  QORNotification* notification = new QORNotification();
  visu->ModifyRep(notification);
  notification->Release();
  EXPECT_EQ(impl->GetHighlightRep(0), nullptr);
  EXPECT_EQ(impl->GetHighlightRep(1), nullptr);
  EXPECT_EQ(visu->GiveRep(), rep);
}

TEST_F(Visu3DHighlight, TheUnderlineIsSharedWithTheHighlightAndSurvivesItsCleaning) {
  QORTPSAnnotation* text = NewText();
  QORTPSSampleModel::Annotation2DOf(text)->SetBuilder(&TextWithUnderline);
  QORI3DGeoVisu_var visu = VisuOf(text);
  QORRep* rep = visu->GetRep();
  QORRep* textBag = rep->GetChild(0)->GetChild(0);
  const int underlines = CountKind(textBag, "QORZEKNonSemanticUnderline2DRep");
  ASSERT_EQ(underlines, 1);

  for (int round = 0; round < 2; ++round) {
    QORRepPath path;
    ASSERT_EQ(visu->BuildHighlightLook(PathOf(text), path), S_OK);
    QORRep* highlight = ImplOf(visu)->GetHighlightRep(0);
    EXPECT_EQ(CountKind(highlight, "QOR2DLineRep"), 1);
    EXPECT_EQ(CountKind(highlight, "QORZEKNonSemanticUnderline2DRep"), 1);
  }
  // Cleaning the highlight let go of the outline, not of the text's underline.
  EXPECT_EQ(CountKind(textBag, "QORZEKNonSemanticUnderline2DRep"), underlines);
  QORNotification* notification = new QORNotification();
  visu->ModifyRep(notification);
  notification->Release();
  EXPECT_EQ(CountKind(textBag, "QORZEKNonSemanticUnderline2DRep"), underlines);
}

TEST_F(Visu3DHighlight, ThreeDLeadersMakeOneTransientPathForTheTextAndOneForEachLeader) {
  QORTPSAnnotation* text = NewText(2);
  QORI3DGeoVisu_var visu = VisuOf(text);
  QORRep* rep = visu->GetRep();
  ASSERT_EQ(CountKind(rep, "QORAnn3DLeaderRep"), 2);
  QORRep* textBag = rep->GetChild(0)->GetChild(0);
  QORRep* root = QOR3DBagRep::CreateRep();

  QORRepPath path;
  path.AddRep(root);  // what the host had put in the path before
  ASSERT_EQ(visu->BuildHighlightLook(PathOf(text), path), S_OK);
  QORRep* highlight = ImplOf(visu)->GetHighlightRep(0);
  ASSERT_NE(highlight, nullptr);
  ASSERT_EQ(path.GetSize(), 3);
  std::vector<const QORRepPath*> paths;
  for (int index = 0; index < 3; ++index) {
    auto* element = dynamic_cast<QORTransientPathElementRep*>(path[index]);
    ASSERT_NE(element, nullptr) << index;
    EXPECT_EQ(element->GetMode(), 1);
    paths.push_back(&element->GetPath());
  }
  ASSERT_EQ(paths[0]->GetSize(), 5);
  const QORRep* expectedText[5] = {root, rep, rep->GetChild(0), textBag, highlight};
  for (int index = 0; index < 5; ++index) EXPECT_EQ((*paths[0])[index], expectedText[index]) << index;
  for (int leader = 1; leader <= 2; ++leader) {
    ASSERT_EQ(paths[leader]->GetSize(), 3);
    EXPECT_EQ((*paths[leader])[0], root);
    EXPECT_EQ((*paths[leader])[1], rep);
    EXPECT_EQ((*paths[leader])[2], rep->GetChild(leader));
  }
  EXPECT_EQ(CountKind(highlight, "QOR2DLineRep"), 1);

  // A copy of the path keeps the transient elements alive after the path goes.
  QORRepPath copy(path);
  path.Empty();
  EXPECT_NE(dynamic_cast<QORTransientPathElementRep*>(copy[0]), nullptr);
  root->Destroy();
}

TEST_F(Visu3DHighlight, TheHostsToolboxHighlightsWhatItPresents) {
  for (bool withDrafting : {true, false}) {
    SCOPED_TRACE(withDrafting);
    QORAnnotation3DVisuToolbox::ClearCalls();
    QORTPSAnnotation* text = NewText();
    text->SetToolboxPresentation(true);
    if (!withDrafting) text->SetDraftingAnnotationResult(E_FAIL);
    QORI3DGeoVisu_var visu = VisuOf(text);
    if (withDrafting) {
      ASSERT_NE(visu->GetRep(), nullptr);
    }
    QORRepPath path;
    path.SetInteractiveContext(1);
    // The gate is decided by the highlight when nothing was built yet.
    EXPECT_EQ(visu->BuildHighlightLook(PathOf(text), path), withDrafting ? S_OK : E_FAIL);
    EXPECT_EQ(ImplOf(visu)->GetPresentationGate(), 1);
    QORRep* highlight = ImplOf(visu)->GetHighlightRep(1);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(ImplOf(visu)->GetHighlightRep(0), nullptr);
    EXPECT_EQ(QORAnnotation3DVisuToolbox::Calls().Count("BuildAnnHLLookRep"), withDrafting ? 1 : 0);
    if (withDrafting) {
      const QORStandInCall* call = QORAnnotation3DVisuToolbox::Calls().Last("BuildAnnHLLookRep");
      EXPECT_EQ(call->arguments[0], QORStandInDescribeAddress(QORTPSSampleModel::ComponentOf(text)));
      EXPECT_EQ(call->arguments[1], QORStandInDescribeAddress(visu->GiveRep()));
      EXPECT_EQ(call->arguments[2], "1");
      EXPECT_EQ(call->arguments[3], QORStandInDescribeAddress(highlight));
      EXPECT_EQ(path.GetLeafRep(), highlight);
      EXPECT_EQ(CountKind(highlight, "QOR2DLineRep"), 1);
      // A second highlight is cleaned by the toolbox first.
      const int cleanings = QORAnnotation3DVisuToolbox::Calls().Count("CleanAnnHLLookRep");
      QORRepPath again;
      again.SetInteractiveContext(1);
      EXPECT_EQ(visu->BuildHighlightLook(PathOf(text), again), S_OK);
      EXPECT_EQ(QORAnnotation3DVisuToolbox::Calls().Count("CleanAnnHLLookRep"), cleanings + 1);
      EXPECT_EQ(CountKind(highlight, "QOR2DLineRep"), 1);
    }
  }
}

TEST_F(Visu3DHighlight, ParallelOnScreenAndCapturesChooseTheLook) {
  enum Look { Own, Text, Capture };
  struct Case {
    const char* lateType;
    int parallel;   // -1: the annotation has no choice of its own
    int geometric;  // its screen part drawn as geometry
    int displayFlag;
    int leaders;
    Look look;
    bool camera = true;       // a capture's camera (none: the capture is shown parallel to the screen)
    int pathSize = 0;         // of the capture look
    int displayAtBuild = -1;  // the display flag when the representation was built (-1: as shown)
  };
  const Case cases[] = {
      {"QORTPSText", -1, 0, 0, 0, Text},
      {"QORTPSText", 0, 1, 0, 0, Text},
      {"QORTPSText", 1, 0, 0, 0, Own},
      {"QORTPSText", 1, 1, 0, 0, Own},
      // The camera symbol has no child; the frame symbol holds its 2D part.
      {"QORTPSCapture", -1, 0, 1, 1, Capture, true, 2},
      // Parallel on screen, not as geometry, shown: the capture's look.
      {"QORTPSCapture", -1, 0, 1, 1, Capture, false, 3},
      {"QORTPSCapture", 1, 0, 1, 1, Capture, true, 3},
      // Built while not shown: fewer than two children, the annotation's look.
      {"QORTPSCapture", -1, 0, 1, 0, Text, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lateType << " " << c.parallel << c.geometric << c.displayFlag);
    QORTPSAnnotation* annotation = NewText(c.leaders, c.lateType);
    if (c.parallel >= 0) annotation->SetParallelOnScreen(c.parallel, c.geometric);
    if (c.displayFlag) annotation->SetDisplayFlag(c.displayAtBuild >= 0 ? c.displayAtBuild : c.displayFlag);
    QOR3DCamera* camera = c.camera ? new QOR3DCamera() : nullptr;
    if (std::string(c.lateType) == "QORTPSCapture") annotation->SetCamera(camera);
    if (camera) camera->Release();
    QORI3DGeoVisu_var visu = VisuOf(annotation);
    // Built while not shown, the capture holds its drawing component's rep alone.
    if (c.displayAtBuild >= 0) Model().AddDrawnComponent(annotation, "PART");
    QORRep* rep = visu->GetRep();
    ASSERT_NE(rep, nullptr);
    if (c.displayAtBuild >= 0) {
      annotation->SetDisplayFlag(c.displayFlag);
      ASSERT_EQ(rep->GetChildCount(), 1);
    }
    QORRepPath path;
    ASSERT_EQ(visu->BuildHighlightLook(PathOf(annotation), path), S_OK);
    switch (c.look) {
      case Own:
        ASSERT_EQ(path.GetSize(), 1);
        EXPECT_EQ(path[0], rep);
        EXPECT_EQ(ImplOf(visu)->GetHighlightRep(0), nullptr);
        break;
      case Text:
        ASSERT_EQ(path.GetSize(), 4);
        EXPECT_EQ(path[3], ImplOf(visu)->GetHighlightRep(0));
        break;
      case Capture:
        ASSERT_EQ(path.GetSize(), c.pathSize);
        EXPECT_EQ(path[0], rep);
        EXPECT_EQ(path[1], rep->GetChild(1));
        if (c.pathSize == 3) {
          EXPECT_EQ(path[2], rep->GetChild(1)->GetChild(0));
        }
        EXPECT_EQ(ImplOf(visu)->GetHighlightRep(0), nullptr);
        break;
    }
  }
}

TEST_F(Visu3DHighlight, WithoutARepresentationNothingIsHighlightedAndNothingFails) {
  QORTPSAnnotation* text = NewText();
  QORI3DGeoVisu_var visu = VisuOf(text);
  QORRepPath path;
  EXPECT_EQ(visu->BuildHighlightLook(PathOf(text), path), S_OK);
  EXPECT_EQ(path.GetSize(), 0);
}

// Complementary features answer their role through a test extension on the
// flag notes a test marks, each with the feature it complements.
namespace {
std::vector<std::pair<const QORBaseUnknown*, QORBaseUnknown*>>& Complementary() {
  static std::vector<std::pair<const QORBaseUnknown*, QORBaseUnknown*>> marked;
  return marked;
}
int IsComplementary(QORBaseUnknown* iObject) {
  for (const auto& marked : Complementary())
    if (marked.first == iObject) return 1;
  return 0;
}
}  // namespace

class QORETestComplementaryFeature : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestComplementaryFeature)
 public:
  HRESULT IsComplementary(int* oComplementary) {
    if (oComplementary) *oComplementary = 1;
    return S_OK;
  }
  HRESULT GetFeature(QORBaseUnknown** oFeature) {
    if (!oFeature) return E_POINTER;
    *oFeature = nullptr;
    for (const auto& marked : Complementary())
      if (marked.first == GetImpl() && marked.second) (*oFeature = marked.second)->AddRef();
    return S_OK;
  }
};
QOR_DEFINE_CLASS(QORETestComplementaryFeature, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSFlagNote")
QOR_DEFINE_TIE(QORIZEKComplementaryFeature, QORETestComplementaryFeature, QORTieNew)

TEST_F(Visu3DHighlight, AboveAComplementaryFeatureTheFeatureItComplementsIsHighlightedByItsOwnVisu) {
  static const bool registered = [] {
    QORRegister_QORETestComplementaryFeature_QORIZEKComplementaryFeature();
    QORObjectModeler::SetCondition("QORETestComplementaryFeature", "QORIZEKComplementaryFeature", &IsComplementary);
    return true;
  }();
  ASSERT_TRUE(registered);
  QORTPSAnnotation* text = NewText();
  QORTPSAnnotation* principal = NewText(0, "QORTPSText");
  QORTPSAnnotation* complementary = NewText(0, "QORTPSFlagNote");
  QORTPSAnnotation* ofItself = NewText(0, "QORTPSFlagNote");
  Complementary() = {{complementary, principal}, {ofItself, text}};
  QORI3DGeoVisu_var visu = VisuOf(text);
  QORI3DGeoVisu_var principalVisu = VisuOf(principal);
  QORRep* rep = visu->GetRep();
  QORRep* principalRep = principalVisu->GetRep();

  QORPathElement element;
  element.AddChild(complementary);
  element.AddChild(text);
  QORRepPath path;
  ASSERT_EQ(visu->BuildHighlightLook(element, path), S_OK);
  // This annotation's representation, then the principal's own highlight.
  ASSERT_EQ(path.GetSize(), 5);
  EXPECT_EQ(path[0], rep);
  EXPECT_EQ(path[1], principalRep);
  EXPECT_EQ(path[4], ImplOf(principalVisu)->GetHighlightRep(0));
  EXPECT_EQ(ImplOf(visu)->GetHighlightRep(0), nullptr);

  // A complementary feature of this very annotation: no delegation.
  QORPathElement own;
  own.AddChild(ofItself);
  own.AddChild(text);
  QORRepPath ownPath;
  ASSERT_EQ(visu->BuildHighlightLook(own, ownPath), S_OK);
  EXPECT_EQ(ownPath.GetSize(), 4);
  EXPECT_EQ(ownPath[0], rep);
  Complementary().clear();
}
