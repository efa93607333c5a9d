// The part-warning listener of an annotation set: the set subscriber attaches
// it to the part's global dispatchers. A warning of type 2 from the part
// updates the set's view profile; a warning of type 5 or 6 brings up to date
// the surface elements of the set that lie on a body with both a default 3D
// view and an unfolded view, and rebuilds on new surface sets the drafting
// dimensions of the annotations attached to them.
#pragma once

#include "QORExtensionMacros.h"
#include "QORIMmiGlobalListener.h"

class QORETPSSetFmtPartListener : public QORIMmiGlobalListener {
  QOR_DECLARE_CLASS(QORETPSSetFmtPartListener)
 public:
  // E_INVALIDARG for a null warning; the view-profile update's result for a
  // part's warning of type 2; S_OK otherwise.
  HRESULT ReceiveWarning(QORMmrWarning* iWarning) override;

 private:
  // The replacement of the drafting dimensions (warnings 5 and 6): S_OK.
  HRESULT ReplaceDimensions();
};
