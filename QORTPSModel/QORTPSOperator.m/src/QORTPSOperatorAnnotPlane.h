// The annotation-plane operator: the component the annotation commands create
// by name ("QORTPSOperatorAnnotPlane") to find the plane in which a new or
// moved 3D annotation is to lie (see QORITPSOperatorAnnotPlane). One operator
// serves one annotation at a time; Init may be called again for another.
#pragma once

#include "QORExtensionMacros.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORTPSOperatorAnnotPlaneBase.h"

class QORTPSOperatorAnnotPlane : public QORTPSOperatorAnnotPlaneBase {
  QOR_DECLARE_CLASS(QORTPSOperatorAnnotPlane)
 public:
  QORTPSOperatorAnnotPlane() = default;
  ~QORTPSOperatorAnnotPlane() override;

  // Forgets the redundant saved views of the previous annotation, then the
  // base's Init.
  HRESULT Init(QORITPS* iAnnotation, unsigned char iUseAnnotationView);
  // Needs Init, a position, the view directions and a case code; then the
  // choice among the candidate views, else the new plane. The saved views of
  // the exposed model are not built yet (E_NOTIMPL for its annotations).
  HRESULT Compute() override;
  // The candidate views in order, the first that fits, else the new plane;
  // the in-plane results.
  HRESULT Choose();
  HRESULT AssociateDefaultSavedView(QORBaseUnknown_var& oSavedView);
  HRESULT GetOrCreateView(QORITPSView** oView, unsigned char* oCreated);

 private:
  void DeleteRedundantSavedViews();
  QORListValQORBaseUnknown_var* redundantSavedViews_ = nullptr;
};
