// The annotation-services component: creation and ties, the point
// conversions, the dimension information of a leader, the handle function and
// the body of a surface set.
#include <gtest/gtest.h>

#include "QORITPSOperatorPlaneConv.h"

#include "DrwLinkB.h"
#include "OperatorFixture.h"
#include "QORDrwComponent.h"
#include "QORDrwLeaderStandIn.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSAnnotationServicesBase.h"
#include "QORITPSOperatorPlaneConv.h"
#include "QORTPSAnnotation.h"
#include "QORTPSAnnotationServices.h"
#include "QORTPSWQZOperatorsToolBox.h"

namespace {

// Uses EXPECT because the ASSERT macros need a function that returns void. If the creation fails
// and leaves the pointer null, the caller gets an empty handle, and the failure is already
// reported.
QORITPSAnnotationServices_var NewServices() {
  QORITPSAnnotationServices* services = nullptr;
  EXPECT_EQ(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services)), S_OK);
  return QORITPSAnnotationServices_var::Adopt(services);
}

// The directions have lengths 2 and 0.5. A conversion that normalised them would give other
// numbers than the ones expected below.
const QORMathPlane kPlane(QORMathPoint(1, 2, 3), QORMathVector(2, 0, 0), QORMathVector(0, 0, 0.5));

}  // namespace

class AnnotationServices : public OperatorTest {};

// The component can be created by the number 27 or by its name, and the two results must be
// different objects.
TEST_F(AnnotationServices, EachCreationIsANewObjectAnsweringBothInterfaces) {
  QORITPSAnnotationServices_var first = NewServices();
  QORITPSAnnotationServices* byName = nullptr;
  ASSERT_EQ(QORInstantiateComponent("QORTPSAnnotationServices", IID_QORITPSAnnotationServices,
                                    reinterpret_cast<void**>(&byName)),
            S_OK);
  ASSERT_TRUE(first && byName);
  EXPECT_FALSE(QORComCmp(first.get(), byName));
  byName->Release();

  QORITPSAnnotationServicesBase_var base = QORQuery<QORITPSAnnotationServicesBase>(first.get());
  ASSERT_TRUE(base);
  // The two interfaces sit at different addresses within one object, so a plain pointer comparison
  // would call them different; QORComCmp compares the identity and finds them equal.
  EXPECT_NE(static_cast<void*>(base.get()), static_cast<void*>(first.get()));
  EXPECT_TRUE(QORComCmp(base.get(), first.get()));
  QOR3DCustomRep* rep = nullptr;
  EXPECT_EQ(base->CreateArrowReps(nullptr, &rep, 0), E_NOTIMPL);
  EXPECT_EQ(first->CheckDefaultSize(nullptr), 0);
  EXPECT_EQ(first->CheckSameSize(nullptr), 0);
}

TEST_F(AnnotationServices, PointsConvertWithThePlaneDirectionsAsStored) {
  QORITPSAnnotationServices_var services = NewServices();
  const double point[3] = {4, 6, 7};
  double point2D[2] = {0, 0};
  // The offset from the origin is (4, 6, 7) - (1, 2, 3) = (3, 4, 4). Its dot products with the
  // stored directions are 3 * 2 = 6 and 4 * 0.5 = 2. The offset along y lies outside the plane and
  // is lost.
  ASSERT_EQ(services->ComputePoint2DFromPoint3D(point, &kPlane, point2D), S_OK);
  EXPECT_DOUBLE_EQ(point2D[0], 6.0);
  EXPECT_DOUBLE_EQ(point2D[1], 2.0);
  double back[3] = {0, 0, 0};
  // The way back is the origin plus 6 * (2, 0, 0) plus 2 * (0, 0, 0.5), which is (13, 2, 4). It is
  // not the starting point, since the two conversions undo each other only for orthonormal
  // directions.
  ASSERT_EQ(services->ComputePoint3DFromPoint2D(point2D, &kPlane, back), S_OK);
  EXPECT_DOUBLE_EQ(back[0], 13.0);
  EXPECT_DOUBLE_EQ(back[1], 2.0);
  EXPECT_DOUBLE_EQ(back[2], 4.0);

  // Also on the plain object; an orthonormal plane gives the 2D point back.
  QORTPSAnnotationServices plain;
  const QORMathPlane orthonormal(QORMathPoint(1, 1, 1), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  const double in2D[2] = {3, -2};
  double p[3], out2D[2];
  // Here (3, -2) becomes (1, 4, -1), whose offset (0, 3, -2) gives 3 and -2 again.
  ASSERT_EQ(plain.ComputePoint3DFromPoint2D(in2D, &orthonormal, p), S_OK);
  ASSERT_EQ(plain.ComputePoint2DFromPoint3D(p, &orthonormal, out2D), S_OK);
  EXPECT_DOUBLE_EQ(out2D[0], 3.0);
  EXPECT_DOUBLE_EQ(out2D[1], -2.0);
}

TEST_F(AnnotationServices, NullArgumentsOfTheConversionsFail) {
  QORITPSAnnotationServices_var services = NewServices();
  const double point[3] = {4, 6, 7};
  // Three entries are enough for both the 2D and the 3D result. The -1 is a marker that shows a
  // refused call has not written to the output.
  double out[3] = {-1, -1, -1};
  EXPECT_EQ(services->ComputePoint2DFromPoint3D(nullptr, &kPlane, out), E_FAIL);
  EXPECT_EQ(services->ComputePoint2DFromPoint3D(point, nullptr, out), E_FAIL);
  EXPECT_EQ(services->ComputePoint2DFromPoint3D(point, &kPlane, nullptr), E_FAIL);
  EXPECT_EQ(services->ComputePoint3DFromPoint2D(nullptr, &kPlane, out), E_FAIL);
  EXPECT_EQ(services->ComputePoint3DFromPoint2D(point, nullptr, out), E_FAIL);
  EXPECT_EQ(services->ComputePoint3DFromPoint2D(point, &kPlane, nullptr), E_FAIL);
  EXPECT_EQ(out[0], -1.0);
}

TEST_F(AnnotationServices, DimensionInfoOfALeader) {
  QORITPSAnnotationServices_var services = NewServices();
  QORIDrwLeader_var none;
  // The flag starts at 7, which is neither of the two answers, so a 0 read later must have been
  // written by the call.
  unsigned char isDimension = 7;
  EXPECT_EQ(services->GetDimensionInfo(none, &isDimension), E_INVALIDARG);

  auto* leader = Keep(new QORDrwLeaderStandIn());
  QORIDrwLeader_var handle = QORQuery<QORIDrwLeader>(leader);
  isDimension = 7;
  EXPECT_EQ(services->GetDimensionInfo(handle, &isDimension), E_FAIL);  // no second link
  // The flag is cleared even though the call fails, so a caller does not see its old value.
  EXPECT_EQ(isDimension, 0);

  auto* link = Keep(new DrwLinkB());
  leader->SetSecondLink(link);
  isDimension = 7;
  EXPECT_EQ(services->GetDimensionInfo(handle, &isDimension), E_FAIL);  // a link to nothing
  EXPECT_EQ(isDimension, 0);

  auto* dimension = Keep(new QORDrwComponent(QORDrwRole::DimDimension));
  auto* text = Keep(new QORDrwComponent(QORDrwRole::DraftingText));
  // The answer is 1 only if the linked element is a dimension and the link state is 0, 1, 3 or 4.
  // The last row has the accepted state 4 but a text as its element, so it gives 0. A negative
  // answer is still a success, unlike a missing link or element.
  const struct {
    QORBaseUnknown* element;
    int state;
    unsigned char expected;
  } cases[] = {{dimension, 0, 1}, {dimension, 1, 1}, {dimension, 3, 1},  {dimension, 4, 1},
               {dimension, 2, 0}, {dimension, 5, 0}, {dimension, -1, 0}, {text, 4, 0}};
  for (const auto& c : cases) {
    link->SetElement(c.element);
    link->SetLinkState(c.state);
    isDimension = 7;
    EXPECT_EQ(services->GetDimensionInfo(handle, &isDimension), S_OK) << c.state;
    EXPECT_EQ(isDimension, c.expected) << c.state;
  }
  link->SetElement(nullptr);
}

TEST_F(AnnotationServices, MakeBaseUnknownVarHoldsOneReference) {
  EXPECT_FALSE(MakeBaseUnknownVar(nullptr));
  auto* annotation = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::TPS));
  QORITPS_var tps = QORQuery<QORITPS>(annotation);
  // The count is taken after the query, so the reference held by tps is already in it and the
  // difference below comes from the new handle alone.
  const long before = annotation->RefCount();
  {
    // The inner scope ends the handle's life before the last check, which then finds the count
    // back at its earlier value.
    QORBaseUnknown_var handle = MakeBaseUnknownVar(tps.get());
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle.get(), static_cast<QORBaseUnknown*>(annotation));
    EXPECT_EQ(annotation->RefCount(), before + 1);
  }
  EXPECT_EQ(annotation->RefCount(), before);
}

TEST_F(AnnotationServices, TheBodyOfASurfaceSetHoldsItsFaces) {
  QORITPSAnnotationServices_var services = NewServices();
  QORGeoFactory_var factory = QORGeoFactory_var::Adopt(new QORGeoFactory());
  QORBody_var body;
  QORTPSWQZOperatorsToolBox::ResetCalls();
  ASSERT_EQ(services->CreateBodyFromTTRSorRGE(factory, QORBaseUnknown_var(Box()), body), S_OK);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetShape().Faces().size(), 6u);
  // Six faces adding up to 600 fit a cube of side 10, 6 * 10 * 10.
  EXPECT_NEAR(body->GetShape().Area(), 600.0, 1e-6);
  EXPECT_EQ(factory->GetBodyCount(), 1);
  // The body handle still holds the result of the first call. The refused call must empty it, so
  // that no earlier body is mistaken for a new one.
  EXPECT_EQ(services->CreateBodyFromTTRSorRGE(factory, QORBaseUnknown_var(), body), E_INVALIDARG);
  EXPECT_FALSE(body);
  // Both calls are counted, so the one with the empty input reaches the toolbox as well.
  EXPECT_EQ(QORTPSWQZOperatorsToolBox::CallCount(), 2);
}

TEST_F(AnnotationServices, TheClashAsTheServicesCreateIt) {
  // TPS 5 gives the clash operator, TPS 7 the plane-conversion operator.
  QORBaseUnknown* planeConversion = nullptr;
  // The object is asked for by its base interface and then queried for the plane conversion, which
  // shows what number 7 creates. The raw pointer owns a reference and is released by hand.
  EXPECT_EQ(QORTPSInstantiateComponent(7, IID_QORBaseUnknown, reinterpret_cast<void**>(&planeConversion)), S_OK);
  ASSERT_NE(planeConversion, nullptr);
  EXPECT_TRUE(QORQuery<QORITPSOperatorPlaneConv>(planeConversion));
  planeConversion->Release();
}
