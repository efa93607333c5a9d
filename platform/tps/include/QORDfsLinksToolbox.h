// The drawing generator's toolbox of links.
//
//   BuildDftLinkOcc(oLink, source, root, instancePath, occurrence)   a new link
//       occurrence (QORDftLinkOccurrence; a reference for the caller) of the
//       source in its product context. E_POINTER for a null out-pointer,
//       E_INVALIDARG without a source or a representation occurrence.
#pragma once

#include "QORIDftLinkableObject.h"
#include "QORILinkableObject.h"
#include "QORIPLMNavRepOccurrence.h"
#include "QORListValQORBaseUnknown_var.h"

class QORDfsLinksToolbox {
 public:
  static HRESULT BuildDftLinkOcc(QORIDftLinkableObject** oLink, QORILinkableObject* iSource,
                                 QORBaseUnknown* iRootProduct, const QORListValQORBaseUnknown_var& iInstancePath,
                                 QORIPLMNavRepOccurrence* iOccurrence);
};
