// Graphic attributes spread over the parts of an annotation's representation
// by kind of annotation (text-like, GDT, weld, roughness, edge of undefined
// shape, others), the frame's line type by its frame code and the text's
// version, mesh attributes on frames, a dimension's second part, and the
// dimension visu's decoding of picks.
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "QOR2DAnnotationRep.h"
#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineGP.h"
#include "QOR2DLineRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORAnn3DLeaderRep.h"
#include "QORAnnDimDecodeGraphic.h"
#include "QORAnnIndicatorSetRep.h"
#include "QORDftKindInterfaces.h"
#include "QORDrwAnnFrameRep.h"
#include "QORDrwAnndDecodeLeaf.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwLeaderRep.h"
#include "QOREDrwComponent.h"
#include "QORETPSDftAnnotationBase.h"
#include "QORETPSDimension3DGeoVisu.h"
#include "QORExtensionMacros.h"
#include "QORIDftAnnotation.h"
#include "QORIDrwGDT.h"
#include "QORIVisProperties.h"
#include "QORModifyVisProperties.h"
#include "QORNotification.h"
#include "QORPickPath.h"
#include "QORRepPath.h"
#include "QORTPSModule.h"
#include "QORTPSShowAttributWithoutModify.h"
#include "QORVisManager.h"
#include "QORZEKNonSemanticUnderline2DRep.h"
#include "QueryDrawingComponentInterface.h"
#include "Visu3DFixture.h"

// The kind interfaces that later parts of the module answer on annotations
// stand in through test extensions, on the objects a test gives them to.
namespace {
// Keyed by object address, with the interface names that the object answers. An object that is not
// in the map has no kind, so a plain label needs no entry. The local static is built on first use.
std::map<const QORBaseUnknown*, std::set<std::string>>& Kinds() {
  static std::map<const QORBaseUnknown*, std::set<std::string>> kinds;
  return kinds;
}
// The name is a template argument, so each kind gets a plain function of its own that can be
// passed by address without captured state. The lookup turns Name into a std::string, so names
// match by content and not by pointer. An unknown object gives 0.
template <const char* Name>
int AnswersKind(QORBaseUnknown* iObject) {
  auto found = Kinds().find(iObject);
  return found != Kinds().end() && found->second.count(Name) ? 1 : 0;
}
// These must have static storage to serve as template arguments. The same constants name the
// interfaces in SetCondition and fill Kinds(), so their text has to match the tied interface's
// name exactly.
constexpr char kDatumFeature[] = "QORIDftDatumFeature";
constexpr char kDatumTarget[] = "QORIDftDatumTarget";
constexpr char kCoordDimension[] = "QORIDftCoordDimension";
constexpr char kBalloon[] = "QORIDftBalloon";
constexpr char kWelding[] = "QORIDftWelding";
constexpr char kRough[] = "QORIDftRough";
constexpr char kIndicatorEdge[] = "QORIAnnIndicatorEdge";
constexpr char kGDT[] = "QORIDrwGDT";
}  // namespace

// One extension stands in for seven kind interfaces. Being tied to an interface is not enough to
// answer it: the condition set in RegisterTestKinds looks the object up in Kinds(), so two labels
// of one test can be of different kinds.
class QORETestKinds : public QORBaseUnknown, public QORDelegation<QORIDftDatumTarget, QORETestKinds> {
  QOR_DECLARE_CLASS(QORETestKinds)
 public:
  // Answered for its presence only: its operations find nothing to go to.
  QOR_DELEGATE_TO(static_cast<QORIDftDatumTarget*>(nullptr), E_NOTIMPL)
};
// The late types listed here bound what Kinds() can do. Adding a kind for an object of another
// late type, such as QORTPSText, has no effect through this extension.
QOR_DEFINE_CLASS(QORETestKinds, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSLabel",
                 "QORTPSDimension", "QORTPSNonSemanticDimension")
QOR_DEFINE_TIE(QORIDftDatumFeature, QORETestKinds, QORTieNew)
QOR_DEFINE_TIE(QORIDftDatumTarget, QORETestKinds, QORTieNew)
QOR_DEFINE_TIE(QORIDftCoordDimension, QORETestKinds, QORTieNew)
QOR_DEFINE_TIE(QORIDftBalloon, QORETestKinds, QORTieNew)
QOR_DEFINE_TIE(QORIDftWelding, QORETestKinds, QORTieNew)
QOR_DEFINE_TIE(QORIDftRough, QORETestKinds, QORTieNew)
QOR_DEFINE_TIE(QORIAnnIndicatorEdge, QORETestKinds, QORTieNew)

// A GDT answers the annotation-component operations through the drafting base
// and its own operations by the drawing component's.
class QORETestGDT : public QOREDrwComponent {
  QOR_DECLARE_CLASS(QORETestGDT)
 public:
  using GDTImplementation = QORDrawingComponentDelegation<QORIDrwGDT, E_FAIL>;
  // The alias is needed because the delegation's template arguments contain a comma, which the
  // preprocessor would take as the separator between two macro arguments.
  QOR_IMPLEMENTATION_FOR(QORETestGDT, QORIDrwGDT, GDTImplementation)
};
// A label therefore carries this extension and QORETestKinds side by side. They stay apart because
// this one inherits the drawing component's operations, while the other only has to be present.
QOR_DEFINE_CLASS(QORETestGDT, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSLabel")
QOR_DEFINE_TIE(QORIDrwGDT, QORETestGDT, QORTieNew)

// Text properties that are also a drafting annotation (their frame code is read there).
class QORETestFramedText : public QORETPSDftAnnotationBase {
  QOR_DECLARE_CLASS(QORETestFramedText)
};
QOR_DEFINE_CLASS(QORETestFramedText, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTestFramedText")
QOR_DEFINE_TIE(QORIDftAnnotation, QORETestFramedText, QORTieNew)

namespace {

void RegisterTestKinds() {
  // SetUp calls this before each test, but the initializer of a local static runs once per
  // process. The registrations stay in place afterwards; what changes between tests is the content
  // of Kinds().
  static const bool registered = [] {
    QORRegister_QORETestKinds_QORIDftDatumFeature();
    QORRegister_QORETestKinds_QORIDftDatumTarget();
    QORRegister_QORETestKinds_QORIDftCoordDimension();
    QORRegister_QORETestKinds_QORIDftBalloon();
    QORRegister_QORETestKinds_QORIDftWelding();
    QORRegister_QORETestKinds_QORIDftRough();
    QORRegister_QORETestKinds_QORIAnnIndicatorEdge();
    QORRegister_QORETestGDT_QORIDrwGDT();
    QORRegister_QORETestFramedText_QORIDftAnnotation();
    // Each line uses one constant twice, as the interface name and as the template argument. If
    // the two differed, an object would answer one interface because of the entry made for
    // another.
    QORObjectModeler::SetCondition("QORETestKinds", kDatumFeature, &AnswersKind<kDatumFeature>);
    QORObjectModeler::SetCondition("QORETestKinds", kDatumTarget, &AnswersKind<kDatumTarget>);
    QORObjectModeler::SetCondition("QORETestKinds", kCoordDimension, &AnswersKind<kCoordDimension>);
    QORObjectModeler::SetCondition("QORETestKinds", kBalloon, &AnswersKind<kBalloon>);
    QORObjectModeler::SetCondition("QORETestKinds", kWelding, &AnswersKind<kWelding>);
    QORObjectModeler::SetCondition("QORETestKinds", kRough, &AnswersKind<kRough>);
    QORObjectModeler::SetCondition("QORETestKinds", kIndicatorEdge, &AnswersKind<kIndicatorEdge>);
    QORObjectModeler::SetCondition("QORETestGDT", kGDT, &AnswersKind<kGDT>);
    return true;
  }();
  (void)registered;
}

// It differs from each line type that the tests expect to be written (1, 3, 4, 5 and 6), so a
// change shows up as L<n>. A part that was given 2 again would look untouched.
constexpr int kGivenLineType = 2;  // every part starts with it

// What a part received: C colour, W width, L<n> a line type other than the
// one it started with, "leader" the leader's own vis properties.
std::string Received(const QORRep* iRep) {
  // Leaders are handled first because they keep the values as vis properties rather than in the
  // graphic attribute set. The result tells that some values arrived, not which ones.
  if (auto* leader = dynamic_cast<const QORDrwLeaderRep*>(iRep)) return leader->GetVisPropertiesCount() ? "leader" : "";
  const QORGraphicAttributeSet& set = iRep->GetGraphicAttributeSet();
  int red, green, blue, alpha;
  set.GetColorRGBA(red, green, blue, alpha);
  std::string text;
  // Colour and width count only if they are exactly those of Values(); anything else reads as not
  // received. A part given colour, width and line type 5 reads "CWL5", and one still in its
  // starting state reads "".
  if (red == 10 && green == 20 && blue == 30) text += "C";
  if (set.GetLineWidth() == 7) text += "W";
  if (set.GetLineType() != kGivenLineType) text += "L" + std::to_string(set.GetLineType());
  return text;
}

// Replaces the whole attribute set, so colour and width go back to their defaults and only the
// line type is known. Returning the rep lets the call be nested inside AddChild.
QOR2DCustomRep* Part(QOR2DCustomRep* iRep) {
  QORGraphicAttributeSet set;
  set.SetLineType(kGivenLineType);
  iRep->SetGraphicAttributeSet(set);
  return iRep;
}
QOR2DCustomRep* Custom() { return Part(new QOR2DCustomRep(new QOR2DLineGP(0, 0, 1, 1), QORGraphicAttributeSet())); }

// The 2D part: [custom, custom, custom, complex text, leader, line, underline,
// frame, indicator set of four customs].
struct Drawing {
  // The root of the tree and the one pointer that the destructor destroys. The other three refer
  // to reps beneath it and must not be destroyed while they are still attached.
  QOR3DBagRep* bag = nullptr;
  QOR2DBagRep* part = nullptr;
  QORAnnIndicatorSetRep* indicators = nullptr;
  QORAnn3DLeaderRep* leader3D = nullptr;

  // The order of the AddChild calls fixes the indices used by the tests: 3 is the complex text, 4
  // the leader, 7 the frame and 8 the indicator set. A part inserted before them shifts these
  // indices and the columns of the expected lists.
  Drawing() {
    bag = QOR3DBagRep::CreateRep();
    QORGraphicAttributeSet set;
    set.SetLineType(kGivenLineType);
    // The 3D bag is marked like the parts, so that Received(bag) is empty until the values are
    // applied to the representation as a whole.
    bag->SetGraphicAttributeSet(set);
    part = QOR2DBagRep::CreateRep();
    for (int i = 0; i < 3; ++i) part->AddChild(Custom());
    part->AddChild(Part(new QORDrwComplexTextRep(new QOR2DLineGP(0, 0, 2, 0), QORGraphicAttributeSet())));
    part->AddChild(Part(QORDrwLeaderRep::CreateRep()));
    // Two points as x, y pairs, (0, 0) and (3, 0), hence four floats and a count of 2.
    const float points[4] = {0, 0, 3, 0};
    QOR2DLineRep* line = QOR2DLineRep::CreateRep(points, 2);
    line->SetGraphicAttributeSet(set);
    part->AddChild(line);
    part->AddChild(Part(new QORZEKNonSemanticUnderline2DRep(new QOR2DLineGP(0, -1, 3, -1), QORGraphicAttributeSet())));
    part->AddChild(Part(QORDrwAnnFrameRep::CreateRep()));
    indicators = QORAnnIndicatorSetRep::CreateRep();
    // The set has attributes of its own besides those of its children. The "edge" case depends on
    // this: the set itself turns to L5 while its four customs stay as they were.
    indicators->SetGraphicAttributeSet(set);
    for (int i = 0; i < 4; ++i) indicators->AddChild(Custom());
    part->AddChild(indicators);
    const float origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
    // The 2D part cannot be found directly under the 3D bag: the placement is child 0 and the part
    // hangs below it. The 3D leader follows as child 1.
    bag->AddChild(QOR2DTo3DRep::CreateRep(part, origin, first, second, QOR2DTo3DRep::InPlane));
    leader3D = QORAnn3DLeaderRep::CreateRep();
    bag->AddChild(leader3D);
  }
  ~Drawing() { bag->Destroy(); }
  // Looks at direct children only. What the customs inside the indicator set received is reported
  // by IndicatorsReceived, so a change there does not show here.
  std::vector<std::string> PartReceived() const {
    std::vector<std::string> received;
    for (int i = 0; i < part->GetChildCount(); ++i) received.push_back(Received(part->GetChild(i)));
    return received;
  }
  std::vector<std::string> IndicatorsReceived() const {
    std::vector<std::string> received;
    for (int i = 0; i < indicators->GetChildCount(); ++i) received.push_back(Received(indicators->GetChild(i)));
    return received;
  }
};

// All three attributes are set whatever the property type under test. A part that reads "L5" and
// not "CWL5" thus proves that the type passed along, and not the content of the values, chose what
// was applied.
QORVisPropertiesValues Values() {
  QORVisPropertiesValues values;
  values.SetColor(10, 20, 30, 255);
  values.SetLineType(5);
  values.SetWidth(7);
  return values;
}

class Visu3DGraphicAttributes : public Visu3DTest {
 protected:
  // The base fixture is set up first; the kinds are registered before the test body creates its
  // first annotation.
  void SetUp() override {
    Visu3DTest::SetUp();
    RegisterTestKinds();
  }
  // The keys are raw addresses. Entries left behind could match an unrelated object that a later
  // test happens to get at the same address, and give it a kind it was never meant to have.
  void TearDown() override {
    Kinds().clear();
    Visu3DTest::TearDown();
  }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(Visu3DGraphicAttributes, LineAttributesAreSpreadOverThePartsByKindOfAnnotation) {
  struct Case {
    const char* name;
    const char* lateType;
    const char* kind;  // null: none
    // One string for each child of Drawing::part, in order, in the notation of Received; the next
    // member does the same for the four customs of the indicator set.
    Strings part;
    Strings indicators;
    // What the 3D bag itself received. It is filled in only for "other": an annotation of no known
    // kind has the values applied to the whole and not to its parts.
    std::string parent;
  };
  const Strings none(9, "");
  const Strings noIndicators(4, "");
  // Each row asks for a line type, yet some kinds also hand out colour and width. In the "gdt" row
  // the second custom gets "CW", the third custom and the complex text get "C", and the line rep
  // alone gets "L5" within the part; in the indicator set the first custom gets "L5".
  const Case cases[] = {
      {"text", "QORTPSText", nullptr, {"", "", "", "L5", "leader", "", "L5", "L5", ""}, noIndicators, ""},
      {"datum", "QORTPSLabel", kDatumFeature, {"", "", "", "L5", "leader", "", "L5", "L5", ""}, noIndicators, ""},
      {"target", "QORTPSLabel", kDatumTarget, {"", "", "", "L5", "leader", "", "L5", "L5", ""}, noIndicators, ""},
      {"coordinate",
       "QORTPSLabel",
       kCoordDimension,
       {"", "", "", "L5", "leader", "", "L5", "L5", ""},
       noIndicators,
       ""},
      {"balloon", "QORTPSLabel", kBalloon, {"", "", "", "L5", "leader", "", "L5", "L5", ""}, noIndicators, ""},
      {"gdt", "QORTPSLabel", kGDT, {"", "CW", "C", "C", "leader", "L5", "", "", ""}, {"L5", "CW", "C", "CW"}, ""},
      {"weld", "QORTPSLabel", kWelding, {"", "", "CW", "", "leader", "L5", "", "", ""}, noIndicators, ""},
      {"roughness", "QORTPSLabel", kRough, {"CW", "CW", "C", "C", "leader", "L5", "", "", ""}, noIndicators, ""},
      {"edge",
       "QORTPSLabel",
       kIndicatorEdge,
       {"L5", "L5", "L5", "L5", "leader", "L5", "", "L5", "L5"},
       noIndicators,
       ""},
      {"other", "QORTPSLabel", nullptr, none, noIndicators, "L5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* annotation = Model().AddDrawnAnnotation(c.lateType);
    // The kind has to be in the map before SetLineGraphicAttribute queries the annotation, since
    // the conditions are evaluated against the map's current content.
    if (c.kind) Kinds()[annotation].insert(c.kind);
    QORI3DGeoVisu_var visu = VisuOf(annotation);
    // A new drawing for each case, because attributes written by one kind would otherwise still be
    // there when the next one is compared. It also keeps the leader's count at 1.
    Drawing drawing;
    EXPECT_EQ(ImplOf(visu)->SetLineGraphicAttribute(drawing.bag, QORVPLineType, Values()), S_OK);
    EXPECT_EQ(drawing.PartReceived(), c.part);
    EXPECT_EQ(drawing.IndicatorsReceived(), c.indicators);
    EXPECT_EQ(Received(drawing.bag), c.parent);
    // Every 3D leader takes the values whatever the kind.
    EXPECT_EQ(drawing.leader3D->GetVisPropertiesCount(), 1);
    EXPECT_EQ(drawing.leader3D->GetLastVisProperties(), Values());
  }
}

TEST_F(Visu3DGraphicAttributes, TheFrameLineTypeFollowsTheFrameCodeAndTheTextVersionIsRead) {
  struct Case {
    QORVisPropertyType type;
    int frameCode;
    std::string frame;
  };
  // The sign of the code makes no difference: 65, -65, 15 and -15 give line type 1, while 18, -19,
  // 68 and 69 give 3. With 0 and 16 the requested type 5 stays. The code matters only when the
  // request includes a line type, so colour with -65 gives just "C" and width with 18 just "W".
  const Case cases[] = {
      {QORVPLineType, -65, "L1"},      {QORVPColorToWidth, 65, "CWL1"}, {QORVPLineType, 15, "L1"},
      {QORVPLineType, -15, "L1"},      {QORVPLineType, 18, "L3"},       {QORVPLineType, -19, "L3"},
      {QORVPColorToWidth, 68, "CWL3"}, {QORVPLineType, 69, "L3"},       {QORVPLineType, 0, "L5"},
      {QORVPLineType, 16, "L5"},       {QORVPColor, -65, "C"},          {QORVPWidth, 18, "W"},
  };
  // With the switch on, frames take the annotation's own properties at any version, and the table
  // would no longer describe the result. Stopping here gives one clear message instead of many
  // mismatches.
  ASSERT_EQ(QORDTLDLLA, nullptr) << "runs with QOR_DTLDL_LA undefined";
  // One version on each side of the limit. This test sets no line properties on the text, and the
  // expected frame is the same for both.
  for (int version : {26, 27}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "version " << version << ", type " << c.type << ", code " << c.frameCode);
      QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
      // Sets what the component will answer for its text version. The component also records its
      // calls, which the count at the end of the loop relies on.
      QORTPSSampleModel::ComponentOf(text)->SetOutValue("GetTextVersion", version);
      auto* framed = new QORDrwTextPropertiesStandIn("QORTestFramedText");
      framed->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetFrameType"), {double(c.frameCode)});
      text->SetDraftingAnnotation(framed);
      // Gives up the test's own reference once the annotation has been handed the object; the
      // pointer is not used after this.
      framed->Release();
      QORI3DGeoVisu_var visu = VisuOf(text);
      Drawing drawing;
      ImplOf(visu)->SetLineGraphicAttribute(drawing.bag, c.type, Values());
      // Child 7 of the part is the frame.
      EXPECT_EQ(Received(drawing.part->GetChild(7)), c.frame);
      // The text's version is asked of its drafting component.
      EXPECT_EQ(QORTPSSampleModel::ComponentOf(text)->Calls().Count("GetTextVersion"), 1);
    }
  }
}

TEST_F(Visu3DGraphicAttributes, ATextAboveVersion26TakesItsOwnLinePropertiesOnItsFrame) {
  ASSERT_EQ(QORDTLDLLA, nullptr) << "runs with QOR_DTLDL_LA undefined";
  struct Case {
    int version;
    QORVisPropertyType type;
    std::string frame;  // with its own colour (90, 80, 70) as "own"
  };
  // The limit lies between 26 and 27, and version 0 counts as old. With version 27 the frame shows
  // the text's own colour, width 3 or line type 6; with 26 it shows the given colour, width 7 or
  // line type 5. No frame code is set here, so none of the line types comes from one.
  const Case cases[] = {{26, QORVPColor, "C"},    {27, QORVPColor, "own"}, {0, QORVPColor, "C"},
                        {27, QORVPWidth, "W3"},   {26, QORVPWidth, "W"},   {27, QORVPLineType, "L6"},
                        {26, QORVPLineType, "L5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << ", type " << c.type);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    QORTPSSampleModel::ComponentOf(text)->SetOutValue("GetTextVersion", c.version);
    QORIVisProperties_var properties = QORQuery<QORIVisProperties>(text);
    ASSERT_TRUE(properties);
    // Each value differs from those of Values() and from the starting line type, so the source of
    // what the frame shows can be told apart.
    QORVisPropertiesValues own;
    own.SetColor(90, 80, 70, 255);
    own.SetLineType(6);
    own.SetWidth(3);
    // One call sets one property, so all three are set in turn. Every case then has a full set of
    // own values to choose from, whichever type it asks for.
    for (QORVisPropertyType type : {QORVPColor, QORVPLineType, QORVPWidth})
      properties->SetPropertiesAtt(own, type, QORVPLine, 4, 0);
    QORI3DGeoVisu_var visu = VisuOf(text);
    Drawing drawing;
    ImplOf(visu)->SetLineGraphicAttribute(drawing.bag, c.type, Values());
    const QORGraphicAttributeSet& set = drawing.part->GetChild(7)->GetGraphicAttributeSet();
    int red, green, blue, alpha;
    set.GetColorRGBA(red, green, blue, alpha);
    // Received knows only the colour and width of Values(), so the text's own ones would read as
    // "". The two checks below put a name to them. An own line type needs no such help, as 6
    // already reads "L6".
    std::string frame = Received(drawing.part->GetChild(7));
    if (red == 90 && green == 80 && blue == 70) frame = "own";
    // Width 3 is looked at only when a width was requested, so a frame that merely starts with
    // that width in a colour or line type case is not mistaken for one that took it.
    if (c.type == QORVPWidth && set.GetLineWidth() == 3) frame = "W3";
    EXPECT_EQ(frame, c.frame);
  }
}

TEST_F(Visu3DGraphicAttributes, MeshAttributesReachOnlyTheFramesOfPartsWithSeveralChildren) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  QORI3DGeoVisu_var visu = VisuOf(text);
  Drawing drawing;
  // A part of a single frame is left alone.
  QOR2DBagRep* lone = QOR2DBagRep::CreateRep();
  QORDrwAnnFrameRep* loneFrame = QORDrwAnnFrameRep::CreateRep();
  lone->AddChild(loneFrame);
  const float origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
  // The placement of the lone frame becomes the third child of the 3D bag, next to the regular
  // part, so a single call meets both situations.
  drawing.bag->AddChild(QOR2DTo3DRep::CreateRep(lone, origin, first, second, QOR2DTo3DRep::InPlane));
  EXPECT_EQ(ImplOf(visu)->SetMeshGraphicAttribute(drawing.bag, QORVPColor, Values()), S_OK);
  auto* frame = dynamic_cast<QORDrwAnnFrameRep*>(drawing.part->GetChild(7));
  EXPECT_EQ(frame->GetMeshVisPropertiesCount(), 1);
  EXPECT_EQ(frame->GetLastMeshVisProperties(), Values());
  EXPECT_EQ(loneFrame->GetMeshVisPropertiesCount(), 0);
  // Mesh values are kept by the frame apart from its line attributes. Nine empty strings show that
  // neither the frame's own line look nor that of its neighbours changed.
  EXPECT_EQ(drawing.PartReceived(), Strings(9, ""));
}

TEST_F(Visu3DGraphicAttributes, ADimensionsSecondPartDrawsItsCustomLinesWhiteDashedAndWide) {
  for (bool dimension : {true, false}) {
    SCOPED_TRACE(dimension);
    // The module answers QORIDrwDimDimension on basic dimensions, not on labels.
    QORTPSAnnotation* annotation = Model().AddDrawnAnnotation(dimension ? "QORTPSBasicDim" : "QORTPSLabel");
    QORI3DGeoVisu_var visu = VisuOf(annotation);
    Drawing drawing;
    // The second child of the representation places [custom, bag [custom]].
    QOR2DBagRep* second = QOR2DBagRep::CreateRep();
    // Starts with the given line type, so both outcomes can be seen: 4 for the dimension, still 2
    // for the label.
    QOR2DCustomRep* custom = Custom();
    second->AddChild(custom);
    QOR2DBagRep* inner = QOR2DBagRep::CreateRep();
    QOR2DCustomRep* innerCustom = Custom();
    inner->AddChild(innerCustom);
    second->AddChild(inner);
    const float origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, secondDirection[3] = {0, 1, 0};
    // The second part must be child 1 of the 3D bag, a place the leader holds until it is removed.
    // Once detached, the leader is no longer destroyed with the bag, so it is destroyed here and
    // its pointer cleared.
    drawing.bag->RemoveChild(drawing.leader3D);
    drawing.leader3D->Destroy();
    drawing.leader3D = nullptr;
    drawing.bag->AddChild(QOR2DTo3DRep::CreateRep(second, origin, first, secondDirection, QOR2DTo3DRep::InPlane));
    // The values passed are colour (10, 20, 30), line type 5 and width 7, but the dimension's
    // custom line ends up white with line type 4 and width 2. The look of the second part is fixed
    // and does not follow the request.
    ImplOf(visu)->SetLineGraphicAttribute(drawing.bag, QORVPColorToWidth, Values());
    // The custom reps of the 2D bag that the second part places are reached;
    // those one bag deeper are not.
    EXPECT_EQ(innerCustom->GetGraphicAttributeSet().GetLineType(), kGivenLineType);
    for (QOR2DCustomRep* rep : {custom}) {
      int red, green, blue, alpha;
      rep->GetGraphicAttributeSet().GetColorRGBA(red, green, blue, alpha);
      if (dimension) {
        EXPECT_EQ(std::vector<int>({red, green, blue}), std::vector<int>({255, 255, 255}));
        EXPECT_EQ(rep->GetGraphicAttributeSet().GetLineType(), 4);
        EXPECT_EQ(rep->GetGraphicAttributeSet().GetLineWidth(), 2);
      } else {
        EXPECT_EQ(rep->GetGraphicAttributeSet().GetLineType(), kGivenLineType);
      }
    }
  }
}

TEST_F(Visu3DGraphicAttributes, DimensionVisuIsADataExtensionOnTheTwoDimensionTypes) {
  QORMetaClass* meta = QORETPSDimension3DGeoVisu::ClassMetaObject();
  EXPECT_EQ(meta->GetTypeOfClass(), QORDataExtension);
  EXPECT_EQ(meta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
  // Collected as text in the order of the meta object, so the comparison below fails on a missing,
  // an added or a reordered late type.
  Strings lateTypes;
  for (const QORMetaClass* lateType : meta->GetLateTypes()) lateTypes.emplace_back(lateType->GetClassName());
  EXPECT_EQ(lateTypes, (Strings{"QORTPSDimension", "QORTPSNonSemanticDimension"}));
  for (const char* lateType : {"QORTPSDimension", "QORTPSNonSemanticDimension"}) {
    QORI3DGeoVisu_var visu = VisuOf(Model().AddDrawnAnnotation(lateType));
    ASSERT_TRUE(visu) << lateType;
    EXPECT_EQ(visu->GetMetaObject()->GetTypeOfClass(), QORTieReuse);
    ASSERT_NE(ImplOf(visu), nullptr);
    EXPECT_STREQ(ImplOf(visu)->IsA(), "QORETPSDimension3DGeoVisu");
    // The platform's own highlight look, and notifications answered 0.
    QORRep* rep = visu->GetRep();
    // Starts empty; the size of 1 after the call shows that the visu put in its whole
    // representation and nothing else.
    QORRepPath path;
    EXPECT_EQ(visu->BuildHighlightLook(QORPathElement(), path), S_OK);
    EXPECT_EQ(path.GetSize(), 1);
    EXPECT_EQ(path[0], rep);
    QORNotification* notification = new QORNotification();
    EXPECT_EQ(visu->ModifyRep(notification), 0);
    notification->Release();
  }
}

TEST_F(Visu3DGraphicAttributes, APickOnADimensionIsDecodedBySubElementOrByThePlatformsDecoder) {
  // The 2D bag holds the dimension's annotation rep first, its primitives
  // drawing the sub-elements 11, 12 and 13.
  auto withAnnotationRep = [] {
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    QOR2DAnnotationRep* annotationRep = QOR2DAnnotationRep::CreateRep();
    // The position of a primitive and its identifier differ on purpose: positions 0, 1 and 2 carry
    // 11, 12 and 13. A decoder that returned the position itself would be noticed.
    for (int id : {11, 12, 13}) annotationRep->AddIdentifiedGP(new QOR2DLineGP(0, 0, float(id), 0), id);
    bag->AddChild(annotationRep);
    // Without the cast the lambda's return type would be deduced as QOR2DBagRep*, whereas the
    // builders here are functions that return QORRep*.
    return static_cast<QORRep*>(bag);
  };
  struct Case {
    const char* lateType;
    bool annDimension;
    bool annotationRep;
    int subElement;
    Strings path;  // late types of the path element after the call
    // -1 means that no leaf is expected; 0 is a real expectation, the identifier of a leaf whose
    // sub-element matched no primitive.
    int identifier;
  };
  // Sub-element 1 is the second primitive, hence identifier 12. Sub-element 7 is beyond the three
  // primitives: a leaf is still added, with identifier 0. Without an annotation rep nothing
  // follows the dimension in the path. When the component answers as an AnnDimension, the
  // platform's decoder is used even though an annotation rep is there.
  const Case cases[] = {
      {"QORTPSDimension", false, true, 1, {"QORTPSDimension", "QORDrwAnndDecodeLeaf"}, 12},
      {"QORTPSNonSemanticDimension", false, true, 7, {"QORTPSNonSemanticDimension", "QORDrwAnndDecodeLeaf"}, 0},
      {"QORTPSNonSemanticDimension", false, false, 0, {"QORTPSNonSemanticDimension"}, -1},
      {"QORTPSDimension", true, true, 2, {"QORTPSDimension", "QORAnnDimDecodeGraphic"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lateType << " " << c.annDimension << c.annotationRep << c.subElement);
    // The manager is shared by the whole process, so requests from earlier cases are dropped;
    // otherwise the count of one request checked below would not hold.
    QORVisManager::GetVisManager()->ClearRequests();
    QORTPSAnnotation* dimension = Model().AddDrawnAnnotation(c.lateType);
    // The module answers QORIAnnDimension when the drawing component does.
    if (c.annDimension) QORTPSSampleModel::ComponentOf(dimension)->Give(QORDrwRole::AnnDimension);
    // Has to come before the first GetRep, which builds the representation that the pick then
    // refers to.
    if (c.annotationRep) QORTPSSampleModel::Annotation2DOf(dimension)->SetBuilder(withAnnotationRep);
    QORI3DGeoVisu_var visu = VisuOf(dimension);
    ASSERT_NE(visu->GetRep(), nullptr);
    QORPickPath pick;
    pick.AddRep(visu->GiveRep());
    pick.SetCurrentSubElement(c.subElement);
    // Starts empty, so everything found in it later was added by DecodeGraphic: the dimension
    // first, then a leaf or decoder if there is one.
    QORPathElement element;
    {
      EXPECT_EQ(visu->DecodeGraphic(pick, element), S_OK);
      Strings lateTypes;
      for (int index = 0; index < element.GetSize(); ++index)
        lateTypes.emplace_back(QORObjectModeler::LateTypeOf(element[index])->GetClassName());
      EXPECT_EQ(lateTypes, c.path);
      EXPECT_EQ(element[0], static_cast<QORBaseUnknown*>(dimension));
      if (c.identifier >= 0) {
        auto* leaf = dynamic_cast<QORDrwAnndDecodeLeaf*>(element[1]);
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->GetIdentifier(), c.identifier);
      }
      if (c.annDimension) {
        auto* decoder = dynamic_cast<QORAnnDimDecodeGraphic*>(element[1]);
        ASSERT_NE(decoder, nullptr);
        EXPECT_EQ(decoder->GetSubElement(), c.subElement);
        EXPECT_EQ(decoder->GetPickPath().GetSize(), 1);
      }
    }
    // The manager decodes the rest, after what the visu added.
    ASSERT_EQ(QORVisManager::GetVisManager()->GetRequests().size(), 1u);
    // The recorded size is 2 when a leaf or decoder was added and 1 otherwise, which shows that
    // the manager was called after the visu's own part and not before.
    EXPECT_EQ(QORVisManager::GetVisManager()->GetRequests()[0].pathElementSize, static_cast<int>(c.path.size()));
    // Emptying the path gives up its elements. A live count of 0 afterwards shows that nothing
    // else still held the leaf.
    element.Empty();
    EXPECT_EQ(QORDrwAnndDecodeLeaf::GetLiveCount(), 0);
  }
  // Without a manager the visu's own part is still decoded.
  QORVisManager::SetAvailable(false);
  QORTPSAnnotation* dimension = Model().AddDrawnAnnotation("QORTPSDimension");
  QORI3DGeoVisu_var visu = VisuOf(dimension);
  QORPickPath pick;
  QORPathElement element;
  EXPECT_EQ(visu->DecodeGraphic(pick, element), S_OK);
  EXPECT_EQ(element.GetSize(), 1);
  // The setting outlives this test, so it is switched back for the ones that follow. The checks in
  // between are EXPECT, not ASSERT, so a failure there does not skip this line.
  QORVisManager::SetAvailable(true);
}

TEST_F(Visu3DGraphicAttributes, VisualPropertyNotificationsAreSpreadOrLeftToTheNextGetRep) {
  enum Kind { Plain, VisProperties, ShowOnly };
  struct Case {
    const char* name;
    Kind kind;
    QORVisPropertyType type;
    bool keep3DBag;  // the visu keeps the drawing's 3D bag (else a 2D bag)
    int answer;      // of the annotation visu
    bool spread;     // the parts and the 3D leader took the values
  };
  // Only line type and thickness are spread at once, and only when the visu keeps a 3D bag.
  // Colour, low intensity and colour to thickness are answered 0 with the parts untouched. On a 2D
  // rep a line type is still answered 1, although nothing is spread.
  const Case cases[] = {
      {"plain notification", Plain, 0, true, 1, false},
      {"colour", VisProperties, QORVPColor, true, 0, false},
      {"low intensity", VisProperties, QORVPLowInt, true, 0, false},
      {"colour to thickness", VisProperties, QORVPColorToWidth, true, 0, false},
      {"line type", VisProperties, QORVPLineType, true, 1, true},
      {"thickness", VisProperties, QORVPWidth, true, 1, true},
      {"line type on a 2D rep", VisProperties, QORVPLineType, false, 1, false},
      {"show without modify", ShowOnly, QORVPShow, true, 1, false},
  };
  for (const char* lateType : {"QORTPSText", "QORTPSDimension"}) {
    const bool dimension = std::string(lateType) == "QORTPSDimension";
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << lateType << ", " << c.name);
      QORTPSAnnotation* annotation = Model().AddDrawnAnnotation(lateType);
      QORI3DGeoVisu_var visu = VisuOf(annotation);
      QORE3DGeoVisuTPSAdapt* impl = ImplOf(visu);
      Drawing drawing;
      // The alternative to the 3D bag. The visu keeps just one of the two, and the end of the loop
      // deals with this bag according to which one was kept.
      QOR2DBagRep* flat = QOR2DBagRep::CreateRep();
      impl->SetVisuRep(c.keep3DBag ? static_cast<QORRep*>(drawing.bag) : flat);
      QORRepPath path;
      impl->PrepareHighlightReps(path);
      // Makes sure there is a highlight representation to lose; without it the null checks after
      // ModifyRep would pass even if nothing had been dropped.
      ASSERT_NE(impl->GetHighlightRep(0), nullptr);

      QORVisPropertiesValues values = Values();
      // Other notifications carry the line type the parts already have. In the thickness case a
      // rep that copies the whole set of values therefore still reads "W" and not "WL5".
      values.SetLineType(c.type == QORVPLineType ? 5 : kGivenLineType);
      QORNotification* notification = nullptr;
      if (c.kind == Plain) notification = new QORNotification();
      if (c.kind == VisProperties)
        notification = new QORModifyVisProperties(annotation, QORPathElement(annotation), QORVPLine, c.type, values);
      if (c.kind == ShowOnly) notification = new QORTPSShowAttributWithoutModify(annotation, QORNoShow);
      // The dimension visu answers 0 to every case, even where it spreads the values; its answer
      // alone does not tell whether the representation was changed.
      EXPECT_EQ(visu->ModifyRep(notification), dimension ? 0 : c.answer);
      notification->Release();

      // Every notification drops the highlight representations.
      EXPECT_EQ(impl->GetHighlightRep(0), nullptr);
      EXPECT_EQ(impl->GetHighlightRep(1), nullptr);
      EXPECT_EQ(drawing.leader3D->GetVisPropertiesCount(), c.spread ? 1 : 0);
      // Only read for the two cases that spread, line type and thickness; for the others the
      // expected strings are empty.
      const std::string text = c.type == QORVPLineType ? "L5" : "W";
      // A text spreads the values over its parts; a dimension is no text and
      // passes them to the whole representation.
      const bool overParts = c.spread && !dimension;
      const Strings received = overParts ? Strings{"", "", "", text, "leader", "", text, text, ""} : Strings(9, "");
      EXPECT_EQ(drawing.PartReceived(), received);
      EXPECT_EQ(Received(drawing.bag), c.spread && dimension ? text : "");
      // The drawing's bag goes with the drawing once the visu lets go of it.
      if (c.keep3DBag)
        flat->Destroy();
      else
        impl->SetVisuRep(nullptr);
    }
  }
}

TEST_F(Visu3DGraphicAttributes, AVisualPropertyNotificationCarriesItsPathTypesAndValues) {
  QORTPSAnnotation* annotation = Model().AddDrawnAnnotation("QORTPSText");
  QORModifyVisProperties* modify =
      new QORModifyVisProperties(annotation, QORPathElement(annotation), QORVPMesh, QORVPWidth, Values());
  // The kind test goes by class name and covers base classes, but not derived ones: a plain visual
  // property notification is not a show notification.
  EXPECT_TRUE(modify->IsAKindOf("QORModify"));
  EXPECT_TRUE(modify->IsAKindOf("QORNotification"));
  EXPECT_FALSE(modify->IsAKindOf("QORTPSShowAttributWithoutModify"));
  EXPECT_EQ(modify->GetObject(), annotation);
  EXPECT_EQ(modify->GetPathElement().GetLeaf(), annotation);
  EXPECT_EQ(modify->GetGeomType(), QORVPMesh);
  EXPECT_EQ(modify->GetVisPropertyType(), QORVPWidth);
  EXPECT_EQ(modify->GetVisPropertiesValues(), Values());
  modify->Release();
  // The constructor takes only the object and the show value. The property type and the geometry
  // type are filled in by the class, as the checks below confirm.
  QORTPSShowAttributWithoutModify* show = new QORTPSShowAttributWithoutModify(annotation, QORNoShow);
  EXPECT_TRUE(show->IsAKindOf("QORModifyVisProperties"));
  EXPECT_EQ(show->GetVisPropertyType(), QORVPShow);
  EXPECT_EQ(show->GetGeomType(), QORVPGlobalType);
  EXPECT_EQ(show->GetVisPropertiesValues().GetShowAttr(), QORNoShow);
  EXPECT_EQ(show->GetShowAttribut(), QORNoShow);
  show->Release();
}

// With QOR_DTLDL_LA defined at load (its own CTest entry), the frame of every
// text takes the annotation's own line properties, whatever its version;
// without it, only texts above version 26.
namespace {
class Visu3DFrameSwitch : public Visu3DGraphicAttributes {
 protected:
  void SetUp() override {
    Visu3DGraphicAttributes::SetUp();
    // The environment variable tells that this run is meant to have the switch on. Without the
    // check, a run where the switch failed to load would pass by testing the other state. A fatal
    // failure in SetUp also keeps the test body from running.
    if (std::getenv("QOR_EXPECT_DTLDL_LA")) {
      ASSERT_NE(QORDTLDLLA, nullptr);
    }
  }
};
}  // namespace

TEST_F(Visu3DFrameSwitch, AFrameTakesItsOwnLinePropertiesByTheSwitchOrTheVersion) {
  // The test adapts to the state it finds instead of asserting one, so it holds in both runs. With
  // the switch off only version 27 takes its own colour; with it on, 0, 26 and 27 all do.
  const bool switchOn = QORDTLDLLA != nullptr;
  for (int version : {0, 26, 27}) {
    SCOPED_TRACE(testing::Message() << "version " << version << (switchOn ? ", switch on" : ", switch off"));
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    QORTPSSampleModel::ComponentOf(text)->SetOutValue("GetTextVersion", version);
    ASSERT_TRUE(SetOwnLineColour(text, 90, 80, 70));
    QORI3DGeoVisu_var visu = VisuOf(text);
    Drawing drawing;
    ImplOf(visu)->SetLineGraphicAttribute(drawing.bag, QORVPColor, Values());
    int red, green, blue, alpha;
    // Reads the frame's raw colour, because Received recognises only the colour of Values() and
    // would return "" for the text's own one.
    drawing.part->GetChild(7)->GetGraphicAttributeSet().GetColorRGBA(red, green, blue, alpha);
    const bool takesOwn = red == 90 && green == 80 && blue == 70;
    EXPECT_EQ(takesOwn, switchOn || version > 26);
    // The text beside the frame keeps the values given.
    EXPECT_EQ(Received(drawing.part->GetChild(3)), "C");
  }
}
