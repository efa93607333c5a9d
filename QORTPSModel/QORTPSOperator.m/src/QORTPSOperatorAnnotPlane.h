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
  // Needs Init, a position, the view directions and a case code; the choice
  // among the candidate views and the new plane are not built yet
  // (E_NOTIMPL once the inputs pass).
  HRESULT Compute() override;
  HRESULT AssociateDefaultSavedView(QORBaseUnknown_var& oSavedView);
  HRESULT GetOrCreateView(QORITPSView** oView, unsigned char* oCreated);

 private:
  void DeleteRedundantSavedViews();
  QORListValQORBaseUnknown_var* redundantSavedViews_ = nullptr;
};
