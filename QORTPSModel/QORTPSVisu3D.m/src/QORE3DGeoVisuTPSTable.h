// The 3D visu of tables: the annotation visu; a pick anywhere on a table
// decodes to the table's visu itself.
#pragma once

#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORExtensionMacros.h"

class QORE3DGeoVisuTPSTable : public QORE3DGeoVisuTPSAdapt {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTPSTable)
 public:
  QORE3DGeoVisuTPSTable() = default;
  ~QORE3DGeoVisuTPSTable() override = default;

  // Appends this visu object to the path element; S_OK whatever was picked.
  HRESULT DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement) override;
  // The same decoding for every visu whose object is picked as a whole.
  static HRESULT DecodeAsWhole(QORBaseUnknown* iVisu, QORPathElement& oPathElement);
};
