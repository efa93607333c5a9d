// The model-based-definition services of the annotation model: what a 2D
// drafting annotation designates in the 3D model.
//
//   GetTTRSForAnnot(annotation, oObjects)   replaces the list's contents with
//                                           the objects (surface sets) the
//                                           drafting annotation designates.
//   GetDifview(annotation, oView)           the view in which it lies (null
//                                           when none).
//
//   GetDifview(specObject, oView)           the annotation-model view of a
//                                           specification object such as a
//                                           surface set: the one a test gave it
//                                           (SetDifviewOf), null and E_FAIL when
//                                           none.
//
// E_INVALIDARG for a null annotation, E_FAIL for an object that is not one of
// the drafting model's annotations; the out-parameter is then emptied.
// Every call is recorded (Calls), for tests.
#pragma once

#include "QORIDftAnnotation.h"
#include "QORIMBDView.h"
#include "QORISpecObject.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORStandInCalls.h"

class QORTPSMBDServices {
 public:
  static HRESULT GetTTRSForAnnot(QORIDftAnnotation* iAnnotation, QORListValQORBaseUnknown_var& oObjects);
  static HRESULT GetDifview(QORIDftAnnotation* iAnnotation, QORIMBDView_var& oView);
  static HRESULT GetDifview(QORISpecObject* iObject, QORIMBDView_var& oView);
  // The view of a specification object (kept with a reference until Reset).
  static void SetDifviewOf(QORBaseUnknown* iObject, QORBaseUnknown* iView);

  static const QORStandInCalls& Calls();
  static void ClearCalls();
  // Forgets the calls and the views given.
  static void Reset();
};
