// The display path of an annotation: the annotation under the support plane
// of its view. Also built as a plain object by the visu-update base, to find
// the support plane that is an object's father.
#pragma once

#include "QORExtensionMacros.h"
#include "QORIZEKDifPathAccess.h"

class QOREPathAccessTPSXMdl : public QORIZEKDifPathAccess {
  QOR_DECLARE_CLASS(QOREPathAccessTPSXMdl)
 public:
  QOREPathAccessTPSXMdl();
  ~QOREPathAccessTPSXMdl() override;

  // A new path (the caller releases it): the annotation alone when it has no
  // drawing access, the annotation under its support plane otherwise; null
  // when the support plane cannot be read.
  QORPathElement* GetPathElement() override;

  // Adds the support plane of iObject (an object of the exposed model), or of
  // the extended annotation when iObject is null, above the path.
  // E_INVALIDARG for a null path; E_FAIL for an object outside the exposed
  // model or with supplemental geometry, or when the support plane cannot be
  // read; S_OK with the path unchanged when the target has no drawing access.
  HRESULT AddSupportPlaneToPath(QORPathElement* ioPath, QORBaseUnknown* iObject);
};
