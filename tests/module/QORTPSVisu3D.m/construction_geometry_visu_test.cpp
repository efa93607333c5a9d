// The 3D visu of construction geometry: the element's representation that
// the visualization manager builds, coloured by the geometry's status and
// filtered when deactivated; graphic attributes passed on to the element's
// visu by kind of geometry; threads and sets of center marks that gather the
// current representations of their elements.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QOR3DBagRep.h"
#include "QORAssertion.h"
#include "QORE3DGeoVisuGeometryAdapt.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORI3DGeoVisu.h"
#include "QOR3DLineGP.h"
#include "QOR3DMarkerGP.h"
#include "QORModify.h"
#include "QORMonoWireRep.h"
#include "QORModifyVisProperties.h"
#include "QORSysSettingRepository.h"
#include "QORTPSConstructionGeometry.h"
#include "QORTPSModelNode.h"
#include "QORTPSSampleModel.h"
#include "QORTPSShownPart.h"
#include "QORVisManager.h"

namespace {

using namespace QORTPSNodeRole;

// The components run from 0 to 255; alpha is not kept here because ColourOf checks it.
struct Colour {
  int red, green, blue;
};

// Fixture with a sample model, one visualized set and a check for leaked representations. Reps
// taken with GetRep stay with their visu and go with the model, while a rep that a test gets from
// BuildRep or CreateRep has to be destroyed by that test, or the count in TearDown is off.
class ConstructionGeometryVisu : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    QORSysSettingRepository::RemoveAll();
    QORClearAssertionRecords();
    model_ = new QORTPSSampleModel();
    set_ = model_->AddNode("QORTestSet", SetVisu | ZEKSet);
    // Counted after the model and its set exist, so the baseline belongs to the prepared fixture.
    liveReps_ = QORRep::GetLiveRepCount();
  }
  void TearDown() override {
    // The model goes first: it keeps the geometries and elements alive, and their representations
    // must be gone before the live count is compared.
    delete model_;
    QORSysSettingRepository::RemoveAll();
    QORClearAssertionRecords();
    EXPECT_EQ(QORRep::GetLiveRepCount(), liveReps_);
    ModuleTest::TearDown();
  }
  template <class T>
  T* Keep(T* iObject) {
    // The model takes its reference before the creating one is released; in the opposite order the
    // object would be destroyed at once. The returned pointer is valid until the model is deleted.
    model_->Keep(iObject);
    iObject->Release();
    return iObject;
  }
  // A geometry of the late type and kind in the set, on a geometric element
  // (a shown object whose visu builds a box).
  QORTPSConstructionGeometry* Geometry(const char* iLateType = "TPSCGPoint", int iKind = 100,
                                       QORTPSShownPart** oElement = nullptr) {
    QORTPSConstructionGeometry* geometry = Keep(new QORTPSConstructionGeometry(iLateType, iKind));
    geometry->SetSet(set_);
    QORTPSShownPart* element = Keep(new QORTPSShownPart("QORTestElement"));
    geometry->SetElement(element);
    // The element is handed out for tests that look at its calls; the model keeps it, so the
    // caller must not release it.
    if (oElement) *oElement = element;
    return geometry;
  }
  static QORI3DGeoVisu_var VisuOf(QORBaseUnknown* iObject) { return QORQuery<QORI3DGeoVisu>(iObject); }
  static QORE3DGeoVisuGeometryAdapt* AdaptOf(QORBaseUnknown* iObject) {
    // Reaches the implementation behind the interface, for its build and notification counters and
    // its attribute methods. The result is null when another class implements the visu, and it is
    // not owned by the caller.
    return dynamic_cast<QORE3DGeoVisuGeometryAdapt*>(QORObjectModeler::TieExtension(VisuOf(iObject).get()));
  }
  // The status colour of a rep, or none when it was left to the host.
  static std::optional<Colour> ColourOf(const QORRep* iRep) {
    // A rep with its own colour is recognised by the inheritance mode 4100; with another mode its
    // colour is not looked at.
    if (iRep->GetInheritanceMode() != 4100) return std::nullopt;
    int red = 0, green = 0, blue = 0, alpha = 0;
    iRep->GetGraphicAttributeSet().GetColorRGBA(red, green, blue, alpha);
    EXPECT_EQ(alpha, 255);
    return Colour{red, green, blue};
  }
  static std::vector<const QORStandInCall*> ModifyCalls(const QORTPSShownPart* iElement) {
    // The pointers lead into the element's own call log, so the calls are collected after the
    // operation under test, not before.
    std::vector<const QORStandInCall*> calls;
    for (const QORStandInCall& call : iElement->Calls().All())
      if (call.operation == "ModifyRep") calls.push_back(&call);
    return calls;
  }
  static long SequenceOf(const QORTPSConstructionGeometry* iGeometry, const char* iOperation) {
    // The last call of that name counts, and -1 stands for "never called". Sequence numbers of
    // different operations can be compared to see which came first.
    const QORStandInCall* call = iGeometry->Calls().Last(iOperation);
    return call ? call->sequence : -1;
  }

  QORTPSSampleModel* model_ = nullptr;
  QORTPSModelNode* set_ = nullptr;
  long liveReps_ = 0;
};

// Status 1 is coloured just with a static link, and status 3 with a newer version takes the colour
// of status 2 (64, 64, 0) instead of its own (128, 0, 0). Setting DimDesignMode to 0 turns the
// colouring off, the Annot switches do so for one status each, and the Col settings replace a
// colour by three integers. The last row sets both switches to 1 and gets the same colour as
// without settings, so they are on by default.
TEST_F(ConstructionGeometryVisu, AGeometryShowsItsElementsRepresentationColouredByItsStatus) {
  const struct Case {
    int status;
    unsigned char newer, staticLink;
    std::vector<std::pair<const char*, std::vector<int>>> settings;  // written in "QORTPSEditor"
    // Makes reading the status fail. The row has status 2, which would be coloured otherwise, so
    // no colour shows that the failure was respected.
    bool statusFails;
    // Empty means that the rep must not carry a colour of its own, which is different from black:
    // statuses 4 and 5 expect (0, 0, 0).
    std::optional<Colour> colour;
  } cases[] = {
      {1, 0, 1, {}, false, Colour{255, 0, 255}},
      {3, 1, 0, {}, false, Colour{64, 64, 0}},
      {2, 0, 0, {}, false, Colour{64, 64, 0}},
      {3, 0, 0, {}, false, Colour{128, 0, 0}},
      {4, 0, 1, {}, false, Colour{0, 0, 0}},
      {5, 0, 0, {}, false, Colour{0, 0, 0}},
      {1, 0, 0, {}, false, std::nullopt},
      {0, 0, 0, {}, false, std::nullopt},
      {2, 0, 0, {}, true, std::nullopt},
      {2, 0, 0, {{"DimDesignMode", {0}}}, false, std::nullopt},
      {1, 0, 1, {{"DimDesignMode", {0}}}, false, std::nullopt},
      {2, 0, 0, {{"AnnotOnDelGeom", {0}}}, false, std::nullopt},
      {3, 0, 0, {{"AnnotOnUnloadGeom", {0}}}, false, std::nullopt},
      {1, 0, 1, {{"AnnotWithStaticGeomLink", {0}}}, false, std::nullopt},
      {4, 0, 0, {{"AnnotInvalid", {0}}}, false, std::nullopt},
      {2, 0, 0, {{"AnnotOnDelGeomCol", {1, 2, 3}}}, false, Colour{1, 2, 3}},
      {3, 0, 0, {{"AnnotOnUnloadGeomCol", {4, 5, 6}}}, false, Colour{4, 5, 6}},
      {1, 0, 1, {{"AnnotWithStaticGeomLinkCol", {7, 8, 9}}}, false, Colour{7, 8, 9}},
      {6, 0, 0, {{"AnnotInvalidCol", {10, 11, 12}}}, false, Colour{10, 11, 12}},
      {2, 0, 0, {{"DimDesignMode", {1}}, {"AnnotOnDelGeom", {1}}}, false, Colour{64, 64, 0}},
  };
  for (const Case& row : cases) {
    // Settings would otherwise carry over to the next row. For a row without settings the
    // repository is not even created, which is the case where the built-in defaults apply.
    QORSysSettingRepository::RemoveAll();
    if (!row.settings.empty()) {
      QORSysSettingRepository* editor = QORSysSettingRepository::CreateRepository("QORTPSEditor");
      for (const auto& [name, values] : row.settings)
        editor->WriteAttr(name, values.data(), static_cast<int>(values.size()));
    }
    QORTPSShownPart* element = nullptr;
    QORTPSConstructionGeometry* point = Geometry("TPSCGPoint", 100, &element);
    point->SetStatus(row.status);
    point->SetNewerVersion(row.newer);
    point->SetStaticGeometryLink(row.staticLink);
    point->SetStatusFails(row.statusFails);
    QORRep* rep = VisuOf(point)->GetRep();
    ASSERT_TRUE(rep);
    ASSERT_EQ(rep->GetChildCount(), 1);
    const QORModelIdentificator* id = rep->GetChild(0)->GetIdentificator();
    ASSERT_TRUE(id);
    // The child is the element's own representation: its identificator leads back to the element,
    // not to the geometry. QORComCmp compares the objects, whichever interface is held.
    EXPECT_TRUE(QORComCmp(id->GetObject().get(), element));
    const std::optional<Colour> colour = ColourOf(rep);
    // Has to stop the test on a mismatch, because row.colour is dereferenced below as soon as a
    // colour was found.
    ASSERT_EQ(colour.has_value(), row.colour.has_value()) << row.status << " " << int(row.staticLink);
    if (colour) {
      EXPECT_EQ(colour->red, row.colour->red) << row.status;
      EXPECT_EQ(colour->green, row.colour->green) << row.status;
      EXPECT_EQ(colour->blue, row.colour->blue) << row.status;
    }
    // The status cache is cleared before the status is read.
    EXPECT_LT(SequenceOf(point, "ClearCache"), SequenceOf(point, "GetValidityStatus"));
    // Needed beside the comparison above: a cache that was never cleared would give -1, and -1 is
    // smaller than any real sequence number, so the order check alone would pass.
    EXPECT_GT(SequenceOf(point, "ClearCache"), 0);
    // The filter is set even for an active geometry, once and to "not filtered".
    EXPECT_EQ(rep->GetFilterCallCount(), 1);
    EXPECT_FALSE(rep->IsFiltered());
  }
}

TEST_F(ConstructionGeometryVisu, TakingTheKeptRepresentationRecoloursItWithoutARebuild) {
  QORTPSConstructionGeometry* point = Geometry();
  QORRep* built = VisuOf(point)->GetRep();
  // The new geometry's status gives no colour, so a colour found later can come just from the
  // second GetRep.
  ASSERT_FALSE(ColourOf(built));
  point->SetStatus(2);
  // The colour is worked out anew when the kept rep is taken. Pointer and build count show that
  // the rep itself was not made again, so a status change needs no rebuild to become visible.
  QORRep* taken = VisuOf(point)->GetRep();
  EXPECT_EQ(taken, built);
  EXPECT_EQ(AdaptOf(point)->GetBuildCount(), 1);
  const std::optional<Colour> colour = ColourOf(taken);
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->red, 64);
  EXPECT_EQ(colour->blue, 0);
}

TEST_F(ConstructionGeometryVisu, AGeometryOfAHiddenSetOrBrokenShowsAnEmptyBagThatIsStillConnected) {
  for (const bool broken : {false, true}) {
    // One reason at a time: first the set is hidden and the geometry intact, then the set is
    // visible and the geometry broken.
    set_->SetVisualized(broken ? 1 : 0);
    QORTPSConstructionGeometry* point = Geometry();
    point->SetBroken(broken ? 1 : 0);
    // Status 3 would colour a shown geometry and the deactivation below would filter it, so the
    // missing colour and the filter count of 0 show that both steps are skipped for the empty bag.
    point->SetStatus(3);
    point->SetActivated(0);
    // Drops requests made while the geometry was set up, so the single Connect counted below comes
    // from the build.
    QORETPSVisuUpdateAdapt::ClearRequests();
    // The build itself (taking the kept representation would colour it anew).
    QORRep* rep = VisuOf(point)->BuildRep();
    ASSERT_TRUE(rep);
    EXPECT_EQ(rep->GetChildCount(), 0);
    EXPECT_FALSE(ColourOf(rep));
    EXPECT_EQ(rep->GetFilterCallCount(), 0);
    EXPECT_EQ(QORETPSVisuUpdateAdapt::Count(point, QORVisuUpdateRequest::Connect), 1);
    // BuildRep's result is not kept by the visu here, so the test has to destroy it.
    rep->Destroy();
  }
}

TEST_F(ConstructionGeometryVisu, ADeactivatedGeometryIsFilteredAndAnElementGoneIsCleanedAway) {
  QORTPSConstructionGeometry* point = Geometry("TPSCGLine", 100);
  auto* element = new QORTPSShownPart("QORTestElement");  // held by the test alone
  // Replaces the element that Geometry had attached, which the model keeps alive and which
  // therefore could not disappear during the test.
  point->SetElement(element);
  point->SetActivated(0);
  QORRep* rep = VisuOf(point)->GetRep();
  EXPECT_TRUE(rep->IsFiltered());
  // Filtering does not empty the bag: the element's representation is still its child.
  ASSERT_EQ(rep->GetChildCount(), 1);
  // The element leaves the model: its representation leaves the geometry's.
  element->Release();
  // Taking the rep again is what triggers the cleaning; the bag stays the same object and loses
  // the child whose element is gone.
  EXPECT_EQ(VisuOf(point)->GetRep(), rep);
  EXPECT_EQ(rep->GetChildCount(), 0);
}

// Line attributes are forwarded for some kinds, mesh and edge attributes for others, and point
// attributes for kinds such as 0 and 5 but not 6. Kind 31 depends on the set's standard: with
// "ASME" or "ANSI" it takes line attributes and refuses mesh and edge ones, and otherwise the
// reverse. The name must match in case, so "asme" counts as no such standard.
TEST_F(ConstructionGeometryVisu, GraphicAttributesReachTheElementsVisuByKindOfGeometry) {
  QORTPSModelNode* asmeSet = model_->AddNode("QORTestSet", SetVisu | ZEKSet);
  asmeSet->SetStandardName(QORUnicodeString("ASME"));
  QORTPSModelNode* ansiSet = model_->AddNode("QORTestSet", SetVisu | ZEKSet);
  ansiSet->SetStandardName(QORUnicodeString("ANSI"));
  QORTPSModelNode* lowerSet = model_->AddNode("QORTestSet", SetVisu | ZEKSet);
  lowerSet->SetStandardName(QORUnicodeString("asme"));
  // The order matters: the values index the codes array below, so a new variant needs its code at
  // the same position.
  enum Variant { Mesh, Edge, Line, Point };
  const struct Case {
    Variant variant;
    int kind;
    QORTPSModelNode* set;  // null: the fixture's set, of no standard
    bool forwarded;
  } cases[] = {
      {Line, 6, nullptr, true},       {Line, 11, nullptr, true},     {Line, 18, nullptr, true},
      {Line, 21, nullptr, true},      {Line, 25, nullptr, true},     {Line, 27, nullptr, true},
      {Line, 30, nullptr, true},      {Line, 33, nullptr, true},     {Line, 44, nullptr, true},
      {Line, 50, nullptr, true},      {Line, 52, nullptr, true},     {Line, 5, nullptr, false},
      {Line, 12, nullptr, false},     {Line, 17, nullptr, false},    {Line, 22, nullptr, false},
      {Line, 28, nullptr, false},     {Line, 45, nullptr, false},    {Line, 53, nullptr, false},
      {Line, 31, asmeSet, true},      {Line, 31, ansiSet, true},     {Line, 31, lowerSet, false},
      {Line, 31, nullptr, false},     {Mesh, 12, nullptr, true},     {Mesh, 17, nullptr, true},
      {Mesh, 23, nullptr, true},      {Mesh, 24, nullptr, true},     {Mesh, 11, nullptr, false},
      {Mesh, 18, nullptr, false},     {Mesh, 25, nullptr, false},    {Mesh, 31, lowerSet, true},
      {Mesh, 31, nullptr, true},      {Mesh, 31, asmeSet, false},    {Edge, 12, nullptr, true},
      {Edge, 24, nullptr, true},      {Edge, 31, lowerSet, true},    {Edge, 31, ansiSet, false},
      {Edge, 6, nullptr, false},      {Point, 0, nullptr, true},     {Point, 5, nullptr, true},
      {Point, 6, nullptr, false},
  };
  // The code the element is given for each variant. Line, for example, has index 2 and is passed
  // on as 3, the same value the thread test expects.
  const int codes[] = {1, 2, 3, 4};
  for (const Case& row : cases) {
    QORTPSShownPart* element = nullptr;
    QORTPSConstructionGeometry* geometry = Geometry("TPSCGCurve", row.kind, &element);
    if (row.set) geometry->SetSet(row.set);
    QORE3DGeoVisuGeometryAdapt* adapt = AdaptOf(geometry);
    ASSERT_TRUE(adapt);
    // A bag of the test's own, fresh for each row, so the colour read at the end cannot come from
    // an earlier row.
    QOR3DBagRep* rep = QOR3DBagRep::CreateRep();
    QORVisPropertiesValues values;
    values.SetColor(17, 34, 51);
    switch (row.variant) {
      case Mesh: adapt->SetMeshGraphicAttribute(rep, 0, values); break;
      case Edge: adapt->SetEdgeGraphicAttribute(rep, 0, values); break;
      case Line: adapt->SetLineGraphicAttribute(rep, 0, values); break;
      case Point: adapt->SetPointGraphicAttribute(rep, 0, values); break;
    }
    const auto calls = ModifyCalls(element);
    ASSERT_EQ(calls.size(), row.forwarded ? 1u : 0u) << row.variant << " kind " << row.kind;
    if (row.forwarded) {
      // The description of the forwarded call: the element itself, then "0", then the code of the
      // variant. The final "17" is the red component set above.
      const std::vector<std::string> expected = {QORStandInDescribeAddress(QORIdentityOf(element)), "0",
                                                 std::to_string(codes[row.variant]), "12", "17"};
      EXPECT_EQ(calls[0]->arguments, expected) << row.variant << " kind " << row.kind;
    }
    // The adapter's own operation ran in every case.
    int red = 0, green = 0, blue = 0, alpha = 0;
    rep->GetGraphicAttributeSet().GetColorRGBA(red, green, blue, alpha);
    // Checked for refused kinds as well: forwarding is an addition, and the rep passed in is
    // coloured whether or not the element hears of it.
    EXPECT_EQ(red, 17) << row.variant << " kind " << row.kind;
    rep->Destroy();
  }
}

// The thread's elements are geometries themselves, so the attribute takes two steps: from the
// thread to its three parts, and from each part to the shown object behind it. Each of those
// objects must be modified exactly once.
TEST_F(ConstructionGeometryVisu, ALineAttributeOfAThreadReachesEachOfItsElements) {
  QORTPSConstructionGeometry* thread = Keep(new QORTPSConstructionGeometry("TPSCGCurve", 26));
  thread->SetSet(set_);
  QORTPSShownPart* elements[3];
  QORTPSConstructionGeometry* parts[3];
  for (int index = 0; index < 3; ++index) parts[index] = Geometry("TPSCGLine", 100, &elements[index]);
  thread->SetThreadElements(parts[0], parts[1], parts[2]);
  QOR3DBagRep* rep = QOR3DBagRep::CreateRep();
  QORVisPropertiesValues values;
  values.SetColor(9, 9, 9);
  // The adapter of the thread is called directly, as in the test by kinds; the parts are reached
  // through it and not by the test.
  AdaptOf(thread)->SetLineGraphicAttribute(rep, 0, values);
  for (QORTPSShownPart* element : elements) {
    const auto calls = ModifyCalls(element);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->arguments[2], "3");
  }
  rep->Destroy();
}

TEST_F(ConstructionGeometryVisu, VisualPropertyNotificationsOfTheElementsLookAreConsumed) {
  QORTPSConstructionGeometry* point = Geometry();
  QORE3DGeoVisuGeometryAdapt* adapt = AdaptOf(point);
  const struct Case {
    int propertyType;  // -1: a plain modification
    int answered;      // -1: the adapter's
  } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {12, 0}, {5, -1}, {7, -1}, {-1, -1}};
  // Types 0 to 4 and 12 are answered with 0 and go no further. Types 5 and 7 and a plain
  // modification reach the adapter's own handling, seen by its counter rising by one; the answer
  // is not compared for those.
  for (const Case& row : cases) {
    // The two branches create different classes, so one is cast to the common base to give the
    // conditional expression a single type.
    QORNotification* notification =
        row.propertyType < 0
            ? static_cast<QORNotification*>(new QORModify(point, IID_QORBaseUnknown, 1))
            : new QORModifyVisProperties(point, QORPathElement(), 3, row.propertyType, QORVisPropertiesValues());
    // Read again for each row, since the counter adds up over the whole table.
    const int before = adapt->GetNotificationCount();
    const int answer = adapt->ModifyRep(notification);
    if (row.answered == 0) {
      EXPECT_EQ(answer, 0) << row.propertyType;
      EXPECT_EQ(adapt->GetNotificationCount(), before) << row.propertyType;
    } else {
      EXPECT_EQ(adapt->GetNotificationCount(), before + 1) << row.propertyType;
    }
    notification->Release();
  }
}

TEST_F(ConstructionGeometryVisu, APickOnAGeometryIsTheGeometry) {
  QORTPSConstructionGeometry* point = Geometry();
  QORPickPath pick;
  QORPathElement path;
  EXPECT_EQ(VisuOf(point)->DecodeGraphic(pick, path), S_OK);
  // The path holds the geometry alone; the element whose representation was picked on the screen
  // does not appear in it.
  ASSERT_EQ(path.GetSize(), 1);
  EXPECT_TRUE(QORComCmp(path[0], point));
}

TEST_F(ConstructionGeometryVisu, AThreadGathersTheCurrentRepresentationsOfItsElements) {
  QORTPSConstructionGeometry* thread = Keep(new QORTPSConstructionGeometry("TPSCGThread", 26));
  thread->SetSet(set_);
  // For a plain geometry this would set the filter. A thread does not filter its bag, as the count
  // of 0 below shows, but it is still coloured by its status.
  thread->SetActivated(0);
  thread->SetStatus(2);
  QORTPSShownPart* t1 = Keep(new QORTPSShownPart("QORTestElement"));
  QORTPSShownPart* t2 = Keep(new QORTPSShownPart("QORTestElement"));
  QORTPSShownPart* t3 = Keep(new QORTPSShownPart("QORTestElement"));
  // Calling Rep gives t1 and t3 a current representation. t2 is left without one on purpose.
  QORRep* rep1 = t1->Rep();
  QORRep* rep3 = t3->Rep();
  thread->SetThreadElements(t1, t2, t3);
  QORRep* rep = VisuOf(thread)->GetRep();
  // Two children for three elements: t2 is passed over, and the others keep the order in which
  // they were set.
  ASSERT_EQ(rep->GetChildCount(), 2);
  EXPECT_EQ(rep->GetChild(0), rep1);
  EXPECT_EQ(rep->GetChild(1), rep3);
  EXPECT_EQ(rep->GetFilterCallCount(), 0);
  EXPECT_TRUE(ColourOf(rep));
  // Gathering must not have side effects on the elements: t2 is not asked to build or hand out a
  // representation, even though it has none.
  EXPECT_EQ(t2->Calls().Count("BuildRep") + t2->Calls().Count("GetRep"), 0);
  // The thread's pick is the platform's to decode.
  QORPickPath pick;
  QORPathElement path;
  EXPECT_EQ(VisuOf(thread)->DecodeGraphic(pick, path), S_OK);
  EXPECT_EQ(path.GetSize(), 0);
}

TEST_F(ConstructionGeometryVisu, ASetOfCenterMarksShowsItsMarksAndTheElementsOfItsKind) {
  QORTPSShownPart* m1 = Keep(new QORTPSShownPart("QORTestElement"));
  QORObject* m2 = Keep(new QORObject("QORTestNoVisu"));
  QORTPSShownPart* m3 = Keep(new QORTPSShownPart("QORTestElement"));  // no current rep
  QORTPSShownPart* r1 = Keep(new QORTPSShownPart("QORTestElement"));
  QORTPSShownPart* l1 = Keep(new QORTPSShownPart("QORTestElement"));
  QORTPSShownPart* single = Keep(new QORTPSShownPart("QORTestElement"));
  // Gives these four a current representation in advance; m3 is left out, so it stays an element
  // with a visu but nothing to show.
  for (QORTPSShownPart* part : {m1, r1, l1, single}) part->Rep();
  // The kind given to SetCenterMarks decides what joins the marks: 47 shows the marks alone, 49
  // adds the related elements, and 48 adds the linked elements followed by the single one.
  const struct Case {
    int kind;
    std::vector<QORRep*> reps;
  } cases[] = {
      {47, {m1->Rep()}},
      {49, {m1->Rep(), r1->Rep()}},
      {48, {m1->Rep(), l1->Rep(), single->Rep()}},
  };
  for (const Case& row : cases) {
    QORClearAssertionRecords();
    QORTPSConstructionGeometry* marks = Keep(new QORTPSConstructionGeometry("TPSCGCenterMarkSet", 45));
    marks->SetSet(set_);
    // Of the three marks just m1 yields a child, since m2 has no visu and m3 no current
    // representation. Related and linked elements are filled in for all kinds, so what is missing
    // from the bag was left out because of the kind.
    marks->SetCenterMarks({m1, m2, m3}, row.kind);
    marks->SetRelatedElements({r1});
    marks->SetLinkedElements({l1}, single);
    QORRep* rep = VisuOf(marks)->GetRep();
    ASSERT_EQ(rep->GetChildCount(), static_cast<int>(row.reps.size())) << row.kind;
    // The children are the very reps of the elements, not copies, and in the order of marks first
    // and further elements after them.
    for (std::size_t index = 0; index < row.reps.size(); ++index) EXPECT_EQ(rep->GetChild(int(index)), row.reps[index]);
    const auto records = QORAssertionRecords();
    // The records are cleared for each row, so these two belong to a single GetRep: the skipped
    // marks do not stop the build, but it leaves the same two assertions for each kind.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].line, 76);
    EXPECT_EQ(records[1].line, 78);
    EXPECT_EQ(records[0].kind, "ON POINTER ");
    EXPECT_EQ(records[0].file, "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSCenterMarkSet");
  }
  // Without the set interface: the assertion of line 69, an empty uncoloured bag.
  QORClearAssertionRecords();
  QORTPSConstructionGeometry* bare = Keep(new QORTPSConstructionGeometry("TPSCGCenterMarkSet", 45));
  bare->SetSet(set_);
  bare->SetStatus(3);
  // Built directly, because GetRep would colour the rep by status 3 and hide that the build left
  // it uncoloured.
  QORRep* rep = VisuOf(bare)->BuildRep();
  EXPECT_EQ(rep->GetChildCount(), 0);
  EXPECT_FALSE(ColourOf(rep));
  rep->Destroy();
  ASSERT_EQ(QORAssertionRecords().size(), 1u);
  EXPECT_EQ(QORAssertionRecords()[0].line, 69);
}

// A center mark over E1 (a wire rep: a 3-point line and a kind-3 primitive),
// E2 (a wire rep without line) and, second, E3 (no visu), lines restyled.
class CenterMarkVisu : public ConstructionGeometryVisu {
 protected:
  void SetUp() override {
    // Must come first: Keep needs the model that the base fixture creates.
    ConstructionGeometryVisu::SetUp();
    e1_ = Keep(new QORTPSShownPart("QORTestElement"));
    QORMonoWireRep* wire = QORMonoWireRep::CreateRep();
    const float points[9] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
    // The line at index 0 and the marker at index 1 start with different first words, ending in 20
    // and 00, so the tests can see which of them was restyled.
    wire->AddGP(new QOR3DLineGP(points, 3, 1), QORGraphicAttributeSet(0xFD040420u, 0x112233FFu), 8);
    wire->AddGP(new QOR3DMarkerGP(points, 1, 2), QORGraphicAttributeSet(0xFD040400u, 0x000000FFu), 3);
    // A radius that does not depend on the points, so finding 1.0 on a copy shows that the
    // bounding element was taken over from the source.
    wire->SetBoundingElement(QOR3DBoundingSphere(0.5f, 0.5f, 0.0f, 1.0f));
    e1_->SetRep(wire);
    e2_ = Keep(new QORTPSShownPart("QORTestElement"));
    e2_->SetRep(QORMonoWireRep::CreateRep());
    e3_ = Keep(new QORObject("QORTestNoVisu"));
  }
  // With iKeep 0 the mark shows copies of its elements' lines; with 1 it shows the elements' own
  // reps and restyles those.
  QORTPSConstructionGeometry* Mark(unsigned char iKeep) {
    QORTPSConstructionGeometry* mark = Keep(new QORTPSConstructionGeometry("TPSCGCenterMark", 45));
    mark->SetSet(set_);
    mark->SetCenterMark(iKeep, 1, {e1_, e2_}, {e3_});
    return mark;
  }
  // Reads the attributes by the position of the primitive in the rep, which is the order of the
  // AddGP calls.
  static std::uint32_t FirstWord(const QOR3DCustomRep* iRep, int iIndex) {
    QORGraphicAttributeSet attributes;
    iRep->GetAttribut(iIndex, attributes);
    return attributes.GetFirstWord();
  }
  QORTPSShownPart* e1_ = nullptr;
  QORTPSShownPart* e2_ = nullptr;
  QORObject* e3_ = nullptr;
};

TEST_F(CenterMarkVisu, WithoutKeepingTheElementsRepsItShowsRestyledCopiesOfTheirLines) {
  QORTPSConstructionGeometry* mark = Mark(0);
  QORRep* rep = VisuOf(mark)->GetRep();
  ASSERT_EQ(rep->GetChildCount(), 1);  // E2 has no line to copy, E3 no visu
  // One level deeper than in the other mode: the mark's bag holds a bag of copies, and that one
  // holds a wire for each element that had a line.
  QORRep* copies = rep->GetChild(0);
  ASSERT_EQ(copies->GetChildCount(), 1);
  auto* wire = dynamic_cast<QORMonoWireRep*>(copies->GetChild(0));
  ASSERT_TRUE(wire);
  EXPECT_NE(wire, e1_->Rep());
  // The source wire has two primitives and the copy has one: the marker is not taken over.
  ASSERT_EQ(wire->GetGPSize(), 1);
  auto* line = dynamic_cast<QOR3DLineGP*>(wire->GetGP(0));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetPointCount(), 3);
  EXPECT_EQ(line->GetLastArgument(), 1);
  QORGraphicAttributeSet attributes;
  wire->GetAttribut(0, attributes);
  // Restyling changes the first word from 0xFD040420 to 0xFD040410; the second word below is the
  // source's, unchanged.
  EXPECT_EQ(attributes.GetFirstWord(), 0xFD040410u);
  EXPECT_EQ(attributes.GetSecondWord(), 0x112233FFu);
  EXPECT_FLOAT_EQ(wire->GetBoundingElement().GetRadius(), 1.0f);
  // The element's own representation is left as it was.
  auto* source = dynamic_cast<QOR3DCustomRep*>(e1_->Rep());
  EXPECT_EQ(FirstWord(source, 0), 0xFD040420u);
  const auto records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].line, 289);
}

TEST_F(CenterMarkVisu, KeepingTheElementsRepsRestylesTheirLinesInPlace) {
  QORTPSConstructionGeometry* mark = Mark(1);
  QORRep* rep = VisuOf(mark)->GetRep();
  // Two children here against one in the copying mode: the wire of E2 is shown although it holds
  // no line, because nothing has to be copied from it.
  ASSERT_EQ(rep->GetChildCount(), 2);
  EXPECT_EQ(rep->GetChild(0), e1_->Rep());
  EXPECT_EQ(rep->GetChild(1), e2_->Rep());
  auto* source = dynamic_cast<QOR3DCustomRep*>(e1_->Rep());
  EXPECT_EQ(FirstWord(source, 0), 0xFD040410u);
  // In this mode the marker is restyled as well, its first word going from 0xFD040400 to
  // 0xFD040410. The change is made on the element's own rep, so it shows wherever that rep is
  // used.
  EXPECT_EQ(FirstWord(source, 1), 0xFD040410u);
}

TEST_F(CenterMarkVisu, AnObjectThatIsNoCenterMarkShowsAnEmptyBag) {
  // No SetCenterMark call follows, so the object has the late type of a center mark but not its
  // data. The build reports one assertion and still returns a bag, which the test must destroy.
  QORTPSConstructionGeometry* mark = Keep(new QORTPSConstructionGeometry("TPSCGCenterMark", 45));
  mark->SetSet(set_);
  QORRep* rep = VisuOf(mark)->BuildRep();
  EXPECT_EQ(rep->GetChildCount(), 0);
  rep->Destroy();
  ASSERT_EQ(QORAssertionRecords().size(), 1u);
  EXPECT_EQ(QORAssertionRecords()[0].line, 240);
}

}  // namespace
