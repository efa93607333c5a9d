// The 3D representation of an annotation view: a frame around the
// annotations it holds, the host's own view representation, the
// representations of its sub-nodes when the tree shows annotations under the
// view, and the view's 3D grid switched by a setting. Also the two boxes of a
// view's annotations: the frame box (with the hidden ones, widened by a
// margin) and the box of the shown ones that other subsystems ask for.
#pragma once

#include "QOR2DBoundingBox.h"
#include "QORExtIVisu.h"
#include "QORExtensionMacros.h"

class QORITPSView;
class QORMathBox2D;

class QORE3DGeoVisuView : public QORExtIVisu {
  QOR_DECLARE_CLASS(QORE3DGeoVisuView)
 public:
  QORE3DGeoVisuView();
  ~QORE3DGeoVisuView() override;

  // Moving to state 2 empties the kept representation as the annotation
  // visus do, then the adapter lets it go.
  HRESULT ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) override;
  // Always a bag (held by the caller).
  QORRep* BuildRep() override;
};

// The frame box of a view: the box of its annotations (hidden ones included)
// widened by 5 on each side and scaled by the view's factor (read from
// iObject's extended object), united with the rectangle around the view's
// origin when both flags are set. E_FAIL when the annotations cannot be read.
HRESULT ComputeViewFrameBox(QORBaseUnknown* iObject, QORITPSView* iView, bool iViewFlag, bool iOriginMark,
                            QOR2DBoundingBox& oBox, unsigned int& oCount);
// The union of the boxes of the view's annotations that are active, of a
// validity status other than 7 and shown (or hidden too with iWithHidden);
// oCount the number of annotations the view holds. E_FAIL for a null view or
// when the list cannot be read.
HRESULT ComputeViewFrameAnnotationsBox(QORBaseUnknown* iIgnored, QORITPSView* iView, QOR2DBoundingBox& oBox,
                                       unsigned int& oCount, bool iWithHidden);
// The box of the view's shown annotations, as a new QORMathBox2D for the
// caller. E_FAIL for a null out-pointer or an object without QORITPSView
// (*oBox untouched), E_OUTOFMEMORY when the box cannot be made (*oBox null).
// When the annotations cannot be read the result is E_FAIL and *oBox still
// receives the empty box's bounds (0, 0, 0, 0), the caller's to delete.
HRESULT ComputeViewAnnotationsBox(QORBaseUnknown* iView, QORMathBox2D** oBox);
