// A topological cell of the geometric modeler (reference-counted): a vertex
// (dimension 0, QORVertex), an edge (1, QOREdge) or a face (2, QORFace).
// Callers test a cell's type with IsAKindOf (QORFace::ClassName(), ...).
#pragma once

#include "QORBaseUnknown.h"

class QORGeoFactory;

// Every cell is a geometry (IsAKindOf(QORGeometry::ClassName())). A cell
// carries a 16-bit mode (0 at start) that generation passes on, and the
// geometric factory that holds its body (its container, held with a
// reference).
class QORCell : public QORBaseUnknown {
 public:
  ~QORCell() override;
  short GetMode() const { return mode_; }
  void SetMode(short iMode) { mode_ = iMode; }
  // The container query: with 1 and 8 the geometric factory that holds the
  // cell (no reference for the caller); null for other arguments or a cell
  // of no factory.
  QORGeoFactory* GetContainer(int iKind, int iMode) const;
  void SetContainer(QORGeoFactory* iFactory);

  static constexpr const char* ClassName() { return "QORCell"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  // 0 vertex, 1 edge, 2 face.
  virtual int GetDimension() const = 0;
  // The cell's first geometry (a point, a curve, a surface) with a reference
  // for the caller; E_FAIL and null when the cell has none.
  virtual HRESULT GetFirstGeometry(QORBaseUnknown** oGeometry) const = 0;
  // The cell's geometry: mode 0 its first geometry (as GetFirstGeometry);
  // other modes E_FAIL. E_POINTER for a null out-pointer.
  HRESULT GetGeometry(int iMode, QORBaseUnknown** oGeometry) const;

 private:
  short mode_ = 0;
  QORGeoFactory* container_ = nullptr;  // one reference held
};
