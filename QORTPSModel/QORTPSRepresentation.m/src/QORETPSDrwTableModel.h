// The drafting table model adapter of table annotations: QORIDrwTableModel.
// Every operation goes to the drawing component's QORIDrwTableModel (E_FAIL,
// or nothing for the void ones, without it), except the four size
// operations, which read the rows and columns as the table's visualization
// shows them.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORIDrwTableModel.h"
#include "QueryDrawingComponentInterface.h"

class QORDrwTable2DBagRep;

class QORETPSDrwTableModel : public QORETPSExtensionBase,
                             public QORDelegation<QORIDrwTableModel, QORETPSDrwTableModel> {
  QOR_DECLARE_CLASS(QORETPSDrwTableModel)
 public:
  QOR_DELEGATE_TO(QueryDrawingComponent<QORIDrwTableModel>(this), E_FAIL)

  // Every row height (column width), from the first, into the list (resized
  // to the count). E_FAIL when the table's representation is not found; the
  // reader's failure when the read fails; the list is then untouched.
  HRESULT GetRowHeights(QORRawColldouble* oHeights);
  HRESULT GetColumnWidths(QORRawColldouble* oWidths);
  // One column width (row height), by index from 1; the reader's result. An
  // index outside the table leaves the value untouched.
  HRESULT GetColumnWidth(int iIndex, double* oWidth);
  HRESULT GetRowHeight(int iIndex, double* oHeight);

  // The table representation inside the annotation's current 3D
  // representation, found with the annotation attached to a temporary 3D
  // viewpoint: the first one held by a 2D-in-3D child of the root, with a
  // reference for the caller; null when there is none.
  QORDrwTable2DBagRep* FindTableBagRep();

 private:
  using Reader = HRESULT (QORDrwTable2DBagRep::*)(int&, float*&);
  HRESULT ReadAll(Reader iReader, QORRawColldouble* oSizes);
  HRESULT ReadOne(Reader iReader, int iIndex, double* oSize);
};
