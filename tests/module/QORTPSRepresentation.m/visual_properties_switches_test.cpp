// The two load-time switches of visual properties. This file's tests run in
// the ordinary test run (switches unset) and once more as their own CTest
// entry with QOR_ZEK_NO_COLOR_ON_DITTO and QOR_ZEK_RVQ_SLIDE defined at load
// (QOR_EXPECT_VISPROP_SWITCHES tells them so): each checks the branch that
// the load chose.
#include <gtest/gtest.h>

#include <cstdlib>

#include "QORIVisProperties.h"
#include "QORTPSModule.h"
#include "VisuUpdateFixture.h"

namespace {

constexpr int DittoGeomType = 5;

class VisualPropertiesSwitches : public VisuUpdateTest {
 protected:
  void SetUp() override {
    VisuUpdateTest::SetUp();
    if (std::getenv("QOR_EXPECT_VISPROP_SWITCHES")) {
      ASSERT_NE(QORZEKNoColorOnDitto, nullptr);
      ASSERT_NE(QORZEKRVQSlide, nullptr);
    }
    TreeModel& model = Model();
    note_ = model.Annotation("QORTPSNoa");
    component_ = model.Component(QORDrwRole::VisProperties);
    note_->SetDrawingComponent(component_);
    ditto_ = model.Component(QORDrwRole::Ditto | QORDrwRole::VisProperties);
    note_->SetRepresentationMode(2, ditto_);
  }
  QORVar<QORIVisProperties> Properties() { return QORQuery<QORIVisProperties>(note_); }

  QORTPSTreeAnnotation* note_ = nullptr;
  QORDrwComponent* component_ = nullptr;
  QORDrwComponent* ditto_ = nullptr;
};

TEST_F(VisualPropertiesSwitches, WritesOnTheDittosGeometryTypeReachTheComponent) {
  const bool redirected = QORZEKNoColorOnDitto != nullptr;
  struct Case {
    QORVisPropertyType propertyType;
    int redirectedTo;
  };
  const Case cases[] = {{QORVPColor, QORVPMesh},     {QORVPOpacity, QORVPMesh},  {QORVPLineType, QORVPLine},
                        {QORVPWidth, QORVPLine},     {QORVPShow, DittoGeomType}, {QORVPInheritance, DittoGeomType},
                        {QORVPSymbol, DittoGeomType}};
  QORVar<QORIVisProperties> properties = Properties();
  ASSERT_TRUE(properties);
  QORVisPropertiesValues values;
  values.SetColor(10, 20, 30);
  for (const Case& c : cases) {
    ASSERT_EQ(properties->SetPropertiesAtt(values, c.propertyType, DittoGeomType, 0, 0), S_OK);
    const QORVisPropertiesStore::Request* last = component_->VisProperties().Last("SetPropertiesAtt");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->propertyType, c.propertyType);
    EXPECT_EQ(last->geomType, redirected ? c.redirectedTo : DittoGeomType) << "property " << c.propertyType;
    // The ditto itself always keeps the property on its own geometry type.
    const QORVisPropertiesStore::Request* dittoLast = ditto_->VisProperties().Last("SetPropertiesAtt");
    ASSERT_NE(dittoLast, nullptr);
    EXPECT_EQ(dittoLast->geomType, DittoGeomType);
  }
}

TEST_F(VisualPropertiesSwitches, TheDittoAnswersItsInheritanceWhenColoursAreNotPutOnIt) {
  QORVisPropertiesValues dittoValues;
  dittoValues.SetInheritance(7);
  QORVisPropertiesValues componentValues;
  componentValues.SetInheritance(3);
  ditto_->VisProperties().values[{QORVPInheritance, DittoGeomType}] = dittoValues;
  component_->VisProperties().values[{QORVPInheritance, DittoGeomType}] = componentValues;
  QORVisPropertiesValues read;
  ASSERT_EQ(Properties()->GetPropertiesAtt(read, QORVPInheritance, DittoGeomType, 0, 0), S_OK);
  EXPECT_EQ(read.GetInheritance(), QORZEKNoColorOnDitto ? 7 : 3);
  // The ditto makes its geometry type defined only then.
  int geomType = DittoGeomType;
  EXPECT_EQ(Properties()->IsGeomTypeDefined(geomType), QORZEKNoColorOnDitto ? S_OK : E_FAIL);
  // A note without ditto is never redirected.
  note_->SetRepresentationMode(2, nullptr);
  ASSERT_EQ(Properties()->GetPropertiesAtt(read, QORVPInheritance, DittoGeomType, 0, 0), S_OK);
  EXPECT_EQ(read.GetInheritance(), 3);
  EXPECT_EQ(Properties()->IsGeomTypeDefined(geomType), E_FAIL);
}

TEST_F(VisualPropertiesSwitches, TheSlideServicesAnswerFirstAndRecordWrites) {
  QORUSMMonitor::SetAvailable(true);
  QORVisPropertiesValues slide;
  slide.SetColor(1, 2, 3);
  QORUSMMonitor::SetSlideValues(QORVPColor, QORVPLine, slide);
  QORVisPropertiesValues own;
  own.SetColor(200, 100, 50);
  component_->VisProperties().values[{QORVPColor, QORVPLine}] = own;
  QORVar<QORIVisProperties> properties = Properties();
  QORVisPropertiesValues read;
  ASSERT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPLine, 0, 0), S_OK);
  int red = 0, green = 0, blue = 0, alpha = 0;
  read.GetColor(red, green, blue, alpha);
  EXPECT_EQ(red, QORZEKRVQSlide ? 1 : 200);
  // A read the slide does not hold falls through to the component.
  component_->VisProperties().values[{QORVPWidth, QORVPLine}] = own;
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPWidth, QORVPLine, 0, 0), S_OK);
  // Writes are recorded, and still reach the component.
  ASSERT_EQ(properties->SetPropertiesAtt(own, QORVPColor, QORVPLine, 0, 0), S_OK);
  int writes = 0;
  for (const QORUSMMonitor::Call& call : QORUSMMonitor::Calls()) writes += call.write ? 1 : 0;
  EXPECT_EQ(writes, QORZEKRVQSlide ? 1 : 0);
  EXPECT_EQ(component_->VisProperties().Count("SetPropertiesAtt"), 1);
  // Without an open session the slides are not asked at all.
  QORUSMMonitor::Reset();
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPLine, 0, 0), S_OK);
  read.GetColor(red, green, blue, alpha);
  EXPECT_EQ(red, 200);
  EXPECT_TRUE(QORUSMMonitor::Calls().empty());
}

}  // namespace
