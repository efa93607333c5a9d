// Writing the visual properties of annotations: the drafting component takes
// the write, the related visualizations follow, and a show change refreshes
// the annotation's view unless a capture display or the filter runs.
#include <gtest/gtest.h>

#include "QORComponentFactory.h"
#include "QORDrwTextPropertiesStandIn.h"
#include "QORIVisProperties.h"
#include "QORVisPropertiesPrivateValues.h"
#include "VisuUpdateFixture.h"

namespace {

// Write() sends a request through the annotation's QORIVisProperties, and the tests then look at
// where it arrived: in the store of the drawing component, in those of related components, or as
// ModifyVisu calls on the view. The fixture starts with a placed text whose component answers
// visual properties, so this component takes the write and its result is returned. Tests that need
// the adapter's own behaviour first remove the component with SetDrawingComponent(nullptr). Counts
// add up over a test, so an unchanged number after a second write means that nothing more was
// sent.
class VisualPropertiesWrite : public VisuUpdateTest {
 protected:
  void SetUp() override {
    VisuUpdateTest::SetUp();
    text_ = Model().Annotation("QORTPSText");
    Model().Place(text_);
    component_ = Model().Component(QORDrwRole::VisProperties);
    text_->SetDrawingComponent(component_);
  }
  // An object without the interface gives E_NOINTERFACE, which keeps that case apart from a
  // refused write. The default empty values serve tests in which only the route of the request
  // matters.
  HRESULT Write(QORBaseUnknown* iObject, QORVisPropertyType iPropertyType, int iGeomType,
                const QORVisPropertiesValues& iValues = QORVisPropertiesValues()) {
    QORVar<QORIVisProperties> properties = QORQuery<QORIVisProperties>(iObject);
    if (!properties) return E_NOINTERFACE;
    return properties->SetPropertiesAtt(iValues, iPropertyType, iGeomType, 0, 0);
  }
  static QORVisPropertiesValues Hidden() {
    QORVisPropertiesValues values;
    values.SetShowAttr(1);
    return values;
  }

  QORTPSTreeAnnotation* text_ = nullptr;
  QORDrwComponent* component_ = nullptr;
};

TEST_F(VisualPropertiesWrite, AShowWriteRefreshesTheViewAndTheObjectTiedToIt) {
  QORTPSModelNode* tied = Model().Node("QORTestViewObject", QORTPSNodeRole::VisuUpdate);
  QORTPSViewService::Tie(Model().view, tied);
  ASSERT_EQ(Write(text_, QORVPShow, QORVPGlobalType, Hidden()), S_OK);
  QORVisPropertiesValues read;
  ASSERT_EQ(component_->VisProperties().values.count({QORVPShow, QORVPGlobalType}), 1u);
  // The extra parentheses are needed: the preprocessor would otherwise split the macro argument at
  // the comma inside the braces.
  EXPECT_EQ((component_->VisProperties().values[{QORVPShow, QORVPGlobalType}].GetShowAttr()), 1);
  EXPECT_EQ(Model().view->Calls().Count("ModifyVisu"), 1);
  EXPECT_EQ(tied->Calls().Count("ModifyVisu"), 1);
  // A colour write leaves the view alone.
  ASSERT_EQ(Write(text_, QORVPColor, QORVPLine), S_OK);
  EXPECT_EQ(Model().view->Calls().Count("ModifyVisu"), 1);
}

TEST_F(VisualPropertiesWrite, AShowWriteUnderTheFilterOrACaptureDisplayChangesOnlyTheAnnotation) {
  // The request counter is static and may already have been raised, so the test compares with a
  // starting value and not with 0. An equal number later shows that the service was not even asked
  // for.
  const int serviceRequests = QORComponentFactory::Requests(QORFactory::TPSBase, 45);
  for (const char* command : {"TPSFilter", "QORTPSDisplayCaptureHdr"}) {
    QORCommandHeader::SetLastCommandName(command);
    // Without this, the entry left by the first command would satisfy the count for the second.
    component_->VisProperties().values.clear();
    ASSERT_EQ(Write(text_, QORVPShow, QORVPGlobalType, Hidden()), S_OK) << command;
    EXPECT_EQ(component_->VisProperties().values.count({QORVPShow, QORVPGlobalType}), 1u) << command;
    EXPECT_EQ(Model().view->Calls().Count("ModifyVisu"), 0) << command;
    EXPECT_EQ(QORComponentFactory::Requests(QORFactory::TPSBase, 45), serviceRequests) << command;
  }
}

TEST_F(VisualPropertiesWrite, TheComponentsResultIsTheAnswerWhateverThePropagationDoes) {
  text_->Withdraw(QORTPSRole::ZEKDrawable);  // the show refresh fails: no view
  ASSERT_EQ(Write(text_, QORVPShow, QORVPGlobalType, Hidden()), S_OK);
  // Here the component's failure comes through unchanged, while the failed refresh above did not
  // turn its S_OK into an error.
  EXPECT_EQ(Write(text_, -1, QORVPLine), E_INVALIDARG);  // the component refuses
}

TEST_F(VisualPropertiesWrite, TheRelatedVisualizationsFollow) {
  TreeModel& model = Model();
  // A drawing component of the annotation's own, a dimension component, a
  // text visualization (an annotation drawn by its component) and an entry
  // that answers only the visu update.
  QORDrwComponent* drawing = model.Component(QORDrwRole::VisProperties);
  text_->AddDrawingComponent(drawing);
  QORDrwComponent* dimension = model.Component(QORDrwRole::VisProperties);
  text_->AddDimensionComponent(dimension);
  QORTPSTreeAnnotation* textVisu = model.Annotation("QORTPSText");
  textVisu->SetTextObject(model.Node("QORTestText"));
  QORDrwComponent* textComponent = model.Component(QORDrwRole::VisProperties);
  textVisu->SetDrawingComponent(textComponent);
  // This makes a chain of two steps: text_ leads to textVisu, which passes the write on to
  // textComponent.
  text_->SetTextObject(textVisu);
  QORTPSModelNode* updateOnly = model.Node("QORTestObject", QORTPSNodeRole::VisuUpdate);
  text_->SetAssociatedText(nullptr, updateOnly);

  ASSERT_EQ(Write(text_, QORVPColor, QORVPLine), S_OK);
  // Each component gets the property and geometry type as requested, unlike a ditto, whose
  // geometry type is replaced by 5.
  for (QORDrwComponent* reached : {component_, drawing, dimension, textComponent}) {
    const QORVisPropertiesStore::Request* last = reached->VisProperties().Last("SetPropertiesAtt");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->propertyType, QORVPColor);
    EXPECT_EQ(last->geomType, QORVPLine);
  }
  // Exactly one write must arrive, so rebuilding the text visualization must not send the request
  // a second time.
  EXPECT_EQ(textComponent->VisProperties().Count("SetPropertiesAtt"), 1);
  EXPECT_EQ(updateOnly->Calls().Count("ModifyVisu"), 1);
  // The text visualization is rebuilt too.
  EXPECT_EQ(QORETPSVisuUpdateAdapt::Count(textVisu, QORVisuUpdateRequest::Modify), 1);
}

TEST_F(VisualPropertiesWrite, AnAnnotationWithOnlyAssociatedDimensionsStillPropagates) {
  // With both the component and the Drawable role gone, the dimension component added below is the
  // only related visualization left.
  text_->SetDrawingComponent(nullptr);
  text_->Withdraw(QORTPSRole::Drawable);
  QORDrwComponent* dimension = Model().Component(QORDrwRole::VisProperties);
  text_->AddDimensionComponent(dimension);
  ASSERT_EQ(Write(text_, QORVPWidth, QORVPLine), S_OK);
  EXPECT_EQ(dimension->VisProperties().Count("SetPropertiesAtt"), 1);
  // Without a component the adapter keeps the value for the annotation.
  QORVisPropertiesValues read;
  EXPECT_EQ(QORQuery<QORIVisProperties>(text_)->GetPropertiesAtt(read, QORVPWidth, QORVPLine, 0, 0), S_OK);
}

TEST_F(VisualPropertiesWrite, ADittoInTheListGetsTheWriteAndItsInheritance) {
  QORTPSTreeAnnotation* note = Model().Annotation("QORTPSNoa");
  QORDrwComponent* ditto = Model().Component(QORDrwRole::Ditto | QORDrwRole::VisProperties);
  note->SetRepresentationMode(2, ditto);
  ASSERT_EQ(Write(note, QORVPColor, QORVPLine), S_OK);
  // A reference to the live list, so the indexes check the order too: first the property itself,
  // then the inheritance.
  const auto& requests = ditto->VisProperties().requests;
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].propertyType, QORVPColor);
  // The request was made for QORVPLine and arrives on the ditto as 5.
  EXPECT_EQ(requests[0].geomType, 5);
  EXPECT_EQ(requests[1].propertyType, QORVPInheritance);
  EXPECT_EQ(requests[1].geomType, 5);
  // On the ditto's own geometry type there is no inheritance write.
  ditto->VisProperties().requests.clear();
  ASSERT_EQ(Write(note, QORVPColor, 5), S_OK);
  EXPECT_EQ(ditto->VisProperties().requests.size(), 1u);
}

// The copy written as inheritance on the ditto's own geometry type carries
// the flag 1 for colour, line type and thickness, whatever property the
// request wrote, and no flag for the others; its values are the request's.
TEST_F(VisualPropertiesWrite, TheDittosInheritanceCopyFlagsColourLineTypeAndThicknessForAnyWrite) {
  QORTPSTreeAnnotation* note = Model().Annotation("QORTPSNoa");
  QORDrwComponent* ditto = Model().Component(QORDrwRole::Ditto | QORDrwRole::VisProperties);
  note->SetRepresentationMode(2, ditto);
  QORVisPropertiesValues values;
  values.SetColor(10, 20, 30, 40);
  values.SetShowAttr(1);
  // Colour is one of the flagged properties and show is not, so the two passes together prove that
  // the flags do not depend on what was written.
  for (QORVisPropertyType written : {QORVPColor, QORVPShow}) {
    SCOPED_TRACE(written);
    // Cleared so that the copy examined below can only come from this pass.
    ditto->VisProperties().values.clear();
    ASSERT_EQ(Write(note, written, written == QORVPShow ? QORVPGlobalType : QORVPLine, values), S_OK);
    const auto& kept = ditto->VisProperties().values;
    ASSERT_EQ(kept.count({QORVPInheritance, 5}), 1u);
    const QORVisPropertiesPrivateValues& copy = kept.at({QORVPInheritance, 5});
    for (QORVisPropertyType type = 0; type <= 12; ++type)
      EXPECT_EQ(copy.GetInheritance(type), type == QORVPColor || type == QORVPLineType || type == QORVPWidth ? 1 : 0)
          << "property type " << type;
    // The copy keeps alpha 40 as given; no step on this way makes the colour opaque.
    int red = 0, green = 0, blue = 0, alpha = 0;
    copy.GetColor(red, green, blue, alpha);
    EXPECT_EQ(std::vector<int>({red, green, blue, alpha}), std::vector<int>({10, 20, 30, 40}));
    EXPECT_EQ(copy.GetShowAttr(), 1);
    // The ditto answers the flags back through its interface.
    QORVisPropertiesPrivateValues read;
    ASSERT_EQ(QORQuery<QORIVisProperties>(ditto)->GetPropertiesAtt(read, QORVPInheritance, 5, 0, 0), S_OK);
    EXPECT_EQ(read.GetInheritance(QORVPWidth), 1);
    EXPECT_EQ(read.GetInheritance(QORVPShow), 0);
  }
}

TEST_F(VisualPropertiesWrite, WithoutComponentAColourWriteSetsTheTextColourOpaqueThenTheAdaptersColour) {
  // No drawing component: the annotation's text properties reach its first
  // advanced component, which shows the text colour set.
  text_->SetDrawingComponent(nullptr);
  // Records the calls it receives by number, so the test can read back the arguments of call 7,
  // which carries the text colour.
  QORDrwTextPropertiesStandIn* text = Model().Keep(new QORDrwTextPropertiesStandIn());
  text_->AddDrawingComponent(text);
  QORVisPropertiesValues values;
  values.SetColor(12, 34, 56, 78);
  ASSERT_EQ(Write(text_, QORVPColor, QORVPLine, values), S_OK);
  ASSERT_EQ(text->CallCount(7), 1);
  // Red, green and blue pass as written, but the alpha of 78 becomes 255, whereas the adapter's
  // own value read below still has 78.
  EXPECT_EQ(text->LastCall(7)->numbers, (std::vector<double>{12, 34, 56, 255}));
  // The adapter keeps the colour as written.
  QORVisPropertiesValues read;
  ASSERT_EQ(QORQuery<QORIVisProperties>(text_)->GetPropertiesAtt(read, QORVPColor, QORVPLine, 0, 0), S_OK);
  int red = 0, green = 0, blue = 0, alpha = 0;
  read.GetColor(red, green, blue, alpha);
  EXPECT_EQ(red, 12);
  EXPECT_EQ(alpha, 78);
  // Other properties leave the text colour alone.
  ASSERT_EQ(Write(text_, QORVPWidth, QORVPLine, values), S_OK);
  // The values of the width write still contain the colour, so the unchanged count shows that the
  // property type decides and not the content.
  EXPECT_EQ(text->CallCount(7), 1);
}

TEST_F(VisualPropertiesWrite, TablesOfTheAnnotationWithoutComponent) {
  text_->SetDrawingComponent(nullptr);
  QORVar<QORIVisProperties> properties = QORQuery<QORIVisProperties>(text_);
  struct Case {
    QORVisPropertyType propertyType;
    HRESULT result;
    int geomType;
  };
  // The 9 in the failing rows is the starting value of geomType below: a refused property must
  // leave it untouched.
  const Case cases[] = {{0, S_OK, 3},   {3, S_OK, 3},   {4, S_OK, 3},   {6, S_OK, 0},    {7, S_OK, 0},  {8, S_OK, 0},
                        {1, E_FAIL, 9}, {2, E_FAIL, 9}, {5, E_FAIL, 9}, {-1, E_FAIL, 9}, {9, E_FAIL, 9}};
  QORPathElement path(text_);
  for (const Case& c : cases) {
    int geomType = 9;
    unsigned subType = 7;
    EXPECT_EQ(properties->GetSubTypeFromPath(path, c.propertyType, geomType, subType), c.result) << c.propertyType;
    EXPECT_EQ(geomType, c.geomType) << c.propertyType;
    // Checked for failing rows as well: the subtype goes from 7 to 0 even when the property is
    // refused and geomType stays as it was.
    EXPECT_EQ(subType, 0u);
  }
  // Runs past both ends, from -1 to 6, to show that 0 and 3 are the only defined types.
  for (int geomType = -1; geomType <= 6; ++geomType) {
    int asked = geomType;
    EXPECT_EQ(properties->IsGeomTypeDefined(asked), geomType == 0 || geomType == 3 ? S_OK : E_FAIL) << geomType;
  }
  EXPECT_EQ(properties->ResetPropertiesAtt(QORVPColor, QORVPLine, 0, 0), S_OK);
}

TEST_F(VisualPropertiesWrite, WithAComponentItsTablesAnswer) {
  QORVar<QORIVisProperties> properties = QORQuery<QORIVisProperties>(text_);
  QORPathElement path(text_);
  int geomType = 9;
  unsigned subType = 7;
  EXPECT_EQ(properties->GetSubTypeFromPath(path, QORVPOpacity, geomType, subType), S_OK);  // the component's answer
  EXPECT_EQ(component_->VisProperties().Count("GetSubTypeFromPath"), 1);
  // Type 4 is not defined in the annotation's own table, where only 0 and 3 are, so S_OK can come
  // only from the component.
  int four = 4;
  EXPECT_EQ(properties->IsGeomTypeDefined(four), S_OK);
  EXPECT_EQ(component_->VisProperties().Count("IsGeomTypeDefined"), 1);
  // The reset does nothing, not even on the component.
  component_->VisProperties().values[{QORVPColor, QORVPLine}] = QORVisPropertiesValues();
  EXPECT_EQ(properties->ResetPropertiesAtt(QORVPColor, QORVPLine, 0, 0), S_OK);
  // The entry was put straight into the store, so finding it again after the S_OK shows that the
  // reset was not passed on.
  EXPECT_EQ(component_->VisProperties().values.size(), 1u);
}

}  // namespace
