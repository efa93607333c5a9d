// The placement matrix of 2D bags: the bounding element through it, the
// helpers on matrices, and the rasterizer drawing children through it.
#include <cmath>

#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineGP.h"
#include "QORPixelImage.h"
#include "QORPrint2DRepImage.h"
#include "VisuFixture.h"

namespace {

class BagMatrix : public VisuTest {};

QOR2DCustomRep* Line(float iX1, float iY1, float iX2, float iY2) {
  QORGraphicAttributeSet set;
  set.SetColorRGBA(255, 0, 0, 255);
  return new QOR2DCustomRep(new QOR2DLineGP(iX1, iY1, iX2, iY2), set);
}

TEST_F(BagMatrix, TheBoundingElementIsTheChildrensBoxThroughTheMatrix) {
  struct Case {
    const char* name;
    bool hasMatrix;
    float matrix[6];
    float box[4];  // minimum x, maximum x, minimum y, maximum y
  };
  const Case cases[] = {
      {"none", false, {}, {0, 2, 0, 1}},
      {"translation", true, {1, 0, 3, 0, 1, -1}, {3, 5, -1, 0}},
      {"scaling", true, {2, 0, 0, 0, 2, 0}, {0, 4, 0, 2}},
      {"quarter turn", true, {0, -1, 0, 1, 0, 0}, {-1, 0, 0, 2}},
      {"mirror and shift", true, {-1, 0, 10, 0, 1, 0}, {8, 10, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    bag->AddChild(Line(0, 0, 2, 1));
    if (c.hasMatrix) bag->SetMatrix(c.matrix);
    EXPECT_EQ(bag->GetMatrix() != nullptr, c.hasMatrix);
    bag->ComputeBoundingElement(1);
    float xMin, xMax, yMin, yMax;
    bag->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
    EXPECT_NEAR(xMin, c.box[0], 1e-6);
    EXPECT_NEAR(xMax, c.box[1], 1e-6);
    EXPECT_NEAR(yMin, c.box[2], 1e-6);
    EXPECT_NEAR(yMax, c.box[3], 1e-6);
    EXPECT_EQ(bag->GetBoundingElement().HasStateFlag(QOR2DBoundingBox::Transformed), c.hasMatrix);
    // Reset, the box is the children's own again.
    bag->ResetMatrix();
    bag->ComputeBoundingElement(1);
    bag->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMax, 2.0f);
    EXPECT_FALSE(bag->GetBoundingElement().HasStateFlag(QOR2DBoundingBox::Transformed));
    bag->Destroy();
  }
}

TEST_F(BagMatrix, InverseTranslationAndScaling) {
  const float matrices[][6] = {{1, 0, 3, 0, 1, -1}, {2, 0, 1, 0, 2, 5}, {0, -3, 1, 3, 0, 2}, {1, 2, 3, 4, 5, 6}};
  for (const auto& m : matrices) {
    float inverse[6];
    ASSERT_EQ(QOR2DBagRep::InvertMatrix(m, inverse), S_OK);
    const float points[][2] = {{0, 0}, {1.5f, -2}};
    for (const auto& point : points) {
      float x, y, back[2];
      QOR2DBagRep::TransformPoint(m, point[0], point[1], x, y);
      QOR2DBagRep::TransformPoint(inverse, x, y, back[0], back[1]);
      EXPECT_NEAR(back[0], point[0], 1e-5);
      EXPECT_NEAR(back[1], point[1], 1e-5);
    }
  }
  const float singular[6] = {1, 2, 0, 2, 4, 0};
  float untouched[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_EQ(QOR2DBagRep::InvertMatrix(singular, untouched), E_FAIL);
  EXPECT_EQ(untouched[0], 9.0f);

  float x, y, scaling;
  QOR2DBagRep::GetTranslationAndScaling(matrices[2], x, y, scaling);
  EXPECT_EQ((std::vector<float>{x, y}), (std::vector<float>{1, 2}));
  EXPECT_NEAR(scaling, 3.0f, 1e-6);
  float made[6];
  QOR2DBagRep::MakeMatrix(2.5f, -1, 4, made);
  EXPECT_EQ((std::vector<float>(made, made + 6)), (std::vector<float>{2.5f, 0, -1, 0, 2.5f, 4}));
}

TEST_F(BagMatrix, TheRasterizerDrawsAnInnerBagThroughItsMatrix) {
  // Two unit lines on y = 0: one in the outer bag at x 0..1, one in an inner
  // bag moved by 5 along x. At 10 pixels per millimetre around the centre
  // x = 3, they land on the pixel columns 10..20 and 60..70 of row 10.
  QOR2DBagRep* outer = QOR2DBagRep::CreateRep();
  outer->AddChild(Line(0, 0, 1, 0));
  QOR2DBagRep* inner = QOR2DBagRep::CreateRep();
  inner->AddChild(Line(0, 0, 1, 0));
  const float shift[6] = {1, 0, 5, 0, 1, 0};
  inner->SetMatrix(shift);
  outer->AddChild(inner);
  QORPrint2DRepImage* print = QORPrint2DRepImage::Create(outer);
  print->GetSupport()->SetUnitsPerMillimetre(10);
  print->GetSupport()->SetBackgroundColor(0, 0, 0);
  QORPixelImage* image = nullptr;
  ASSERT_EQ(print->Rasterize(80, 20, &image), S_OK);
  auto red = [&](int iX) {
    int r, g, b, a;
    image->GetPixel(iX, 10, r, g, b, a);
    return r == 255 && g == 0 && b == 0;
  };
  for (int x : {12, 18, 62, 68}) EXPECT_TRUE(red(x)) << x;
  for (int x : {5, 30, 40, 50, 75}) EXPECT_FALSE(red(x)) << x;
  image->Release();
  print->RemoveRep(outer);
  print->Release();
  outer->Destroy();
}

}  // namespace
