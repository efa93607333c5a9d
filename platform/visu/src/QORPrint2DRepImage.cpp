/*
 * Paints a tree of 2D representations into a pixel image. Rasterize fills a new image with the
 * support's background, then a Painter centred on the root's bounding element walks the tree, each
 * rep before its children, blending later strokes over earlier ones. Primitives are reduced to
 * segments or filled contours, which go through ToPixel for position and Blend for colour. The
 * Painter's current matrix is shared by the whole walk, so Draw saves and restores it.
 */
#include "QORPrint2DRepImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <vector>

#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DGeometricTextGP.h"
#include "QOR2DLineGP.h"
#include "QOR2DLineRep.h"
#include "QOR2DPerforatedPolygonRep.h"
#include "QOR2DPolygonGP.h"
#include "QOR2DPolylineGP.h"
#include "QOR2DRep.h"

namespace {

// Read only by the constructor: a change affects the images created afterwards, not those that
// exist.
std::atomic<bool> createsNoSupport{false};
std::atomic<int> rasterizeCount{0};

struct Colour {
  int red = 0, green = 0, blue = 0, alpha = 255;
};

Colour ColourOf(const QORGraphicAttributeSet& iSet) {
  Colour colour;
  iSet.GetColorRGBA(colour.red, colour.green, colour.blue, colour.alpha);
  return colour;
}

// Draws into the image through the mapping from millimetres to pixels.
class Painter {
 public:
  Painter(QORPixelImage& ioImage, double iScale, float iCentreX, float iCentreY)
      : image_(ioImage), scale_(iScale), centreX_(iCentreX), centreY_(iCentreY) {}

  void Draw(const QORRep* iRep, const Colour* iImposed) {
    // Children are reached only from here, so filtering a rep hides everything below it as well.
    if (!iRep || iRep->IsFiltered()) return;
    Colour own = ColourOf(iRep->GetGraphicAttributeSet());
    // The highest rep with a nonzero inheritance mode wins: once a colour is imposed, it passes
    // down unchanged and replaces the colours of the reps and primitives below. The pointer to the
    // local colour stays valid because the recursion ends before this call returns.
    const Colour* imposed = iImposed ? iImposed : (iRep->GetInheritanceMode() != 0 ? &own : nullptr);
    if (auto* custom = dynamic_cast<const QOR2DCustomRep*>(iRep)) {
      for (int i = 0; i < custom->GetGPSize(); ++i) {
        QORGraphicAttributeSet set;
        custom->GetAttribut(i, set);
        DrawPrimitive(custom->GetGP(i), imposed ? *imposed : ColourOf(set));
      }
    } else if (auto* line = dynamic_cast<const QOR2DLineRep*>(iRep)) {
      DrawPolyline(line->GetPoints().data(), line->GetPointCount(), line->IsClosed(), imposed ? *imposed : own);
    } else if (auto* polygon = dynamic_cast<const QOR2DPerforatedPolygonRep*>(iRep)) {
      std::vector<std::vector<float>> contours{polygon->GetOuterContour()};
      for (int i = 0; i < polygon->GetHoleCount(); ++i) contours.push_back(polygon->GetHole(i));
      Fill(contours, imposed ? *imposed : own);
    }
    // A bag's children are drawn through its matrix, after the matrices of
    // the bags above it.
    const float* matrix = nullptr;
    if (auto* bag = dynamic_cast<const QOR2DBagRep*>(iRep)) matrix = bag->GetMatrix();
    float saved[QOR2DBagRep::MatrixSize];
    // The copy serves twice: the products below need the old values while current_ is overwritten,
    // and the siblings of this rep need the old matrix back afterwards.
    std::copy(current_, current_ + QOR2DBagRep::MatrixSize, saved);
    if (matrix) {
      const float* m = matrix;
      // The product of the saved matrix and the bag's, as two rows of three, so the bag's own
      // matrix acts first. If the saved matrix scales by 2 and the bag moves by 5 in x,
      // current_[2] becomes 2 * 5 = 10, and a child's origin lands at 10.
      current_[0] = saved[0] * m[0] + saved[1] * m[3];
      current_[1] = saved[0] * m[1] + saved[1] * m[4];
      current_[2] = saved[0] * m[2] + saved[1] * m[5] + saved[2];
      current_[3] = saved[3] * m[0] + saved[4] * m[3];
      current_[4] = saved[3] * m[1] + saved[4] * m[4];
      current_[5] = saved[3] * m[2] + saved[4] * m[5] + saved[5];
    }
    if (const std::vector<QORRep*>* children = iRep->GetChildren())
      for (const QORRep* child : *children) Draw(child, imposed);
    std::copy(saved, saved + QOR2DBagRep::MatrixSize, current_);
  }

 private:
  // Puts the centre in the middle of the image and turns y over, as pixel rows count downwards.
  // For a width of 200, a scale of 4 and a centre at 10, x = 15 gives 100 + 5 * 4 = 120.
  void ToPixel(float iX, float iY, double& oX, double& oY) const {
    float x, y;
    QOR2DBagRep::TransformPoint(current_, iX, iY, x, y);
    oX = image_.GetWidth() * 0.5 + (x - centreX_) * scale_;
    oY = image_.GetHeight() * 0.5 - (y - centreY_) * scale_;
  }

  void Blend(int iX, int iY, const Colour& iColour) {
    int red, green, blue, alpha;
    // DrawSegment does no clipping of its own and relies on this test to drop the pixels that the
    // image refuses.
    if (FAILED(image_.GetPixel(iX, iY, red, green, blue, alpha))) return;
    const int a = std::clamp(iColour.alpha, 0, 255);
    // Adding 127 rounds to the nearest value: 101 over 0 at alpha 128 gives (12928 + 127) / 255 =
    // 51, where plain division would give 50. At alpha 255 the source comes out exactly.
    auto mix = [a](int iSource, int iTarget) { return (iSource * a + iTarget * (255 - a) + 127) / 255; };
    // The larger alpha is kept, so a translucent stroke doesn't make an opaque pixel translucent.
    image_.SetPixel(iX, iY, mix(iColour.red, red), mix(iColour.green, green), mix(iColour.blue, blue),
                    std::max(alpha, a));
  }

  void DrawSegment(float iX1, float iY1, float iX2, float iY2, const Colour& iColour) {
    double x1, y1, x2, y2;
    ToPixel(iX1, iY1, x1, y1);
    ToPixel(iX2, iY2, x2, y2);
    // One step per pixel along the longer axis leaves no gaps: from (0, 0) to (10, 3) there are 10
    // steps and 11 samples, both ends included.
    const double steps = std::ceil(std::max(std::fabs(x2 - x1), std::fabs(y2 - y1)));
    // The limit is applied before the conversion to int, so a segment reaching far outside the
    // image neither overflows the count nor loops for long.
    const int count = static_cast<int>(std::min(steps, 4.0 * QORPixelImage::MaxSide));
    for (int i = 0; i <= count; ++i) {
      // A segment without length has a count of zero and draws its one pixel.
      const double t = count ? static_cast<double>(i) / count : 0.0;
      Blend(static_cast<int>(std::floor(x1 + (x2 - x1) * t)), static_cast<int>(std::floor(y1 + (y2 - y1) * t)),
            iColour);
    }
  }

  void DrawPolyline(const float* iPoints, int iCount, int iClosed, const Colour& iColour) {
    for (int i = 0; i + 1 < iCount; ++i)
      DrawSegment(iPoints[2 * i], iPoints[2 * i + 1], iPoints[2 * i + 2], iPoints[2 * i + 3], iColour);
    // With two points the closing segment would retrace the first one and blend a translucent
    // colour twice.
    if (iClosed && iCount > 2)
      DrawSegment(iPoints[2 * iCount - 2], iPoints[2 * iCount - 1], iPoints[0], iPoints[1], iColour);
    if (iCount == 1) DrawSegment(iPoints[0], iPoints[1], iPoints[0], iPoints[1], iColour);
  }

  // Even-odd fill of the contours, sampled at the pixel centres.
  void Fill(const std::vector<std::vector<float>>& iContours, const Colour& iColour) {
    // All contours are mapped before any row is filled, because a row's spans come from the
    // crossings of the outer contour and the holes together.
    std::vector<std::vector<double>> pixels;
    double top = 1e300, bottom = -1e300;
    for (const std::vector<float>& contour : iContours) {
      std::vector<double>& mapped = pixels.emplace_back();
      for (std::size_t i = 0; i + 1 < contour.size(); i += 2) {
        double x, y;
        ToPixel(contour[i], contour[i + 1], x, y);
        mapped.push_back(x);
        mapped.push_back(y);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(image_.GetHeight() - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<double> crossings;
    for (int row = firstRow; row <= lastRow; ++row) {
      const double y = row + 0.5;
      crossings.clear();
      for (const std::vector<double>& contour : pixels) {
        const std::size_t n = contour.size() / 2;
        for (std::size_t i = 0; i < n; ++i) {
          // The last point joins the first, so a contour needn't repeat its first point.
          const std::size_t j = (i + 1) % n;
          const double y1 = contour[2 * i + 1], y2 = contour[2 * j + 1];
          // Counting only one side as inclusive makes a contour that passes through a vertex at
          // exactly this height cross once, not twice. Horizontal edges are skipped too, which
          // keeps y2 - y1 from being zero below.
          if ((y1 <= y) == (y2 <= y)) continue;
          const double x1 = contour[2 * i], x2 = contour[2 * j];
          crossings.push_back(x1 + (y - y1) * (x2 - x1) / (y2 - y1));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      // Sorted crossings are taken in pairs. An outer contour crossed at 2 and 10 with a hole from
      // 4 to 6 gives 2, 4, 6, 10, which fills columns 2 to 3 and 6 to 9 and leaves the hole.
      for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const int from = std::max(0, static_cast<int>(std::ceil(crossings[k] - 0.5)));
        const int to = std::min(image_.GetWidth() - 1, static_cast<int>(std::floor(crossings[k + 1] - 0.5)));
        for (int column = from; column <= to; ++column) Blend(column, row, iColour);
      }
    }
  }

  void FillBox(float iX, float iY, float iWidth, float iHeight, const Colour& iColour) {
    Fill({{iX, iY, iX + iWidth, iY, iX + iWidth, iY + iHeight, iX, iY + iHeight}}, iColour);
  }

  // A null primitive, or one of a kind not listed here, fails every cast and draws nothing.
  void DrawPrimitive(const QORGraphicPrimitive* iPrimitive, const Colour& iColour) {
    if (auto* line = dynamic_cast<const QOR2DLineGP*>(iPrimitive)) {
      float x1, y1, x2, y2;
      line->GetPoints(x1, y1, x2, y2);
      DrawSegment(x1, y1, x2, y2, iColour);
    } else if (auto* polyline = dynamic_cast<const QOR2DPolylineGP*>(iPrimitive)) {
      DrawPolyline(polyline->GetPoints(), polyline->GetPointCount(), polyline->IsClosed(), iColour);
    } else if (auto* polygon = dynamic_cast<const QOR2DPolygonGP*>(iPrimitive)) {
      const float* points = polygon->GetPoints();
      if (points) Fill({std::vector<float>(points, points + 2 * polygon->GetPointCount())}, iColour);
    } else if (auto* text = dynamic_cast<const QOR2DGeometricTextGP*>(iPrimitive)) {
      float x, y, width, height;
      text->GetBox(x, y, width, height);
      const std::string& characters = text->GetText();
      if (characters.empty() || width <= 0.0f || height <= 0.0f) return;
      // Text is drawn as blocks, not glyphs: the box is cut into equal cells, one for each char of
      // the string, and each char but a space fills 70% of its cell's width and 80% of the height.
      // Four chars in a width of 10 give cells of 2.5 and blocks 1.75 wide. The test above keeps
      // the divisor from being zero.
      const float cell = width / static_cast<float>(characters.size());
      for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i] != ' ')
          FillBox(x + cell * (static_cast<float>(i) + 0.15f), y + height * 0.1f, cell * 0.7f, height * 0.8f, iColour);
    }
  }

  QORPixelImage& image_;
  double scale_;
  float centreX_;
  float centreY_;
  float current_[QOR2DBagRep::MatrixSize] = {1, 0, 0, 0, 1, 0};
};

}  // namespace

// Uses the rep at once, so it must not be null; Create turns null away beforehand.
QORPrint2DRepImage::QORPrint2DRepImage(QOR2DRep* iRep) : rep_(iRep) {
  rep_->AddRef();
  hasSupport_ = !createsNoSupport;
}

QORPrint2DRepImage::~QORPrint2DRepImage() {
  if (rep_) rep_->Release();
}

QORPrint2DRepImage* QORPrint2DRepImage::Create(QOR2DRep* iRep) {
  if (!iRep) return nullptr;
  return new (std::nothrow) QORPrint2DRepImage(iRep);
}

// Accepts only the rep being held. From then on Rasterize fails, and the destructor has nothing
// left to release.
HRESULT QORPrint2DRepImage::RemoveRep(QOR2DRep* iRep) {
  if (!rep_ || iRep != rep_) return E_FAIL;
  QOR2DRep* rep = rep_;
  rep_ = nullptr;
  rep->Release();
  return S_OK;
}

// On success the image belongs to the caller; on failure *oImage is null. The attempt is counted
// even if it fails, except when oImage itself is null.
HRESULT QORPrint2DRepImage::Rasterize(int iWidth, int iHeight, QORPixelImage** oImage) {
  if (!oImage) return E_POINTER;
  *oImage = nullptr;
  ++rasterizeCount;
  if (!hasSupport_ || !rep_) return E_FAIL;
  QORPixelImage* image = QORPixelImage::Create(iWidth, iHeight);
  if (!image) return E_FAIL;
  int red, green, blue;
  support_.GetBackgroundColor(red, green, blue);
  image->Fill(red, green, blue, 255);
  // The bounding elements must be brought up to date before the centre is read, or the drawing
  // would be placed by an old box.
  rep_->ComputeBoundingElement(1);
  float centreX = 0.0f, centreY = 0.0f;
  rep_->GetBoundingElement().GetCenter(centreX, centreY);
  Painter painter(*image, support_.GetUnitsPerMillimetre(), centreX, centreY);
  painter.Draw(rep_, nullptr);
  *oImage = image;
  return S_OK;
}

void QORPrint2DRepImage::SetCreatesNoSupport(bool iNone) { createsNoSupport = iNone; }

int QORPrint2DRepImage::GetRasterizeCount() { return rasterizeCount; }
