/*
 * Turns edges into polylines through a curve tessellator. Cells are gathered first, Run then fills
 * one polyline per cell position, and GetEdgePolyline finds the polyline by the edge's pointer.
 * Adding a cell closes the results again until the next Run. The fixed accuracy and the record of
 * creations are shared by the whole program until QORResetCellTessellation restores them.
 */
#include "QORCellTessellator.h"

#include <new>

#include "QORCurveTessellator.h"
#include "QOREdge.h"

namespace {

constexpr double kDefaultAccuracy = 0.2;
double accuracy = kDefaultAccuracy;
QORCellTessellator::Record record;

}  // namespace

QORCellTessellator::~QORCellTessellator() {
  for (QORCell* cell : cells_) cell->Release();
}

void QORCellTessellator::AddCell(QORCell* iCell) {
  if (!iCell) return;
  iCell->AddRef();
  cells_.push_back(iCell);
  run_ = false;
}

HRESULT QORCellTessellator::Run() {
  // Polylines and cells share their indices, so a cell skipped below still needs its empty slot.
  polylines_.assign(cells_.size(), {});
  run_ = true;
  HRESULT result = S_OK;
  QORCurveTessellator curves(sag_, angle_);
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    if (cells_[index]->GetDimension() != 1) continue;
    const auto* edge = static_cast<const QOREdge*>(cells_[index]);
    QORCrvParam first, last;
    edge->GetParams(first, last);
    // A failed edge does not stop the loop: the later edges still get their polylines, though Run
    // answers E_FAIL.
    if (FAILED(curves.Tessellate(edge->GetCurve(), first, last, polylines_[index]))) result = E_FAIL;
  }
  return result;
}

HRESULT QORCellTessellator::GetEdgePolyline(const QOREdge* iEdge, std::vector<QORMathPoint>& oPoints) const {
  oPoints.clear();
  if (!run_ || !iEdge) return E_FAIL;
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    if (cells_[index] != iEdge) continue;
    oPoints = polylines_[index];
    return oPoints.empty() ? E_FAIL : S_OK;
  }
  return E_FAIL;
}

const QORCellTessellator::Record& QORCellTessellator::Made() { return record; }

QORCellTessellator* QORWQZCreateCellTessellator(double iSag, double iAngle) {
  // Written as negated comparisons so that a NaN is refused as well as zero and negative values.
  if (!(iSag > 0.0) || !(iAngle > 0.0)) return nullptr;
  auto* tessellator = new (std::nothrow) QORCellTessellator(iSag, iAngle);
  if (tessellator) {
    ++record.created;
    record.sag = iSag;
    record.angle = iAngle;
  }
  return tessellator;
}

double QORGet3DFixedAccuracy() { return accuracy; }
void QORSet3DFixedAccuracy(double iSag) { accuracy = iSag; }

void QORResetCellTessellation() {
  accuracy = kDefaultAccuracy;
  record = {};
}
