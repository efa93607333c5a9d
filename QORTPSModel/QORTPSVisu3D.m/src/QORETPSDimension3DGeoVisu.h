// The 3D visu of dimensions and non-semantic dimensions: the annotation visu
// base, with the platform's own highlight look and the decoding of picks on
// the dimension's sub-elements (dimension line, extension lines, value...).
#pragma once

#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSDimension3DGeoVisu : public QORE3DGeoVisuTPSAdapt {
  QOR_DECLARE_CLASS(QORETPSDimension3DGeoVisu)
 public:
  QORETPSDimension3DGeoVisu() = default;
  ~QORETPSDimension3DGeoVisu() override = default;

  // The base's answer to the notification is passed on to nobody: always 0.
  int ModifyRep(QORNotification* iNotification) override;
  HRESULT BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) override;
  // The dimension, then what was picked of it: the platform's dimension
  // decoder when the dimension answers QORIAnnDimension, else a decode leaf
  // of the picked sub-element; the visualization manager decodes the rest.
  HRESULT DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement) override;
};
