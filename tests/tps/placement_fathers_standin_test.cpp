// The construction-geometry stand-in hands out the objects it is placed on
// through each placement interface it was given, and fails without them.
#include <gtest/gtest.h>

#include "QORIZEKPlane.h"
#include "QORPlacementInterfaces.h"
#include "QORTPSModelNode.h"
#include "QORThreadInterfaces.h"

namespace {

template <class Itf>
HRESULT First(QORBaseUnknown* iObject, QORBaseUnknown** oFather) {
  QORVar<Itf> placed = QORQuery<Itf>(iObject);
  return placed ? placed->GetPlacementFather(oFather) : E_NOINTERFACE;
}

TEST(PlacementFathersStandIn, EachPlacementInterfaceGivesTheFathers) {
  using namespace QORTPSNodeRole;
  QORTPSModelNode* geometry = new QORTPSModelNode("TPSCGPlane", TPSPlane | TPSCylinder | ZEKCylinder | ZEKCenterMark);
  QORTPSModelNode* first = new QORTPSModelNode("TestFather");
  QORTPSModelNode* second = new QORTPSModelNode("TestFather");
  geometry->SetPlaneSupport(nullptr);  // gives ZEKPlane
  QORBaseUnknown* father = nullptr;
  EXPECT_EQ(First<QORITPSPlane>(geometry, &father), E_FAIL);
  EXPECT_EQ(father, nullptr);
  for (const char* name : {"QORITPSPlane", "QORITPSCylinder", "QORIZEKCylinder", "QORIZEKCenterMark", "QORIZEKPlane"})
    geometry->SetPlacementFathers(name, first, second);
  for (auto first_of : {&First<QORITPSPlane>, &First<QORITPSCylinder>, &First<QORIZEKCylinder>,
                        &First<QORIZEKCenterMark>, &First<QORIZEKPlane>}) {
    ASSERT_EQ(first_of(geometry, &father), S_OK);
    EXPECT_TRUE(QORComCmp(father, first));
    father->Release();
  }
  QORIZEKCylinder_var cylinder = QORQuery<QORIZEKCylinder>(geometry);
  ASSERT_EQ(cylinder->GetSecondPlacementFather(&father), S_OK);
  EXPECT_TRUE(QORComCmp(father, second));
  father->Release();
  EXPECT_EQ(cylinder->GetPlacementFather(nullptr), E_POINTER);
  EXPECT_EQ(geometry->Calls().Count("GetPlacementFather", "QORIZEKCylinder"), 2);
  // Each interface gives its own fathers.
  geometry->SetPlacementFathers("QORIZEKPlane", nullptr, nullptr);
  EXPECT_EQ(First<QORIZEKPlane>(geometry, &father), E_FAIL);
  EXPECT_EQ(First<QORIZEKCylinder>(geometry, &father), S_OK);
  father->Release();
  geometry->Withdraw(TPSPlane);
  EXPECT_EQ(First<QORITPSPlane>(geometry, &father), E_NOINTERFACE);
  cylinder = QORIZEKCylinder_var();
  geometry->Release();
  first->Release();
  second->Release();
}

}  // namespace
