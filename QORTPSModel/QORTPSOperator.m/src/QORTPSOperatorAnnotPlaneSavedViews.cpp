// The saved-view step of the annotation-plane operator: the chosen view, or
// a new one made by the annotation set, tied to a saved view, and the
// messages that tell the user when the plane will not show in the saved view
// they work in; the views the caller reads; the default saved view.
#include <new>

#include "QORComponentFactory.h"
#include "QORDifMarkerInterfaces.h"
#include "QORError.h"
#include "QORIAlias.h"
#include "QORIDibPosition3D.h"
#include "QORIJvdObject.h"
#include "QORITPSAnnotSet3DDefaultSVFactory.h"
#include "QORITPSAnnotSetLayoutShuttle.h"
#include "QORITPSMultiplePlanSavedView.h"
#include "QORITPSNavigateExposedModel.h"
#include "QORITPSViewFactory.h"
#include "QORITPSViewModelServices.h"
#include "QORIViewNameOwner.h"
#include "QORIZEKSetSavedViewsReader.h"
#include "QORIZEKView.h"
#include "QORMsgCatalog.h"
#include "QORTPSAnnotPlaneMessage.h"
#include "QORTPSOperatorAnnotPlane.h"
#include "QORTPSTypeInterfaces.h"

namespace {

constexpr const char* kCatalog = "QORTPSErrors";

// Takes over a reference the caller already owns, as returned through an output parameter. A
// borrowed pointer must not go through here, or it would be released once too often.
QORBaseUnknown_var Taken(QORBaseUnknown* iObject) { return QORBaseUnknown_var::Adopt(iObject); }

// The set of the annotation (null when none).
QORBaseUnknown_var SetOf(QORITPS* iAnnotation) {
  if (!iAnnotation) return QORBaseUnknown_var();
  QORBaseUnknown* set = nullptr;
  if (FAILED(iAnnotation->GetSet(&set))) {
    // A failing call may still have filled the pointer, so it is released before the null result
    // is returned. The same pattern recurs through the code below.
    if (set) set->Release();
    return QORBaseUnknown_var();
  }
  return Taken(set);
}

// The support plane of a view (null when none).
QORIDibSupportPlane_var SupportPlaneOf(QORBaseUnknown* iView) {
  QORIZEKView_var view = QORQuery<QORIZEKView>(iView);
  if (!view) return QORIDibSupportPlane_var();
  QORIDibSupportPlane* plane = nullptr;
  if (FAILED(view->GetSupportPlane(&plane))) {
    if (plane) plane->Release();
    return QORIDibSupportPlane_var();
  }
  return QORIDibSupportPlane_var::Adopt(plane);
}

// The saved view a support plane is shown in (null when none).
QORBaseUnknown_var CaptureOf(QORBaseUnknown* iSupportPlane) {
  QORITPSAnnotSetLayoutShuttle_var shuttle = QORQuery<QORITPSAnnotSetLayoutShuttle>(iSupportPlane);
  if (!shuttle) return QORBaseUnknown_var();
  QORBaseUnknown* capture = nullptr;
  if (FAILED(shuttle->GetCapture(&capture))) {
    if (capture) capture->Release();
    return QORBaseUnknown_var();
  }
  return Taken(capture);
}

// 1 when the object is a saved view that is current, else 0.
unsigned char CurrentFlag(QORBaseUnknown* iSavedView) {
  QORITPSCurrentDifManager_var manager = QORQuery<QORITPSCurrentDifManager>(iSavedView);
  unsigned char current = 0;
  if (!manager || FAILED(manager->IsCurrent(&current))) return 0;
  return current;
}

// A saved view's plane holds the new view's plane: no crossing line, first
// directions the same way.
bool Matches(const QORMathPlane& iPlane, const QORMathPlane& iViewPlane) {
  QORMathLine line;
  // Only orientation is compared after this; the distance between the planes is not measured.
  if (iPlane.Intersect(iViewPlane, line) == 1) return false;
  const QORMathVector first = iPlane.GetFirstDirection(), other = iViewPlane.GetFirstDirection();
  // Parallel alone is not enough: first directions (1, 0, 0) and (-1, 0, 0) are parallel, but
  // their product is -1, so the planes do not match.
  return first.IsParallel(other) && first * other > 0.0;
}

}  // namespace

// Maps view codes to the classes that NewViewStep compares with the kind of each saved view, so
// the two numberings must stay in step. Code 12 gives 0 and code 8 gives 3; an unlisted code such
// as 13 returns false and leaves oClass alone.
bool QORTPSOperatorAnnotPlane::ViewCodeClass(int iViewCode, int& oClass) {
  if ((iViewCode >= 1 && iViewCode <= 7) || iViewCode == 12) {
    oClass = 0;
  } else if (iViewCode == 9 || iViewCode == 11) {
    oClass = 1;
  } else if (iViewCode == 10) {
    oClass = 2;
  } else if (iViewCode == 8 || iViewCode == 16) {
    oClass = 3;
  } else {
    return false;
  }
  return true;
}

// Needs the computation to have run, since the new view is built on resultPlane_. The caller owns
// one reference on *oView and must release it. After a creation, a second call finds the chosen
// view and reports 0 in *oCreated.
HRESULT QORTPSOperatorAnnotPlane::GetOrCreateView(QORITPSView** oView, unsigned char* oCreated) {
  if (!oView || !oCreated || !computed_) return E_FAIL;
  if (chosenView_) {
    // The reference handed to the caller is counted apart from the member's use of the view.
    chosenView_->AddRef();
    *oView = chosenView_;
    *oCreated = 0;
    return S_OK;
  }
  QORITPSViewFactory_var factory = QORQuery<QORITPSViewFactory>(SetOf(annotation_).get());
  if (!factory) return E_FAIL;
  QORITTRSList* list = nullptr;
  // Without a hole the factory receives a null list rather than an empty one.
  if (hole_) {
    if (FAILED(QORCreateQORITTRSList(&list)) || !list) return E_FAIL;
    list->AddTTRS(0, hole_);
  }
  // The factory gets 1 in place of 12, while candidateViewCode_ keeps 12 because NewViewStep still
  // tests for it.
  const int viewCode = candidateViewCode_ == 12 ? 1 : candidateViewCode_;
  QORITPSView* view = nullptr;
  const HRESULT result = factory->CreateView(resultPlane_, viewCode, list, 0, 0, 0, 0, &view);
  if (list) list->Release();
  if (FAILED(result) || !view) {
    if (view) view->Release();
    return E_FAIL;
  }
  // The new view is the chosen one from now on.
  chosenView_ = view;
  // The caller will release the pointer it receives, so the view needs one more reference to
  // outlive that release as the chosen view.
  chosenView_->AddRef();
  *oView = view;
  *oCreated = 1;
  return S_OK;
}

// Walks from the annotation to its set, to the annotation set and to the default saved view, then
// ties that saved view to the support plane of the chosen view. A view must already be chosen or
// created. oSavedView is written only when the tie succeeds.
HRESULT QORTPSOperatorAnnotPlane::AssociateDefaultSavedView(QORBaseUnknown_var& oSavedView) {
  if (!computed_ || !annotation_ || !chosenView_) return E_FAIL;
  QORITPSNavigateExposedModel_var exposed = QORQuery<QORITPSNavigateExposedModel>(SetOf(annotation_).get());
  if (!exposed) return E_FAIL;
  QORBaseUnknown* found = nullptr;
  if (FAILED(exposed->GetAnnotationSet(&found)) || !found) {
    if (found) found->Release();
    return E_FAIL;
  }
  QORBaseUnknown_var annotationSet = Taken(found);
  QORITPSAnnotSet3DDefaultSVFactory_var factory = QORQuery<QORITPSAnnotSet3DDefaultSVFactory>(annotationSet.get());
  if (!factory) return E_FAIL;
  QORBaseUnknown* savedView = nullptr;
  if (FAILED(factory->GetDefaultSavedView(&savedView)) || !savedView) {
    if (savedView) savedView->Release();
    return E_FAIL;
  }
  // Held from here on, so the early return below releases it too.
  QORBaseUnknown_var held = Taken(savedView);
  QORITPSAnnotSetLayoutShuttle_var shuttle =
      QORQuery<QORITPSAnnotSetLayoutShuttle>(SupportPlaneOf(chosenView_).get());
  if (!shuttle) return E_FAIL;
  const HRESULT result = shuttle->SetCapture(held.get());
  if (SUCCEEDED(result)) oSavedView = held;
  return result;
}

// Puts back the saved view that was current before the step. The activated one is switched off
// only when there is a previous one to return to. Both members are then cleared, so a second call
// does nothing.
void QORTPSOperatorAnnotPlane::RestoreSavedViews(SavedViewContext& ioContext) {
  if (ioContext.previous) {
    ioContext.previous->SetCurrent(1);
    if (ioContext.activated) ioContext.activated->SetCurrent(0);
  }
  ioContext.previous = QORITPSCurrentDifManager_var();
  ioContext.activated = QORITPSCurrentDifManager_var();
}

// Wraps SavedViewSteps so that the plane update and the restoring of saved views happen whatever
// it returns, errors and messages included.
HRESULT QORTPSOperatorAnnotPlane::SavedViewStep(SavedViewContext& ioContext) {
  QORIDibSupportPlane_var support;
  const HRESULT result = SavedViewSteps(ioContext, support);
  // The view's own plane may differ from the computed one, for instance when an existing view was
  // chosen. The result takes the view's plane, and the anchor's 2D values are worked out again
  // because they are parameters of that plane.
  if (support) {
    QORMathPlane plane;
    if (SUCCEEDED(support->GetPlane(plane))) {
      resultPlane_ = plane;
      PlaceInResultPlane();
    }
  }
  RestoreSavedViews(ioContext);
  return result;
}

// S_FALSE means there is nothing to do; it is returned when the annotation cannot navigate to its
// model or its set has no saved-view reader. oSupport is filled before the view code is checked,
// so the caller can use the plane even when a later step fails.
HRESULT QORTPSOperatorAnnotPlane::SavedViewSteps(SavedViewContext& ioContext, QORIDibSupportPlane_var& oSupport) {
  if (!annotation_ || !computed_) return E_INVALIDARG;
  QORITPSNavigateExposedModel_var exposed = QORQuery<QORITPSNavigateExposedModel>(annotation_);
  if (!exposed) return S_FALSE;
  QORBaseUnknown* mbd = nullptr;
  if (FAILED(exposed->GetView(&mbd)) || !mbd) {
    if (mbd) mbd->Release();
    return E_FAIL;
  }
  QORBaseUnknown_var mbdView = Taken(mbd);
  QORBaseUnknown_var set = SetOf(annotation_);
  if (!set) return E_FAIL;
  // Tested before GetOrCreateView, so no view is created for a set that cannot list saved views.
  if (!QORQuery<QORIZEKSetSavedViewsReader>(set.get())) return S_FALSE;

  QORITPSView* view = nullptr;
  unsigned char created = 0;
  if (FAILED(GetOrCreateView(&view, &created)) || !view) return E_FAIL;
  // Takes over the reference that GetOrCreateView added for its caller.
  QORBaseUnknown_var heldView = Taken(view);
  if (!QORQuery<QORIZEKView>(heldView.get())) return E_FAIL;
  oSupport = SupportPlaneOf(heldView.get());
  if (!oSupport) return E_FAIL;

  int viewClass = 0;
  if (!ViewCodeClass(candidateViewCode_, viewClass)) return E_FAIL;
  // An existing view can only lead to a message, while a new one must also be tied to a saved
  // view.
  if (created == 0) return ExistingViewStep(ioContext, oSupport.get(), viewClass);
  return NewViewStep(ioContext, oSupport.get(), viewClass, mbdView.get(), set.get());
}

// Changes no association: it ends in S_FALSE or in the message naming the view's plane and a saved
// view. With picked 0, an activated saved view and class 0, capture stays the activated view and
// the message is given.
HRESULT QORTPSOperatorAnnotPlane::ExistingViewStep(const SavedViewContext& iContext, QORIDibSupportPlane* iSupport,
                                                   int iClass) {
  if (!iContext.activated && iClass != 3) return S_FALSE;
  QORBaseUnknown_var capture = QORQuery<QORIDifCapture>(iContext.activated.get());
  bool differs = false;
  QORBaseUnknown_var isometric;
  if (iContext.picked == 1 || iClass == 3) {
    if (QORQuery<QORITPSAnnotSetLayoutShuttle>(iSupport)) {
      // The saved view the plane is really shown in replaces the activated one, and a difference
      // is noted when the two are not the same object.
      capture = CaptureOf(iSupport);
      differs = capture && !QORComCmp(capture.get(), iContext.activated.get());
    }
    if (iClass == 3) {
      isometric = QORQuery<QORITPSDefaultIsometricSavedView>(capture.get());
      // For class 3 this overrides the comparison above: what counts is whether the plane's saved
      // view is current.
      differs = CurrentFlag(capture.get()) == 0;
    }
  }
  // A plane shown in the default isometric saved view needs no message.
  if (isometric) return S_FALSE;
  if (!iContext.picked && !iContext.activated && !differs) return S_FALSE;
  // Once a view was picked, only a differing saved view is worth a message.
  if (iContext.picked && !differs) return S_FALSE;
  return MessageWithNames("AnnotationPlaneAndSavedviewManagement.MSG1", iSupport, capture.get());
}

// Searches the set's saved views for one of the right kind whose plane matches the new view, ties
// it to the view's support plane, and then decides whether the user must be told. The first match
// wins, and the default isometric saved view is the fallback.
HRESULT QORTPSOperatorAnnotPlane::NewViewStep(const SavedViewContext& iContext, QORIDibSupportPlane* iSupport,
                                              int iClass, QORBaseUnknown* iMBDView, QORBaseUnknown* iSet) {
  QORIZEKSetSavedViewsReader_var reader = QORQuery<QORIZEKSetSavedViewsReader>(iSet);
  const int filter = 1;
  QORListValQORBaseUnknown_var savedViews;
  QORRawCollint kinds;
  // Case 38 passes no filter to the reader.
  if (!reader || FAILED(reader->GetSavedViews(caseCode_ == 38 ? nullptr : &filter, savedViews, kinds)))
    return E_FAIL;
  QORITPSViewModelServices* made = nullptr;
  if (FAILED(QORInstantiateComponent("QORTPSViewModelServices", IID_QORITPSViewModelServices,
                                     reinterpret_cast<void**>(&made))) ||
      !made)
    return E_FAIL;
  QORITPSViewModelServices_var services = QORITPSViewModelServices_var::Adopt(made);
  if (savedViews.Size() == 0) return MessageWithoutSavedView();

  QORMathPlane viewPlane;
  const HRESULT planeRead = iSupport->GetPlane(viewPlane);
  if (FAILED(planeRead)) return planeRead;

  const bool general = caseCode_ == 38 && candidateViewCode_ == 12 && iClass == 0;
  QORBaseUnknown_var found, isometric;
  // The list counts from 1.
  for (int i = 1; i <= savedViews.Size(); ++i) {
    QORBaseUnknown* savedView = savedViews[i].get();
    // Remembered before the tests on kind and redundancy, so an isometric saved view they reject
    // can still serve as the fallback.
    if (!isometric) isometric = QORQuery<QORITPSDefaultIsometricSavedView>(savedView);
    QORBaseUnknown_var capture = QORQuery<QORIDifCapture>(savedView);
    // Locate gives 0 for an absent element, so another value marks the saved view as redundant;
    // the list itself may be null.
    if (!capture || (redundantSavedViews_ && redundantSavedViews_->Locate(capture) != 0)) continue;
    // Starting at 0 lets a kind that could not be read equal class 0 in the general case, provided
    // the failing call leaves it alone.
    int kind = 0;
    const HRESULT kindRead = services->GetCaptureKind(capture.get(), &kind);
    // In the general case with a plain view, only saved views whose kind
    // cannot be read take part.
    if ((general ? SUCCEEDED(kindRead) : FAILED(kindRead)) || kind != iClass) continue;

    bool layoutable = false;
    if (iClass == 3) {
      QORIJvdObject_var knowledge = QORQuery<QORIJvdObject>(savedView);
      // For class 3, a saved view without this interface ends the whole search with an error
      // rather than being skipped.
      if (!knowledge) return E_FAIL;
      QORUnicodeString text;
      layoutable = SUCCEEDED(QORJvdSharedServices::GetValueAsString(knowledge.get(), "V_Layoutable", text)) &&
                   text.Compare("Yes3D") == 2;
    }
    // The plane comes from one of three sources: the current-view manager for a layoutable saved
    // view, the saved view's position for an ordinary one, or a lookup at the annotation's
    // position for one holding several planes.
    QORMathPlane plane;
    bool hasPlane = false;
    QORITPSMultiplePlanSavedView_var multiple = QORQuery<QORITPSMultiplePlanSavedView>(savedView);
    if (layoutable) {
      QORITPSCurrentDifManager_var manager = QORQuery<QORITPSCurrentDifManager>(savedView);
      QORBaseUnknown* support = nullptr;
      // A failure here does not skip the round; hasPlane stays false, and the match below is
      // refused.
      hasPlane = manager && SUCCEEDED(manager->GetPlaneAndSupport(iMBDView, plane, &support));
      if (support) support->Release();
    } else if (!multiple) {
      QORIDibPosition3D_var position = QORQuery<QORIDibPosition3D>(savedView);
      if (!position || FAILED(position->GetPlane(plane))) continue;
      hasPlane = true;
    } else {
      // The plane is owned here and deleted on both paths. The view is adopted before the result
      // is tested, so it is released on failure as well.
      QORMathPlane* given = nullptr;
      QORBaseUnknown* view = nullptr;
      const HRESULT result =
          multiple->GetPlaneForPosition(iMBDView, position_, caseCode_ == 38 ? 1 : 0, &given, &view);
      QORBaseUnknown_var heldView = Taken(view);
      if (FAILED(result) || !given) {
        delete given;
        continue;
      }
      plane = *given;
      delete given;
      hasPlane = true;
      // Set ahead of the match: the saved view showing the returned view's plane takes precedence
      // over the capture being visited.
      if (heldView) found = CaptureOf(SupportPlaneOf(heldView.get()).get());
    }
    if (hasPlane && Matches(plane, viewPlane)) {
      if (!found) found = capture;
      break;
    }
    // Drops a candidate whose plane did not match, so that it cannot pass for the result of a
    // later round or of the whole search.
    found = QORBaseUnknown_var();
  }
  if (!found && isometric) found = isometric;
  if (!found) return MessageWithoutSavedView();

  QORITPSAnnotSetLayoutShuttle_var shuttle = QORQuery<QORITPSAnnotSetLayoutShuttle>(iSupport);
  if (!shuttle) return E_FAIL;
  const HRESULT associated = shuttle->SetCapture(found.get());
  if (FAILED(associated)) return associated;

  unsigned char current = 0;
  if (iContext.activated)
    current = QORComCmp(found.get(), iContext.previous.get()) ? CurrentFlag(found.get()) : 1;
  else
    current = CurrentFlag(found.get());
  // The tie is already made at this point and the message does not undo it. It is given only when
  // nothing was picked and the saved view is not current.
  if (iContext.picked == 0 && current == 0)
    return MessageWithNames("AnnotationPlaneAndSavedviewManagement.MSG2", iSupport, found.get());
  return S_OK;
}

// Supplies the word for a dimension or for another annotation, which both message builders pass as
// the first parameter.
QORUnicodeString QORTPSOperatorAnnotPlane::KindText() const {
  const bool dimension = static_cast<bool>(QORQuery<QORITPSDimension>(annotation_));
  return QORMsgCatalog::BuildMessage(kCatalog, dimension ? "AnnotationPlaneAndSavedviewManagement.MSG.dimension"
                                                         : "AnnotationPlaneAndSavedviewManagement.MSG.annotation");
}

// Clears the last error before posting the new one. The return value is the message's own code
// even when posting went well, so callers see that code rather than S_OK as a sign that a message
// is waiting.
HRESULT QORTPSOperatorAnnotPlane::SetMessage(const char* iKey, int iCount, const QORUnicodeString* iParameters,
                                             int iType) {
  QORTPSAnnotPlaneMessage* error = new (std::nothrow) QORTPSAnnotPlaneMessage(iKey, kCatalog);
  // The allocation does not throw, so running out of memory shows up as null here.
  if (!error) return E_OUTOFMEMORY;
  error->SetNLSParameters(iCount, iParameters);
  error->SetInformationOnErrorType(iType);
  error->SetReturnCode(QORTPSAnnotPlaneNoTTRS);
  QORError::QORCleanLastError();
  QORError::QORSetLastError(error);
  delete error;
  return QORTPSAnnotPlaneNoTTRS;
}

// Fills the message with the kind of annotation, the plane's name and the saved view's name, in
// that order. A null argument is refused before anything is posted.
HRESULT QORTPSOperatorAnnotPlane::MessageWithNames(const char* iKey, QORBaseUnknown* iSupportPlane,
                                                   QORBaseUnknown* iSavedView) {
  if (!iKey || !iSupportPlane || !iSavedView) return E_INVALIDARG;
  if (!annotation_) return E_FAIL;
  // The two name entries are placeholders that stay in the message when the alias or the name
  // parameter cannot be read.
  QORUnicodeString parameters[3] = {KindText(), QORUnicodeString("#AP_name"), QORUnicodeString("#SV_name")};
  if (QORIAlias_var alias = QORQuery<QORIAlias>(iSupportPlane)) {
    QORUnicodeString name;
    if (SUCCEEDED(alias->GetAlias(name))) parameters[1] = name;
  }
  if (QORIViewNameOwner_var owner = QORQuery<QORIViewNameOwner>(iSavedView)) {
    QORIJvdParm* parameter = nullptr;
    if (SUCCEEDED(owner->GetNameParameter(&parameter)) && parameter) {
      QORIJvdParm_var held = QORIJvdParm_var::Adopt(parameter);
      QORUnicodeString name;
      // The placeholder is replaced only by a text that was read successfully.
      if (SUCCEEDED(held->GetValueText(&name))) parameters[2] = name;
    } else if (parameter) {
      parameter->Release();
    }
  }
  return SetMessage(iKey, 3, parameters, 3);
}

HRESULT QORTPSOperatorAnnotPlane::MessageWithoutSavedView() {
  if (!annotation_) return E_FAIL;
  const QORUnicodeString kind = KindText();
  // Only the kind is passed, since there is no saved view to name.
  return SetMessage("AnnotationPlaneAndSavedviewManagement.MSG3", 1, &kind, 4);
}
