// The print rasterizer of 2D representations: a print image over a 2D rep
// (held by its print viewpoint until RemoveRep or the image's release) draws
// the rep's 2D primitives into an RGBA pixel image.
//
// Its support says how many support units (pixels) a millimetre of the rep
// takes and the background colour of the image. Rasterize fills a new image
// with the background (opaque) and draws, the rep's box centred in the image,
// y up:
//   - QOR2DLineGP, QOR2DPolylineGP and QOR2DLineRep as one-pixel lines
//     (closed ones joined back to their first point);
//   - QOR2DPolygonGP and QOR2DPerforatedPolygonRep filled (holes left open);
//   - QOR2DGeometricTextGP as a row of character cells filling its box, one
//     per character that is not a space.
// Each primitive is drawn in the colour of its attribute set (second word,
// alpha blended over what is below); a rep with a non-zero inheritance mode
// gives its own colour to everything drawn under it, the outermost such rep
// winning. Reps that are filtered are not drawn.
#pragma once

#include "QORBaseUnknown.h"
#include "QORPixelImage.h"

class QOR2DRep;

class QORPrintSupport {
 public:
  void SetUnitsPerMillimetre(double iUnits) { unitsPerMillimetre_ = iUnits; }
  double GetUnitsPerMillimetre() const { return unitsPerMillimetre_; }
  void SetBackgroundColor(int iRed, int iGreen, int iBlue) {
    red_ = iRed;
    green_ = iGreen;
    blue_ = iBlue;
  }
  void GetBackgroundColor(int& oRed, int& oGreen, int& oBlue) const {
    oRed = red_;
    oGreen = green_;
    oBlue = blue_;
  }

 private:
  double unitsPerMillimetre_ = 1.0;
  int red_ = 0, green_ = 0, blue_ = 0;
};

class QORPrint2DRepImage : public QORBaseUnknown {
 public:
  // A print image over iRep (its viewpoint takes a hold on the rep); null for
  // a null rep or when it cannot be allocated.
  static QORPrint2DRepImage* Create(QOR2DRep* iRep);

  // The support; null when the print image has none (see SetCreatesNoSupport).
  QORPrintSupport* GetSupport() { return hasSupport_ ? &support_ : nullptr; }
  // The rep of the viewpoint, or null once removed.
  QOR2DRep* GetRep() const { return rep_; }
  // Lets go of the rep; E_FAIL when it is not the viewpoint's.
  HRESULT RemoveRep(QOR2DRep* iRep);

  // Draws the rep into a new image of that size (for the caller).
  // E_POINTER for a null out-pointer; E_FAIL without a support, without a
  // rep or when the image cannot be made.
  HRESULT Rasterize(int iWidth, int iHeight, QORPixelImage** oImage);

  // Tests: print images made from now on have no support.
  static void SetCreatesNoSupport(bool iNone);
  static int GetRasterizeCount();

 protected:
  ~QORPrint2DRepImage() override;

 private:
  explicit QORPrint2DRepImage(QOR2DRep* iRep);

  QOR2DRep* rep_;
  QORPrintSupport support_;
  bool hasSupport_ = true;
};
