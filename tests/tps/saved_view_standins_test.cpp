// The stand-ins of the exposed annotation model's saved views: current flags
// recorded in order across saved views, planes per MBD view, the views an
// annotation set makes, and the conversion of a point picked on a 2D sheet.
#include <gtest/gtest.h>

#include "QORDibCoordConverter.h"
#include "QORIDibPosition3D.h"
#include "QORITPSCurrentDifManager.h"
#include "QORITPSViewFactory.h"
#include "QORITTRS.h"
#include "QORIZEKView.h"
#include "QORMmrTTRSObject.h"
#include "QORPlatformReset.h"
#include "QORTPSExposedSetNode.h"
#include "QORTPSSavedViewObject.h"
#include "QORTPSSheetElementObject.h"

namespace {

class SavedViewStandIns : public ::testing::Test {
 protected:
  void SetUp() override { QORResetPlatform(); }
  void TearDown() override { QORResetPlatform(); }
};

TEST_F(SavedViewStandIns, CurrentFlagsAndPlanesPerMBDView) {
  QORBaseUnknown_var first = QORBaseUnknown_var::Adopt(new QORTPSSavedViewObject());
  QORBaseUnknown_var second = QORBaseUnknown_var::Adopt(new QORTPSSavedViewObject());
  QORBaseUnknown_var mbd = QORBaseUnknown_var::Adopt(new QORTPSModelNode("QORTPSMBDView"));
  QORBaseUnknown_var other = QORBaseUnknown_var::Adopt(new QORTPSModelNode("QORTPSMBDView"));
  auto* stand = static_cast<QORTPSSavedViewObject*>(first.get());
  const QORMathPlane plane(QORMathPoint(0, 0, 2), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  stand->SetPlaneAndSupport(mbd.get(), plane, second.get());

  QORITPSCurrentDifManager_var a = QORQuery<QORITPSCurrentDifManager>(first.get());
  QORITPSCurrentDifManager_var b = QORQuery<QORITPSCurrentDifManager>(second.get());
  ASSERT_TRUE(a && b);
  a->SetCurrent(1);
  b->SetCurrent(0);
  a->SetCurrent(0);
  const auto changes = QORTPSSavedViewObject::CurrentChanges();
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].savedView, first.get());
  EXPECT_EQ(changes[0].current, 1);
  EXPECT_EQ(changes[1].savedView, second.get());
  EXPECT_EQ(changes[2].current, 0);
  unsigned char current = 7;
  ASSERT_EQ(a->IsCurrent(&current), S_OK);
  EXPECT_EQ(current, 0);

  // The plane for the MBD view given, none for another.
  QORMathPlane read;
  QORBaseUnknown* support = nullptr;
  ASSERT_EQ(a->GetPlaneAndSupport(mbd.get(), read, &support), S_OK);
  EXPECT_TRUE(QORComCmp(support, second.get()));
  support->Release();
  EXPECT_NEAR(read.GetOrigin().GetZ(), 2.0, 1e-12);
  EXPECT_EQ(a->GetPlaneAndSupport(other.get(), read, &support), E_FAIL);
  EXPECT_EQ(support, nullptr);
  // A saved view answers its 3D position only once given.
  EXPECT_FALSE(QORQuery<QORIDibPosition3D>(first.get()));
  stand->SetPosition3D(plane);
  EXPECT_TRUE(QORQuery<QORIDibPosition3D>(first.get()));

  QORResetPlatform();
  EXPECT_TRUE(QORTPSSavedViewObject::CurrentChanges().empty());
}

TEST_F(SavedViewStandIns, AnnotationSetMakesViewsWithTheirSupportPlanes) {
  auto* set = new QORTPSExposedSetNode();
  QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(set);
  QORBaseUnknown_var hole = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(2));
  EXPECT_FALSE(QORQuery<QORITPSViewFactory>(set)) << "a factory once told";
  set->SetViewFactory(true);
  QORITPSViewFactory_var factory = QORQuery<QORITPSViewFactory>(set);
  ASSERT_TRUE(factory);
  QORITTRSList* list = nullptr;
  ASSERT_EQ(QORCreateQORITTRSList(&list), S_OK);
  list->AddTTRS(0, QORQuery<QORITTRS>(hole.get()).get());
  const QORMathPlane plane(QORMathPoint(1, 2, 3), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  QORITPSView* view = nullptr;
  ASSERT_EQ(factory->CreateView(plane, 9, list, 0, 0, 0, 0, &view), S_OK);
  list->Release();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(set->CreatedViews().size(), 1u);
  QORTPSViewObject* made = set->CreatedViews()[0];
  EXPECT_EQ(made->MadeWith().viewCode, 9);
  ASSERT_EQ(made->MadeWith().ttrs.size(), 1u);
  EXPECT_EQ(made->MadeWith().ttrs[0], hole.get());
  int element = 0;
  ASSERT_EQ(view->GetStandardElement(&element), S_OK);
  EXPECT_EQ(element, 9);
  QORBaseUnknown* owner = nullptr;
  ASSERT_EQ(view->GetSet(&owner), S_OK);
  EXPECT_TRUE(QORComCmp(owner, set));
  owner->Release();
  // Its support plane has the view's plane.
  QORIZEKView_var zek = QORQuery<QORIZEKView>(view);
  ASSERT_TRUE(zek);
  QORIDibSupportPlane* support = nullptr;
  ASSERT_EQ(zek->GetSupportPlane(&support), S_OK);
  QORMathPlane read;
  ASSERT_EQ(support->GetPlane(read), S_OK);
  EXPECT_NEAR(read.GetOrigin().DistanceTo(QORMathPoint(1, 2, 3)), 0.0, 1e-12);
  support->Release();
  view->Release();
  set->SetCreateViewResult(E_FAIL);
  EXPECT_EQ(factory->CreateView(plane, 1, nullptr, 0, 0, 0, 0, &view), E_FAIL);
  EXPECT_EQ(view, nullptr);
}

TEST_F(SavedViewStandIns, SheetPathConvertsPointsThroughEveryPosition) {
  QORBaseUnknown_var sheet = QORBaseUnknown_var::Adopt(new QORTPSSheetElementObject());
  QORBaseUnknown_var placed = QORBaseUnknown_var::Adopt(new QORTPSSheetElementObject());
  static_cast<QORTPSSheetElementObject*>(sheet.get())->SetPosition2D(QORMathPoint2D(100, 50), 2.0);
  auto* capture = static_cast<QORTPSSheetElementObject*>(placed.get());
  capture->SetPosition2D(QORMathPoint2D(10, 0), 5.0);
  capture->SetPosition3D(QORMathPlane(QORMathPoint(0, 0, 1), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)));
  QORPathElement path(sheet.get());
  path.AddChild(placed.get());
  const QORDibCoordConverter converter(path);
  // (130, 70): on the sheet's frame (15, 10), on the placed one's (1, 2).
  QORMathPoint2D onLeaf;
  ASSERT_EQ(converter.TopToLeaf(QORMathPoint2D(130, 70), onLeaf), S_OK);
  EXPECT_NEAR(onLeaf.GetX(), 1.0, 1e-12);
  EXPECT_NEAR(onLeaf.GetY(), 2.0, 1e-12);
  QORMathPoint inSpace;
  ASSERT_EQ(converter.LeafToSpace(onLeaf, inSpace), S_OK);
  EXPECT_NEAR(inSpace.DistanceTo(QORMathPoint(0, 1, 3)), 0.0, 1e-12);
  // A leaf without a 3D position, a scale of 0, an empty path.
  EXPECT_EQ(QORDibCoordConverter(QORPathElement(sheet.get())).LeafToSpace(onLeaf, inSpace), E_FAIL);
  capture->SetPosition2D(QORMathPoint2D(0, 0), 0.0);
  EXPECT_EQ(converter.TopToLeaf(QORMathPoint2D(1, 1), onLeaf), E_FAIL);
  EXPECT_EQ(QORDibCoordConverter(QORPathElement()).TopToLeaf(QORMathPoint2D(1, 1), onLeaf), E_FAIL);
}

}  // namespace
