/*
 * Resolves a pick on any part of a table to one object: the pick path is ignored and the visu
 * itself is appended to the element path.
 */
#include "QORE3DGeoVisuTPSTable.h"

#include "QORI3DGeoVisu.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTPSTable, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSTable")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuTPSTable, QORTieReuse)

HRESULT QORE3DGeoVisuTPSTable::DecodeGraphic(QORPickPath&, QORPathElement& oPathElement) {
  return DecodeAsWhole(this, oPathElement);
}

HRESULT QORE3DGeoVisuTPSTable::DecodeAsWhole(QORBaseUnknown* iVisu, QORPathElement& oPathElement) {
  oPathElement.AddChild(iVisu);
  return S_OK;
}
