// The host's datum services of a reference frame, used on the stack: the
// datums and the characteristic datums of a frame annotation, each as a new
// list (reference for the caller; a copy of the list a test gave the frame),
// null when the frame was given none. Calls are counted.
#pragma once

#include "QORITPS.h"
#include "QORITTRSList.h"

class QORTPSDatumReferenceFrameServices {
 public:
  HRESULT RetrieveDatums(QORITPS* iFrame, QORITTRSList** oList);
  HRESULT RetrieveCharacteristicDatums(QORITPS* iFrame, QORITTRSList** oList);

  // The lists a frame gives (the frame known by its identity until it dies;
  // null: none).
  static void SetDatums(QORBaseUnknown* iFrame, QORITTRSList* iList);
  static void SetCharacteristicDatums(QORBaseUnknown* iFrame, QORITTRSList* iList);
  static int Calls();
  static void Reset();
};
