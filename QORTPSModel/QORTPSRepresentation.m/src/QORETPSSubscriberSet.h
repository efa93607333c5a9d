// The subscriber of annotation sets ("QORTPSSet", "QORTPSResultSet"). A
// subscribed set keeps the 3D representations of its annotations and
// construction geometry in step with the editor's annotation settings,
// redisplays blanked annotations when the viewer background changes, updates
// the semantic status of selected dimensions after a property-dialog change,
// updates its view profile and display state when the editor's UI-active
// object changes or its owner is updated, and attaches its part-warning
// listener to the part.
//
// What a subscription registers, and how each is removed by Unsubscribe:
//   owner           UpdateStampEvent            OnOwnerStamp (this extension)
//   followed editor UIACTIVEOBJECT_CHANGECOMPLETED  Callback (subscriber interface)
//   current layout  UIACTIVEOBJECT_CHANGED      Callback (subscriber interface)
//   viewer          VIEWER_BACKGROUND_CHANGED   OnViewerBackground (this extension)
//   container       EvtRemoveContainer          OnContainerRemoved (this extension)
//   "QORTPSEditor", "QORTPSCheckHdr"  Repository_Modified  Callback (this extension)
//   property dialog PropModified                OnPropertiesModified (this extension)
//   the owner document's drafting-standard observable: the set's observer
//                                               (removed too).
// The editor and layout callbacks are not registered when QOR_834572_LA was
// set at load. A repeated Subscribe registers nothing twice. The part-warning
// listener (on the part's global dispatcher, and on the part itself when
// QOR_834572_LA was set) and the light-load observer on the set's product are
// attached once and stay attached after Unsubscribe.
#pragma once

#include <array>

#include "QOREventSubscriber.h"
#include "QORExtensionMacros.h"
#include "QORListValQORUnicodeString.h"
#include "QORWeakRef.h"

class QORNotification;
class ProductService;
class SetStateService;

class QORETPSSubscriberSet : public QOREventSubscriber {
  QOR_DECLARE_CLASS(QORETPSSubscriberSet)
 public:
  QORETPSSubscriberSet();
  ~QORETPSSubscriberSet() override;

  // Always S_OK.
  HRESULT Subscribe();
  // E_FAIL when the set does not answer QORITPSSubscriber (the settings are
  // still unsubscribed); S_OK otherwise.
  HRESULT Unsubscribe();
  // 1 when the current layout has a property dialog, plus 1 while the
  // followed editor exists.
  int IsSubscribed();
  void Callback(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                int iCallbackId);

  // The names of a setting notification's text: each name ends at the next
  // tab; a trailing name without a tab, and what follows an empty name, are
  // not taken (the host ends every name with a tab).
  static QORListValQORUnicodeString SplitChangedNames(const char* iText);

 private:
  void OnOwnerStamp(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                    int iCallbackId);
  void OnContainerRemoved(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                          int iCallbackId);
  void OnViewerBackground(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                          int iCallbackId);
  void OnPropertiesModified(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                            int iCallbackId);

  HRESULT FollowEditor();
  HRESULT UpdateDisplayState(bool iSubscribing);
  bool IsShown();
  bool IsShownInWindows(const QORBaseUnknown_var& iProduct);
  void ApplySettingChanges(const QORListValQORUnicodeString& iNames);
  void AttachToOwner(const QORBaseUnknown_var& iOwner);
  void DetachFromOwner();
  // The set's identity (the object this extension extends), or null.
  QORBaseUnknown_var Identity();
  // The two setting repositories and the ids of their callbacks.
  struct RepositoryCallback {
    const char* name;
    int* id;
  };
  std::array<RepositoryCallback, 2> RepositoryCallbacks();

  QORWeakRefBase followedEditor_;
  int containerCallbackId_ = 0;
  int ownerStampSubscribed_ = 0;
  int editorCallbackId_ = 0;
  int layoutSubscribed_ = 0;
  int viewerSubscribed_ = 0;
  int editorSettingsCallbackId_ = 0;
  int checkSettingsCallbackId_ = 0;
  int propertyDialogCallbackId_ = 0;
  int followingEditor_ = 0;  // an editor was followed (it may be gone since)
  int partListenerAttached_ = 0;
  int lightLoadObserverAttached_ = 0;
  int standardObserverAttached_ = 0;
  ProductService* productService_ = nullptr;
  SetStateService* setStateService_ = nullptr;
};
