// The section operator: the view's plane, moved by the operator's
// transformation, cuts the shown representation of the viewed object; an
// extraction view's profile planes each cut over their own segment, the
// first and last reaching over the whole geometry; the object cut follows
// from the pick path, the set's occurrence mode and the batch switches; the
// curves take the host's section-curve colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "OperatorFixture.h"
#include "QOR2DLineStandIn.h"
#include "QOR3DCustomRep.h"
#include "QOR3DLineGP.h"
#include "QOR3DPlanarFaceGP.h"
#include "QORComponentFactory.h"
#include "QORISketch.h"
#include "QORITPSExtractionViewServices.h"
#include "QORIZEKOperatorSect.h"
#include "QORSketchStandIn.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSModelNode.h"
#include "QORTPSShownPart.h"
#include "QORVizVisualizationSettingCtrl.h"
#include "QORZEKOperatorSect.h"

namespace {

using namespace QORTPSNodeRole;

// The extraction-view services, test-only: the profile of the lines a test
// gives (in chain order, in the sketch's frame), with the planes of each
// segment: plane A at its start along it, plane B at its end against it, both
// with the sketch's normal as second direction. A test can shift the first
// A plane's origin back along its segment, or drop the last B plane.
class TestExtractionViewServices : public QORObject {
 public:
  TestExtractionViewServices() : QORObject("TestExtractionViewServices") {}
  // Bound in the component factory by ExtractionOverProfile, so that code asking the factory for
  // the extraction services gets this class.
  static QORBaseUnknown* Create() { return new TestExtractionViewServices(); }

  // What a test hands to ComputeProfile. The pointers are borrowed: the fixture keeps the sketch
  // and the lines, so a profile must not be used past the test that filled it.
  struct Profile {
    QORSketchStandIn* sketch = nullptr;
    std::vector<QOR2DLineStandIn*> lines;
    // A length along the first segment. A positive value moves the first A plane's origin away
    // from the line's start, against its direction.
    double firstOriginShift = 0.0;
    // Leaves the B list one plane shorter than the A list, for example three A planes and two B
    // planes for three lines.
    bool dropLastBPlane = false;
  };
  // One profile shared by the whole process, because the factory creates the services without
  // arguments and a test has no instance to configure. It outlives a test, so SetUp and TearDown
  // both reset it.
  static Profile& Given() {
    static Profile profile;
    return profile;
  }

 protected:
  // Answers for the extraction services interface through a facet and leaves other interfaces to
  // the base class.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSExtractionViewServices) return ProvideFacet<ServicesFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class ServicesFacet : public QORFacet<QORITPSExtractionViewServices, TestExtractionViewServices> {
   public:
    using QORFacet::QORFacet;
    HRESULT AnalyzeSketch(QORBaseUnknown*, unsigned char*, int, unsigned char) override { return E_NOTIMPL; }
    // Places each line of the given profile in space through the sketch's axes and appends the
    // line and its planes at the same index of their lists. A profile without lines still succeeds
    // and leaves the lists as they were, which differs from the failure for a wrong sketch.
    HRESULT ComputeProfile(QORBaseUnknown* iSketch, QORBaseUnknown*, QORListValQORBaseUnknown_var* oLines,
                           QORRawCollPV*, QORRawCollPV* oA, QORRawCollPV* oB) override {
      const Profile& profile = Given();
      // Only the sketch the test registered has a profile. Another one fails, so a test that gives
      // no profile also gets a failure here.
      if (!iSketch || !oLines || !QORComCmp(iSketch, profile.sketch)) return E_FAIL;
      double o[3], u[3], v[3];
      QORQuery<QORISketch>(profile.sketch)->GetAxis(o, u, v);
      const QORMathPoint origin(o);
      const QORMathVector first(u), second(v);
      // The order of the product sets its sign: axes x and y give +z. Swapping them would turn
      // every plane over and move the expected faces to the other side of their segments.
      const QORMathVector normal = first ^ second;
      for (std::size_t index = 0; index < profile.lines.size(); ++index) {
        const QOR2DLineStandIn* line = profile.lines[index];
        oLines->Append(QORBaseUnknown_var(const_cast<QOR2DLineStandIn*>(line)));
        const QORMathPoint a = origin + line->StartX() * first + line->StartY() * second;
        const QORMathPoint b = origin + line->EndX() * first + line->EndY() * second;
        // The direction is made a unit vector by dividing by the length, so a line given by a test
        // must not have coinciding ends.
        const double dx = line->EndX() - line->StartX(), dy = line->EndY() - line->StartY();
        const double length = std::sqrt(dx * dx + dy * dy);
        const QORMathVector d = (dx / length) * first + (dy / length) * second;
        // For the first line (0, 0)-(10, 0) and a shift of 0.0011 the origin becomes (-0.0011, 0,
        // 0). Only the plane moves: the line itself keeps its start.
        const QORMathPoint aOrigin = index == 0 ? a - profile.firstOriginShift * d : a;
        // The planes are allocated here and handed over through the list; the facet keeps no
        // pointer to them.
        if (oA) oA->Append(new QORMathPlane(aOrigin, d, normal));
        if (oB && !(profile.dropLastBPlane && index + 1 == profile.lines.size()))
          oB->Append(new QORMathPlane(b, -1.0 * d, normal));
      }
      return S_OK;
    }
    HRESULT CreateExtractionView(QORBaseUnknown*, int, QORBaseUnknown**, const QORPathElement&,
                                 unsigned char) override {
      return E_NOTIMPL;
    }
    HRESULT DeleteExtractionView(QORBaseUnknown*) override { return E_NOTIMPL; }
    HRESULT UpdateExtractionView(QORBaseUnknown*, unsigned char, unsigned char*, QORRawCollPV*, QORBaseUnknown*,
                                 QORMathPlane*) override {
      return E_NOTIMPL;
    }
    HRESULT CreateTTRSFromWireframe(QORBaseUnknown*, QORBaseUnknown*, QORBaseUnknown*, int, QORBaseUnknown**,
                                    unsigned char, QORRawCollPV*) override {
      return E_NOTIMPL;
    }
    // No transformation under the extraction view.
    HRESULT GetExtractionTransformation(QORBaseUnknown*, QORMathTransformation** oTransformation) override {
      // The out pointer is cleared before failing, so a caller that looks at it without testing
      // the result finds null.
      if (oTransformation) *oTransformation = nullptr;
      return E_FAIL;
    }
    HRESULT GetFeatureOfWireframe(QORBaseUnknown*, QORBaseUnknown_var*) override { return E_NOTIMPL; }
    HRESULT ComputeViewAxis(QORBaseUnknown*, QORBaseUnknown*) override { return E_NOTIMPL; }
    HRESULT GetExtractionView(QORBaseUnknown*, QORITPSExtractionView**) override { return E_NOTIMPL; }
    HRESULT GetExtractionProfile(QORBaseUnknown*, unsigned char*, QORRawCollPV*, QORMathPlane*) override {
      return E_NOTIMPL;
    }
  };
};

// A range along one axis. Code that gathers points starts it inverted, at 1e9 and -1e9, so that
// the first point sets both ends.
struct Span {
  double low, high;
};
struct FaceBox {
  Span x, y, z;
};

// Fixture with one document, a part that owns the annotation set, a plain view of that set and a
// fresh operator. No view is given to the operator here: a test calls Use first, or relies on
// Compute failing without one.
class SectionOperator : public OperatorTest {
 protected:
  void SetUp() override {
    OperatorTest::SetUp();
    // Both variables influence which object is cut, so values inherited from the calling shell
    // must not reach the tests.
    unsetenv("BatchZEKClippingPlane");
    unsetenv("HXQ_RUN_OUT");
    TestExtractionViewServices::Given() = {};
    document_ = Keep(new QORObject("QORTestDocument"));
    owner_ = Part("QORTestPart");
    set_ = Keep(new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet | QORTPSSetRole::Linkable));
    set_->SetDocument(document_);
    set_->SetOwner(owner_);
    view_ = View("QORTPSView", TPSView);
    ASSERT_EQ(QORInstantiateComponent("QORZEKOperatorSect", IID_QORIZEKOperatorSect, operator_.OutPointer()), S_OK);
    ASSERT_TRUE(operator_);
  }
  void TearDown() override {
    // The operator holds its cutting faces between computations, so it is released before the base
    // fixture tears down what remains.
    operator_ = nullptr;
    unsetenv("BatchZEKClippingPlane");
    unsetenv("HXQ_RUN_OUT");
    TestExtractionViewServices::Given() = {};
    OperatorTest::TearDown();
  }
  // A part in the document showing the box [0, 10]^3.
  QORTPSShownPart* Part(const char* iLateType) {
    QORTPSShownPart* part = Keep(new QORTPSShownPart(iLateType));
    part->SetDocument(document_);
    part->Rep();
    return part;
  }
  // A view of the set in the plane z = 1 (axes x, y).
  QORTPSModelNode* View(const char* iLateType, std::uint64_t iRoles) {
    // The roles decide whether the operator treats the view as an extraction view. The plane's
    // normal is x ^ y = +z, so an unmoved cut lies just below z = 1, at 0.9999.
    QORTPSModelNode* view = Keep(new QORTPSModelNode(iLateType, iRoles));
    view->SetSet(set_);
    view->SetViewPlane(QORMathPlane(QORMathPoint(0, 0, 1), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
    return view;
  }
  void Use(QORTPSModelNode* iView) {
    ASSERT_EQ(operator_->SetSectionView(QORQuery<QORITPSView>(iView).get()), S_OK);
  }
  // The section operator's class behind the component (its cutting faces).
  const QOR3DBagRep* KeptFaces() const;

  // Every line primitive of the bag: the sum of their lengths, the z range of their points.
  static double LineLength(const QORRep* iRep, Span* ioZ = nullptr) {
    // Walks the representation tree and adds the distance between consecutive points of each line
    // primitive; other primitives are passed over. ioZ is widened, not reset, so the caller must
    // start it inverted. A box of side 10 cut level gives 4 * 10 = 40.
    double length = 0.0;
    if (auto* custom = dynamic_cast<const QOR3DCustomRep*>(iRep)) {
      for (int index = 0; index < custom->GetGPSize(); ++index) {
        auto* line = dynamic_cast<QOR3DLineGP*>(custom->GetGP(index));
        if (!line) continue;
        const float* p = line->GetPoints();
        for (int point = 0; point < line->GetPointCount(); ++point) {
          if (ioZ) {
            ioZ->low = std::min(ioZ->low, double(p[3 * point + 2]));
            ioZ->high = std::max(ioZ->high, double(p[3 * point + 2]));
          }
          // The first point widens the z range but has no predecessor; computing a length for it
          // would read before the start of the array.
          if (point == 0) continue;
          // Points are packed as x, y, z, so an offset of three back from a coordinate is the same
          // coordinate of the previous point: 3 * point - 2 is the previous y.
          const double dx = p[3 * point] - p[3 * point - 3], dy = p[3 * point + 1] - p[3 * point - 2],
                       dz = p[3 * point + 2] - p[3 * point - 1];
          length += std::sqrt(dx * dx + dy * dy + dz * dz);
        }
      }
    }
    for (int child = 0; child < iRep->GetChildCount(); ++child) length += LineLength(iRep->GetChild(child), ioZ);
    return length;
  }
  // Bounds a cutting face by its vertices. The face must be a custom representation holding
  // exactly one planar primitive.
  static FaceBox BoxOf(const QORRep* iFace) {
    auto* custom = dynamic_cast<const QOR3DCustomRep*>(iFace);
    EXPECT_TRUE(custom);
    FaceBox box{{1e9, -1e9}, {1e9, -1e9}, {1e9, -1e9}};
    // The inverted box returned here matches no expected span, so the comparison that follows
    // fails as well.
    if (!custom || custom->GetGPSize() != 1) return box;
    const auto* strip = dynamic_cast<const QOR3DPlanarFaceGP*>(custom->GetGP(0));
    EXPECT_TRUE(strip);
    const std::vector<float>& v = strip->GetVertices();
    // Vertices are flat x, y, z triples; the bound keeps all three reads inside the array.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
      box.x = {std::min(box.x.low, double(v[i])), std::max(box.x.high, double(v[i]))};
      box.y = {std::min(box.y.low, double(v[i + 1])), std::max(box.y.high, double(v[i + 1]))};
      box.z = {std::min(box.z.low, double(v[i + 2])), std::max(box.z.high, double(v[i + 2]))};
    }
    return box;
  }
  // The tolerance must stay well under the 0.0001 by which a cut is set off its plane. With 2e-5,
  // faces at 0.0001 and -0.0001 are told apart, while single-precision rounding at these
  // coordinates still passes.
  static void ExpectSpan(const Span& iActual, const Span& iExpected, const char* iAxis, int iFace) {
    EXPECT_NEAR(iActual.low, iExpected.low, 2e-5) << iAxis << " of face " << iFace;
    EXPECT_NEAR(iActual.high, iExpected.high, 2e-5) << iAxis << " of face " << iFace;
  }
  // Whether the object was asked for its model path by the operator.
  static bool Cut(const QORTPSShownPart* iPart) {
    // The part records the calls it receives, and the record grows until ClearCalls, so a test
    // with several rows has to clear it before each one.
    for (const QORStandInCall& call : iPart->Calls().All())
      if (call.operation == "Operation16") return true;
    return false;
  }
  HRESULT Compute(const QORPathElement& iPick, QOR3DBagRep** ioBag) { return operator_->Compute(iPick, ioBag); }

  // An extraction view over the profile (0, 0)-(10, 0)-(10, 10)-(20, 10) of a
  // sketch with axes x, y, and the owner's representation bounded by the
  // sphere of centre (8, 4, 2) and radius 20.
  QORTPSModelNode* ExtractionOverProfile(bool iInverted) {
    // Sets up the view, its sketch and the shared profile, binds the services and replaces the
    // owner's representation. The bounds run from -12 to 28 in x and from -18 to 22 in z, which
    // are the limits the end faces reach. Lines are appended to the profile, so it must be reset
    // before a second call.
    QORTPSModelNode* view = View("QORTPSExtractionView", TPSView | ExtractionView | SpecAttrAccess);
    if (iInverted) view->SetIntegerAttribute("IsInverted", true, 1);
    auto* sketch = Keep(new QORSketchStandIn());
    sketch->SetAxis(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    view->SetExtractionObject(sketch);
    TestExtractionViewServices::Profile& profile = TestExtractionViewServices::Given();
    profile.sketch = sketch;
    const double ends[4][2] = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
    // Four corners make three lines, each starting where the one before ends: along x, then y,
    // then x again.
    for (int line = 0; line < 3; ++line)
      profile.lines.push_back(
          Keep(new QOR2DLineStandIn(sketch, ends[line][0], ends[line][1], ends[line + 1][0], ends[line + 1][1])));
    QORComponentFactory::BindFunction(QORFactory::TPS, 45, &TestExtractionViewServices::Create);
    // The bag has bounds but no children, so the tests using it look at the kept faces and not at
    // curves.
    QOR3DBagRep* bounded = QOR3DBagRep::CreateRep();
    bounded->SetBoundingElement(QOR3DBoundingSphere(8.0f, 4.0f, 2.0f, 20.0f));
    owner_->SetRep(bounded);
    return view;
  }
  // Runs one Compute with an empty path and returns the boxes of the faces in the order the
  // operator keeps them. The curves' bag can be destroyed first because the faces belong to the
  // operator. Without kept faces the result is empty, so callers check its size before indexing.
  std::vector<FaceBox> FacesOfCompute() {
    QOR3DBagRep* bag = nullptr;
    EXPECT_EQ(Compute(QORPathElement(), &bag), S_OK);
    if (bag) bag->Destroy();
    std::vector<FaceBox> faces;
    const QOR3DBagRep* kept = KeptFaces();
    for (int index = 0; kept && index < kept->GetChildCount(); ++index) faces.push_back(BoxOf(kept->GetChild(index)));
    return faces;
  }

  // The plain pointers here are borrowed from the base fixture, which got them through Keep; only
  // the operator is held by a reference of its own.
  QORObject* document_ = nullptr;
  QORTPSShownPart* owner_ = nullptr;
  QORTPSAnnotationSet* set_ = nullptr;
  QORTPSModelNode* view_ = nullptr;
  QORIZEKOperatorSect_var operator_;
};

// Gets from the interface to the implementing object, since the faces are read from the class
// itself. Null if the object behind the interface is of another class.
const QOR3DBagRep* SectionOperator::KeptFaces() const {
  auto* section = dynamic_cast<QORZEKOperatorSect*>(QORObjectModeler::TieExtension(operator_.get()));
  return section ? section->KeptFaces() : nullptr;
}

// The plane z = 1 moved by 3 stands at z = 4, and the cut is set 0.0001 back against the normal,
// hence 3.9999 for both curves and face.
TEST_F(SectionOperator, TheMovedViewPlaneCutsTheBoxAtItsHeightAndTheCurvesTakeTheSettingsColour) {
  Use(view_);
  ASSERT_EQ(operator_->SetTransformation(QORMathTransformation(QORMathVector(0, 0, 3))), S_OK);
  // The second attribute word carries red, green, blue and a last byte of FF, from the high byte
  // down: 0, 128, 255 gives 00 80 FF FF. A red of 256 or -1 gives 00 and leaves the green of 07 as
  // it is.
  const struct Case {
    int red, green, blue;
    std::uint32_t second;
  } cases[] = {
      {0, 128, 255, 0x0080FFFFu},
      {256, 7, 255, 0x0007FFFFu},
      {-1, 7, 255, 0x0007FFFFu},  // a component outside 0 to 255 gives 0, never spills into another
      {255, 255, 0, 0xFFFF00FFu},
  };
  for (const Case& row : cases) {
    QORVizVisualizationSettingCtrl::SetSectionCurveColor(row.red, row.green, row.blue);
    // Each Compute cuts anew with the plane moved once.
    for (int run = 0; run < 2; ++run) {
      // A null bag asks the operator to create one, which the test then destroys.
      QOR3DBagRep* bag = nullptr;
      ASSERT_EQ(Compute(QORPathElement(), &bag), S_OK);
      ASSERT_TRUE(bag);
      ASSERT_GT(bag->GetChildCount(), 0);
      Span z{1e9, -1e9};
      EXPECT_NEAR(LineLength(bag, &z), 40.0, 1e-3);
      EXPECT_NEAR(z.low, 3.9999, 2e-5);
      EXPECT_NEAR(z.high, 3.9999, 2e-5);
      for (int child = 0; child < bag->GetChildCount(); ++child) {
        const QORRep* lines = bag->GetChild(child);
        // This word is the same for all rows: the colour shows in the second word only.
        EXPECT_EQ(lines->GetGraphicAttributeSet().GetFirstWord(), 0xFF040410u);
        EXPECT_EQ(lines->GetGraphicAttributeSet().GetSecondWord(), row.second) << row.red;
        EXPECT_EQ(lines->GetInheritanceMode(), 4100);
      }
      // Only this Compute's face is kept: a square about the box's centre, behind the plane.
      ASSERT_EQ(KeptFaces()->GetChildCount(), 1);
      // The face is read while the operator still holds it and before the next Compute replaces
      // it.
      const FaceBox face = BoxOf(KeptFaces()->GetChild(0));
      ExpectSpan(face.z, {3.9999, 3.9999}, "z", 1);
      EXPECT_NEAR(face.x.high - face.x.low, face.y.high - face.y.low, 1e-4);
      bag->Destroy();
    }
  }
  // With no pick path and no batch variables, the object cut is the owner of the view's set.
  EXPECT_TRUE(Cut(owner_));
}

// A bag that comes in non-null is extended in place: the same pointer comes back, the earlier
// child stays first and the curves follow it.
TEST_F(SectionOperator, CurvesAreAddedToTheCallersBag) {
  Use(view_);
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  QOR3DBagRep* mine = QOR3DBagRep::CreateRep();
  bag->AddChild(mine);
  QOR3DBagRep* given = bag;
  ASSERT_EQ(Compute(QORPathElement(), &bag), S_OK);
  EXPECT_EQ(bag, given);
  EXPECT_GT(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(0), mine);
  // The child put in by the test holds no lines, so the whole 40 comes from the added curves.
  EXPECT_NEAR(LineLength(bag), 40.0, 1e-3);
  bag->Destroy();
}

// Losing the settings is not an error: Compute succeeds and returns a bag, only an empty one.
TEST_F(SectionOperator, WithoutTheVisualizationSettingsNoCurveIsKept) {
  Use(view_);
  QORVizVisualizationSettingCtrl::SetAvailable(false);
  QOR3DBagRep* bag = nullptr;
  ASSERT_EQ(Compute(QORPathElement(), &bag), S_OK);
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->GetChildCount(), 0);
  bag->Destroy();
}

// The path runs from the root down to the picked feature. In mode 0 the occurrence above the
// feature is cut, in mode 1 the object just above that occurrence, and for an extraction view the
// root whatever the mode. The feature itself is not cut in any row.
TEST_F(SectionOperator, ThePickPathChoosesTheObjectCut) {
  QORTPSShownPart* root = Part("QORTestProduct");
  QORTPSShownPart* product = Part("QORTestProduct");
  QORTPSShownPart* occurrence = Part("QORTestOccurrence");
  QORTPSShownPart* feature = Part("QORTestFeature");
  // The only object on the path marked as an occurrence; the choice for the plain view is made
  // relative to it.
  occurrence->SetOccurrence(true);
  QORPathElement pick;
  for (QORBaseUnknown* object : std::initializer_list<QORBaseUnknown*>{root, product, occurrence, feature})
    pick.AddChild(object);
  // It has no extraction object, as this test looks only at which part is asked for its path.
  QORTPSModelNode* extraction = View("QORTPSExtractionView", TPSView | ExtractionView);
  const struct Case {
    QORTPSModelNode* view;
    unsigned char occurrenceMode;
    QORTPSShownPart* cut;
  } cases[] = {
      {view_, 0, occurrence},
      {view_, 1, product},
      {extraction, 0, root},
      {extraction, 1, root},
  };
  for (const Case& row : cases) {
    set_->SetOccurrenceMode(row.occurrenceMode);
    // Calls left from the previous row would make Cut report a part that this row did not touch.
    // The owner is included to show that a pick path takes precedence over it.
    for (QORTPSShownPart* part : {root, product, occurrence, feature, owner_}) part->ClearCalls();
    Use(row.view);
    QOR3DBagRep* bag = nullptr;
    ASSERT_EQ(Compute(pick, &bag), S_OK);
    bag->Destroy();
    for (QORTPSShownPart* part : {root, product, occurrence, feature, owner_})
      EXPECT_EQ(Cut(part), part == row.cut) << part->IsA() << " mode " << int(row.occurrenceMode);
  }
}

// Setting a root object is not enough to have it cut: both environment variables must be present
// as well. With either one absent the set's owner is cut, as in an interactive run.
TEST_F(SectionOperator, AnEmptyPathCutsTheRootObjectOnlyInABatchRun) {
  QORTPSShownPart* root = Part("QORTestProduct");
  // A null root is refused with its own error code, before a valid one is set.
  EXPECT_EQ(operator_->SetRootObject(nullptr), E_INVALIDARG);
  ASSERT_EQ(operator_->SetRootObject(root), S_OK);
  Use(view_);
  const struct Case {
    bool batch, runOut;
    bool rootCut;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const Case& row : cases) {
    // The environment carries over from row to row, so each row must either set or remove both
    // variables; the last argument of setenv replaces a value already there.
    row.batch ? setenv("BatchZEKClippingPlane", "", 1) : unsetenv("BatchZEKClippingPlane");
    row.runOut ? setenv("HXQ_RUN_OUT", "1", 1) : unsetenv("HXQ_RUN_OUT");
    root->ClearCalls();
    owner_->ClearCalls();
    QOR3DBagRep* bag = nullptr;
    ASSERT_EQ(Compute(QORPathElement(), &bag), S_OK);
    bag->Destroy();
    EXPECT_EQ(Cut(root), row.rootCut);
    // Exactly one of the two objects is cut in each row.
    EXPECT_EQ(Cut(owner_), !row.rootCut);
  }
}

// Goes through the failures one by one: no place for the result, no view, an object of another
// document, an object that shows nothing, and a view taken back. A bag that was null must stay
// null, and a given one must keep its content.
TEST_F(SectionOperator, WhatCannotBeCutFailsAndLeavesTheCallersBag) {
  EXPECT_EQ(Compute(QORPathElement(), nullptr), E_FAIL);
  QOR3DBagRep* bag = nullptr;
  EXPECT_EQ(Compute(QORPathElement(), &bag), E_FAIL);  // no view
  EXPECT_EQ(bag, nullptr);

  Use(view_);
  // A second document of the same type, so that the pick is refused for belonging to a different
  // document and not for the document's type.
  QORObject* foreign = Keep(new QORObject("QORTestDocument"));
  QORTPSShownPart* elsewhere = Part("QORTestPart");
  elsewhere->SetDocument(foreign);
  QORPathElement pick(elsewhere);
  EXPECT_EQ(Compute(pick, &bag), E_FAIL);
  EXPECT_EQ(bag, nullptr);
  // The refusal comes before the part is asked for its path.
  EXPECT_FALSE(Cut(elsewhere));

  // A failing Compute keeps the caller's bag and what it holds.
  QOR3DBagRep* given = QOR3DBagRep::CreateRep();
  // The child makes an emptied bag visible: the count would drop from 1 to 0.
  given->AddChild(QOR3DBagRep::CreateRep());
  bag = given;
  EXPECT_EQ(Compute(pick, &bag), E_FAIL);
  ASSERT_EQ(bag, given);
  EXPECT_EQ(bag->GetChildCount(), 1);

  // An object that shows nothing.
  owner_->SetShowsNothing(true);
  // The empty path turns the cut to the owner, whose document is the right one, so the failure
  // comes from its showing nothing.
  EXPECT_EQ(Compute(QORPathElement(), &bag), E_FAIL);
  EXPECT_EQ(bag, given);
  EXPECT_EQ(bag->GetChildCount(), 1);
  // Showing is restored so that the last failure below can only come from the absent view.
  owner_->SetShowsNothing(false);
  given->Destroy();

  // A view given and taken back leaves none.
  ASSERT_EQ(operator_->SetSectionView(nullptr), S_OK);
  bag = nullptr;
  EXPECT_EQ(Compute(QORPathElement(), &bag), E_FAIL);
  EXPECT_EQ(bag, nullptr);
}

// Segment one runs from x = 0 to 10, but as the first face it starts at the bounds' low side, 8 -
// 20 = -12. The last runs from 10 to 8 + 20 = 28. The middle face keeps its own 0 to 10 in y.
// Across the profile, in z, all three cover 2 - 20 = -18 to 22. Inverting the view changes only
// the side of the 0.0001 offset, for example 9.9999 to 10.0001.
TEST_F(SectionOperator, EachProfilePlaneCutsOverItsSegmentAndTheEndsReachOverTheGeometry) {
  const struct Case {
    bool inverted;
    double shift;  // the first A plane's origin back along its segment
    FaceBox faces[3];
  } cases[] = {
      {false, 0.0, {{{-12, 10}, {0.0001, 0.0001}, {-18, 22}},
                    {{9.9999, 9.9999}, {0, 10}, {-18, 22}},
                    {{10, 28}, {10.0001, 10.0001}, {-18, 22}}}},
      {true, 0.0, {{{-12, 10}, {-0.0001, -0.0001}, {-18, 22}},
                   {{10.0001, 10.0001}, {0, 10}, {-18, 22}},
                   {{10, 28}, {9.9999, 9.9999}, {-18, 22}}}},
      // Still at the origin within 0.001: the same face.
      {false, 0.0009, {{{-12, 10}, {0.0001, 0.0001}, {-18, 22}},
                       {{9.9999, 9.9999}, {0, 10}, {-18, 22}},
                       {{10, 28}, {10.0001, 10.0001}, {-18, 22}}}},
      // No longer at the origin: the first face reaches over the high side.
      {false, 0.0011, {{{0, 28}, {0.0001, 0.0001}, {-18, 22}},
                       {{9.9999, 9.9999}, {0, 10}, {-18, 22}},
                       {{10, 28}, {10.0001, 10.0001}, {-18, 22}}}},
  };
  for (const Case& row : cases) {
    // The shift must be set after this call's view and profile exist and before Compute, which is
    // when the services read it.
    Use(ExtractionOverProfile(row.inverted));
    TestExtractionViewServices::Given().firstOriginShift = row.shift;
    const std::vector<FaceBox> faces = FacesOfCompute();
    // Stops the test before the loop indexes three faces that may not be there.
    ASSERT_EQ(faces.size(), 3u) << row.inverted << " " << row.shift;
    for (int face = 0; face < 3; ++face) {
      ExpectSpan(faces[face].x, row.faces[face].x, "x", face);
      ExpectSpan(faces[face].y, row.faces[face].y, "y", face);
      ExpectSpan(faces[face].z, row.faces[face].z, "z", face);
    }
    // Without this reset the next row would append its lines to these, giving six segments and
    // keeping the old shift.
    TestExtractionViewServices::Given() = {};
  }
}

// Three A planes against two B planes cannot be paired, so the profile is set aside as a whole.
// One face remains, in the view's plane z = 1 set back to 0.9999, and it spans the full bounds of
// -12 to 28 in x.
TEST_F(SectionOperator, ProfileListsOfDifferentLengthsCutWithTheViewsPlaneOnce) {
  Use(ExtractionOverProfile(false));
  TestExtractionViewServices::Given().dropLastBPlane = true;
  const std::vector<FaceBox> faces = FacesOfCompute();
  ASSERT_EQ(faces.size(), 1u);
  ExpectSpan(faces[0].z, {0.9999, 0.9999}, "z", 0);
  ExpectSpan(faces[0].x, {-12, 28}, "x", 0);
}

TEST_F(SectionOperator, AnEmptyProfileCutsWithTheViewsPlane) {
  Use(ExtractionOverProfile(false));
  // The sketch stays registered, so the services succeed with empty lists; the fallback is reached
  // through an empty profile and not through an error.
  TestExtractionViewServices::Given().lines.clear();
  const std::vector<FaceBox> faces = FacesOfCompute();
  ASSERT_EQ(faces.size(), 1u);
  ExpectSpan(faces[0].z, {0.9999, 0.9999}, "z", 0);
}

TEST_F(SectionOperator, SectionsWithNothingToCutLetTheirFacesGo) {
  Use(ExtractionOverProfile(false));
  // The first section uses up the one path. The other two get none, yet Compute still succeeds and
  // keeps only the first section's face.
  owner_->SetPathsLeft(1);  // the later sections find no path
  const std::vector<FaceBox> faces = FacesOfCompute();
  ASSERT_EQ(faces.size(), 1u);
  ExpectSpan(faces[0].x, {-12, 10}, "x", 0);
  // The fixture checks that no representation outlives the test.
}

// Moving by 1 in y takes the first plane from 0.0001 to 1.0001, the middle segment from 0-10 to
// 1-11 and the last plane to 11.0001, while the x ranges stay. The second run must give the same
// numbers: a transformation applied again to planes already moved would put the first face at
// 2.0001.
TEST_F(SectionOperator, TheTransformationMovesTheProfilePlanesAndTheirSegmentsOnce) {
  Use(ExtractionOverProfile(false));
  ASSERT_EQ(operator_->SetTransformation(QORMathTransformation(QORMathVector(0, 1, 0))), S_OK);
  for (int run = 0; run < 2; ++run) {
    const std::vector<FaceBox> faces = FacesOfCompute();
    ASSERT_EQ(faces.size(), 3u);
    ExpectSpan(faces[0].y, {1.0001, 1.0001}, "y", 0);
    ExpectSpan(faces[0].x, {-12, 10}, "x", 0);
    ExpectSpan(faces[1].y, {1, 11}, "y", 1);
    ExpectSpan(faces[2].y, {11.0001, 11.0001}, "y", 2);
    ExpectSpan(faces[2].x, {10, 28}, "x", 2);
  }
}

}  // namespace
