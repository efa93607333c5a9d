// Tessellation of the edges of a face into polylines, within a sag and an
// angle (those of QORCurveTessellator). Cells are added, then Run tessellates
// them all; each edge's polyline runs in its curve's order, from the edge's
// first parameter to its last.
//
// The host's 3D fixed accuracy (QORGet3DFixedAccuracy) is the sag the
// visualization tessellates with: 0.2 mm unless a test sets another
// (QORSet3DFixedAccuracy; QORResetCellTessellation in QORResetPlatform).
// The tessellators made are recorded (count, sag and angle of the last).
#pragma once

#include <vector>

#include "QORBaseUnknown.h"
#include "QORCell.h"
#include "QORMathPoint.h"

class QOREdge;

class QORCellTessellator : public QORBaseUnknown {
 public:
  QORCellTessellator(double iSag, double iAngle) : sag_(iSag), angle_(iAngle) {}
  ~QORCellTessellator() override;
  double GetSag() const { return sag_; }
  double GetAngle() const { return angle_; }

  // Adds a cell to tessellate (a reference is taken); only edges give
  // polylines.
  void AddCell(QORCell* iCell);
  // Tessellates every edge added; E_FAIL when an edge gives no points (the
  // others are kept).
  HRESULT Run();
  // The polyline of an edge added before Run; E_FAIL for another edge.
  HRESULT GetEdgePolyline(const QOREdge* iEdge, std::vector<QORMathPoint>& oPoints) const;

  struct Record {
    int created = 0;
    double sag = 0.0, angle = 0.0;
  };
  static const Record& Made();

 private:
  double sag_, angle_;
  std::vector<QORCell*> cells_;
  std::vector<std::vector<QORMathPoint>> polylines_;
  bool run_ = false;
};

// A new tessellator (one reference for the caller); null for a sag or an
// angle that is not positive.
QORCellTessellator* QORWQZCreateCellTessellator(double iSag, double iAngle);

double QORGet3DFixedAccuracy();
void QORSet3DFixedAccuracy(double iSag);
// The default accuracy again and no tessellator recorded.
void QORResetCellTessellation();
