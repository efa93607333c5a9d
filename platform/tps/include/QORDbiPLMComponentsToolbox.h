// The host's toolbox of PLM components: GetPLMRepresentation(object) gives
// the representation that holds the object (a handle; null when none). The
// representations are what tests and the host program give per object
// (SetPLMRepresentation, kept while the object lives); Reset forgets them
// (part of QORResetPlatform).
#pragma once

#include "QORVar.h"

class QORDbiPLMComponentsToolbox {
 public:
  static QORBaseUnknown_var GetPLMRepresentation(QORBaseUnknown* iObject);
  static void SetPLMRepresentation(QORBaseUnknown* iObject, QORBaseUnknown* iRepresentation);
  static void Reset();
};
