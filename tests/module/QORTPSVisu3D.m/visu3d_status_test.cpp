// Status colours, the wavy underline of non-semantic annotations and the
// parallel-on-screen switch of the annotation visu.
#include <cmath>
#include <string>
#include <vector>

#include "QOR2DBagRep.h"
#include "QOR3DBagRep.h"
#include "QORBatchMode.h"
#include "QORColorMap.h"
#include "QORDrwComponent.h"
#include "QORExtensionMacros.h"
#include "QORITPSDimVisu.h"
#include "QORITPSRoughness.h"
#include "QORIVisProperties.h"
#include "QORObjectModeler.h"
#include "QORTPSEditorUIZEKSettingCtrl.h"
#include "QORTPSSettingRepositories.h"
#include "QORTPSTypeInterfaces.h"
#include "Visu3DFixture.h"

// Dimensions shown by a visu of their own answer QORITPSDimVisu: a test
// extension on non-semantic dimensions, for the objects a test names.
namespace {
// Exercises the annotation visu through its implementation object: the status colour put on a 3D
// bag, the points of the wavy underline, the choice of which annotations get that underline, and
// the parallel-on-screen switch. Each test prepares a sample annotation and the settings, calls
// one method and reads back the bag, the points or the result code. Settings, batch mode and
// colour map are reached through static calls, so what a test changes there has to be reset. The
// objects listed here are shared with the condition of a test extension, which answers its
// interface for them alone.
std::vector<const QORBaseUnknown*>& DimVisuObjects() {
  static std::vector<const QORBaseUnknown*> objects;
  return objects;
}
// The condition of the test tie. It matches by address, so an object must be listed under the same
// QORBaseUnknown pointer that the modeler passes in. With an empty list it answers 0 for every
// object, which keeps the registered tie out of the other tests.
int AnswersDimVisu(QORBaseUnknown* iObject) {
  for (const QORBaseUnknown* object : DimVisuObjects())
    if (object == iObject) return 1;
  return 0;
}
}  // namespace

// Has no members of its own; the tests only ask whether an annotation answers the interface tied
// to it below.
class QORETestDimVisu : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestDimVisu)
};
QOR_DEFINE_CLASS(QORETestDimVisu, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSNonSemanticDimension")
QOR_DEFINE_TIE(QORITPSDimVisu, QORETestDimVisu, QORTieNew)

namespace {

// Can be called repeatedly: the initialiser of the local static runs on the first call only, so
// the tie is registered once per process. Nothing here removes it again, so the list of objects is
// what limits its effect afterwards.
void RegisterTestDimVisu() {
  static const bool registered = [] {
    QORRegister_QORETestDimVisu_QORITPSDimVisu();
    // Set after the registration above, as the condition is attached to that class and interface
    // pair by name.
    QORObjectModeler::SetCondition("QORETestDimVisu", "QORITPSDimVisu", &AnswersDimVisu);
    return true;
  }();
  (void)registered;
}

class Visu3DStatus : public Visu3DTest {
 protected:
  // Resets the static state this fixture's tests change before the base fixture takes down its
  // own.
  void TearDown() override {
    QORBatchMode::Reset();
    QORTPSEditorUIZEKSettingCtrl::Reset();
    Visu3DTest::TearDown();
  }
  // A text of the sample model with its visu.
  QORTPSAnnotation* Text() { return Model().AddAnnotation("QORTPSText"); }
  // The colour and inheritance mode of a bag of colour iPreset after the
  // status colours of a text of that status.
  struct Colour {
    // Red, green, blue and alpha, in that order.
    std::vector<int> rgba;
    int inheritance = 0;
  };
  // Runs one text with the given status flags through the status colours. The bag starts with the
  // preset colour, so a caller can tell a bag left alone, which still has the preset and its
  // alpha, from one that was coloured.
  Colour StatusColourOf(int iStatus, int iNewer, int iStaticLink, const std::vector<int>& iPreset) {
    QORTPSAnnotation* text = Text();
    text->SetValidityStatus(iStatus);
    text->SetNewerVersion(iNewer);
    text->SetStaticGeometryLink(iStaticLink);
    QORI3DGeoVisu_var visu = VisuOf(text);
    QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
    bag->SetColorRGBA(iPreset[0], iPreset[1], iPreset[2], iPreset[3]);
    ImplOf(visu)->ApplyStatusColours(bag);
    Colour colour;
    // GetColorRGBA writes through four references, so the elements must exist before they are
    // indexed.
    colour.rgba.resize(4);
    bag->GetGraphicAttributeSet().GetColorRGBA(colour.rgba[0], colour.rgba[1], colour.rgba[2], colour.rgba[3]);
    // Read before the bag is destroyed; the returned structure holds values only.
    colour.inheritance = bag->GetInheritanceMode();
    bag->Destroy();
    return colour;
  }
};

TEST_F(Visu3DStatus, WavyUnderlineOfATextOfHeight10) {
  QORTPSAnnotation* text = Text();
  // Height 10 gives an amplitude of 3, and 20 samples make the step 3 / 20 = 0.15. The segment of
  // length 10 then holds 66 whole steps, hence 67 points.
  Model().AddTextProperties(text)->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetTextHeight"), {10.0});
  QORI3DGeoVisu_var visu = VisuOf(text);
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(visu);
  ASSERT_NE(impl, nullptr);
  float* points = nullptr;
  int count = 0;
  ASSERT_EQ(impl->BuildWavyLine(QORMathPoint2D(0, 0), QORMathPoint2D(10, 0), 20, &points, &count), S_OK);
  EXPECT_EQ(count, 67);
  EXPECT_FLOAT_EQ(points[2], 0.15f);  // step 3 / 20
  // Points are stored as x, y pairs, so the y of point i is at 2 * i + 1. The band reaches from
  // the segment down to twice the amplitude, here 6.
  for (int i = 0; i < count; ++i) {
    EXPECT_GE(points[2 * i + 1], -6.0f - 1e-5f);
    EXPECT_LE(points[2 * i + 1], 0.0f + 1e-5f);
  }
  // The caller owns the array and must release it with delete[].
  delete[] points;
  // Without text properties the amplitude is 5: step 0.25.
  QORI3DGeoVisu_var bare = VisuOf(Text());
  ASSERT_EQ(ImplOf(bare)->BuildWavyLine(QORMathPoint2D(0, 0), QORMathPoint2D(10, 0), 20, &points, &count), S_OK);
  EXPECT_FLOAT_EQ(points[2], 0.25f);
  // 10 / 0.25 + 1 = 41.
  EXPECT_EQ(count, 41);
  delete[] points;
  // The step is the amplitude divided by the sample count, so a count of zero is refused, as is a
  // missing output pointer below.
  EXPECT_EQ(ImplOf(bare)->BuildWavyLine(QORMathPoint2D(0, 0), QORMathPoint2D(10, 0), 0, &points, &count), E_FAIL);
  EXPECT_EQ(ImplOf(bare)->BuildWavyLine(QORMathPoint2D(0, 0), QORMathPoint2D(10, 0), 20, nullptr, &count), E_FAIL);
}

// The wave follows its segment whichever way the segment runs: every point
// lies within the amplitude band below the segment's line.
TEST_F(Visu3DStatus, WavyUnderlineStaysOnItsSegment) {
  // A text without text properties, so the amplitude is 5 and the band is 10 deep.
  QORI3DGeoVisu_var visu = VisuOf(Text());
  // Each segment has length 10: level, rising, falling, running right to left, and vertical.
  const struct {
    double x1, y1, x2, y2;
  } cases[] = {{0, 0, 10, 0}, {0, 0, 8, 6}, {0, 6, 8, 0}, {8, 0, 0, 6}, {0, 0, 0, 10}};
  for (const auto& c : cases) {
    float* points = nullptr;
    int count = 0;
    ASSERT_EQ(ImplOf(visu)->BuildWavyLine(QORMathPoint2D(c.x1, c.y1), QORMathPoint2D(c.x2, c.y2), 20, &points, &count),
              S_OK);
    const double dx = c.x2 - c.x1, dy = c.y2 - c.y1, length = std::hypot(dx, dy);
    for (int i = 0; i < count; ++i) {
      // Signed distance from the segment's line (positive to the left of
      // the direction from the left end to the right end).
      const double sx = dx >= 0 ? dx : -dx, sy = dx >= 0 ? dy : -dy;
      // The origin must be the end from which the turned direction starts. For (8, 0) to (0, 6),
      // dx is -8, so the direction becomes (8, -6) and starts at (0, 6). The vertical segment has
      // dx = 0 and keeps its own direction.
      const double ox = dx >= 0 ? c.x1 : c.x2, oy = dx >= 0 ? c.y1 : c.y2;
      // Cross product of direction and offset over the length. In the example above the end (8, 0)
      // gives (8 * 6 + -6 * 8) / 10 = 0, so it lies on the line. For the vertical segment the
      // result is -x, so "below" means to its right.
      const double distance = ((points[2 * i] - ox) * -sy + (points[2 * i + 1] - oy) * sx) / length;
      EXPECT_LE(distance, 1e-3) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
      EXPECT_GE(distance, -10.0 - 1e-3);
    }
    delete[] points;
  }
}

struct ColourCase {
  const char* name;
  int status, newer, staticLink, designMode;
  // When false, the bag must keep its preset and the three colour values after this are not read.
  bool coloured;
  int red, green, blue;
};

TEST_F(Visu3DStatus, StatusColourChoice) {
  // The last case repeats the unloaded status with design mode off, which suppresses the colour.
  // Static link and invalid both expect black here; the test with one colour per branch tells them
  // apart.
  const ColourCase cases[] = {
      {"valid", 1, 0, 0, 1, false, 0, 0, 0},           {"deleted geometry", 2, 0, 0, 1, true, 64, 64, 0},
      {"newer version", 1, 1, 0, 1, true, 64, 64, 0},  {"unloaded", 3, 0, 0, 1, true, 128, 0, 0},
      {"static link", 1, 0, 1, 1, true, 0, 0, 0},      {"invalid", 5, 0, 0, 1, true, 0, 0, 0},
      {"design mode off", 3, 0, 0, 0, false, 0, 0, 0},
  };
  for (const ColourCase& c : cases) {
    QORSysSettingRepository* editor = QORTPSSettings::CreateWithDefaults(QORTPSSettings::Editor);
    editor->WriteAttr("DimDesignMode", c.designMode);
    // The temporary vector lives until the end of the full expression, so its data pointer is
    // valid for the whole call.
    editor->WriteAttr("AnnotWithStaticGeomLinkCol", std::vector<int>{0, 0, 0}.data(), 3);
    const Colour colour = StatusColourOf(c.status, c.newer, c.staticLink, {1, 2, 3, 200});
    if (c.coloured) {
      // A status colour also replaces the preset alpha of 200 with 255.
      EXPECT_EQ(colour.rgba, (std::vector<int>{c.red, c.green, c.blue, 255})) << c.name;
      EXPECT_EQ(colour.inheritance, 4100) << c.name;
    } else {
      EXPECT_EQ(colour.rgba, (std::vector<int>{1, 2, 3, 200})) << c.name;
      EXPECT_EQ(colour.inheritance, 0) << c.name;
    }
  }
}

// Low intensity is drawn in the colour map's entry 252, whatever the status
// says and whatever the entry holds.
TEST_F(Visu3DStatus, LowIntensityTakesColourMapEntry252WhateverTheStatus) {
  // The status combinations include one with design mode off, which stops the status colours but
  // must not stop low intensity.
  const struct {
    int status, newer, staticLink, designMode;
  } cases[] = {{1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}, {5, 0, 0, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}, {3, 0, 0, 0}};
  // A colour unlike the preset and the status colours, so a match can only come from this entry.
  QORColorMap::SetColor(QORColorMap::LowIntensityIndex, 11, 22, 33);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << ", newer " << c.newer << ", static " << c.staticLink
                                    << ", design mode " << c.designMode);
    QORTPSSettings::CreateWithDefaults(QORTPSSettings::Editor)->WriteAttr("DimDesignMode", c.designMode);
    QORTPSAnnotation* text = Text();
    text->SetValidityStatus(c.status);
    text->SetNewerVersion(c.newer);
    text->SetStaticGeometryLink(c.staticLink);
    QORIVisProperties_var properties = QORQuery<QORIVisProperties>(text);
    ASSERT_TRUE(properties);
    QORVisPropertiesValues lowInt;
    lowInt.SetLowInt(1);
    ASSERT_EQ(properties->SetPropertiesAtt(lowInt, QORVPLowInt, QORVPGlobalType, 0, 0), S_OK);
    QORI3DGeoVisu_var visu = VisuOf(text);
    // On and then off with the same visu, so the property has to be read again on each call and
    // not remembered.
    for (int on : {1, 0}) {
      lowInt.SetLowInt(on);
      properties->SetPropertiesAtt(lowInt, QORVPLowInt, QORVPGlobalType, 0, 0);
      QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
      bag->SetColorRGBA(1, 2, 3, 200);
      ImplOf(visu)->ApplyStatusColours(bag);
      int r, g, b, a;
      bag->GetGraphicAttributeSet().GetColorRGBA(r, g, b, a);
      if (on) {
        EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{11, 22, 33, 255}));
        EXPECT_EQ(bag->GetInheritanceMode(), 4100);
      } else {
        // Low intensity cleared: the status rules decide again.
        EXPECT_NE((std::vector<int>{r, g, b}), (std::vector<int>{11, 22, 33}));
      }
      bag->Destroy();
    }
  }
  // The entry set above would otherwise stay in place for later tests.
  QORColorMap::Reset();
}

TEST_F(Visu3DStatus, NonSemanticWeldGetsTheRedUnderline) {
  QORTPSEditorUIZEKSettingCtrl::SetNonSemanticMarking(1);
  QORTPSAnnotation* weld = Model().AddAnnotation("QORTPSWeld", QORDrwRole::AnnotationComponent);
  QORDrwComponent::From(weld->DrawingComponent())
      ->SetBoxCorners(QORMathPoint2D(0, 0), QORMathPoint2D(10, 0), QORMathPoint2D(10, 5), QORMathPoint2D(0, 5));
  // The marking is chosen by this semantic type, not by the class of the annotation.
  weld->SetSemanticType(IID_QORITPSWeld);
  QORI3DGeoVisu_var visu = VisuOf(weld);
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  ASSERT_EQ(ImplOf(visu)->AddNonSemanticMarking(bag), S_OK);
  // Stops the test before child 0 is fetched from an empty bag.
  ASSERT_EQ(bag->GetChildCount(), 1);
  QORRep* underline = bag->GetChild(0);
  EXPECT_TRUE(underline->IsAKindOf("QORZEKNonSemanticUnderline2DRep"));
  EXPECT_TRUE(underline->IsAKindOf("QOR2DCustomRep"));
  EXPECT_STREQ(underline->IsA(), "QORZEKNonSemanticUnderline2DRep");
  EXPECT_EQ(underline->GetGraphicAttributeSet(), QORGraphicAttributeSet(0xFF040400u, 0xFF0000FFu));
  // Switched off for welds, or a text shown by its own visu: no underline.
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Editor)->WriteAttr("SwitchOffWeldMarking", 1);
  EXPECT_EQ(ImplOf(visu)->AddNonSemanticMarking(bag), S_FALSE);
  // Recreates the settings without the switch set above, so that the refusal below comes from the
  // added interface alone.
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Editor);
  weld->AddTypeInterface(IID_QORITPSTextVisu);
  EXPECT_EQ(ImplOf(visu)->AddNonSemanticMarking(bag), S_FALSE);
  // Still the one underline of the first call: a refused marking adds nothing to the bag.
  EXPECT_EQ(bag->GetChildCount(), 1);
  bag->Destroy();
}

// Each branch of the status colours has its own switch and colour: every
// colour differs from the others and from its default, and each switch at 0
// turns its branch off alone.
TEST_F(Visu3DStatus, EachStatusBranchHasItsSwitchAndColour) {
  struct Branch {
    const char* switchName;
    const char* colourName;
    std::vector<int> colour;
  };
  const Branch branches[] = {{"AnnotOnDelGeom", "AnnotOnDelGeomCol", {1, 2, 3}},
                             {"AnnotOnUnloadGeom", "AnnotOnUnloadGeomCol", {4, 5, 6}},
                             {"AnnotWithStaticGeomLink", "AnnotWithStaticGeomLinkCol", {7, 8, 9}},
                             {"AnnotInvalid", "AnnotInvalidCol", {10, 11, 12}}};
  // The first four values index the branches above and must keep their order. None lies one past
  // the end and is not used as an index.
  enum { Deleted, Unloaded, Static, Invalid, None };
  struct Case {
    const char* name;
    int status, newer, staticLink;
    int branch;
  };
  // Cases with several flags fix the precedence. A newer version wins over unloaded, unloaded wins
  // over a static link, and a static link gives its own colour with status 0 or 1 but yields to
  // invalid with status 4.
  const Case cases[] = {
      {"deleted geometry", 2, 0, 0, Deleted},
      {"newer version", 1, 1, 0, Deleted},
      {"newer version, unloaded", 3, 1, 0, Deleted},
      {"unloaded", 3, 0, 0, Unloaded},
      {"unloaded, static link", 3, 0, 1, Unloaded},
      {"static link", 1, 0, 1, Static},
      {"static link, status 0", 0, 0, 1, Static},
      {"static link, status 4", 4, 0, 1, Invalid},
      {"invalid", 4, 0, 0, Invalid},
      {"valid", 1, 0, 0, None},
  };
  for (const Case& c : cases) {
    // At -1 every switch is on; 0 to 3 turn off one branch each, so the ten cases make 50
    // combinations.
    for (int off = -1; off < 4; ++off) {
      SCOPED_TRACE(testing::Message() << c.name << ", switched off: " << (off < 0 ? "none" : branches[off].switchName));
      QORSysSettingRepository* editor = QORTPSSettings::CreateWithDefaults(QORTPSSettings::Editor);
      for (int index = 0; index < 4; ++index) {
        editor->WriteAttr(branches[index].switchName, index == off ? 0 : 1);
        editor->WriteAttr(branches[index].colourName, branches[index].colour.data(), 3);
      }
      const Colour colour = StatusColourOf(c.status, c.newer, c.staticLink, {100, 101, 102, 200});
      // A branch that is switched off does not hand over to the next one. For a newer version of
      // an unloaded annotation with the first switch off, the bag keeps its preset instead of
      // taking the unloaded colour.
      const bool coloured = c.branch != None && c.branch != off;
      const std::vector<int> expected =
          coloured ? std::vector<int>{branches[c.branch].colour[0], branches[c.branch].colour[1],
                                      branches[c.branch].colour[2], 255}
                   : std::vector<int>{100, 101, 102, 200};
      EXPECT_EQ(colour.rgba, expected);
      EXPECT_EQ(colour.inheritance, coloured ? 4100 : 0);
    }
  }
}

// The marking by semantic type: some types always, the others unless the
// switch-off setting of their group is set; any other type never. Every type
// is tried under each switch-off setting.
TEST_F(Visu3DStatus, NonSemanticMarkingBySemanticTypeAndSwitchOffSetting) {
  QORTPSEditorUIZEKSettingCtrl::SetNonSemanticMarking(1);
  // The position in this array is the group number used in the rows below.
  const char* const switches[] = {"SwitchOffTxtFlagNoteNOAMarking", "SwitchOffWeldMarking",
                                  "SwitchOffSurfaceTextureMarking", "SwitchOffEdgeUndefShapeMarking",
                                  "SwitchOffTransitionSpecMarking"};
  // Both are negative so that neither can be taken for a group index.
  constexpr int kAlways = -1, kNever = -2;
  struct Row {
    const QORIID* type;
    int group;  // the index of its switch-off setting, or always or never
  };
  // The last row stands for types that are not marked under any setting.
  const Row rows[] = {
      {&IID_QORITPSNonSemanticDimension, kAlways},
      {&IID_QORITPSNonSemanticDatum, kAlways},
      {&IID_QORITPSNonSemanticTarget, kAlways},
      {&IID_QORITPSNonSemanticGDT, kAlways},
      {&IID_QORITPSCoordDim, kAlways},
      {&IID_QORITPSTable, kAlways},
      {&IID_QORITPSLabel, kAlways},
      {&IID_QORITPSRoughness, 2},
      {&IID_QORITPSText, 0},
      {&IID_QORITPSFlagNote, 0},
      {&IID_QORITPSBalloon, 0},
      {&IID_QORITPSNoa, 0},
      {&IID_QORITPSWeld, 1},
      {&IID_QORITPSEdgeOfUndefinedShape, 3},
      {&IID_QORITPSTransitionSpecification, 4},
      {&IID_QORITPSTextVisu, kNever},
  };
  for (const Row& row : rows) {
    for (int off = -1; off < 5; ++off) {
      SCOPED_TRACE(testing::Message() << "row " << (&row - rows)
                                      << ", switched off: " << (off < 0 ? "none" : switches[off]));
      QORSysSettingRepository* editor = QORTPSSettings::CreateWithDefaults(QORTPSSettings::Editor);
      // These settings switch off at 1, the reverse of the status colour switches, which switch
      // off at 0.
      for (int index = 0; index < 5; ++index) editor->WriteAttr(switches[index], index == off ? 1 : 0);
      // The object is a weld in every row and only its semantic type changes, so the result cannot
      // come from the annotation's class.
      QORTPSAnnotation* weld = Model().AddAnnotation("QORTPSWeld", QORDrwRole::AnnotationComponent);
      QORDrwComponent::From(weld->DrawingComponent())
          ->SetBoxCorners(QORMathPoint2D(0, 0), QORMathPoint2D(10, 0), QORMathPoint2D(10, 5), QORMathPoint2D(0, 5));
      weld->SetSemanticType(*row.type);
      QORI3DGeoVisu_var visu = VisuOf(weld);
      QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
      // Always is tested first, and never fails both parts. A weld, group 1, is marked with off at
      // 0 but not with off at 1; with off at -1 every group is marked.
      const bool marked = row.group == kAlways || (row.group >= 0 && row.group != off);
      EXPECT_EQ(ImplOf(visu)->AddNonSemanticMarking(bag), marked ? S_OK : S_FALSE);
      EXPECT_EQ(bag->GetChildCount(), marked ? 1 : 0);
      bag->Destroy();
    }
  }
}

// A non-semantic dimension shown by a dimension visu of its own is not marked.
TEST_F(Visu3DStatus, ANonSemanticDimensionWithItsOwnDimensionVisuIsNotMarked) {
  RegisterTestDimVisu();
  QORTPSEditorUIZEKSettingCtrl::SetNonSemanticMarking(1);
  // The pass without the visu comes first, while the list of objects is still empty.
  for (bool ownVisu : {false, true}) {
    SCOPED_TRACE(ownVisu);
    QORTPSAnnotation* dimension = Model().AddAnnotation("QORTPSNonSemanticDimension", QORDrwRole::AnnotationComponent);
    QORDrwComponent::From(dimension->DrawingComponent())
        ->SetBoxCorners(QORMathPoint2D(0, 0), QORMathPoint2D(10, 0), QORMathPoint2D(10, 5), QORMathPoint2D(0, 5));
    dimension->SetSemanticType(IID_QORITPSNonSemanticDimension);
    dimension->AddTypeInterface(IID_QORITPSNonSemanticDimension);
    // Asks the object for its QORBaseUnknown pointer, because the condition compares addresses and
    // a converted pointer to the same object may differ.
    QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(dimension);
    if (ownVisu) DimVisuObjects().push_back(identity.get());
    // Confirms the setup in both passes, so that a failure further down points to the marking and
    // not to the test extension.
    ASSERT_EQ(static_cast<bool>(QORQuery<QORITPSDimVisu>(dimension)), ownVisu);
    QORI3DGeoVisu_var visu = VisuOf(dimension);
    ASSERT_TRUE(visu);
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    EXPECT_EQ(ImplOf(visu)->AddNonSemanticMarking(bag), ownVisu ? S_FALSE : S_OK);
    EXPECT_EQ(bag->GetChildCount(), ownVisu ? 0 : 1);
    bag->Destroy();
  }
  // The list holds plain addresses; one left behind could match a later object created at the same
  // place.
  DimVisuObjects().clear();
}

// A tiny text height makes a tiny step: past the point bound, no underline.
TEST_F(Visu3DStatus, AWaveOfTooManyPointsIsRefused) {
  QORTPSAnnotation* text = Text();
  QORDrwTextPropertiesStandIn* properties = Model().AddTextProperties(text);
  // One visu serves all heights, so the text height must be read on each call.
  QORI3DGeoVisu_var visu = VisuOf(text);
  struct Case {
    double height;
    bool built;
  };
  // Length 10, 20 samples: the step is 0.015 x the height; n = 10 / step + 1.
  const Case cases[] = {{10.0, true}, {1e-3, true}, {1e-5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    properties->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetTextHeight"), {c.height});
    // Null before each call, so the check after a refusal shows that no array was handed out, and
    // delete[] on null does nothing.
    float* points = nullptr;
    int count = -1;
    EXPECT_EQ(ImplOf(visu)->BuildWavyLine(QORMathPoint2D(0, 0), QORMathPoint2D(10, 0), 20, &points, &count),
              c.built ? S_OK : E_FAIL);
    EXPECT_EQ(points != nullptr, c.built);
    if (c.built) {
      EXPECT_LE(count, QORE3DGeoVisuTPSAdapt::MaxWavePoints);
    }
    delete[] points;
  }
}

TEST_F(Visu3DStatus, ParallelOnScreenSwitch) {
  QORTPSAnnotation* text = Text();
  QORI3DGeoVisu_var visu = VisuOf(text);
  // With no settings to read, the switch counts as off.
  EXPECT_FALSE(ImplOf(visu)->IsParallelOnScreenOn());  // no repository
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 1);
  EXPECT_TRUE(ImplOf(visu)->IsParallelOnScreenOn());
  // The annotation's own flag is needed as well as the setting, which is still 1 here.
  text->SetParallelOnScreen(0, 0);
  EXPECT_FALSE(ImplOf(visu)->IsParallelOnScreenOn());
  // Restores the flag so that the batch viewport alone decides the remaining checks.
  text->SetParallelOnScreen(1, 0);
  QORBatchMode::SetBatchMode(2);
  QORBatchMode::SetMaxViewportSize(0, 0);
  EXPECT_FALSE(ImplOf(visu)->IsParallelOnScreenOn());  // batch without viewport: in its plane
  QORBatchMode::SetMaxViewportSize(800, 600);
  EXPECT_TRUE(ImplOf(visu)->IsParallelOnScreenOn());
}

}  // namespace
