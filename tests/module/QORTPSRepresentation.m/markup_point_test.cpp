// The markup point of a surface set: what the model's markup service (the
// annotation services, TPS component 27) is handed and what comes back.
#include <gtest/gtest.h>

#include <vector>

#include "MarkupFixture.h"
#include "QORComponentFactory.h"
#include "QORDrwElementStandIn.h"
#include "QORITPSAnnotationServices.h"

namespace {

// A test-only markup service in place of component 27: records the inputs of
// ComputeTTRSBodyOperation and answers with the point and result a test gives.
class RecordingMarkupService : public QORObject {
 public:
  // The defaults differ from what the tests expect (mode 0 against 1, distance -1.0 against 0.0,
  // view code 0 against 3), so a value that was not recorded shows up as a mismatch.
  struct Call {
    QORMathPoint point;
    QORMathPlane plane;
    // Kept as a bare address for comparing identity; it holds no reference and must not be used to
    // reach the object.
    const void* ttrs = nullptr;
    int mode = 0;
    double distance = -1.0;
    int viewCode = 0;
    // Tells a null direction apart from a direction that was passed.
    bool hasDirection = false;
    QORMathVector direction;
  };
  RecordingMarkupService() : QORObject("QORTestMarkupService") {}
  static QORBaseUnknown* Create() { return new RecordingMarkupService(); }
  // The factory creates the service, so a test has no pointer to it. Calls, answer and result are
  // static for that reason and shared by all instances, and SetUp has to reset them.
  static std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
  }
  static QORMathPoint& Answer() {
    static QORMathPoint answer;
    return answer;
  }
  static HRESULT& Result() {
    static HRESULT result = S_OK;
    return result;
  }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSAnnotationServices) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  using FacetBase = QORFacet<QORITPSAnnotationServices, RecordingMarkupService>;
  class Facet : public QORDelegation<QORITPSAnnotationServices, Facet, FacetBase> {
   public:
    using QORDelegation<QORITPSAnnotationServices, Facet, FacetBase>::QORDelegation;
    // The delegation target is null, with E_NOTIMPL as the answer that goes with it;
    // ComputeTTRSBodyOperation is the one operation given a body here.
    QOR_DELEGATE_TO(static_cast<QORITPSAnnotationServices*>(nullptr), E_NOTIMPL)
    HRESULT ComputeTTRSBodyOperation(const double* iPoint, const QORMathPlane* iPlane, QORBaseUnknown_var iTTRS,
                                     int iMode, double iDistance, int iViewCode, const double* iDirection,
                                     double* oPoint) override {
      Call call;
      // The point must be three readable coordinates, while the plane and the direction may be
      // null.
      call.point = QORMathPoint(iPoint[0], iPoint[1], iPoint[2]);
      if (iPlane) call.plane = *iPlane;
      call.ttrs = QORBaseUnknown_var(iTTRS).get();
      call.mode = iMode;
      call.distance = iDistance;
      call.viewCode = iViewCode;
      call.hasDirection = iDirection != nullptr;
      if (iDirection) call.direction = QORMathVector(iDirection[0], iDirection[1], iDirection[2]);
      // The call is recorded before the result is looked at, so failing calls are counted too.
      Calls().push_back(call);
      // On failure oPoint is not written, so a point the caller then returns was not supplied
      // here.
      if (SUCCEEDED(Result())) Answer().GetCoord(oPoint);
      return Result();
    }
  };
};

}  // namespace

// Resets the static state of the recording service before each test and builds the marked surface
// set the tests measure on.
class MarkupPoint : public MarkupTest {
 protected:
  void SetUp() override {
    MarkupTest::SetUp();
    RecordingMarkupService::Calls().clear();
    RecordingMarkupService::Result() = S_OK;
    // The point where the line from (3, 5, 4) straight down meets the square in z = 0.
    RecordingMarkupService::Answer() = QORMathPoint(3, 5, 0);
  }
  // The square with a kind-3 element and the support plane y = 5.
  QORMmrTTRSObject* Marked() {
    QORMmrTTRSObject* ttrs = Square();
    QORITPSMarkupableContext_var context = Context(ttrs);
    // The element goes in before the plane, since setting a plain element can drop a support plane
    // already there, as the context tests show for a sketch's plane.
    context->SetElement(Keep(new QORDrwElementStandIn(3)));
    context->SetSupportPlane(SupportPlane(support_));
    return ttrs;
  }
  const QORMathPlane support_{QORMathPoint(0, 5, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1)};
};

TEST_F(MarkupPoint, AnchorOnALineIsTheServicesPoint) {
  // The binding has to precede the anchor request, or the call would not reach the recording
  // service.
  QORComponentFactory::BindFunction(QORFactory::TPS, 27, &RecordingMarkupService::Create);
  QORMmrTTRSObject* ttrs = Marked();
  const QORMathLine line(QORMathPoint(3, 5, 4), QORMathVector(0, 0, -1));
  QORMathPoint point;
  ASSERT_EQ(Markupable(ttrs)->ComputeAnchorOnLine(&point, nullptr, 0, &line), S_OK);
  EXPECT_EQ(point, QORMathPoint(3, 5, 0));
  ASSERT_EQ(RecordingMarkupService::Calls().size(), 1u);
  // A reference into the static vector: the second anchor request below may add a call and move
  // the storage, so it must not be used after that.
  const RecordingMarkupService::Call& call = RecordingMarkupService::Calls()[0];
  EXPECT_EQ(call.point, QORMathPoint(3, 5, 4));
  EXPECT_EQ(call.plane.GetOrigin(), support_.GetOrigin());
  EXPECT_EQ(call.plane.GetSecondDirection(), support_.GetSecondDirection());
  // The service receives the identity of the surface set, which need not be the same address as
  // ttrs.
  EXPECT_EQ(call.ttrs, QORIdentityOf(ttrs));
  EXPECT_EQ(call.mode, 1);
  EXPECT_EQ(call.distance, 0.0);
  // The same 3 that Marked passes to its QORDrwElementStandIn.
  EXPECT_EQ(call.viewCode, 3);
  ASSERT_TRUE(call.hasDirection);
  EXPECT_EQ(call.direction, QORMathVector(0, 0, -1));

  // A failing service still answers S_OK; the point is the line's origin.
  RecordingMarkupService::Result() = E_FAIL;
  ASSERT_EQ(Markupable(ttrs)->ComputeAnchorOnLine(&point, nullptr, 0, &line), S_OK);
  EXPECT_EQ(point, QORMathPoint(3, 5, 4));
  // Without a support plane there is no markup point.
  Context(ttrs)->SetElement(Keep(new QORDrwElementStandIn(3)));
  Context(ttrs)->SetSupportPlane(QORIDibSupportPlane_var());
  EXPECT_EQ(Markupable(ttrs)->ComputeAnchorOnLine(&point, nullptr, 0, &line), E_FAIL);
}

TEST_F(MarkupPoint, ModuleServicesOnASurfaceSetWithoutBody) {
  // The module's own component 27, on a surface set without faces.
  QORMmrTTRSObject* ttrs = Bare();
  // Built by hand because Marked starts from the square, which has a face.
  QORITPSMarkupableContext_var context = Context(ttrs);
  context->SetElement(Keep(new QORDrwElementStandIn(3)));
  context->SetSupportPlane(SupportPlane(support_));
  const QORMathLine line(QORMathPoint(3, 5, 4), QORMathVector(0, 0, -1));
  QORMathPoint point;
  EXPECT_EQ(Markupable(ttrs)->ComputeAnchorOnLine(&point, nullptr, 0, &line), S_OK);
  // No call was recorded, so the recording service did not answer. This also needs the binding
  // made in the test above not to outlast that test.
  EXPECT_TRUE(RecordingMarkupService::Calls().empty());
}
