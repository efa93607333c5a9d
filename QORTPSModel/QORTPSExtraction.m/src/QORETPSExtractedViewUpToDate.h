// The drawing-update mark of annotation views and extraction views:
// SetUpToDate raises the view's stamp, the integer attribute "ViewTS" of the
// attribute block "QORTPSViewTSData" (created from the view's stamp for views
// on first use), and hands the mark on to the first extraction view the view
// shows when its yes/no state (QORITPSView::Operation22) says so. A stamp
// that cannot be raised leaves the view's up-to-date state as it was and is
// answered as the failure it is. Operation17 answers E_FAIL.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"

class QORETPSExtractedViewUpToDate : public QORETPSExtensionBase {
  QOR_DECLARE_CLASS(QORETPSExtractedViewUpToDate)
 public:
  HRESULT SetUpToDate(unsigned char iFlag);
  HRESULT Operation17();
};
