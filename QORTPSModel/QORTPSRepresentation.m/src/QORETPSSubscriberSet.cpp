/*
 * Keeps an annotation set in step with its surroundings: the editor, the window layout and viewer,
 * the settings, the owner and its document, the container and the property dialog. Subscribe
 * registers with the sources it can reach and guards its callbacks with flags and ids, so a later
 * call can add what was out of reach before. Events come back through Callback and the On
 * handlers, which refresh the display; removal of the container, or loss of the followed editor,
 * leads to Unsubscribe. UpdateDisplayState turns the set's visibility into codes for the set state
 * service.
 */
#include "QORETPSSubscriberSet.h"

#include <array>
#include <string>

#include "QORAssertion.h"
#include "QORCSO.h"
#include "QORComponentFactory.h"
#include "QORFrmEditor.h"
#include "QORFrmLayout.h"
#include "QORIDftStdModifObservable.h"
#include "QORIDrwAccessContainer.h"
#include "QORIDrwMappingTable.h"
#include "QORIDrwTextProperties.h"
#include "QORILinkableObject.h"
#include "QORIMmiGlobalDispatcher.h"
#include "QORIPrdObject.h"
#include "QORIPrtContainer.h"
#include "QORIPrtPart.h"
#include "QORISpecAttrAccess.h"
#include "QORISpecObject.h"
#include "QORITPS.h"
#include "QORITPSParallelOnScreen.h"
#include "QORITPSSemanticValidity.h"
#include "QORITPSSubscriber.h"
#include "QORITPSVisuUpdate.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKLightLoadModeObservable.h"
#include "QORIZEKMainDesignTableChangeAlert.h"
#include "QORIZEKResultSet.h"
#include "QORIZEKSet.h"
#include "QORIZEKSetVisuManagement.h"
#include "QORKweServices.h"
#include "QORSettingNotif.h"
#include "QORSpecContStream.h"
#include "QORSpecNewEvents.h"
#include "QORSysSettingRepository.h"
#include "QORTPSModelToolBox.h"
#include "QORTPSModule.h"
#include "QORTPSPurify.h"
#include "QORTPSSetStateService.h"
#include "QORTPSTypeInterfaces.h"
#include "QORTTRSSetCacheServices.h"
#include "QORZEKProductService.h"

QOR_DEFINE_CLASS(QORETPSSubscriberSet, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSSet",
                 "QORTPSResultSet")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSSubscriberSet, QORTieReuse)

namespace {

const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QORETPSSubscriberSet";

const char* const kEditorRepository = "QORTPSEditor";
const char* const kCheckRepository = "QORTPSCheckHdr";

// The settings whose change redisplays every annotation and construction
// geometry of the set, in the order they are tested.
const char* const kRedisplaySettings[] = {
    "DimDesignMode",        "AnnotOnDelGeom", "AnnotOnDelGeomCol", "AnnotOnUnloadGeom",
    "AnnotOnUnloadGeomCol", "AnnotInvalid",   "AnnotInvalidCol",   "DimTrue",
    "DimTrueColor",         "DimFake",        "DimFakeColor",      "AnnotationBlanking"};
const char* const kGridSetting = "TPS_GRIDDISPLAY_SETTING";

// The window kinds that show a set's editor: navigation graphic windows that
// are none of the drawing and 2D layout windows.
bool IsModelWindow(const QORFrmWindow* iWindow) {
  // The editor is tested last, so a window accepted here has one and IsShownInWindows can use it
  // without a check.
  return iWindow->IsAKindOf("QORFrmNavigGraphicWindow") && !iWindow->IsAKindOf("QOR2DLWindow") &&
         !iWindow->IsAKindOf("QORGraphAndDrwWindow") && !iWindow->IsAKindOf("QORDftWindow") && iWindow->GetEditor();
}

// Registration and removal both name the publisher through this query, so that they use the same
// interface of the object. The returned pointer is not owned: the temporary handle ends here, and
// the caller must keep the object alive.
void* PublisherOf(QORBaseUnknown* iObject) { return QORQuery<QORBaseUnknown>(iObject).get(); }

QORViewer* CurrentViewer(QORFrmLayout* iLayout) {
  QORFrmWindow* window = iLayout ? iLayout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

QORBaseUnknown_var DocumentOf(QORBaseUnknown* iObject) {
  QORILinkableObject_var linkable = QORQuery<QORILinkableObject>(iObject);
  return linkable ? linkable->GetDocument() : QORBaseUnknown_var();
}

void ModifyVisuOf(QORBaseUnknown* iObject) {
  QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(iObject);
  if (!update) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, __LINE__);
    return;
  }
  update->ModifyVisu();
}

// Calls ModifyVisu on every item of the list that answers iid.
void ModifyVisuOfItems(QORIUnknownList* iList, const QORIID& iid) {
  // A missing list is reported and ends the call, while an item that fails or is null is reported
  // and skipped, so that the remaining items are still refreshed.
  if (!iList) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, __LINE__);
    return;
  }
  unsigned count = 0;
  iList->Count(&count);
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var item;
    if (FAILED(iList->Item(index, item.Out()))) {
      QORAssertionReport(QORAssertKindBool, "", kSourceFile, __LINE__);
      continue;
    }
    if (!item) {
      QORAssertionReport(QORAssertKindPointer, "", kSourceFile, __LINE__);
      continue;
    }
    void* answer = nullptr;
    // This query is just a type test: its reference is given back at once, and the object is then
    // used through item. An item that lacks the interface is skipped without a report.
    if (FAILED(item->QueryInterface(iid, &answer)) || !answer) continue;
    static_cast<QORBaseUnknown*>(answer)->Release();
    ModifyVisuOf(item.get());
  }
}

}  // namespace

QORETPSSubscriberSet::QORETPSSubscriberSet() {
  // The results of the two creations are not checked here, so code that uses either service must
  // test its pointer first, as Subscribe, UpdateDisplayState and IsShown do.
  QORZEKInstantiateComponentBase(62, IID_ProductService, reinterpret_cast<void**>(&productService_));
  QORTPSInstantiateComponentBase(60, IID_SetStateService, reinterpret_cast<void**>(&setStateService_));
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

// The set is going: this extension no longer leads to it, so Unsubscribe
// asks nothing of the set (no new extension is made for it) and removes what
// this extension registered itself.
QORETPSSubscriberSet::~QORETPSSubscriberSet() {
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
  Unsubscribe();
  if (productService_) productService_->Release();
  if (setStateService_) setStateService_->Release();
}

QORBaseUnknown_var QORETPSSubscriberSet::Identity() { return QORQuery<QORBaseUnknown>(this); }

// Pairs each repository name with the address of the member that holds its callback id, so that
// Subscribe and Unsubscribe can run the same loop and write the id through the pointer. The pairs
// point into this object and must not outlive it.
std::array<QORETPSSubscriberSet::RepositoryCallback, 2> QORETPSSubscriberSet::RepositoryCallbacks() {
  return {RepositoryCallback{kEditorRepository, &editorSettingsCallbackId_},
          RepositoryCallback{kCheckRepository, &checkSettingsCallbackId_}};
}

// The answer is S_OK whatever could be reached, so it does not tell a caller which sources are
// followed. UpdateDisplayState(true) and the two Connect calls have no guard of their own and run
// again on a repeated call.
HRESULT QORETPSSubscriberSet::Subscribe() {
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(this);
  if (set) {
    QORBaseUnknown_var accessContainer;
    set->GetAccessContainer(accessContainer.Out());
    if (QORIDrwAccessContainer_var access = QORQuery<QORIDrwAccessContainer>(accessContainer)) {
      // The component is handed back as the interface asked.
      QORBaseUnknown_var component;
      if (SUCCEEDED(access->GetComponent(IID_QORIDrwMappingTable, component.Out())) && component) {
        auto* table = static_cast<QORIDrwMappingTable*>(component.get());
        // Only a table that fails TestState is reset; one that passes is kept as it is.
        if (FAILED(table->TestState())) table->ResetState(true);
      }
    }
    QORBaseUnknown_var owner;
    set->GetOwner(owner.Out());
    if (owner) AttachToOwner(owner);
  }

  // The flag takes the outcome of AddObserver, so a refused or impossible attachment is tried
  // again at the next Subscribe.
  if (productService_ && !lightLoadObserverAttached_) {
    QORBaseUnknown_var product;
    productService_->GetProduct(this, product.Out());
    if (QORIZEKLightLoadModeObservable_var observable = QORQuery<QORIZEKLightLoadModeObservable>(product))
      lightLoadObserverAttached_ = SUCCEEDED(observable->AddObserver(Identity())) ? 1 : 0;
  }

  if (QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(this)) {
    FollowEditor();
    if (QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout()) {
      // The layout and editor callbacks use the global ::AddCallback with the QORITPSSubscriber
      // handle as receiver, while the viewer's uses the member AddCallback. Removal has to use the
      // matching form and receiver. No layout callback is made while QOR834572LA is set.
      if (!layoutSubscribed_ && !QOR834572LA) {
        layoutSubscribed_ = 1;
        ::AddCallback(subscriber.get(), layout, QORFrmEditor::UIACTIVEOBJECT_CHANGED(),
                      QORCallbackOf(&QORITPSSubscriber::Callback), nullptr);
      }
      if (QORViewer* viewer = CurrentViewer(layout); viewer && !viewerSubscribed_) {
        viewerSubscribed_ = 1;
        AddCallback(viewer, QORViewer::VIEWER_BACKGROUND_CHANGED(),
                    QORCallbackOf(&QORETPSSubscriberSet::OnViewerBackground), nullptr);
      }
    }
    // Comes after FollowEditor because it reads followedEditor_ to find out whether the set is in
    // that editor.
    UpdateDisplayState(true);
    QORBaseUnknown_var container;
    if (QORISpecObject_var spec = QORQuery<QORISpecObject>(this)) spec->GetContainer(container.Out());
    if (container && !containerCallbackId_)
      containerCallbackId_ = AddCallback(PublisherOf(container.get()), QORSpecContStream::EvtRemoveContainer(),
                                         QORCallbackOf(&QORETPSSubscriberSet::OnContainerRemoved), nullptr);
  }

  for (const RepositoryCallback& repository : RepositoryCallbacks()) {
    QORSettingRepository* settings = QORSettingRepository::GetRepository(repository.name, 0, 1, nullptr);
    // A nonzero id means the repository is already followed; registering again would overwrite the
    // id that RemoveCallback needs.
    if (settings && !*repository.id)
      *repository.id = AddCallback(settings, QORSettingRepository::Repository_Modified(),
                                   QORCallbackOf(&QORETPSSubscriberSet::Callback), nullptr);
  }

  if (set) set->Connect();
  if (QORIZEKMainDesignTableChangeAlert_var alert = QORQuery<QORIZEKMainDesignTableChangeAlert>(this)) alert->Connect();

  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  // While no dialog exists the id stays zero, so a Subscribe made after the dialog has appeared
  // picks it up.
  if (!propertyDialogCallbackId_ && layout && layout->GetPropertyDialog())
    propertyDialogCallbackId_ = AddCallback(PublisherOf(layout->GetPropertyDialog()), QORPropertyDialog::PropModified(),
                                            QORCallbackOf(&QORETPSSubscriberSet::OnPropertiesModified), nullptr);
  return S_OK;
}

// Makes up to three attachments that do not depend on each other: to the owner's stamp event, to
// the part's dispatchers and to the owner's document. Each has its own flag, so one that could not
// be made does not stop the others and can be tried again.
void QORETPSSubscriberSet::AttachToOwner(const QORBaseUnknown_var& iOwner) {
  if (!ownerStampSubscribed_) {
    ownerStampSubscribed_ = 1;
    AddCallback(PublisherOf(iOwner.get()), QORSpecNewEvents::UpdateStampEvent(),
                QORCallbackOf(&QORETPSSubscriberSet::OnOwnerStamp), nullptr);
  }

  QORIZEKSet_var set = QORQuery<QORIZEKSet>(this);
  QORISpecObject_var spec = QORQuery<QORISpecObject>(this);
  QORIMmiGlobalListener_var listener = QORQuery<QORIMmiGlobalListener>(this);
  int linkMode = 0;
  // The part is listened to only when the link mode is read successfully and equals 1; linkMode
  // starts at 0, so a mode that was not filled in does not qualify.
  if (!partListenerAttached_ && set && spec && listener && SUCCEEDED(set->GetLinkMode(&linkMode)) && linkMode == 1) {
    QORBaseUnknown_var container, part;
    spec->GetContainer(container.Out());
    if (QORIPrtContainer_var partContainer = QORQuery<QORIPrtContainer>(container)) partContainer->GetPart(part.Out());
    if (QORIPrtPart_var prtPart = QORQuery<QORIPrtPart>(part)) {
      // Up to two dispatchers are tried, the part's own one just when QOR834572LA is set. The |=
      // keeps an earlier success: if the first accepts and the second refuses, 1 | 0 leaves the
      // flag at 1.
      if (QOR834572LA)
        if (QORIMmiGlobalDispatcher_var own = QORQuery<QORIMmiGlobalDispatcher>(prtPart))
          partListenerAttached_ |= SUCCEEDED(own->AddListener(listener)) ? 1 : 0;
      QORBaseUnknown_var global;
      prtPart->GetGlobalDispatcher(global.Out());
      if (QORIMmiGlobalDispatcher_var dispatcher = QORQuery<QORIMmiGlobalDispatcher>(global))
        partListenerAttached_ |= SUCCEEDED(dispatcher->AddListener(listener)) ? 1 : 0;
    }
  }

  QORIDftStdModifObservable_var observable = QORQuery<QORIDftStdModifObservable>(DocumentOf(iOwner.get()));
  QORVar<QORIDftStdModifObserver> observer = QORQuery<QORIDftStdModifObserver>(this);
  if (observable && observer && !standardObserverAttached_)
    standardObserverAttached_ = SUCCEEDED(observable->AddObserver(observer.get())) ? 1 : 0;
}

// Does one of two jobs, chosen by followingEditor_: it checks that the followed editor still
// exists and has windows, or it tries to adopt the current editor. Dropping an editor ends the
// call, so a new one is adopted at a later call at the earliest.
HRESULT QORETPSSubscriberSet::FollowEditor() {
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(this);
  if (!subscriber) return S_OK;
  if (followingEditor_) {
    // The editor is held through a weak reference, so a null target means it has been destroyed
    // and must not be used as a publisher; the callback is then removed by its id alone.
    QORFrmEditor* editor = static_cast<QORFrmEditor*>(followedEditor_.Target());
    if (!editor) {
      // The followed editor is gone: so is what was registered on it.
      if (editorCallbackId_ > 0) QORSysRemoveSubscriberCallback(subscriber.get(), editorCallbackId_);
      editorCallbackId_ = 0;
      followedEditor_ = QORWeakRefBase();
      followingEditor_ = 0;
      // A destroyed editor ends the set's other subscriptions too. One that merely has no windows
      // left, as in the next branch, loses its own callback and leaves the rest in place.
      Unsubscribe();
    } else if (editor->GetWindowCount() == 0) {
      if (editorCallbackId_ > 0)
        ::RemoveCallbacksOn(subscriber.get(), PublisherOf(editor), QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                            nullptr);
      editorCallbackId_ = 0;
      followedEditor_ = QORWeakRefBase();
      followingEditor_ = 0;
    }
    return S_OK;
  }

  QORBaseUnknown_var document = DocumentOf(this);
  QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
  if (!document || !editor) return S_OK;
  const QORPathElement active = editor->GetUIActiveObject();
  // The current editor is adopted only if the part on its UI-active path lies in the same document
  // as this set. Without this test the set would react to an editor that works on another
  // document.
  QORBaseUnknown_var part = QORBaseUnknown_var::Adopt(active.Search(IID_QORIPrtPart));
  QORBaseUnknown_var partDocument = DocumentOf(part.get());
  if (!partDocument || !partDocument->IsEqual(document.get())) return S_OK;
  followedEditor_ = QORWeakRefBase(editor);
  followingEditor_ = 1;
  // The editor is tracked even when QOR834572LA prevents the callback. The id then stays 0, which
  // is why the removal code tests it separately from followingEditor_.
  if (!editorCallbackId_ && !QOR834572LA)
    editorCallbackId_ =
        ::AddCallback(subscriber.get(), PublisherOf(editor), QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                      QORCallbackOf(&QORITPSSubscriber::Callback), nullptr);
  return S_OK;
}

// When the set no longer answers QORITPSSubscriber the result is E_FAIL and the layout, viewer,
// editor, container and owner steps are skipped. The repositories, the two Disconnect calls and
// the property dialog are handled in either case.
HRESULT QORETPSSubscriberSet::Unsubscribe() {
  HRESULT result = E_FAIL;
  if (QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(this)) {
    result = S_OK;
    QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
    if (layout && layoutSubscribed_) {
      layoutSubscribed_ = 0;
      ::RemoveCallbacksOn(subscriber.get(), layout, QORFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr);
    }
    if (QORViewer* viewer = CurrentViewer(layout); viewer && viewerSubscribed_) {
      viewerSubscribed_ = 0;
      RemoveCallbacksOn(viewer, QORViewer::VIEWER_BACKGROUND_CHANGED(), nullptr);
    }
    // The followed editor's callback goes whether or not that editor is
    // still the current one: left behind, it would go on reacting for an
    // unsubscribed set and could never be removed.
    if (QORFrmEditor* editor = static_cast<QORFrmEditor*>(followedEditor_.Target())) {
      if (editorCallbackId_ > 0) {
        ::RemoveCallbacksOn(subscriber.get(), PublisherOf(editor), QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                            nullptr);
        editorCallbackId_ = 0;
      }
      followedEditor_ = QORWeakRefBase();
      followingEditor_ = 0;
    }
    if (containerCallbackId_) {
      QORBaseUnknown_var container;
      // Only the callback id was stored, so the container that published the event has to be asked
      // for again.
      if (QORISpecObject_var spec = QORQuery<QORISpecObject>(this)) spec->GetContainer(container.Out());
      RemoveCallback(PublisherOf(container.get()), containerCallbackId_);
      containerCallbackId_ = 0;
    }
    DetachFromOwner();
  }

  // The id is cleared even when the repository cannot be found, so that a later Subscribe
  // registers afresh.
  for (const RepositoryCallback& repository : RepositoryCallbacks()) {
    if (!*repository.id) continue;
    if (QORSettingRepository* settings = QORSettingRepository::GetRepository(repository.name, 0, 1, nullptr))
      RemoveCallback(settings, *repository.id);
    *repository.id = 0;
  }

  if (QORIZEKSet_var set = QORQuery<QORIZEKSet>(this)) set->Disconnect();
  if (QORIZEKMainDesignTableChangeAlert_var alert = QORQuery<QORIZEKMainDesignTableChangeAlert>(this))
    alert->Disconnect();

  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  // Without a reachable dialog there is no publisher to remove from, and the id is kept.
  if (propertyDialogCallbackId_ && layout && layout->GetPropertyDialog()) {
    RemoveCallback(PublisherOf(layout->GetPropertyDialog()), propertyDialogCallbackId_);
    propertyDialogCallbackId_ = 0;
  }
  return result;
}

// The owner is not stored by AttachToOwner, so the set is asked for it again. Both flags end at 0
// even if the owner or its document cannot be reached, which lets the next AttachToOwner register
// again.
void QORETPSSubscriberSet::DetachFromOwner() {
  QORBaseUnknown_var owner;
  if (QORIZEKSet_var set = QORQuery<QORIZEKSet>(this)) set->GetOwner(owner.Out());
  if (ownerStampSubscribed_) {
    RemoveCallbacksOn(PublisherOf(owner.get()), QORSpecNewEvents::UpdateStampEvent(), nullptr);
    ownerStampSubscribed_ = 0;
  }
  QORIDftStdModifObservable_var observable = QORQuery<QORIDftStdModifObservable>(DocumentOf(owner.get()));
  QORVar<QORIDftStdModifObserver> observer = QORQuery<QORIDftStdModifObserver>(this);
  if (observable && observer) observable->RemoveObserver(observer.get());
  standardObserverAttached_ = 0;
}

// Answers a count, not a yes or no: one for an existing property dialog and one for a followed
// editor that is still alive. A dialog with no living editor gives 1, and both give 2. The flags
// and ids set by Subscribe are not consulted.
int QORETPSSubscriberSet::IsSubscribed() {
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  return (layout && layout->GetPropertyDialog() ? 1 : 0) + (followedEditor_.IsExpired() ? 0 : 1);
}

void QORETPSSubscriberSet::Callback(const char* iEvent, void*, QORNotification* iNotification, void*, int) {
  // Event names are compared as pointers, not as text, so the test holds for the very pointer that
  // the event function returns.
  if (iEvent == QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED()) {
    QORIZEKSetVisuManagement_var visu = QORQuery<QORIZEKSetVisuManagement>(this);
    if (visu && visu->IsVisuActive()) QORTPSModelToolBox::UpdateViewProfil(QORQuery<QORIZEKSet>(this), 1);
  }
  if (iEvent == QORFrmEditor::UIACTIVEOBJECT_CHANGED()) {
    // The followed editor is brought up to date first, because UpdateDisplayState looks at it.
    FollowEditor();
    UpdateDisplayState(false);
  }
  // A settings change is recognised by the class of its notification, not by the event, so both
  // repositories can share this callback.
  if (iNotification && iNotification->GetMetaObject() &&
      QORMetaClass::IsAKindOf(iNotification->GetMetaObject(), "QORSettingNotif"))
    ApplySettingChanges(SplitChangedNames(static_cast<QORSettingNotif*>(iNotification)->GetChangedAttributes()));
}

// A name counts only when a tab follows it: "DimTrue\tDimFake\t" gives two names, while
// "DimTrue\tDimFake" gives just DimTrue. A tab at position 0, which would mean an empty name, ends
// the split, and null text gives an empty list.
QORListValQORUnicodeString QORETPSSubscriberSet::SplitChangedNames(const char* iText) {
  QORListValQORUnicodeString names;
  std::string text = iText ? iText : "";
  for (std::size_t tab = text.find('\t'); tab != std::string::npos && tab > 0; tab = text.find('\t')) {
    names.Append(QORUnicodeString(text.substr(0, tab).c_str()));
    text.erase(0, tab + 1);
  }
  return names;
}

void QORETPSSubscriberSet::ApplySettingChanges(const QORListValQORUnicodeString& iNames) {
  if (iNames.Size() == 0) return;
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(this);
  if (!set) {
    QORAssertionReport(QORAssertKindBool, "", kSourceFile, __LINE__);
    return;
  }
  bool redisplay = false;
  // Locate answers 0 for a name that is not in the list. Once one setting has matched, the short
  // circuit spares the remaining lookups.
  for (const char* setting : kRedisplaySettings) redisplay = redisplay || iNames.Locate(QORUnicodeString(setting)) != 0;
  if (redisplay) {
    QORVar<QORIUnknownList> annotations, geometry;
    set->GetTPSList(annotations.Out(), 0, 0);
    ModifyVisuOfItems(annotations.get(), IID_QORITPS);
    set->GetGeometryList(geometry.Out(), 0);
    ModifyVisuOfItems(geometry.get(), IID_QORITPSGeometry);
    // A redisplay setting takes precedence: the grid setting is looked at only when none of the
    // others changed.
    return;
  }
  if (iNames.Locate(QORUnicodeString(kGridSetting)) == 0) return;
  QORBaseUnknown_var grid;
  set->GetGrid(grid.Out(), 0);
  if (!grid) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, __LINE__);
    return;
  }
  ModifyVisuOf(grid.get());
}

void QORETPSSubscriberSet::OnOwnerStamp(const char*, void*, QORNotification*, void*, int) {
  SetCacheService* service = nullptr;
  if (FAILED(CreateQORITTRSSetCacheMngtSinglServices(&service)) || !service) return;
  // Starts as true so that a flag left unread still allows the refresh. A false flag holds back
  // this one refresh: it is set to true again below, so the next stamp event refreshes unless the
  // flag has been lowered once more.
  bool update = true;
  service->GetUpdateFlag(&update);
  if (update) QORTPSModelToolBox::UpdateViewProfil(QORQuery<QORIZEKSet>(this), 1);
  service->SetUpdateFlag(true);
  service->Release();
}

void QORETPSSubscriberSet::OnContainerRemoved(const char*, void*, QORNotification*, void*, int) { Unsubscribe(); }

void QORETPSSubscriberSet::OnViewerBackground(const char*, void*, QORNotification*, void*, int) {
  QORSettingRepository* check = QORSettingRepository::GetRepository(kCheckRepository, 0, 1, nullptr);
  int blanking = 0;
  if (check) check->ReadSetting("AnnotationBlanking", &blanking, 1);
  // With the setting at 0 a background change is ignored. If the repository cannot be had, the
  // work goes on as if blanking were switched on.
  if (check && blanking == 0) return;
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(this);
  QORVar<QORIUnknownList> annotations;
  if (set) set->GetTPSList(annotations.Out(), 0, 0);
  unsigned count = 0;
  if (annotations) annotations->Count(&count);
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var annotation;
    annotations->Item(index, annotation.Out());
    QORITPSParallelOnScreen_var layout = QORQuery<QORITPSParallelOnScreen>(annotation);
    // The start values are the ones that reject: an annotation passes only if the first call
    // reports true and the second reports false, and a failure of either call skips it.
    bool parallel = false, second = true;
    if (!layout || FAILED(layout->IsParallelOnScreen(&parallel)) || !parallel ||
        FAILED(layout->TestSecondFlag(&second)) || second)
      continue;
    QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(annotation);
    int mode = 0;
    // Only blanking modes 1 and 2 lead to a redraw on a new background; an annotation whose mode
    // cannot be read is left alone.
    if (properties && SUCCEEDED(properties->GetBlankingMode(&mode)) && (mode == 1 || mode == 2))
      ModifyVisuOf(annotation.get());
  }
}

void QORETPSSubscriberSet::OnPropertiesModified(const char*, void*, QORNotification*, void*, int) {
  QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
  QORCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) return;
  QORVar<QORITTRSVersionningServices> versions;
  CreateQORITTRSVersionningServices(versions.Out());
  selection->InitElementList();
  while (QORPathElement* element = selection->NextElement()) {
    QORBaseUnknown_var dimension = QORBaseUnknown_var::Adopt(element->Search(IID_QORITPSDimension));
    if (!dimension) continue;
    // Two kinds of dimension are treated: a dimension pattern, or a default annotation whose
    // second version number is above 16, so 17 qualifies and 16 does not. The version is not asked
    // for when the pattern test has already succeeded.
    bool treated = static_cast<bool>(QORQuery<QORITPSDimensionPattern>(dimension));
    if (!treated && QORQuery<QORIZEKDefaultAnnotation>(dimension) && versions) {
      int first = 0, second = 0;
      treated = SUCCEEDED(versions->GetVersion(dimension.get(), &first, &second)) && second > 16;
    }
    if (!treated) continue;
    // Stays 0 for a dimension without QORITPSSemanticValidity, and that 0 is then written like a
    // computed status.
    int status = 0;
    if (QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(dimension))
      validity->ComputeValidityStatus(0, &status, 0);
    QORISpecAttrAccess_var attributes = QORQuery<QORISpecAttrAccess>(dimension);
    int key = 0;
    // The attribute is written only when TestAttributeValue answers exactly S_OK; another success
    // code skips the dimension just as a failure does.
    if (!attributes || FAILED(attributes->GetAttrKey("Status", &key)) || attributes->TestAttributeValue(key) != S_OK)
      continue;
    attributes->SetInteger(key, status, 0);
    if (QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(dimension)) update->RedrawNode(0);
  }
}

HRESULT QORETPSSubscriberSet::UpdateDisplayState(bool iSubscribing) {
  if (!productService_ || !setStateService_) return E_FAIL;
  if (!QORQuery<QORIZEKSet>(this)) return S_OK;
  QORBaseUnknown_var set = Identity();
  // The code is stored before the signal is raised and dropped again, so that it is already in
  // place when the signal goes out.
  auto apply = [&](int iCode) {
    setStateService_->SetCode(set.get(), iCode);
    setStateService_->Signal(set.get(), true);
    setStateService_->Signal(set.get(), false);
  };
  // Any answer other than -1 means code 10 is applied at once, whatever the set's visibility and
  // whether or not it is being subscribed.
  if (QORKweServices::IsTemplateInstantiating() != -1) {
    apply(10);
    return S_OK;
  }
  const bool shown = IsShown();
  bool inSet = false, inEditor = false;
  setStateService_->TestSet(set.get(), &inSet);
  if (QORBaseUnknown* editor = followedEditor_.Target())
    setStateService_->TestSetInEditor(set.get(), editor, &inEditor);
  // A set found nowhere gets code 10 on subscribing and 12 otherwise, provided TestMode answers
  // false. If it answers true, control reaches the last test, which fails for these same values,
  // and the state stays as it was.
  if (!inSet && !inEditor && !shown) {
    if (!productService_->TestMode()) {
      apply(iSubscribing ? 10 : 12);
      return S_OK;
    }
  }
  // A set that is in the followed editor but not shown, and not reported by TestSet, matches
  // neither branch and keeps its state.
  if (inSet || (inEditor && shown)) {
    if (iSubscribing)
      setStateService_->SetCodePair(set.get(), 10, 0);
    else
      setStateService_->SetCodePair(set.get(), 11, 12);
  }
  return S_OK;
}

// Only a result set with a product is judged by that product. A result set without one is treated
// like an ordinary set, and a missing product service makes a result set count as not shown.
bool QORETPSSubscriberSet::IsShown() {
  if (QORQuery<QORIZEKResultSet>(this)) {
    if (!productService_) return false;
    QORBaseUnknown_var product;
    productService_->GetProduct(this, product.Out());
    if (product) return IsShownInWindows(product);
  }
  return IsShownInWindows(QORBaseUnknown_var());
}

// A result set with a product is shown in a window of the followed editor
// whose UI-active object is not in a part, or in a window whose UI-active
// path leads to that product; any other set in a window of the followed
// editor (any editor when none is followed) that works at the root or in the
// document of the set's owner.
bool QORETPSSubscriberSet::IsShownInWindows(const QORBaseUnknown_var& iProduct) {
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  if (!layout) return false;
  QORBaseUnknown* followed = followedEditor_.Target();
  QORBaseUnknown_var ownerDocument;
  // The owner's document serves only the case without a product, and is fetched once because it is
  // the same for each window.
  if (!iProduct) {
    QORBaseUnknown_var owner;
    if (QORIZEKSet_var set = QORQuery<QORIZEKSet>(this)) set->GetOwner(owner.Out());
    ownerDocument = DocumentOf(owner.get());
  }
  for (QORFrmWindow* window : layout->GetWindowList(0, 0)) {
    if (!IsModelWindow(window)) continue;
    QORFrmEditor* editor = window->GetEditor();
    QORPathElement active = editor->GetUIActiveObject();
    const bool ofFollowed = followed && followed == static_cast<QORBaseUnknown*>(editor);
    if (iProduct) {
      QORBaseUnknown_var part = QORBaseUnknown_var::Adopt(active.Search(IID_QORIPrtPart));
      if (ofFollowed && !part) return true;
      QORIPrdObject_var product =
          QORIPrdObject_var::Adopt(static_cast<QORIPrdObject*>(active.Search(IID_QORIPrdObject)));
      QORBaseUnknown_var reference;
      // The reference of the product on the path is compared, not that product itself, so the
      // window counts through whichever product leads to the same reference.
      if (product && SUCCEEDED(product->GetReference(reference.Out(), IID_QORBaseUnknown)) &&
          QORComCmp(reference.get(), iProduct.get()))
        return true;
      // Keeps the product case away from the tests below, which would otherwise accept a window
      // with an empty path.
      continue;
    }
    if (followed && !ofFollowed) continue;
    if (active.GetSize() == 0) return true;
    // The walk starts at the leaf and goes one step up, so the document compared is that of the
    // active object's father. Both documents must exist, so two missing ones do not count as a
    // match.
    active.InitToLeafElement();
    QORBaseUnknown* father = active.NextFatherElement();
    QORBaseUnknown_var fatherDocument = DocumentOf(father);
    if (ownerDocument && fatherDocument && QORComCmp(fatherDocument.get(), ownerDocument.get())) return true;
  }
  return false;
}
