// The two attribute words: defaults, fields and round trips.
#include "QOR2DPolylineGP.h"
#include "QORDrwHatchingRep.h"
#include "VisuFixture.h"

using GraphicAttributes = VisuTest;

TEST_F(GraphicAttributes, NewSetsAndRepsStartOpaqueBlack) {
  QORGraphicAttributeSet set;
  EXPECT_EQ(set.GetFirstWord(), 0xFD040400u);
  EXPECT_EQ(set.GetSecondWord(), 0x000000FFu);
  EXPECT_EQ(set.GetColorIndex(), 0xFD);
  EXPECT_EQ(set.GetLineType(), 1);
  EXPECT_EQ(set.GetLineWidth(), 0);
  EXPECT_FALSE(set.HasOpacity());
  QORDrwHatchingRep* rep = QORDrwHatchingRep::CreateRep();
  EXPECT_EQ(rep->GetGraphicAttributeSet(), QORGraphicAttributeSet());
  rep->Destroy();
}

TEST_F(GraphicAttributes, FieldsAreReadAndWrittenInTheirBits) {
  struct Case {
    std::uint32_t first;
    int index, twoBits, lineWidth, lineType;
    bool opacity;
  };
  const Case cases[] = {
      {0xFD040400u, 0xFD, 0, 0, 1, false},
      {0xFF040400u, 0xFF, 0, 0, 1, false},
      {0x12345678u, 0x12, 3, 0x05, 0x0D, false},
      {0x00FFF0B0u, 0x00, 3, 0x3F, 0x3F, true},
  };
  for (const Case& c : cases) {
    QORGraphicAttributeSet set(c.first, 0x11223344u);
    EXPECT_EQ(set.GetColorIndex(), c.index);
    EXPECT_EQ(set.GetTwoBitField(), c.twoBits);
    EXPECT_EQ(set.GetLineWidth(), c.lineWidth);
    EXPECT_EQ(set.GetLineType(), c.lineType);
    EXPECT_EQ(set.HasOpacity(), c.opacity);
    // Writing back what was read changes nothing, other bits included.
    set.SetColorIndex(c.index);
    set.SetTwoBitField(c.twoBits);
    set.SetLineWidth(c.lineWidth);
    set.SetLineType(c.lineType);
    EXPECT_EQ(set.GetFirstWord(), c.first);
    EXPECT_EQ(set.GetSecondWord(), 0x11223344u);
  }
  QORGraphicAttributeSet set;
  set.SetLineType(3);
  set.SetLineWidth(2);
  EXPECT_EQ(set.GetFirstWord(), 0xFD0C2400u);
}

TEST_F(GraphicAttributes, ColourGoesToTheSecondWord) {
  QORGraphicAttributeSet set;
  set.SetColorRGBA(255, 0, 0, 255);
  EXPECT_EQ(set.GetFirstWord(), 0xFF040400u);
  EXPECT_EQ(set.GetSecondWord(), 0xFF0000FFu);
  set.SetColorRGBA(1, 2, 3, 128);
  EXPECT_EQ(set.GetSecondWord(), 0x01020380u);
  EXPECT_TRUE(set.HasOpacity());
  int r, g, b, a;
  set.GetColorRGBA(r, g, b, a);
  EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{1, 2, 3, 128}));
}

TEST_F(GraphicAttributes, PrimitiveAndRepWordsRoundTrip) {
  const float points[] = {0, 0, 1, 0};
  QORDrwHatchingRep* rep = QORDrwHatchingRep::CreateRep();
  rep->AddGP(new QOR2DPolylineGP(points, 2));
  rep->AddGP(new QOR2DPolylineGP(points, 2), QORGraphicAttributeSet(0xFD040B00u, 0x000000FFu));
  QORGraphicAttributeSet read;
  ASSERT_EQ(rep->GetAttribut(1, read), S_OK);
  EXPECT_EQ(read.GetFirstWord(), 0xFD040B00u);
  read.SetFirstWord((read.GetFirstWord() & ~0x300u) | 0xC00u);
  ASSERT_EQ(rep->SetAttribut(1, read), S_OK);
  QORGraphicAttributeSet again;
  rep->GetAttribut(1, again);
  EXPECT_EQ(again.GetFirstWord(), 0xFD040C00u);
  rep->GetAttribut(0, again);
  EXPECT_EQ(again, QORGraphicAttributeSet());
  QORGraphicAttributeSet untouched(1, 2);
  EXPECT_EQ(rep->GetAttribut(2, untouched), E_INVALIDARG);
  EXPECT_EQ(rep->GetAttribut(-1, untouched), E_INVALIDARG);
  EXPECT_EQ(untouched, QORGraphicAttributeSet(1, 2));
  EXPECT_EQ(rep->SetAttribut(2, read), E_INVALIDARG);

  rep->SetGraphicAttributeSet(QORGraphicAttributeSet(0xFD040B00u, 7));
  EXPECT_EQ(rep->GetGraphicAttributeSet(), QORGraphicAttributeSet(0xFD040B00u, 7));
  // Colouring a custom rep colours what it draws.
  rep->SetColorRGBA(0, 255, 0, 255);
  rep->GetAttribut(0, again);
  EXPECT_EQ(again.GetSecondWord(), 0x00FF00FFu);
  rep->Destroy();
}

TEST_F(GraphicAttributes, ModifyReplacesAPrimitiveAndReleasesTheFormer) {
  const float points[] = {0, 0, 1, 0};
  QORDrwHatchingRep* rep = QORDrwHatchingRep::CreateRep();
  QORGraphicPrimitive* first = new QOR2DPolylineGP(points, 2);
  rep->AddGP(first);
  // The same primitive again with a new set: kept.
  EXPECT_EQ(rep->Modify(0, first, QORGraphicAttributeSet(1, 2)), S_OK);
  EXPECT_EQ(rep->GetGP(0), first);
  const long alive = QORGraphicPrimitive::GetLivePrimitiveCount();
  EXPECT_EQ(rep->Modify(0, new QOR2DPolylineGP(points, 2), QORGraphicAttributeSet()), S_OK);
  EXPECT_EQ(QORGraphicPrimitive::GetLivePrimitiveCount(), alive);  // one in, one out
  EXPECT_EQ(rep->Modify(0, nullptr, QORGraphicAttributeSet()), E_INVALIDARG);
  rep->Destroy();
}
