// Layout ratio, screen pixel ratio, text anchors, the screen part as a pixel
// image and the frame line type of the annotation visu.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "QOR2DBagRep.h"
#include "QOR2DGeometricTextGP.h"
#include "QOR2DPolygonGP.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORDisplayMetrics.h"
#include "QORDrwAnnFrameRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwCpxText2DBagRep.h"
#include "QORFrmLayout.h"
#include "QORIDftAnnotation.h"
#include "QORPixelImage.h"
#include "QORTPSDimPlacementServices.h"
#include "QORTPSSetObject.h"
#include "Visu3DFixture.h"

namespace {

// A drafting annotation with text properties (its frame code).
class DraftingWithProperties : public QORDrwTextPropertiesStandIn {
 protected:
  // Answers the annotation interface with the facet below and hands any other id to the base
  // class, so one object serves both as drafting annotation and as source of the frame code.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIDftAnnotation) return ProvideFacet<AnnotationFacet>(oObject);
    return QORDrwTextPropertiesStandIn::QueryOwnInterface(iid, oObject);
  }

 private:
  // The facet has a null pointer as its delegation target and E_NOTIMPL as the result that goes
  // with it. The line type test needs the object to answer the interface; the frame code itself
  // comes from the text properties base.
  class AnnotationFacet
      : public QORDelegation<QORIDftAnnotation, AnnotationFacet, QORFacet<QORIDftAnnotation, DraftingWithProperties>> {
   public:
    using Facet = QORFacet<QORIDftAnnotation, DraftingWithProperties>;
    explicit AnnotationFacet(QORObject& iOwner) : QORDelegation<QORIDftAnnotation, AnnotationFacet, Facet>(iOwner) {}
    QOR_DELEGATE_TO(static_cast<QORIDftAnnotation*>(nullptr), E_NOTIMPL)
  };
};

class Visu3DLayout : public Visu3DTest {
 protected:
  // Undoes what the tests change outside their own objects: the environment variable, the screen
  // metrics, the placement service and the current layout outlive a test and would shift the
  // ratios of the next one. The fixture's own reference to the set is given up before the base
  // class tears down.
  void TearDown() override {
    unsetenv("QORZEKLayoutingRatio");
    QORDisplayMetrics::Reset();
    QORTPSDimPlacementServices::Reset();
    QORFrmLayout::RemoveCurrentLayout();
    if (set_) set_->Release();
    Visu3DTest::TearDown();
  }
  // A text in a set of that versioning level.
  QORTPSAnnotation* TextInSet(int iLevel) {
    // The set is made on the first call and shared by later ones, so a new level also applies to
    // texts handed out earlier in the same test. The loops therefore finish with one text before
    // they ask for the next.
    if (!set_) set_ = new QORTPSSetObject();
    // The five-digit levels are the first level; the second is a small one.
    set_->SetVersioningLevels(iLevel, 19);
    QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText");
    text->SetSet(set_);
    return text;
  }
  // Null until the first call of TextInSet. LayoutRatioSources writes attributes straight to it
  // and so has to call TextInSet first.
  QORTPSSetObject* set_ = nullptr;
};

// The same screen gives a different ratio at each of the three levels: from its size in
// millimetres and pixels at 51802, from its logical pixels per inch at 52105, and the fixed 3.6 at
// 52000, which is also reported as the default.
TEST_F(Visu3DLayout, ScreenPixelRatioByVersionLevel) {
  QORDisplayMetricsValues metrics;
  // Taken as reported, this screen has 1280 / 320 = 1024 / 256 = 4 pixels per millimetre. The
  // 4.267 expected at level 51802 comes from counting the height as 240, so an uncorrected size
  // would fail here.
  metrics.widthMillimetres = 320, metrics.heightMillimetres = 256;
  metrics.widthPixels = 1280, metrics.heightPixels = 1024;
  metrics.logicalPixelsX = metrics.logicalPixelsY = 96;
  QORDisplayMetrics::Set(metrics);
  const struct {
    int level;
    float ratio;
    int useDefault;
  } cases[] = {{51802, 1024.0f / 240.0f, 0}, {52105, 96.0f / 25.4f, 0}, {52000, 3.6f, 1}};
  for (const auto& c : cases) {
    QORI3DGeoVisu_var visu = VisuOf(TextInSet(c.level));
    // Starts at a value that is neither 0 nor 1, so the check below also fails if the call leaves
    // the flag unwritten.
    int useDefault = -1;
    EXPECT_NEAR(ImplOf(visu)->GetScreenPixelRatio(&useDefault), c.ratio, 1e-4) << c.level;
    EXPECT_EQ(useDefault, c.useDefault) << c.level;
  }
}

// Climbs the order of the sources from the weakest to the strongest: the placement service, then
// the environment variable, then the attribute of the set. Weaker sources stay in place while a
// stronger one is added, so each step also shows which one wins.
TEST_F(Visu3DLayout, LayoutRatioSources) {
  QORI3DGeoVisu_var visu = VisuOf(TextInSet(51802));
  float ratio = 4.0f;
  // No set attribute, no variable: the host's placement service.
  QORTPSDimPlacementServices::SetDefaultLayoutRatio(3.9f);
  ASSERT_EQ(ImplOf(visu)->GetLayoutRatio(&ratio), S_OK);
  EXPECT_FLOAT_EQ(ratio, 3.9f);
  // With the service failing and no other source, the ratio is the fixed 3.6 and not the 3.9 the
  // service was given before. The failure stays set until TearDown.
  QORTPSDimPlacementServices::SetResult(E_FAIL);
  ImplOf(visu)->GetLayoutRatio(&ratio);
  EXPECT_FLOAT_EQ(ratio, 3.6f);
  // A set ratio of 0 is ignored; "abc" in the variable falls back to the screen.
  set_->SetDoubleAttribute("LayoutRatio", 0.0);
  // A variable that is defined but holds no number leads to the screen's ratio and not back to the
  // placement service.
  setenv("QORZEKLayoutingRatio", "abc", 1);
  int useDefault = 1;
  const float screen = ImplOf(visu)->GetScreenPixelRatio(&useDefault);
  ImplOf(visu)->GetLayoutRatio(&ratio);
  EXPECT_FLOAT_EQ(ratio, screen);
  setenv("QORZEKLayoutingRatio", "5.5", 1);
  ImplOf(visu)->GetLayoutRatio(&ratio);
  EXPECT_FLOAT_EQ(ratio, 5.5f);
  // The variable still holds 5.5 at this point, so reading 7.0 proves that the set comes first.
  set_->SetDoubleAttribute("LayoutRatio", 7.0);
  ImplOf(visu)->GetLayoutRatio(&ratio);
  EXPECT_FLOAT_EQ(ratio, 7.0f);
  // Ratios beyond reason, from either source, are not used.
  set_->SetDoubleAttribute("LayoutRatio", 1e9);
  // Both sources are refused for their size, and the result is the same screen ratio as for the
  // unreadable variable.
  setenv("QORZEKLayoutingRatio", "1e30", 1);
  ImplOf(visu)->GetLayoutRatio(&ratio);
  EXPECT_FLOAT_EQ(ratio, screen);
  EXPECT_LE(ratio, QORE3DGeoVisuTPSAdapt::MaxLayoutRatio);
}

TEST_F(Visu3DLayout, TextAnchorOffsets) {
  // The x and y columns are factors on the half extents of the content box, not lengths. Anchor 9
  // at a ratio of 4, for example, gives dx = -1 * 10 * 4 = -40 and dy = 1 * 5 * 4 = 20 pixels,
  // while anchor 5 gives no offset.
  const struct {
    int anchor;
    float x, y;
  } cases[] = {{5, 0, 0}, {9, -1, 1}, {1, 1, -1}, {2, 1, 0}, {4, 0, -1}};
  for (const auto& c : cases) {
    QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText");
    Model().AddTextProperties(text)->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetAnchorPosition"),
                                               {double(c.anchor)});
    QORI3DGeoVisu_var visu = VisuOf(text);
    QOR2DBagRep* bag = QORDrwCpxText2DBagRep::CreateRep();
    QORDrwComplexTextRep* complex = QORDrwComplexTextRep::CreateRep();
    complex->AddGP(new QOR2DGeometricTextGP(0, 0, 20, 10, "TEXT"));
    bag->AddChild(complex);
    // Starts at 1 so that the 0 expected below has to come from the call: this text has no
    // leaders.
    int hasLeaders = 1;
    QORMathPoint anchor;
    float dx = 0, dy = 0;
    float ratio = 4.0f;
    // The offsets are in pixels, so the expected values need the ratio this visu works with; a
    // fixed number would tie the test to the screen it runs on.
    ImplOf(visu)->GetLayoutRatio(&ratio);
    ASSERT_EQ(ImplOf(visu)->ComputeScreenAnchor(QORMathPlane(), bag, &hasLeaders, &anchor, &dx, &dy), S_OK);
    EXPECT_EQ(hasLeaders, 0);
    // The content box is 20 x 10: half extents (10, 5) in millimetres.
    EXPECT_NEAR(dx, c.x * 10 * ratio, 1e-3) << c.anchor;
    EXPECT_NEAR(dy, c.y * 5 * ratio, 1e-3) << c.anchor;
    bag->Destroy();
  }
}

TEST_F(Visu3DLayout, PixelImageIsTransparentExactlyOnTheKeyColour) {
  // In bytes this background is 0.2 * 255 = 51, 0.4 * 255 = 102 and 0.6 * 255 = 153, the key
  // colour the pixel loop looks for.
  QORFrmLayout::CreateCurrentLayout()->AddWindow()->CreateViewer()->SetBackgroundColor(0.2f, 0.4f, 0.6f);
  QORI3DGeoVisu_var visu = VisuOf(Model().AddAnnotation("QORTPSText"));
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  QORDrwComplexTextRep* complex = QORDrwComplexTextRep::CreateRep();
  QORGraphicAttributeSet red;
  red.SetColorRGBA(255, 0, 0, 255);
  complex->AddGP(new QOR2DGeometricTextGP(0, 0, 20, 10, "AB"), red);
  bag->AddChild(complex);
  QORPixelImage* image = nullptr;
  float halfWidth = 0, ratio = 0;
  ASSERT_EQ(ImplOf(visu)->RenderBagToImage(bag, 0, 20, 0, 10, &image, &halfWidth, &ratio), S_OK);
  int transparent = 0, drawn = 0;
  for (int y = 0; y < image->GetHeight(); ++y)
    for (int x = 0; x < image->GetWidth(); ++x) {
      int r, g, b, a;
      image->GetPixel(x, y, r, g, b, a);
      const bool key = r == 51 && g == 102 && b == 153;
      // Checks both directions at once: a pixel of the key colour has alpha 0, and a pixel of
      // another colour does not.
      EXPECT_EQ(a == 0, key) << x << "," << y;
      transparent += key;
      drawn += r == 255 && g == 0 && b == 0 && a == 255;
    }
  // Without these two counts the loop would also pass on an image that is one opaque colour or
  // that has no text in it.
  EXPECT_GT(transparent, 0);
  EXPECT_GT(drawn, 0);
  // The width is cut off, not rounded. The product is taken in double because in float it could
  // round up to a whole number and give one pixel too many.
  EXPECT_EQ(image->GetWidth(), static_cast<int>(20 * static_cast<double>(ratio)));
  // The image is handed to the caller with a reference to release, while the bag is just read and
  // still has to be destroyed here.
  image->Release();
  bag->Destroy();
}

TEST_F(Visu3DLayout, ScreenPartImageSideIsBounded) {
  QORI3DGeoVisu_var visu = VisuOf(Model().AddAnnotation("QORTPSText"));
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  QORPixelImage* image = nullptr;
  // A box 10 km wide at any usable ratio would need a huge image: refused.
  EXPECT_EQ(ImplOf(visu)->RenderBagToImage(bag, 0, 1e7f, 0, 10, &image, nullptr, nullptr), E_FAIL);
  // A refused render leaves the output pointer null, so there is no image to release. At a ratio
  // of 3.6 this box would have asked for 36 million pixels across.
  EXPECT_EQ(image, nullptr);
  bag->Destroy();
}

TEST_F(Visu3DLayout, FrameLineTypeByFrameCode) {
  // Codes -65 and 15 give line type 1, codes 18, 19, 68 and 69 give 3, and code 20 has no line
  // type of its own and lets the given 7 through. This holds for property types 3 and 12; with
  // type 0 the frame is left alone whatever its code.
  const struct {
    int code;
    int propertyType;
    int lineType;
  } cases[] = {{-65, 3, 1}, {15, 12, 1}, {18, 3, 3}, {19, 12, 3}, {68, 3, 3}, {69, 3, 3}, {-65, 0, 7}, {20, 3, 7}};
  for (const auto& c : cases) {
    QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText", QORDrwRole::DraftingText);
    auto* drafting = new DraftingWithProperties();
    drafting->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetFrameType"), {double(c.code)});
    text->SetDraftingAnnotation(drafting);
    // The test drops its own reference once the text has the object. From here on the text has to
    // keep it alive, because the frame code is read from it later.
    drafting->Release();
    QORI3DGeoVisu_var visu = VisuOf(text);
    QOR2DBagRep* part = QOR2DBagRep::CreateRep();
    QORDrwAnnFrameRep* frame = QORDrwAnnFrameRep::CreateRep();
    const float square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    frame->AddGP(new QOR2DPolygonGP(square, 4));
    part->AddChild(frame);
    QORVisPropertiesValues values;
    // 7 is neither of the two line types a frame code can give, so finding it on the frame means
    // the value was passed through unchanged.
    values.SetLineType(7);
    ImplOf(visu)->ApplyAttributesToTwoDPart(part, c.propertyType, values, nullptr);
    QORGraphicAttributeSet set;
    frame->GetAttribut(0, set);
    // For other property types the frame must still have the line type of a fresh attribute set,
    // which shows that the values were not applied to it.
    if (c.propertyType == 3 || c.propertyType == 12)
      EXPECT_EQ(set.GetLineType(), c.lineType) << c.code << " " << c.propertyType;
    else
      EXPECT_EQ(set.GetLineType(), QORGraphicAttributeSet().GetLineType()) << c.code;
    part->Destroy();
  }
}

}  // namespace

namespace {

// Screens known to report their size wrongly count as their true size:
// 320 x 256 and 300 x 240 as 320 x 240, 330 x 240 as 300 x 240.
TEST_F(Visu3DLayout, ScreensThatReportTheirSizeWronglyCountAsTheirTrueSize) {
  // The last three rows lie next to the corrected sizes and must stay as they are: 331 x 240 is
  // one millimetre too wide, and 330 x 256 has a corrected width with another height.
  const struct {
    double width, height;
    double countedWidth, countedHeight;
  } cases[] = {{320, 256, 320, 240}, {300, 240, 320, 240}, {330, 240, 300, 240},
               {331, 240, 331, 240}, {330, 256, 330, 256}, {500, 300, 500, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    QORDisplayMetricsValues metrics;
    metrics.widthMillimetres = c.width, metrics.heightMillimetres = c.height;
    metrics.widthPixels = 1600, metrics.heightPixels = 1024;
    QORDisplayMetrics::Set(metrics);
    // Level 51802 takes its ratio from the screen's millimetres and pixels, so a corrected size
    // shows in the result.
    QORI3DGeoVisu_var visu = VisuOf(TextInSet(51802));
    int useDefault = -1;
    // The axis with fewer millimetres per pixel decides. For 300 x 240 counted as 320 x 240 that
    // is min(320 / 1600, 240 / 1024) = 0.2, a ratio of 5; uncorrected it would be 5.33. For 500 x
    // 300 the height decides: 1024 / 300 = 3.41.
    const double expected = 1.0 / std::min(c.countedWidth / 1600, c.countedHeight / 1024);
    EXPECT_NEAR(ImplOf(visu)->GetScreenPixelRatio(&useDefault), expected, 1e-4);
    EXPECT_EQ(useDefault, 0);
  }
}

// An image of less than 2 pixels a side is not made.
TEST_F(Visu3DLayout, AnImageUnderTwoPixelsASideIsNotMade) {
  QORI3DGeoVisu_var visu = VisuOf(Model().AddAnnotation("QORTPSText"));
  float ratio = 4.0f;
  ImplOf(visu)->GetLayoutRatio(&ratio);
  for (const double pixels : {0.5, 1.9, 2.1, 5.0}) {
    SCOPED_TRACE(pixels);
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    QORPixelImage* image = nullptr;
    // The longer side decides.
    const float side = static_cast<float>(pixels / ratio);
    EXPECT_EQ(ImplOf(visu)->RenderBagToImage(bag, 0, side, 0, side / 2, &image, nullptr, nullptr),
              pixels >= 2 ? S_OK : E_FAIL);
    EXPECT_EQ(image != nullptr, pixels >= 2);
    if (image) image->Release();
    bag->Destroy();
  }
}

// The key colour of the image: the viewer's background, or, after a text of
// font type 1 or 3, that text's colour lowered by 2. Pixels of the key are
// transparent, so a text drawn in the key vanishes; with blanking on, the
// image stays opaque.
TEST_F(Visu3DLayout, TheKeyColourComesFromTheBackgroundOrATextOfFontType1Or3) {
  QORFrmLayout::CreateCurrentLayout()->AddWindow()->CreateViewer()->SetBackgroundColor(0.2f, 0.4f, 0.6f);
  struct Case {
    int fontType;
    bool blanking;
    bool firstTextShown;  // drawn in (100, 100, 100), the second text's colour lowered by 2
    bool transparency;
  };
  // Without blanking, types 1 and 3 make 102 - 2 = 100 the key, which is the first text's grey, so
  // that text vanishes. The other types keep the background as key and both texts show. The
  // blanking row repeats type 1 and shows the first text again.
  const Case cases[] = {{0, false, true, true},  {1, false, false, true}, {2, false, true, true},
                        {3, false, false, true}, {4, false, true, true},  {1, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "font type " << c.fontType << (c.blanking ? ", blanking" : ""));
    QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText");
    // Blanking needs both the text's own mode and the setting. The setting is on in all rows, so
    // the mode alone switches it.
    GiveTextProperties(text, c.blanking ? 1 : 0);
    SetAnnotationBlanking(1);
    QORI3DGeoVisu_var visu = VisuOf(text);
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    QORGraphicAttributeSet grey, lighter;
    grey.SetColorRGBA(100, 100, 100, 255);
    lighter.SetColorRGBA(102, 102, 102, 255);
    QORDrwComplexTextRep* first = QORDrwComplexTextRep::CreateRep();
    first->AddGP(new QOR2DGeometricTextGP(0, 0, 10, 10, "A"), grey);
    QORDrwComplexTextRep* second = QORDrwComplexTextRep::CreateRep();
    // The second text starts at x = 10, where the first one ends, so a missing first text cannot
    // be explained by the second covering it.
    second->AddGP(new QOR2DGeometricTextGP(10, 0, 10, 10, "B", c.fontType), lighter);
    bag->AddChild(first);
    bag->AddChild(second);
    QORPixelImage* image = nullptr;
    ASSERT_EQ(ImplOf(visu)->RenderBagToImage(bag, 0, 20, 0, 10, &image, nullptr, nullptr), S_OK);
    int firstShown = 0, secondShown = 0, transparent = 0;
    for (int y = 0; y < image->GetHeight(); ++y)
      for (int x = 0; x < image->GetWidth(); ++x) {
        int r, g, b, a;
        image->GetPixel(x, y, r, g, b, a);
        transparent += a == 0;
        // Alpha counts too: a pixel that has the first text's colour but became transparent is not
        // a shown one.
        firstShown += r == 100 && g == 100 && b == 100 && a == 255;
        secondShown += r == 102 && g == 102 && b == 102 && a == 255;
      }
    EXPECT_EQ(firstShown > 0, c.firstTextShown);
    EXPECT_GT(secondShown, 0);
    EXPECT_EQ(transparent > 0, c.transparency);
    image->Release();
    bag->Destroy();
  }
}

}  // namespace
