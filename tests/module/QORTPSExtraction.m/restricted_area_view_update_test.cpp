// The view update of a restricted area: the line type of the draw items of
// its filled faces and its drawing pattern on the shapes generated from it.
#include "GenerationFixture.h"
#include "QORDfsLinksToolbox.h"
#include "QORDrawItemStandIn.h"
#include "QORDrawShapeStandIn.h"
#include "QORDrwFactoryStandIn.h"
#include "QORDrwPatternStandIn.h"
#include "QORDrwPatternStateStandIn.h"
#include "QORIDrawShape.h"
#include "QORISpecObject.h"
#include "QORTPSDocumentObject.h"
#include "QORZEKModelServices.h"

class RestrictedAreaViewUpdate : public GenerationTest {
 protected:
  // A shape linked to the source (the area or another object) in the
  // context's product, with its current pattern and its state.
  QORDrawShapeStandIn* Shape(QORBaseUnknown* iSource, QORBaseUnknown* iCurrent, int iStateCount) {
    auto* shape = Keep(new QORDrawShapeStandIn());
    QORIDftLinkableObject* link = nullptr;
    QORDfsLinksToolbox::BuildDftLinkOcc(&link, QORQuery<QORILinkableObject>(iSource).get(), root_,
                                        {QORBaseUnknown_var(root_)},
                                        QORQuery<QORIPLMNavRepOccurrence>(occurrence_).get());
    shape->SetLink(link);
    if (link) link->Release();
    shape->SetCurrentPattern(iCurrent);
    auto* state = Keep(new QORDrwPatternStateStandIn());
    state->SetCount(iStateCount);
    shape->SetState(state);
    return shape;
  }
  void SetUp() override {
    GenerationTest::SetUp();
    root_ = Keep(new QORTPSDocumentObject("QORTPSProduct"));
    occurrence_ = Keep(new QORTPSDocumentObject("QORTPSRepOccurrence"));
    occurrence_->SetOccurrenceOf(root_);
    QORListValQORBaseUnknown_var path;
    path.Append(QORBaseUnknown_var(root_));
    path.Append(QORBaseUnknown_var(occurrence_));
    context_.SetProductPath(path);
    drwFactory_ = Keep(new QORDrwFactoryStandIn());
  }
  QORTPSDocumentObject* root_ = nullptr;
  QORTPSDocumentObject* occurrence_ = nullptr;
  QORDrwFactoryStandIn* drwFactory_ = nullptr;
};

TEST_F(RestrictedAreaViewUpdate, FilledFacesTakeTheLineTypeAndShapesThePattern) {
  QORRGEObject* top = BoxElement(QORMathVector(0, 0, 1));
  QORRGEObject* side = BoxElement(QORMathVector(1, 0, 0));
  QORTPSModelNode* area = Area({SetOf({top, side})});
  area->SetDocument(root_);  // the area is linkable
  QORDrwPatternData hatching;
  hatching.kind = 1;
  hatching.hatching = {-1, 3};
  auto* areaPattern = Keep(new QORDrwPatternStandIn(1));
  areaPattern->SetData(hatching);
  area->SetAreaPattern(areaPattern);
  QORDftGenViewStandIn* hlr = GenerateAlong(QORMathVector(0, 0, 1));

  // Draw items of the top face (filled) and of the side face (thickened).
  auto* topItem = Keep(new QORDrawItemStandIn());
  auto* sideItem = Keep(new QORDrawItemStandIn());
  hlr->AddDrawItem(topItem, top->Face());
  hlr->AddDrawItem(sideItem, side->Face());

  // Shapes: a current hatching, a current dotting, a protected one, one
  // linked elsewhere.
  auto* currentHatching = Keep(new QORDrwPatternStandIn(1, drwFactory_));
  currentHatching->SetData({1, {5}, -1});
  auto* currentDotting = Keep(new QORDrwPatternStandIn(2, drwFactory_));
  currentDotting->SetData({2, {}, 4});
  auto* untouchedPattern = Keep(new QORDrwPatternStandIn(2, drwFactory_));
  untouchedPattern->SetData({2, {}, 4});
  QORDrawShapeStandIn* sameKind = Shape(area, currentHatching, 0);
  QORDrawShapeStandIn* otherKind = Shape(area, currentDotting, 0);
  QORDrawShapeStandIn* protectedShape = Shape(area, untouchedPattern, 1);
  QORDrawShapeStandIn* elsewhere = Shape(top, untouchedPattern, 0);
  for (QORDrawShapeStandIn* shape : {sameKind, otherKind, protectedShape, elsewhere}) hlr->AddShape(shape);

  QORIDftGenRequest_var request = RequestOf(area);
  QORDftGenResult* results = nullptr;
  int count = 0;
  ASSERT_EQ(request->GetTemporaryGeometry(&context_, &results, &count), S_OK);
  delete[] results;
  context_.AcceptMode("DrwViewUpdate");
  ASSERT_EQ(request->UpdateGeneratedView(&context_, drwFactory_, nullptr, nullptr), S_OK);
  request->ReleaseTmpGeomety();

  EXPECT_EQ(topItem->GraphicSetting(1), 7);
  EXPECT_EQ(sideItem->GraphicSetting(1), -1);

  QORDrwPatternData written = hatching;
  written.hatching = {0, 3};
  // The current hatching takes the area's data; no pattern is made.
  EXPECT_EQ(sameKind->CurrentPattern(), currentHatching);
  EXPECT_EQ(currentHatching->Data(), std::optional<QORDrwPatternData>(written));
  // The dotting is replaced by a new hatching of its factory.
  ASSERT_EQ(drwFactory_->CreatedKinds(), std::vector<int>{1});
  EXPECT_EQ(QORIdentityOf(otherKind->CurrentPattern()), QORIdentityOf(drwFactory_->Created(0)));
  EXPECT_EQ(static_cast<QORDrwPatternStandIn*>(drwFactory_->Created(0))->Data(),
            std::optional<QORDrwPatternData>(written));
  int replaced = 0;
  for (const QORStandInCall& call : QORZEKModelServices::Calls().All())
    if (call.operation == "ReplacedFeature") ++replaced;
  EXPECT_EQ(replaced, 1);
  for (QORDrawShapeStandIn* shape : {sameKind, otherKind}) EXPECT_EQ(shape->RefreshCount(), 1);
  for (QORDrawShapeStandIn* shape : {protectedShape, elsewhere}) {
    EXPECT_EQ(shape->RefreshCount(), 0);
    EXPECT_EQ(shape->CurrentPattern(), untouchedPattern);
  }
  EXPECT_EQ(untouchedPattern->SetDataCount(), 0);
  EXPECT_EQ(hlr->Calls().Count("Prepare", "QORIHlrView"), 1);
  auto marks = [](QORDrawShapeStandIn* iShape) {
    QORBaseUnknown* state = nullptr;
    QORQuery<QORIDrawShape>(iShape)->GetPatternState(&state);
    std::vector<int> result = dynamic_cast<QORDrwPatternStateStandIn*>(state)->Marks();
    state->Release();
    return result;
  };
  EXPECT_EQ(marks(sameKind), std::vector<int>{1});
  EXPECT_EQ(marks(otherKind), std::vector<int>{1});
  EXPECT_EQ(marks(protectedShape), std::vector<int>{});
}
