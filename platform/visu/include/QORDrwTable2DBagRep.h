// The 2D representation of a drafting table: a 2D bag drawn from its origin
// (the table's top-left corner), its row heights (from the top row down) and
// its column widths (from the left column on), placed by the bag's matrix.
//
// Its bounding rectangle is x from the origin to the origin plus the sum of
// the widths, y from the origin minus the sum of the heights to the origin,
// before placement; ComputeTransfo gives the placement (the bag's matrix, the
// identity without one). The dimension readers give the sizes as drawn: a
// count and the representation's own array (null for none).
//
// For tests, each read can be made to fail with a code of their choice
// (SetReadResult): it then writes nothing and answers that code.
#pragma once

#include <vector>

#include "QOR2DBagRep.h"
#include "QORMathTransformation2D.h"

class QORDrwTable2DBagRep : public QOR2DBagRep {
  QOR_VISU_DECLARE_CLASS(QORDrwTable2DBagRep)
 public:
  // Placed by iPlacement (a bag matrix, see QOR2DBagRep; null for none).
  // Null when it cannot be allocated.
  static QORDrwTable2DBagRep* CreateRep(float iOriginX, float iOriginY, const std::vector<float>& iRowHeights,
                                        const std::vector<float>& iColumnWidths, const float* iPlacement = nullptr);

  // The two x bounds, then the two y bounds.
  HRESULT GetBoundingRect(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const;
  HRESULT ComputeTransfo(QORMathTransformation2D& oTransformation) const;
  HRESULT GetRowDimensionsFromVisu(int& oCount, float*& oHeights);
  HRESULT GetColumnDimensionsFromVisu(int& oCount, float*& oWidths);

  enum class Read { BoundingRect, Transfo, Rows, Columns };
  // S_OK (the default) lets the read succeed; another code makes it fail so.
  void SetReadResult(Read iRead, HRESULT iResult);

 protected:
  QORDrwTable2DBagRep(float iOriginX, float iOriginY, const std::vector<float>& iRowHeights,
                      const std::vector<float>& iColumnWidths);
  ~QORDrwTable2DBagRep() override = default;
  void AddOwnGeometry(QOR2DBoundingBox& ioBox) const override;

 private:
  HRESULT ReadResult(Read iRead) const { return results_[static_cast<int>(iRead)]; }
  static HRESULT Dimensions(std::vector<float>& iSizes, int& oCount, float*& oSizes);
  void Rect(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const;

  float originX_;
  float originY_;
  std::vector<float> rowHeights_;
  std::vector<float> columnWidths_;
  HRESULT results_[4] = {S_OK, S_OK, S_OK, S_OK};
};
