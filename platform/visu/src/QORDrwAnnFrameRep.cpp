/*
 * Recolours the polygons of an annotation frame, leaving other primitives alone, and records each
 * call with its values.
 */
#include "QORDrwAnnFrameRep.h"

#include <new>

#include "QOR2DPolygonGP.h"

QOR_VISU_DEFINE_CLASS(QORDrwAnnFrameRep, QOR2DCustomRep)

QORDrwAnnFrameRep* QORDrwAnnFrameRep::CreateRep() { return new (std::nothrow) QORDrwAnnFrameRep(); }

HRESULT QORDrwAnnFrameRep::ApplyMeshVisProperties(const QORVisPropertiesValues& iValues) {
  ++meshCalls_;
  lastMesh_ = iValues;
  int red, green, blue, alpha;
  iValues.GetColor(red, green, blue, alpha);
  for (int i = 0; i < GetGPSize(); ++i) {
    if (!dynamic_cast<const QOR2DPolygonGP*>(GetGP(i))) continue;
    QORGraphicAttributeSet set;
    // The current set is read first so that changing the colour keeps the other attributes.
    GetAttribut(i, set);
    set.SetColorRGBA(red, green, blue, alpha);
    SetAttribut(i, set);
  }
  return S_OK;
}
