/*
 * Reads row heights and column widths from the table's visualization. The four size operations
 * differ only in the reader they pass to ReadAll or ReadOne, and both of these get the
 * representation from FindTableBagRep, run the reader on it and release it. Nothing is cached:
 * each call attaches a viewpoint and detaches it again.
 */
#include "QORETPSDrwTableModel.h"

#include <memory>
#include <vector>

#include "QOR3DViewpoint.h"
#include "QORAssertion.h"
#include "QORETPSDrwTable.h"
#include "QORDrwTable2DBagRep.h"
#include "QORI3DGeoVisu.h"
#include "QORPathElement.h"
#include "QORVisManager.h"

QOR_DEFINE_CLASS(QORETPSDrwTableModel, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSTable")
QOR_DEFINE_TIE(QORIDrwTableModel, QORETPSDrwTableModel, QORTieNew)

namespace {

const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QORETPSDrwTableModel";

void Assert(const char* iKind, const char* iMessage, int iLine) {
  QORAssertionReport(iKind, iMessage, kSourceFile, iLine);
}

}  // namespace

QORDrwTable2DBagRep* QORETPSDrwTableModel::FindTableBagRep() {
  QORVisManager* manager = QORVisManager::GetVisManager();
  if (!manager) {
    Assert(QORAssertKindPointer, "", __LINE__);
    return nullptr;
  }
  const std::vector<QORIID> interfaces{IID_QORI3DGeoVisu};
  QORPathElement path(GetImpl());
  // The viewpoint and the path have to last until the detach below. As locals they are also freed
  // on the early return after a failed attach.
  auto viewpoint = std::make_unique<QOR3DViewpoint>();
  if (FAILED(manager->AttachTo(&path, viewpoint.get(), interfaces, nullptr, 0, 0, 0, 0, 0))) {
    Assert("", "unable to attach viewpoint.", __LINE__);
    return nullptr;
  }

  QORDrwTable2DBagRep* table = nullptr;
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(this);
  QORRep* root = visu ? visu.get()->GiveRep() : nullptr;
  // This case reports but does not return, because the viewpoint is attached by now and still has
  // to be detached. A root that merely holds no table gives null without an assertion.
  if (!visu || !root) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, __LINE__);
  } else {
    ForEachPlacedTableRep(root, [&](QORDrwTable2DBagRep* iTable) {
      table = iTable;
      return false;  // the first one wins
    });
    // The reference is taken before the detach, so the table stays valid whatever the detach lets
    // go.
    if (table) table->AddRef();
  }

  // A failed detach is only reported; the table found is still returned.
  if (FAILED(manager->DetachFrom(viewpoint.get(), 0))) Assert("", "Unable to detach the viewpoint.", __LINE__);
  return table;
}

HRESULT QORETPSDrwTableModel::ReadAll(Reader iReader, QORRawColldouble* oSizes) {
  QORDrwTable2DBagRep* table = FindTableBagRep();
  if (!table) return E_FAIL;
  int count = 0;
  float* sizes = nullptr;
  const HRESULT result = (table->*iReader)(count, sizes);
  if (SUCCEEDED(result) && sizes && oSizes) {
    oSizes->Resize(count);
    // The list counts from 1 and the array from 0: with a count of 3, sizes[0] to sizes[2] go to
    // positions 1 to 3.
    for (int position = 1; position <= count; ++position) oSizes->Replace(position, sizes[position - 1]);
  }
  // Released after the last use of sizes, since the array comes from this representation and may
  // not outlive it.
  table->Release();
  return result;
}

HRESULT QORETPSDrwTableModel::ReadOne(Reader iReader, int iIndex, double* oSize) {
  QORDrwTable2DBagRep* table = FindTableBagRep();
  if (!table) return E_FAIL;
  int count = 0;
  float* sizes = nullptr;
  const HRESULT result = (table->*iReader)(count, sizes);
  // With a count of 3, index 0 or 4 writes nothing and the result is still the reader's success,
  // so a caller can't tell a bad index from the result alone.
  if (SUCCEEDED(result) && sizes && oSize && iIndex >= 1 && iIndex <= count) *oSize = sizes[iIndex - 1];
  table->Release();
  return result;
}

HRESULT QORETPSDrwTableModel::GetRowHeights(QORRawColldouble* oHeights) {
  return ReadAll(&QORDrwTable2DBagRep::GetRowDimensionsFromVisu, oHeights);
}

HRESULT QORETPSDrwTableModel::GetColumnWidths(QORRawColldouble* oWidths) {
  return ReadAll(&QORDrwTable2DBagRep::GetColumnDimensionsFromVisu, oWidths);
}

HRESULT QORETPSDrwTableModel::GetColumnWidth(int iIndex, double* oWidth) {
  return ReadOne(&QORDrwTable2DBagRep::GetColumnDimensionsFromVisu, iIndex, oWidth);
}

HRESULT QORETPSDrwTableModel::GetRowHeight(int iIndex, double* oHeight) {
  return ReadOne(&QORDrwTable2DBagRep::GetRowDimensionsFromVisu, iIndex, oHeight);
}
