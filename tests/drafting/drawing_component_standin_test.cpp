// The drawing-component stand-in: its roles decide the interfaces it answers,
// and every operation is recorded with the interface it was asked through.
#include <gtest/gtest.h>

#include "QORIDrwSimpleText.h"
#include "QORIDrwText.h"
#include "QORTPSSampleModel.h"

TEST(DrawingComponentStandIn, AnswersTheInterfacesOfItsRolesOnly) {
  QORTPSSampleModel model;
  QORDrwComponent* component = model.AddComponent(QORDrwRole::Text);
  EXPECT_TRUE(QORQuery<QORIDrwText>(component));
  // Not even the interface that QORIDrwText derives from.
  EXPECT_FALSE(QORQuery<QORIDrwAnnotationComponent>(component));
  EXPECT_FALSE(QORQuery<QORIDrwSimpleText>(component));
  component->Give(QORDrwRole::AnnotationComponent);
  QORIDrwAnnotationComponent_var shared = QORQuery<QORIDrwAnnotationComponent>(component);
  ASSERT_TRUE(shared);
  component->SetAnswer("QORIDrwAnnotationComponent::Refresh", 4);
  EXPECT_EQ(shared->Refresh(), 4);
  EXPECT_EQ(QORQuery<QORIDrwText>(component)->Refresh(), 0);  // set for the other interface only
  EXPECT_EQ(component->Calls().Count("Refresh"), 2);
  EXPECT_EQ(component->Calls().Count("Refresh", "QORIDrwText"), 1);
}
