// Edits a marker primitive that a custom representation holds: Reset binds
// the helper to the marker and the rep (E_FAIL when the rep does not hold
// that marker, E_INVALIDARG for null), then SetSymbolType changes the
// marker's symbol (E_FAIL while unbound). Every edit is counted.
#pragma once

#include "QOR3DCustomRep.h"
#include "QOR3DMarkerGP.h"

class QOR3DMarkerGPEditHelper {
 public:
  HRESULT Reset(QORGraphicPrimitive* iMarker, QOR3DCustomRep* iRep);
  HRESULT SetSymbolType(int iSymbol);

  static int EditCount();
  static void ResetCount();

 private:
  QOR3DMarkerGP* marker_ = nullptr;
};
