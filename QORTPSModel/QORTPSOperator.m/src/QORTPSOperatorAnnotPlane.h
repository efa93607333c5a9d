// The annotation-plane operator: the component the annotation commands create
// by name ("QORTPSOperatorAnnotPlane") to find the plane in which a new or
// moved 3D annotation is to lie (see QORITPSOperatorAnnotPlane). One operator
// serves one annotation at a time; Init may be called again for another.
//
// Compute runs three steps: the view context (the viewing directions of the
// saved view the user works in, made current for the time of the call), the
// choice among the candidate views (else a new plane), and the saved-view step
// (the chosen or new view tied to a saved view, a message left as the host's
// last error when they disagree; the current flags restored).
#pragma once

#include <vector>

#include "QORExtensionMacros.h"
#include "QORIDibSupportPlane.h"
#include "QORITPSCurrentDifManager.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORTPSOperatorAnnotPlaneBase.h"
#include "QORUnicodeString.h"

class QORTPSOperatorAnnotPlane : public QORTPSOperatorAnnotPlaneBase {
  QOR_DECLARE_CLASS(QORTPSOperatorAnnotPlane)
 public:
  QORTPSOperatorAnnotPlane() = default;
  ~QORTPSOperatorAnnotPlane() override;

  // Forgets the redundant saved views of the previous annotation, then the
  // base's Init.
  HRESULT Init(QORITPS* iAnnotation, unsigned char iUseAnnotationView);
  // Needs Init, a position, the view directions and a case code; then the
  // three steps. The result is the saved-view step's.
  HRESULT Compute() override;
  HRESULT AssociateDefaultSavedView(QORBaseUnknown_var& oSavedView);
  HRESULT GetOrCreateView(QORITPSView** oView, unsigned char* oCreated);

  // The saved views whose current flags Compute changes, and whether the
  // position came from a pick on a 2D sheet that designates a saved view.
  struct SavedViewContext {
    QORITPSCurrentDifManager_var activated;
    QORITPSCurrentDifManager_var previous;
    unsigned char picked = 0;
  };
  // First step: the reference saved view gives the viewing directions and is
  // made current (S_FALSE outside the exposed model).
  HRESULT SetViewContext(SavedViewContext& oContext);
  // The saved view that a pick on a 2D sheet designates; the position is
  // brought from the sheet into model space on the way.
  HRESULT PickedSavedView(QORITPSCurrentDifManager_var& oSavedView);
  // Second step: the candidate views in order, the first that fits, else the
  // new plane; the in-plane results.
  HRESULT Choose();
  // Third step; restores the current flags whatever happens.
  HRESULT SavedViewStep(SavedViewContext& ioContext);

  // The class (0 to 3) of a view code, compared with the kinds of saved
  // views; false for a code that has none.
  static bool ViewCodeClass(int iViewCode, int& oClass);
  // The messages left as the host's last error (0x4020A on success).
  HRESULT MessageWithNames(const char* iKey, QORBaseUnknown* iSupportPlane, QORBaseUnknown* iSavedView);
  HRESULT MessageWithoutSavedView();

  // Read-back for tests: the saved views found redundant (null when none).
  const QORListValQORBaseUnknown_var* RedundantSavedViews() const { return redundantSavedViews_; }

  // One view that could hold the annotation: the view, its plane, its view
  // code, its angle to the line of sight; the saved view it came from and
  // its kind.
  struct Candidate {
    QORITPSView_var view;
    QORMathPlane plane;
    int viewCode = 12;
    double angle = 0.0;
    QORBaseUnknown_var savedView;
    int kind = -1;
  };
  // The candidates from the saved views of the annotation's set; false when
  // this source fails (the views are tried then).
  bool CandidatesFromSavedViews(std::vector<Candidate>& oCandidates, int& oPreferred);
  void CandidatesFromViews(std::vector<Candidate>& oCandidates, int& oPreferred);

 private:
  void DeleteRedundantSavedViews();
  // Removes the candidates that repeat the preferred one's plane and kind.
  HRESULT RemoveRedundantCandidates(std::vector<Candidate>& ioCandidates, int& ioPreferred);
  bool PassesObjectCheck(const Candidate& iCandidate) const;
  void RestoreSavedViews(SavedViewContext& ioContext);
  HRESULT SavedViewSteps(SavedViewContext& ioContext, QORIDibSupportPlane_var& oSupport);
  HRESULT ExistingViewStep(const SavedViewContext& iContext, QORIDibSupportPlane* iSupport, int iClass);
  HRESULT NewViewStep(const SavedViewContext& iContext, QORIDibSupportPlane* iSupport, int iClass,
                      QORBaseUnknown* iMBDView, QORBaseUnknown* iSet);
  HRESULT SetMessage(const char* iKey, int iCount, const QORUnicodeString* iParameters, int iType);
  QORUnicodeString KindText() const;
  QORListValQORBaseUnknown_var* redundantSavedViews_ = nullptr;
};
