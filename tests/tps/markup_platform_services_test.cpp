// The platform services that markup on surface sets reads: coplanar faces of
// a surface set, its axis, its simple member sets, support-plane and
// drafting-element stand-ins, the tessellation parameters and the distance
// from a point to a body.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "QORCurve.h"
#include "QORDibSupportPlaneStandIn.h"
#include "QORDistancePointBody.h"
#include "QORDrwElementStandIn.h"
#include "QORGeomVisuTessParamAccess.h"
#include "QORIDibSupportPlane.h"
#include "QORIDrwElementKind.h"
#include "QORITPSTTRSProperties.h"
#include "QORITTRS.h"
#include "QORMathTransformation.h"
#include "QORMmrTTRSObject.h"
#include "QORPlatformReset.h"
#include "QORRGEObject.h"
#include "QORTPSModelToolBox.h"
#include "QORTPSWQZOperatorsToolBox.h"
#include "QORTTRSStructServices.h"
#include "QORTopVertexOperator.h"
#include "QORWQZContainer.h"

namespace {

QORMmrTTRSObject* Square(double iZ) {
  return QORMmrTTRSObject::CreateOnShape(
      QORGeomShape::MakeRectangle(QORMathPoint(0, 0, iZ), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0, 10, 0, 10),
      2);
}

}  // namespace

class MarkupPlatformServices : public ::testing::Test {
 protected:
  void SetUp() override { QORResetPlatform(); }
  void TearDown() override { QORResetPlatform(); }
};

TEST_F(MarkupPlatformServices, CoplanarFacesOfASurfaceSet) {
  struct Case {
    const char* name;
    QORMathPlane plane;
    int coplanar;
  };
  QORMmrTTRSObject* square = Square(0);
  const std::vector<Case> cases = {
      {"same plane", QORMathPlane(QORMathPoint(50, -3, 0), QORMathVector(0, 1, 0), QORMathVector(1, 0, 0)), 1},
      {"within the length test",
       QORMathPlane(QORMathPoint(0, 0, 0.0005), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), 1},
      {"parallel apart", QORMathPlane(QORMathPoint(0, 0, 0.01), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), 0},
      {"square to it", QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1)), 0},
      {"degenerate", QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(2, 0, 0)), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QORTPSModelToolBox::CheckIfCoplanerWithTTRS(&c.plane, square), c.coplanar) << c.name;
  EXPECT_EQ(QORTPSModelToolBox::CheckIfCoplanerWithTTRS(nullptr, square), 0);
  // A placed element: its face moves with the placement.
  auto* element = QORRGEObject::CreateOnBRepFace(
      QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0, 1, 0, 1));
  element->SetTransformation(QORMathTransformation(QORMathVector(0, 0, 7)));
  auto* placed = new QORMmrTTRSObject(2);
  placed->AddComponent(element);
  const QORMathPlane at7(QORMathPoint(0, 0, 7), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  EXPECT_EQ(QORTPSModelToolBox::CheckIfCoplanerWithTTRS(&at7, placed), 1);
  EXPECT_EQ(QORTPSModelToolBox::CheckIfCoplanerWithTTRS(&cases[0].plane, placed), 0);
  element->Release();
  placed->Release();
  square->Release();
}

TEST_F(MarkupPlatformServices, AxisOfASurfaceSetOnceGiven) {
  QORMmrTTRSObject* square = Square(0);
  EXPECT_FALSE(QORQuery<QORITPSTTRSProperties>(square));
  square->SetAxis(QORMathPoint(1, 2, 3), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  QORITPSTTRSProperties_var properties = QORQuery<QORITPSTTRSProperties>(square);
  ASSERT_TRUE(properties);
  QORMathPoint origin;
  QORMathVector first, second, third;
  ASSERT_EQ(properties->GetAxis(0, origin, first, second, third), S_OK);
  EXPECT_EQ(origin, QORMathPoint(1, 2, 3));
  EXPECT_EQ(third, QORMathVector(1, 0, 0));
  EXPECT_EQ(properties->GetAxis(1, origin, first, second, third), E_FAIL);
  square->SetAxisFail(true);
  EXPECT_EQ(properties->GetAxis(0, origin, first, second, third), E_FAIL);
  properties = nullptr;
  square->Release();
}

TEST_F(MarkupPlatformServices, SimpleMemberSetsDepthFirst) {
  QORMmrTTRSObject* a = Square(0);
  QORMmrTTRSObject* b = Square(1);
  QORMmrTTRSObject* c = Square(2);
  auto* inner = new QORMmrTTRSObject(6);
  inner->SetComposite(true);
  inner->AddComponent(b);
  inner->AddComponent(c);
  auto* outer = new QORMmrTTRSObject(6);
  outer->SetComposite(true);
  outer->AddComponent(inner);
  outer->AddComponent(a);
  QORListValQORBaseUnknown_var list;
  ASSERT_EQ(QORTTRSStructServices::GetComponentsList(outer, 0, &list), S_OK);
  ASSERT_EQ(list.Size(), 3);
  EXPECT_TRUE(QORComCmp(list[1].get(), b));
  EXPECT_TRUE(QORComCmp(list[2].get(), c));
  EXPECT_TRUE(QORComCmp(list[3].get(), a));
  // A simple set has no member sets.
  QORListValQORBaseUnknown_var none;
  EXPECT_EQ(QORTTRSStructServices::GetComponentsList(a, 0, &none), S_OK);
  EXPECT_EQ(none.Size(), 0);
  EXPECT_EQ(QORTTRSStructServices::GetComponentsList(a, -1, &none), E_INVALIDARG);
  list = QORListValQORBaseUnknown_var();
  for (QORBaseUnknown* object :
       {static_cast<QORBaseUnknown*>(outer), static_cast<QORBaseUnknown*>(inner), static_cast<QORBaseUnknown*>(a),
        static_cast<QORBaseUnknown*>(b), static_cast<QORBaseUnknown*>(c)})
    object->Release();
}

TEST_F(MarkupPlatformServices, SupportPlaneAndElementStandIns) {
  auto* plane = new QORDibSupportPlaneStandIn(
      QORMathPlane(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  QORIDibSupportPlane_var support = QORQuery<QORIDibSupportPlane>(plane);
  ASSERT_TRUE(support);
  QORMathPlane read;
  EXPECT_EQ(support->GetPlane(read), S_OK);
  EXPECT_EQ(read.GetOrigin(), QORMathPoint(0, 0, 5));
  plane->SetPlaneResult(E_FAIL);
  EXPECT_EQ(support->GetPlane(read), E_FAIL);
  EXPECT_EQ(plane->GetPlaneCalls(), 2);
  support = nullptr;
  plane->Release();

  auto* element = new QORDrwElementStandIn(10);
  QORIDrwElementKind_var kind = QORQuery<QORIDrwElementKind>(element);
  ASSERT_TRUE(kind);
  int value = 0;
  EXPECT_EQ(kind->GetKind(&value), S_OK);
  EXPECT_EQ(value, 10);
  element->SetKindResult(E_FAIL);
  value = 0;
  EXPECT_EQ(kind->GetKind(&value), E_FAIL);
  EXPECT_EQ(value, 0);
  kind = nullptr;
  element->Release();
}

TEST_F(MarkupPlatformServices, TessellationParametersConfiguredAndReset) {
  std::unique_ptr<QORGeomVisuTessParamAccess> access(QORGeomVisuTessParamAccess::CreateParamAccess());
  ASSERT_TRUE(access);
  const QORGeomVisuTessParams* params = access->GetParam(1, 2);
  ASSERT_TRUE(params);
  int mode = -1;
  double accuracy = 0.0;
  EXPECT_EQ(params->GetAccuracyMode(1, &mode), S_OK);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(params->GetAccuracy(mode, &accuracy), S_OK);
  EXPECT_EQ(accuracy, 0.2);
  EXPECT_EQ(params->GetAccuracyMode(3, &mode), E_FAIL);
  QORGeomVisuTessParamAccess::SetAccuracy(0, 0.01);
  EXPECT_EQ(access->GetParam(1, 2)->GetAccuracy(0, &accuracy), S_OK);
  EXPECT_EQ(accuracy, 0.01);
  ASSERT_EQ(QORGeomVisuTessParamAccess::Requests().size(), 2u);
  EXPECT_EQ(QORGeomVisuTessParamAccess::Requests()[0], std::make_pair(1, 2));
  QORGeomVisuTessParamAccess::SetReadable(false);
  EXPECT_EQ(access->GetParam(1, 2), nullptr);
  QORGeomVisuTessParamAccess::SetAvailable(false);
  EXPECT_EQ(QORGeomVisuTessParamAccess::CreateParamAccess(), nullptr);
  QORResetPlatform();
  EXPECT_TRUE(QORGeomVisuTessParamAccess::Requests().empty());
  std::unique_ptr<QORGeomVisuTessParamAccess> again(QORGeomVisuTessParamAccess::CreateParamAccess());
  EXPECT_TRUE(again && again->GetParam(1, 2));
}

TEST_F(MarkupPlatformServices, DistanceFromAPointToABody) {
  auto* factory = new QORGeoFactory();
  QORBody* box = factory->CreateBody(QORGeomShape::MakeBox(QORMathPoint(0, 0, 0), 1, 1, 1));
  ASSERT_TRUE(box);
  struct Case {
    QORMathPoint point;
    double distance;
    QORMathPoint nearest;
  };
  const std::vector<Case> cases = {
      {QORMathPoint(0.5, 0.5, 2), 1.0, QORMathPoint(0.5, 0.5, 1)},
      {QORMathPoint(3, 0.5, 0.5), 2.0, QORMathPoint(1, 0.5, 0.5)},
      {QORMathPoint(2, 2, 0.5), std::sqrt(2.0), QORMathPoint(1, 1, 0.5)},
  };
  for (const Case& c : cases) {
    QORDistancePointBody_var distance =
        QORDistancePointBody_var::Adopt(QORWQZCreateDistancePointBody(factory, c.point, box, 3));
    ASSERT_TRUE(distance);
    double value = -1.0;
    QORMathPoint nearest;
    EXPECT_EQ(distance->GetDistance(value), E_FAIL);
    ASSERT_EQ(distance->Run(), S_OK);
    ASSERT_EQ(distance->GetDistance(value), S_OK);
    EXPECT_NEAR(value, c.distance, 1e-7);
    ASSERT_EQ(distance->GetPoint(nearest), S_OK);
    EXPECT_NEAR(nearest.DistanceTo(c.nearest), 0.0, 1e-7);
  }
  QORDistancePointBody_var other =
      QORDistancePointBody_var::Adopt(QORWQZCreateDistancePointBody(factory, QORMathPoint(), box, 2));
  EXPECT_EQ(other->Run(), E_FAIL);
  EXPECT_EQ(QORWQZCreateDistancePointBody(nullptr, QORMathPoint(), box, 3), nullptr);
  EXPECT_EQ(QORDistancePointBody::CreatedCount(), 4);
  other = nullptr;
  box->Release();
  factory->Release();
}

TEST_F(MarkupPlatformServices, CurveBodyOfASurfaceSetAndItsTangentAtAVertex) {
  QORCurve* curve = QORCurve::CreateLine(QORMathPoint(0, 0, 0), QORMathPoint(0, 10, 0));
  auto* element = QORRGEObject::CreateOnGeometry(curve, 3);
  auto* ttrs = new QORMmrTTRSObject(3);
  ttrs->AddComponent(element);
  QORGeoFactory* container = QORCreateWQZContainer(0.001);
  QORBody_var body;
  ASSERT_EQ(QORTPSWQZOperatorsToolBox::CreateBodyFromTTRS(QORGeoFactory_var(container), QORBaseUnknown_var(ttrs), body),
            S_OK);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetDimension(), 1);
  QORPoint* point = container->CreatePoint(QORMathPoint(2, 4, 0));
  QORTopData data;
  QORTopVertexOperator* vertex = QORPGMCreateVertexOperator(container, &data, point);
  ASSERT_TRUE(vertex);
  ASSERT_EQ(vertex->Run(), S_OK);
  QORBody* vertexBody = vertex->GetResult();
  QORMathVector tangent;
  ASSERT_EQ(QORTPSWQZOperatorsToolBox::GetTangent(body.get(), vertexBody, container, tangent), S_OK);
  EXPECT_NEAR(std::fabs(tangent.GetY()), 1.0, 1e-9);
  EXPECT_NEAR(tangent.GetX(), 0.0, 1e-9);
  EXPECT_EQ(QORTPSWQZOperatorsToolBox::GetTangent(nullptr, vertexBody, container, tangent), E_FAIL);
  // A surface set of faces gives a body of dimension 2; a non-set nothing.
  QORMmrTTRSObject* square = Square(0);
  QORBody_var faces;
  ASSERT_EQ(
      QORTPSWQZOperatorsToolBox::CreateBodyFromTTRS(QORGeoFactory_var(container), QORBaseUnknown_var(square), faces),
      S_OK);
  EXPECT_EQ(faces->GetDimension(), 2);
  QORBody_var none;
  EXPECT_EQ(
      QORTPSWQZOperatorsToolBox::CreateBodyFromTTRS(QORGeoFactory_var(container), QORBaseUnknown_var(element), none),
      E_FAIL);
  EXPECT_EQ(QORTPSWQZOperatorsToolBox::CreateBodyFromTTRS(QORGeoFactory_var(), QORBaseUnknown_var(square), none),
            E_INVALIDARG);
  faces = nullptr;
  body = nullptr;
  vertexBody->Release();
  vertex->Release();
  point->Release();
  QORCloseWQZContainer(container);
  square->Release();
  ttrs->Release();
  element->Release();
  curve->Release();
}
