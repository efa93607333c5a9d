// The two ways into an annotation's text properties: the drafting
// properties on the 23 text-property types, the annotation text properties
// on 21 of them, and the property value read through a note's ditto gate.
#include "ModuleFixture.h"
#include "QORDrwTextPropertiesStandIn.h"
#include "QORIDrwProperties.h"
#include "QORIZEKAnnotationTextProperties.h"
#include "TextPropertiesAnnotation.h"

namespace {
class AnnotationTextProperties : public ModuleTest {};
}  // namespace

TEST_F(AnnotationTextProperties, BalloonsAndGroupsOfDimensionsAnswerOnlyTheDraftingProperties) {
  const struct {
    const char* lateType;
    bool textProperties;
  } cases[] = {
      {"QORTPSBalloon", false}, {"QORTPSNonSemanticGroupOfDims", false}, {"QORTPSText", true}, {"QORTPSCapture", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lateType);
    auto* annotation = new TextPropertiesAnnotation(c.lateType);
    EXPECT_TRUE(QORQuery<QORIDrwProperties>(annotation));
    // The handle is turned into a bool to be compared with the flag; a balloon must give false
    // here although it passed the check above.
    EXPECT_EQ(static_cast<bool>(QORQuery<QORIZEKAnnotationTextProperties>(annotation)), c.textProperties);
    annotation->Release();
  }
}

TEST_F(AnnotationTextProperties, ANoteRepresentedByADittoStillGivesItsPropertyValue) {
  auto* note = new TextPropertiesAnnotation("QORTPSNoa");
  auto* component = new QORDrwTextPropertiesStandIn();
  auto* ditto = new QORObject("QORDbuDitto");
  note->SetComponent(component);
  note->noaRepresentation = true;
  note->modifiable = 0;
  TextPropertiesAnnotation::SetObject(note->ditto, ditto);
  const int operation101 = QORDrwTextPropertiesStandIn::OrderOf("Operation101");
  // S_FALSE and 5 differ from S_OK and from the starting value -1, so the checks below show that
  // both the component's result and its value came back.
  component->SetResult(operation101, S_FALSE);
  component->SetValues(operation101, {5});
  int value = -1;
  EXPECT_EQ(QORQuery<QORIZEKAnnotationTextProperties>(note)->GetPropertyValue(&value), S_FALSE);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(component->CallCount(operation101), 1);
  note->Release();
  component->Release();
  ditto->Release();
}
