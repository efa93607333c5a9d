// The annotation services' nearest point on a surface set's body: mode 1,
// along a direction (and the segment when the direction misses), the slab of
// mode 2 and its view-code cut, and the failures; the caller's handle and the
// work container.
#include <gtest/gtest.h>

#include <set>

#include "OperatorFixture.h"
#include "QORExtensionMacros.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSAnnotationServices.h"
#include "QORTPSModelToolBox.h"
#include "QORWQZContainer.h"

namespace {

// The surface sets of these tests are of a test-only late type whose 3D visu
// builds the meshed faces of the sets a test shows (none for the others), so
// that the split has the box of the set's representation, whatever the
// module's own visu of surface sets draws.
std::set<const void*>& ShownSets() {
  static std::set<const void*> shown;
  return shown;
}

class QORETestShownTTRSVisu : public QORBaseUnknown, public QORDelegation<QORITPS3DGeoVisu, QORETestShownTTRSVisu> {
  QOR_DECLARE_CLASS(QORETestShownTTRSVisu)
 public:
  QOR_DELEGATE_TO(static_cast<QORITPS3DGeoVisu*>(nullptr), E_NOTIMPL)
  QORRep* BuildRep() {
    if (!ShownSets().count(GetImpl())) return nullptr;
    QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
    if (bag) QORTPSModelToolBox::GetTTRSRep(GetImpl(), bag);
    return bag;
  }
};

}  // namespace

QOR_DEFINE_CLASS(QORETestShownTTRSVisu, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTestShownTTRS")
QOR_DEFINE_TIE(QORITPS3DGeoVisu, QORETestShownTTRSVisu, QORTieNew)

namespace {

void RegisterTestTTRSVisu() {
  static const bool registered = [] {
    QORRegister_QORETestShownTTRSVisu_QORITPS3DGeoVisu();
    return true;
  }();
  (void)registered;
}

const QORMathPlane kGround(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));

QORITPSAnnotationServices_var NewServices() {
  QORITPSAnnotationServices* services = nullptr;
  EXPECT_EQ(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services)), S_OK);
  return QORITPSAnnotationServices_var::Adopt(services);
}

}  // namespace

class TTRSBodyOperation : public OperatorTest {
 protected:
  void SetUp() override {
    OperatorTest::SetUp();
    RegisterTestTTRSVisu();
  }
  void TearDown() override {
    ShownSets().clear();
    OperatorTest::TearDown();
  }
  // The face x = 0, y in [0, 10], z in [-10, 10]; with a representation when
  // shown (the test-only visu answers on its late type).
  QORMmrTTRSObject* Wall(bool iShown) {
    auto* set = Keep(new QORMmrTTRSObject(2, "QORTestShownTTRS"));
    if (iShown) ShownSets().insert(set->GetImpl());
    set->AddBRepFaces(QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1),
                                                  0, 10, -10, 10));
    return set;
  }
  // Q for P, or P itself when the operation fails (its result in oResult).
  QORMathPoint Compute(QORBaseUnknown* iSet, const QORMathPoint& iPoint, int iMode, double iDistance, int iViewCode,
                       const double* iDirection, HRESULT* oResult = nullptr) {
    double p[3], q[3] = {-1, -1, -1};
    iPoint.GetCoord(p);
    const HRESULT result = NewServices()->ComputeTTRSBodyOperation(p, &kGround, QORBaseUnknown_var(iSet), iMode,
                                                                   iDistance, iViewCode, iDirection, q);
    if (oResult) *oResult = result;
    return QORMathPoint(q);
  }
};

TEST_F(TTRSBodyOperation, NearestPointOfTheFaceOrAlongTheDirection) {
  QORMmrTTRSObject* square = Square();
  const double down[3] = {0, 0, -1};
  const struct {
    QORMathPoint point;
    const double* direction;
    QORMathPoint expected;
  } rows[] = {
      {QORMathPoint(3, 4, 5), nullptr, QORMathPoint(3, 4, 0)},
      {QORMathPoint(13, 4, 5), nullptr, QORMathPoint(10, 4, 0)},
      {QORMathPoint(3, 4, 5), down, QORMathPoint(3, 4, 0)},
      {QORMathPoint(20, 4, 5), down, QORMathPoint(10, 4, 0)},  // misses: the segment's nearest point
  };
  for (const auto& row : rows) {
    HRESULT result = E_FAIL;
    const QORMathPoint q = Compute(square, row.point, 1, 0.0, 10, row.direction, &result);
    EXPECT_EQ(result, S_OK) << row.point.GetX();
    EXPECT_NEAR(q.DistanceTo(row.expected), 0.0, 1e-6) << row.point.GetX() << " " << q.GetX() << " " << q.GetZ();
  }
  EXPECT_EQ(QORWQZContainerCount(), 4);  // one work container per call, each closed
}

TEST_F(TTRSBodyOperation, TheSlabAboutThePlaneInModeTwo) {
  const QORMathPoint p(5, 5, 8);
  const struct {
    int viewCode;
    QORMathPoint expected;
  } rows[] = {{10, QORMathPoint(0, 5, 2)}, {9, QORMathPoint(0, 5, 0)}, {3, QORMathPoint(0, 5, 2)}};
  for (const auto& row : rows) {
    HRESULT result = E_FAIL;
    const QORMathPoint q = Compute(Wall(true), p, 2, 2.0, row.viewCode, nullptr, &result);
    EXPECT_EQ(result, S_OK) << row.viewCode;
    EXPECT_NEAR(q.DistanceTo(row.expected), 0.0, 1e-6) << row.viewCode << " " << q.GetY() << " " << q.GetZ();
  }
  // Without the set's representation there is no box to cut within: both
  // splits fail.
  HRESULT result = S_OK;
  EXPECT_NEAR(Compute(Wall(false), p, 2, 2.0, 10, nullptr, &result).DistanceTo(p), 0.0, 1e-12);
  EXPECT_EQ(result, E_FAIL);
}

TEST_F(TTRSBodyOperation, FailuresLeaveThePointAndTheCallersHandle) {
  QORMmrTTRSObject* square = Square();
  const QORMathPoint p(3, 4, 5);
  HRESULT result = S_OK;
  EXPECT_NEAR(Compute(square, p, 3, 0.0, 10, nullptr, &result).DistanceTo(p), 0.0, 1e-12);
  EXPECT_EQ(result, E_FAIL);
  EXPECT_NEAR(Compute(nullptr, p, 1, 0.0, 10, nullptr, &result).DistanceTo(p), 0.0, 1e-12);
  EXPECT_EQ(result, E_INVALIDARG);

  // The handle passed is the operation's own copy: the caller's still holds
  // its reference afterwards, on success and on failure alike.
  QORBaseUnknown_var handle(square);
  const long before = square->RefCount();
  double point[3] = {3, 4, 5}, q[3];
  QORITPSAnnotationServices_var services = NewServices();
  EXPECT_EQ(services->ComputeTTRSBodyOperation(point, &kGround, handle, 1, 0.0, 10, nullptr, q), S_OK);
  EXPECT_EQ(services->ComputeTTRSBodyOperation(point, &kGround, handle, 7, 0.0, 10, nullptr, q), E_FAIL);
  EXPECT_TRUE(handle);
  EXPECT_EQ(square->RefCount(), before);
  EXPECT_EQ(services->ComputeTTRSBodyOperation(nullptr, &kGround, handle, 1, 0.0, 10, nullptr, q), E_INVALIDARG);
}
