// The polyhedral clash of facet representations: interferences per pair of
// reps, their kinds and curves, the settings and the run counter.
#include <gtest/gtest.h>

#include <memory>

#include "QOR3DBagRep.h"
#include "QOR3DPlanarFaceGP.h"
#include "QORPolyVisuSimpleClashOper.h"
#include "QORSurfacicRep.h"

namespace {

// A surfacic rep of the quad a, b, c, d drawn as one strip (a, b, d, c).
QORSurfacicRep* Quad(const QORMathPoint& a, const QORMathPoint& b, const QORMathPoint& c, const QORMathPoint& d) {
  // The corners are stored as a, b, d, c because a strip forms a triangle from each run of three
  // vertices: (a, b, d) and (b, d, c) share the diagonal b-d and cover the quad. Stored as a, b,
  // c, d, the strip would give (a, b, c) and (b, c, d), which overlap and leave a corner bare.
  const float vertices[12] = {float(a.GetX()), float(a.GetY()), float(a.GetZ()), float(b.GetX()),
                              float(b.GetY()), float(b.GetZ()), float(d.GetX()), float(d.GetY()),
                              float(d.GetZ()), float(c.GetX()), float(c.GetY()), float(c.GetZ())};
  const float normal[3] = {0, 0, 1};
  // Strip entries are offsets into the float array, not vertex numbers, so they step by three:
  // entry 6 is the third vertex.
  const int strip[4] = {0, 3, 6, 9};
  const int count = 4;
  QORSurfacicRep* rep = QORSurfacicRep::CreateRep();
  rep->AddGP(new QOR3DPlanarFaceGP(vertices, 12, normal, 3, nullptr, 0, strip, 1, &count, nullptr, 0, nullptr, nullptr,
                                   3, 21));
  return rep;
}

// The six faces of the cube [0, s]^3 in one bag.
QOR3DBagRep* Cube(double s) {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  const QORMathPoint p[8] = {{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0}, {0, 0, s}, {s, 0, s}, {s, s, s}, {0, s, s}};
  // The first two faces are the bottom and the top, the other four the sides. Each row walks round
  // its face's edge, the corner order that Quad expects; a row that jumped across a diagonal would
  // give a twisted strip.
  const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& f : faces) bag->AddChild(Quad(p[f[0]], p[f[1]], p[f[2]], p[f[3]]));
  return bag;
}

// The square is horizontal at height z, with x and y both running from `from` to `to`.
QORSurfacicRep* Cut(double z, double from, double to) {
  return Quad(QORMathPoint(from, from, z), QORMathPoint(to, from, z), QORMathPoint(to, to, z),
              QORMathPoint(from, to, z));
}

// Holds the operands and the result of one run. The list outlives the operator, which is local to
// Run, so this struct releases it.
struct Clash {
  QORPolyVisuBVHTreeSet first, second;
  QORPolyInterferenceList* list = nullptr;
  ~Clash() {
    if (list) list->Release();
  }
  // The defaults ask for curves, leave inclusions unreported, go on past the first interference
  // and work at granularity 1. Tests override them by position.
  HRESULT Run(bool curves = true, bool inclusion = false, bool stop = false, int granularity = 1) {
    QORPolyVisuSimpleClashOper oper{QORTolerance()};
    oper.SetFirstOperand(&first);
    oper.SetSecondOperand(&second);
    oper.SetGranularityLevel(granularity);
    oper.DetectInclusion(inclusion);
    oper.StopAtFirstInterference(stop);
    oper.CheckWaterTightness(1);
    oper.ComputeIntersectionCurves(curves);
    const HRESULT result = oper.Run();
    // The pointer is overwritten without releasing what it held, so a second Run on the same Clash
    // needs the list released and nulled first, as the inclusion case does.
    if (SUCCEEDED(result)) oper.GetResult(&list);
    return result;
  }
};

}  // namespace

class PolyhedralClash : public ::testing::Test {
 protected:
  void SetUp() override {
    // The run count is static and carries over from one test to the next; without the reset, the
    // check for exactly one run would depend on test order.
    QORPolyVisuSimpleClashOper::ResetRunCount();
    liveReps_ = QORRep::GetLiveRepCount();
  }
  // The live count must return to its starting value, so each test has to destroy its reps. An
  // ASSERT that returns early skips those calls and makes this check fail as well.
  void TearDown() override { EXPECT_EQ(QORRep::GetLiveRepCount(), liveReps_); }
  long liveReps_ = 0;
};

// The cut lies at z = 4 and spans -5 to 15, so it passes right through the four sides of the cube
// [0, 10]^3 and misses the bottom at 0 and the top at 10. That gives four interferences, one for
// each side.
TEST_F(PolyhedralClash, OneInterferencePerSideThatThePlaneCrosses) {
  QORSurfacicRep* cut = Cut(4, -5, 15);
  QOR3DBagRep* cube = Cube(10);
  {
    Clash clash;
    clash.first.AddVisuRep(cut, 1, nullptr, 0, 1, 0);
    clash.second.AddVisuRep(cube, 2, nullptr, 0, 1, 0);
    EXPECT_EQ(clash.second.GetElements().size(), 6u);
    ASSERT_EQ(clash.Run(), S_OK);
    ASSERT_NE(clash.list, nullptr);
    ASSERT_EQ(clash.list->Size(), 4);
    double length = 0.0;
    for (int i = 1; i <= clash.list->Size(); ++i) {
      const QORPolyClashInterf* interference = clash.list->Get(i);
      EXPECT_EQ(interference->GetInterferenceKind(), QORPolyClashInterf::Clash);
      // The identifiers are the numbers given to AddVisuRep, which is how a caller tells which
      // operand an interference belongs to.
      EXPECT_EQ(interference->GetFirstIdentifier(), 1);
      EXPECT_EQ(interference->GetSecondIdentifier(), 2);
      QORIPolyCurveIterator* curve = nullptr;
      ASSERT_EQ(interference->GetIntersectionCurve(&curve), S_OK);
      for (curve->Begin(); !curve->IsDone(); curve->Next()) {
        // Sums the segments between neighbouring vertices. The bound v + 1 keeps the second read
        // in range, and a curve with fewer than two vertices adds nothing.
        for (int v = 0; v + 1 < curve->GetVertexCount(); ++v) {
          double a[3], b[3];
          ASSERT_EQ(curve->GetVertex(v, a), S_OK);
          ASSERT_EQ(curve->GetVertex(v + 1, b), S_OK);
          EXPECT_NEAR(a[2], 4.0, 1e-5);
          length += QORMathPoint(a).DistanceTo(QORMathPoint(b));
        }
      }
      double dummy[3];
      EXPECT_EQ(curve->GetVertex(99, dummy), E_FAIL);
      delete curve;
    }
    // Each crossed side contributes a segment of 10, the cube's edge, so four sides make 40.
    EXPECT_NEAR(length, 40.0, 1e-4);
    // The list counts from 1: with four entries, 0 and 5 are the first positions outside it, and
    // both give null.
    EXPECT_EQ(clash.list->Get(0), nullptr);
    EXPECT_EQ(clash.list->Get(5), nullptr);
  }
  EXPECT_EQ(QORPolyVisuSimpleClashOper::GetRunCount(), 1);
  cut->Destroy();
  cube->Destroy();
}

TEST_F(PolyhedralClash, SettingsChangeWhatIsReported) {
  QOR3DBagRep* cube = Cube(10);
  QORSurfacicRep* cut = Cut(4, -5, 15);
  QORSurfacicRep* inner = Cut(5, 2, 8);   // inside the cube, meeting none of its faces
  QORSurfacicRep* onTop = Cut(10, 2, 8);  // lying in the top face
  {
    Clash noCurves;
    noCurves.first.AddVisuRep(cut, 1, nullptr, 0, 1, 0);
    noCurves.second.AddVisuRep(cube, 2, nullptr, 0, 1, 0);
    ASSERT_EQ(noCurves.Run(false), S_OK);
    ASSERT_EQ(noCurves.list->Size(), 4);
    QORIPolyCurveIterator* curve = nullptr;
    // The interferences are still found without curves; only the request for a curve fails, and it
    // leaves the pointer null.
    EXPECT_EQ(noCurves.list->Get(1)->GetIntersectionCurve(&curve), E_FAIL);
    EXPECT_EQ(curve, nullptr);
  }
  {
    Clash first;
    first.first.AddVisuRep(cut, 1, nullptr, 0, 1, 0);
    first.second.AddVisuRep(cube, 2, nullptr, 0, 1, 0);
    // The same operands gave four interferences above; stopping at the first leaves one.
    ASSERT_EQ(first.Run(true, false, true), S_OK);
    EXPECT_EQ(first.list->Size(), 1);
  }
  {
    Clash whole;
    whole.first.AddVisuRep(cut, 1, nullptr, 0, 1, 0);
    whole.second.AddVisuRep(cube, 2, nullptr, 0, 1, 0);
    ASSERT_EQ(whole.Run(true, false, false, 0), S_OK);
    EXPECT_EQ(whole.list->Size(), 1);  // each operand as one element
  }
  {
    Clash inclusion;
    // The inner square spans 2 to 8 at z = 5, so it stays 2 away from the sides and 5 from the top
    // and bottom. With no facets meeting, only the inclusion setting can make it reported.
    inclusion.first.AddVisuRep(inner, 1, nullptr, 0, 1, 0);
    inclusion.second.AddVisuRep(cube, 2, nullptr, 0, 1, 0);
    ASSERT_EQ(inclusion.Run(true, false, false, 0), S_OK);
    EXPECT_EQ(inclusion.list->Size(), 0);
    inclusion.list->Release();
    inclusion.list = nullptr;
    ASSERT_EQ(inclusion.Run(true, true, false, 0), S_OK);
    ASSERT_EQ(inclusion.list->Size(), 1);
    EXPECT_EQ(inclusion.list->Get(1)->GetInterferenceKind(), QORPolyClashInterf::Inclusion);
  }
  {
    Clash contact;
    contact.first.AddVisuRep(onTop, 1, nullptr, 0, 1, 0);
    contact.second.AddVisuRep(cube, 2, nullptr, 0, 1, 0);
    ASSERT_EQ(contact.Run(), S_OK);
    // The number of interferences is left open, since the test only needs one of them to be a
    // contact.
    ASSERT_GE(contact.list->Size(), 1);
    bool contactWithTop = false;
    for (int i = 1; i <= contact.list->Size(); ++i)
      contactWithTop = contactWithTop || contact.list->Get(i)->GetInterferenceKind() == QORPolyClashInterf::Contact;
    EXPECT_TRUE(contactWithTop);
  }
  {
    QORPolyVisuSimpleClashOper oper{QORTolerance()};
    // With no operands set, Run fails and there is no result to fetch.
    EXPECT_EQ(oper.Run(), E_FAIL);
    QORPolyInterferenceList* list = nullptr;
    EXPECT_EQ(oper.GetResult(&list), E_FAIL);
  }
  cube->Destroy();
  cut->Destroy();
  inner->Destroy();
  onTop->Destroy();
}

TEST_F(PolyhedralClash, BagMatricesAndTransformationsPlaceTheFacets) {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  // The matrix is written row by row with the translation in the fourth column, so the 100 at
  // index 3 moves x.
  const float matrix[16] = {1, 0, 0, 100, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  bag->SetMatrix(matrix);
  bag->AddChild(Cut(0, 0, 1));
  const QORMathTransformation shift(QORMathVector(0, 0, 7));
  QORPolyVisuBVHTreeSet set;
  EXPECT_EQ(set.AddVisuRep(nullptr, 1, nullptr, 0, 1, 0), E_INVALIDARG);
  ASSERT_EQ(set.AddVisuRep(bag, 3, &shift, 0, 1, 0), S_OK);
  ASSERT_EQ(set.GetElements().size(), 1u);
  // Both placements must reach the facets: the bag's matrix takes x from 0..1 to 100..101, and the
  // transformation passed to AddVisuRep takes z from 0 to 7.
  for (const QORGeomTriangle& t : set.GetElements()[0].facets) {
    EXPECT_GE(t.a.GetX(), 100.0);
    EXPECT_DOUBLE_EQ(t.a.GetZ(), 7.0);
  }
  bag->Destroy();
}
