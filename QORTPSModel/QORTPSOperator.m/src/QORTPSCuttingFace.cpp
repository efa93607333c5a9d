/*
 * Turns four corners and a normal into a displayable planar face. The geometry is flattened into
 * float arrays describing one strip, then a rep is created, given its sphere and attributes, and
 * filled with the primitive. The out-pointer is null until both objects exist.
 */
#include "QORTPSCuttingFace.h"

#include <new>

#include "QOR3DPlanarFaceGP.h"
#include "QORSurfacicRep.h"

namespace {
constexpr int kFaceColorIndex = 244;
constexpr unsigned kOpacityBit = 0x80u;
constexpr unsigned kFaceAlpha = 179u;
}  // namespace

HRESULT QORTPSCuttingFace::Build(const QORMathPoint iCorners[4], const QORMathVector& iNormal, QORRep** oFace) {
  *oFace = nullptr;
  float vertices[12];
  for (int i = 0; i < 4; ++i) {
    vertices[3 * i] = float(iCorners[i].GetX());
    vertices[3 * i + 1] = float(iCorners[i].GetY());
    vertices[3 * i + 2] = float(iCorners[i].GetZ());
  }
  const float normals[3] = {float(iNormal.GetX()), float(iNormal.GetY()), float(iNormal.GetZ())};
  // Each index is the offset of a point's first float, not a point number: corner 2 starts at
  // vertices[6].
  const int strip[4] = {0, 3, 6, 9};
  const int stripCount = 4;
  // Corners 0 and 3 are opposite, so their midpoint and half distance cover the rectangle: (0,0)
  // and (4,3) give centre (2,1.5), radius 2.5.
  const QORMathPoint middle = iCorners[0] + 0.5 * (iCorners[3] - iCorners[0]);
  const QOR3DBoundingSphere faceSphere(float(middle.GetX()), float(middle.GetY()), float(middle.GetZ()),
                                       float(0.5 * iCorners[0].DistanceTo(iCorners[3])));

  QORGraphicAttributeSet faceAttributes;
  faceAttributes.SetTwoBitField(2);
  faceAttributes.SetColorIndex(kFaceColorIndex);
  faceAttributes.SetFirstWord(faceAttributes.GetFirstWord() | kOpacityBit);
  // A low byte other than 0xFF is kept, so an existing transparency survives.
  if ((faceAttributes.GetSecondWord() & 0xFFu) == 0xFFu)
    faceAttributes.SetSecondWord((faceAttributes.GetSecondWord() & ~0xFFu) | kFaceAlpha);

  QORSurfacicRep* face = QORSurfacicRep::CreateRep();
  if (!face) return E_FAIL;
  face->SetBoundingElement(faceSphere);
  QORGraphicAttributeSet repAttributes = face->GetGraphicAttributeSet();
  repAttributes.SetTwoBitField(2);
  face->SetGraphicAttributeSet(repAttributes);
  auto* primitive = new (std::nothrow) QOR3DPlanarFaceGP(vertices, 12, normals, 3, nullptr, 0, strip, 1, &stripCount,
                                                         nullptr, 0, nullptr, nullptr, 3, 21);
  if (!primitive) {
    face->Destroy();
    return E_FAIL;
  }
  face->AddGP(primitive, faceAttributes);
  *oFace = face;
  return S_OK;
}
