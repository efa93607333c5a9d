/*
 * Implements a feature object whose interfaces are answered by small nested facet classes working
 * on the owner's fields. A query enters at QueryOwnInterface, which hands out a facet only when
 * the requested interface and the matching role given to the constructor agree, and otherwise
 * defers to QORDrwComponent. Setters such as SetWeldFeature and SetThreadElements store values
 * that the facets later hand back, so they must run before the query whose answer they shape.
 * Facets share the owner's call record, and where they log a call they do so before checking
 * arguments, so rejected calls appear there too. Listeners and pointing objects are weak
 * references, so walks over them have to allow for expired entries.
 */
#include "QORTPSFeatureObject.h"

#include <algorithm>
#include <string>

#include "QORCGUpdateInterfaces.h"
#include "QORError.h"
#include "QORIDrwAnnotation.h"
#include "QORIDrwSubscriber.h"
#include "QORIDrwTextModelListener.h"
#include "QORIDrwTextModelObservable.h"
#include "QORIDrwWeldingModel.h"
#include "QORIJvdParm.h"
#include "QORIModelEvents.h"
#include "QORIPathAccess.h"
#include "QORIPrtContainer.h"
#include "QORIRGE.h"
#include "QORISpecAttrAccess.h"
#include "QORISpecEvents.h"
#include "QORISpecObject.h"
#include "QORIUnknownListImpl.h"
#include "QORIZEKGeometry.h"
#include "QORKweInterfaces.h"
#include "QORModelEntityNotification.h"
#include "QORSpecObjectData.h"
#include "QORTechnoResultInterfaces.h"
#include "QORThreadInterfaces.h"

namespace {
// Building a std::string from a null pointer is undefined, so null is logged as the word null. A
// caller that passes the literal text "null" therefore leaves the same record.
std::string Text(const char* iText) { return iText ? iText : "null"; }

// Detaches a copy, so the caller receives a reference of its own to release while the stored one
// stays in place. An unset object still yields S_OK with a null output; methods that regard null
// as failure have to test the output themselves.
HRESULT Hand(const QORBaseUnknown_var& iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = QORBaseUnknown_var(iObject).Detach();
  return S_OK;
}

// Counts up from 1 across the objects built in this process, so a number is not reused when an
// object is destroyed.
long NextObjectNumber() {
  static long number = 0;
  return ++number;
}
}  // namespace

// The facets are nested classes, which gives them access to the owner's private fields through
// owner(). Name must already be declared inside QORTPSFeatureObject, because the macro only opens
// the definition of that class.
#define QOR_FEATURE_FACET(Name, Itf) \
  class QORTPSFeatureObject::Name : public QORFacet<Itf, QORTPSFeatureObject>

QOR_FEATURE_FACET(ZEKGeometryFacet, QORIZEKGeometry) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGeometryType(int* oType) override {
    owner().Record().Record("QORIZEKGeometry", "GetGeometryType");
    if (!oType) return E_POINTER;
    // The null test comes first, so a null output gives E_POINTER even when failure is switched
    // on. On E_FAIL the output keeps its old value.
    if (owner().geometryTypeFails_) return E_FAIL;
    *oType = owner().geometryType_;
    return S_OK;
  }
  HRESULT GetSet(QORBaseUnknown** oSet) override {
    owner().Record().Record("QORIZEKGeometry", "GetSet");
    const HRESULT handed = Hand(owner().geometrySet_, oSet);
    // Success from Hand proves that oSet is not null, so it can be read here. An unset geometry
    // set becomes E_FAIL, where SpecFacet would report S_OK with a null object.
    return FAILED(handed) ? handed : (*oSet ? S_OK : E_FAIL);
  }
  // Has no success path: the output is nulled and E_FAIL returned, so callers need GetElementList
  // to reach the elements.
  HRESULT GetGeometricalElement(QORBaseUnknown** oElement) override {
    owner().Record().Record("QORIZEKGeometry", "GetGeometricalElement");
    if (!oElement) return E_POINTER;
    *oElement = nullptr;
    return E_FAIL;
  }
  HRESULT GetElementList(QORIUnknownList** oList) override {
    owner().Record().Record("QORIZEKGeometry", "GetElementList");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    // The output is already null at this point, so running out of memory leaves the caller with
    // null and E_OUTOFMEMORY instead of a stale pointer.
    QORIUnknownListImpl* list = new (std::nothrow) QORIUnknownListImpl();
    if (!list) return E_OUTOFMEMORY;
    // Positions start at zero and follow the order of elements_: three elements are added at 0, 1
    // and 2. With no elements the caller gets an empty list and S_OK, not a failure.
    unsigned index = 0;
    for (const QORBaseUnknown_var& element : owner().elements_) list->Add(index++, element.get());
    *oList = list;
    return S_OK;
  }
  HRESULT GetConnector(QORBaseUnknown** oConnector) override {
    owner().Record().Record("QORIZEKGeometry", "GetConnector");
    const HRESULT handed = Hand(owner().connector_, oConnector);
    return FAILED(handed) ? handed : (*oConnector ? S_OK : E_FAIL);
  }
  // A feature's geometry keeps no static link.
  HRESULT HasStaticGeometryLink(unsigned char* oLinked) override {
    owner().Record().Record("QORIZEKGeometry", "HasStaticGeometryLink");
    if (!oLinked) return E_POINTER;
    *oLinked = 0;
    return S_OK;
  }
};

QOR_FEATURE_FACET(SpecFacet, QORISpecObject) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetContainer(QORBaseUnknown** oContainer) override {
    owner().Record().Record("QORISpecObject", "GetContainer");
    return Hand(owner().container_, oContainer);
  }
  // The value is recorded but not stored, so IsUpToDate still answers 1 after SetUpToDate(0).
  HRESULT SetUpToDate(int iUpToDate) override {
    owner().Record().Record("QORISpecObject", "SetUpToDate", iUpToDate);
    return S_OK;
  }
  HRESULT Update(QORBaseUnknown* iContext) override {
    owner().Record().Record("QORISpecObject", "Update", iContext);
    // A configured error text makes the update throw a QORError instead of returning a failed
    // HRESULT, so callers need a handler as well as a result check. An empty text means the update
    // succeeds.
    if (!owner().specUpdateError_.empty()) throw QORError(owner().specUpdateError_.c_str());
    return S_OK;
  }
  HRESULT GetFather(QORBaseUnknown** oFather) override {
    owner().Record().Record("QORISpecObject", "GetFather");
    return Hand(owner().specFather_, oFather);
  }
  HRESULT IsUpToDate(int* oUpToDate) override {
    owner().Record().Record("QORISpecObject", "IsUpToDate");
    return QORHandOutValue(1, oUpToDate);
  }
  HRESULT GetStampForView(int* oStamp) override {
    owner().Record().Record("QORISpecObject", "GetStampForView");
    // Reads the same stamp as GetTimeStamp, so both change together when SetTimeStamp is called on
    // the owner.
    return QORHandOutValue(QORSpecObjectData::TimeStamp(&owner()), oStamp);
  }
  bool IsOfType(const char* iType) override {
    owner().Record().Record("QORISpecObject", "IsOfType", Text(iType));
    return QORSpecObjectData::IsOfType(&owner(), iType);
  }
  int GetTimeStamp() override {
    owner().Record().Record("QORISpecObject", "GetTimeStamp");
    return QORSpecObjectData::TimeStamp(&owner());
  }
};

QOR_FEATURE_FACET(PrtContainerFacet, QORIPrtContainer) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPart(QORBaseUnknown** oPart) override {
    owner().Record().Record("QORIPrtContainer", "GetPart");
    return Hand(owner().part_, oPart);
  }
  // The list is neither filled nor cleared. A caller that passes a list already holding two
  // members gets S_OK and the same two members back.
  HRESULT ListMembersAnswering(const char* iInterfaceName, QORListValQORBaseUnknown_var* oMembers) override {
    owner().Record().Record("QORIPrtContainer", "ListMembersAnswering", Text(iInterfaceName));
    return oMembers ? S_OK : E_POINTER;
  }
};

// This facet adds no operations of its own. What a caller learns is whether the query succeeds,
// which depends on the role alone; the other empty facets below work the same way.
QOR_FEATURE_FACET(TPSLineFacet, QORITPSLine){public : using QORFacet::QORFacet;
};
QOR_FEATURE_FACET(PrtTechResThreadFacet, QORIPrtTechResThread) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetNominal(double* oNominal, double* oSecond, double* oThird) override {
    owner().Record().Record("QORIPrtTechResThread", "GetNominal");
    // Valid pointers lead to E_FAIL and a missing one to E_POINTER, so success is not possible.
    // None of the outputs is written, and callers must not read them afterwards. GetPitch and
    // GetThreadText follow the same pattern.
    return oNominal && oSecond && oThird ? E_FAIL : E_POINTER;
  }
  HRESULT GetPitch(double* oPitch, unsigned char* oFirst, unsigned char* oSecond) override {
    owner().Record().Record("QORIPrtTechResThread", "GetPitch");
    return oPitch && oFirst && oSecond ? E_FAIL : E_POINTER;
  }
  HRESULT GetThreadText(QORUnicodeString* oText) override {
    owner().Record().Record("QORIPrtTechResThread", "GetThreadText");
    return oText ? E_FAIL : E_POINTER;
  }
};
QOR_FEATURE_FACET(BendlineInfoFacet, QORITPSBendlineInfo){public : using QORFacet::QORFacet;
};
// Unlike its neighbours, this facet leaves nothing in the call record, so its use can't be
// observed there.
QOR_FEATURE_FACET(RGEFacet, QORIRGE) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetClass(int* oClass) override { return QORHandOutValue(0, oClass); }
  HRESULT GetGeometry(QORBaseUnknown** oObject) override {
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    return E_FAIL;
  }
};
QOR_FEATURE_FACET(WeldAnnotableFacet, QORIAnnWeldAnnotable){public : using QORFacet::QORFacet;
};
QOR_FEATURE_FACET(ParmPublisherFacet, QORIParmPublisher){public : using QORFacet::QORFacet;
};
// Only the magnitude can be read, and it is the fixed text BOOLEAN. Both ways of reading the value
// fail, so a caller can learn the kind of parameter but not what it holds.
QOR_FEATURE_FACET(JvdParmFacet, QORIJvdParm) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetMagnitude(QORUnicodeString* oMagnitude) override {
    owner().Record().Record("QORIJvdParm", "GetMagnitude");
    if (!oMagnitude) return E_POINTER;
    *oMagnitude = QORUnicodeString("BOOLEAN");
    return S_OK;
  }
  HRESULT GetValueText(QORUnicodeString* oText) override {
    owner().Record().Record("QORIJvdParm", "GetValueText");
    return oText ? E_FAIL : E_POINTER;
  }
  HRESULT GetValueObject(QORBaseUnknown** oValue) override {
    owner().Record().Record("QORIJvdParm", "GetValueObject");
    if (!oValue) return E_POINTER;
    *oValue = nullptr;
    return E_FAIL;
  }
};

QOR_FEATURE_FACET(BuildFacet, QORIBuild) {
 public:
  using QORFacet::QORFacet;
  HRESULT Build() override {
    owner().Record().Record("QORIBuild", "Build");
    // Works like Update but with its own text, so a build can be made to throw while updates still
    // succeed, and the other way round.
    if (!owner().buildError_.empty()) throw QORError(owner().buildError_.c_str());
    return S_OK;
  }
};

QOR_FEATURE_FACET(ZEKThreadFacet, QORIZEKThread) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetElement1(QORBaseUnknown** oElement) override { return Element(0, "GetElement1", oElement); }
  HRESULT GetElement2(QORBaseUnknown** oElement) override { return Element(1, "GetElement2", oElement); }
  HRESULT GetElement3(QORBaseUnknown** oElement) override { return Element(2, "GetElement3", oElement); }

 private:
  // The index is zero-based while the operation names count from one: GetElement3 reads
  // threadElements_[2]. The operation name is passed along so that the record tells the three
  // calls apart. An element that was not set comes back as null with S_OK.
  HRESULT Element(int iIndex, const char* iOperation, QORBaseUnknown** oElement) {
    owner().Record().Record("QORIZEKThread", iOperation);
    return Hand(owner().threadElements_[iIndex], oElement);
  }
};

QOR_FEATURE_FACET(StatusCacheFacet, QORIZEKSemanticStatusCacheManagement) {
 public:
  using QORFacet::QORFacet;
  HRESULT ClearCache() override {
    owner().Record().Record("QORIZEKSemanticStatusCacheManagement", "ClearCache");
    return S_OK;
  }
};

QOR_FEATURE_FACET(DrwConnectorFacet, QORIDrwConnector) {
 public:
  using QORFacet::QORFacet;
  // Hands out the same field as GetConnectorType; the two differ only in how the value is returned
  // and in the operation name recorded.
  HRESULT GetConnectorKind(int* oKind) override {
    owner().Record().Record("QORIDrwConnector", "GetConnectorKind");
    return QORHandOutValue(owner().connectorType_, oKind);
  }
  int GetConnectorType() override {
    owner().Record().Record("QORIDrwConnector", "GetConnectorType");
    return owner().connectorType_;
  }
};

QOR_FEATURE_FACET(ConnectorFeatureFacet, QORIDrwConnectorFeatureAccess) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetFeature(QORBaseUnknown** oFeature) override {
    owner().Record().Record("QORIDrwConnectorFeatureAccess", "GetFeature");
    return Hand(owner().connectorFeature_, oFeature);
  }
  // Returns a smart pointer, so the caller has no reference to release by hand, whereas GetFeature
  // transfers one through its output. Both read connectorFeature_, and either can yield null.
  QORBaseUnknown_var GetConnectorFeature() override {
    owner().Record().Record("QORIDrwConnectorFeatureAccess", "GetConnectorFeature");
    return owner().connectorFeature_;
  }
};

QOR_FEATURE_FACET(TerTechResBodyFacet, QORITerTechResBody) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetBody(QORBaseUnknown** oBody) override {
    owner().Record().Record("QORITerTechResBody", "GetBody");
    return Hand(owner().body_, oBody);
  }
};

QOR_FEATURE_FACET(TerBodyFacet, QORITerBody) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetFeature(QORBaseUnknown** oFeature, unsigned char* oFlag) override {
    owner().Record().Record("QORITerBody", "GetFeature");
    // The flag is optional and is cleared before the feature pointer is checked, so it reads 0
    // even when the call then returns E_POINTER.
    if (oFlag) *oFlag = 0;
    return Hand(owner().bodyFeature_, oFeature);
  }
};

QOR_FEATURE_FACET(PathAccessFacet, QORIPathAccess) {
 public:
  using QORFacet::QORFacet;
  // The path element form fails even when path_ is set; the stored path is reachable only through
  // GetPath.
  HRESULT GetPathElement(QORPathElement** oPath) override {
    owner().Record().Record("QORIPathAccess", "GetPathElement");
    if (!oPath) return E_POINTER;
    *oPath = nullptr;
    return E_FAIL;
  }
  QORBaseUnknown_var GetPath() override {
    owner().Record().Record("QORIPathAccess", "GetPath");
    return owner().path_;
  }
};

QOR_FEATURE_FACET(ParmEventsFacet, QORIParmEvents) {
 public:
  using QORFacet::QORFacet;
  const char* GetEventNameA() override { return Name(0, "GetEventNameA"); }
  const char* GetEventNameB() override { return Name(1, "GetEventNameB"); }
  const char* GetEventNameC() override { return Name(2, "GetEventNameC"); }
  // The kind is only recorded: it has no effect on the names returned by the three getters above.
  HRESULT SelectEvents(int iKind) override {
    owner().Record().Record("QORIParmEvents", "SelectEvents", iKind);
    return S_OK;
  }

 private:
  // The pointer refers to text inside the owner. It stays valid only while the owner lives and
  // that string is left unchanged, so callers that keep the name longer must copy it.
  const char* Name(int iIndex, const char* iOperation) {
    owner().Record().Record("QORIParmEvents", iOperation);
    return owner().eventNames_[iIndex].c_str();
  }
};

QOR_FEATURE_FACET(UpdateBehaviorFacet, QORIGPSUpdateBehavior) {
 public:
  using QORFacet::QORFacet;
  bool AllowsUpdate() override {
    owner().Record().Record("QORIGPSUpdateBehavior", "AllowsUpdate");
    return owner().allowsUpdate_;
  }
};

QOR_FEATURE_FACET(ViewsObservableFacet, QORIZEKViewsObservable) {
 public:
  using QORFacet::QORFacet;
  // Only the call is recorded; no observer is called from here.
  HRESULT NotifyViewsChanged() override {
    owner().Record().Record("QORIZEKViewsObservable", "NotifyViewsChanged");
    return S_OK;
  }
};

// Listeners are kept as weak references, so registering does not keep a listener alive. They are
// compared by the pointer obtained from querying QORBaseUnknown, which lets one registered through
// one interface be removed through another.
QOR_FEATURE_FACET(TextModelFacet, QORIDrwTextModelObservable) {
 public:
  using QORFacet::QORFacet;
  HRESULT AddListener(QORBaseUnknown* iListener) override {
    owner().Record().Record("QORIDrwTextModelObservable", "AddListener", QORIdentityOf(iListener));
    QORBaseUnknown* identity = QORQuery<QORBaseUnknown>(iListener).get();
    if (!identity) return E_FAIL;
    // Adding a listener twice is harmless to the count: the second call finds the first entry and
    // returns S_OK, so each event still reaches that listener once.
    if (Find(identity) == owner().listeners_.end()) owner().listeners_.emplace_back(identity);
    return S_OK;
  }
  HRESULT RemoveListener(QORBaseUnknown* iListener) override {
    owner().Record().Record("QORIDrwTextModelObservable", "RemoveListener", QORIdentityOf(iListener));
    QORBaseUnknown* identity = QORQuery<QORBaseUnknown>(iListener).get();
    if (!identity) return E_FAIL;
    auto found = Find(identity);
    // Removing a listener that was not registered, or was already removed, changes nothing and
    // still returns S_OK. Only an object without an identity gives E_FAIL.
    if (found != owner().listeners_.end()) owner().listeners_.erase(found);
    return S_OK;
  }
  // The number is used only for the record, while the member pointer selects the callback. The two
  // are independent arguments, so they must be kept in step when a line here is edited.
  HRESULT FireTextModelEvent1() override { return Fire(1, &QORIDrwTextModelListener::OnTextModelEvent1); }
  HRESULT FireTextModelEvent2() override { return Fire(2, &QORIDrwTextModelListener::OnTextModelEvent2); }
  HRESULT FireTextModelEvent3() override { return Fire(3, &QORIDrwTextModelListener::OnTextModelEvent3); }
  HRESULT FireTextModelEvent4() override { return Fire(4, &QORIDrwTextModelListener::OnTextModelEvent4); }
  HRESULT FireTextModelEvent5() override { return Fire(5, &QORIDrwTextModelListener::OnTextModelEvent5); }
  HRESULT FireTextModelEvent6() override { return Fire(6, &QORIDrwTextModelListener::OnTextModelEvent6); }
  HRESULT FireTextModelEvent7() override { return Fire(7, &QORIDrwTextModelListener::OnTextModelEvent7); }
  HRESULT FireTextModelEvent8() override { return Fire(8, &QORIDrwTextModelListener::OnTextModelEvent8); }
  HRESULT FireTextModelEvent9() override { return Fire(9, &QORIDrwTextModelListener::OnTextModelEvent9); }
  HRESULT FireTextModelEvent10() override { return Fire(10, &QORIDrwTextModelListener::OnTextModelEvent10); }

 private:
  // Callers pass an identity they have checked for null, so an expired entry, whose target is
  // null, can't match. Expired entries are not purged by this search.
  std::vector<QORWeakRefBase>::iterator Find(QORBaseUnknown* iIdentity) {
    return std::find_if(owner().listeners_.begin(), owner().listeners_.end(),
                        [&](const QORWeakRefBase& listener) { return listener.Target() == iIdentity; });
  }
  HRESULT Fire(int iEvent, HRESULT (QORIDrwTextModelListener::*iOperation)()) {
    owner().Record().Record("QORIDrwTextModelObservable", "FireTextModelEvent", iEvent);
    // Strong references are collected before the first callback runs. A callback may then add or
    // remove listeners, or drop the last outside reference to one, without upsetting the loop. It
    // follows that a listener removed during an event still receives that event, and one added
    // during it waits for the next.
    std::vector<QORBaseUnknown_var> live;
    for (const QORWeakRefBase& listener : owner().listeners_)
      if (QORBaseUnknown* target = listener.Target()) live.emplace_back(target);
    // Targets that do not answer the listener interface are skipped, and the results of the
    // callbacks are ignored. The event therefore reports S_OK even with no listeners or when one
    // of them fails.
    for (const QORBaseUnknown_var& target : live)
      if (QORIDrwTextModelListener_var listener = QORQuery<QORIDrwTextModelListener>(target))
        (listener.get()->*iOperation)();
    return S_OK;
  }
};

QOR_FEATURE_FACET(DrwSubscriberFacet, QORIDrwSubscriber) {
 public:
  using QORFacet::QORFacet;
  int IsSubscribed() override {
    owner().Record().Record("QORIDrwSubscriber", "IsSubscribed");
    return owner().drwSubscribed_;
  }
};

QOR_FEATURE_FACET(WeldingModelFacet, QORIDrwWeldingModel) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetWeldFeature(QORBaseUnknown** oFeature, int& ioKind, int iMode) override {
    // Logged before ioKind is overwritten, so the record holds the kind the caller passed in, not
    // the one it gets back.
    owner().Record().Record("QORIDrwWeldingModel", "GetWeldFeature", ioKind, iMode);
    if (!oFeature) return E_POINTER;
    *oFeature = QORBaseUnknown_var(owner().weldFeature_).Detach();
    // The feature and kind are written whatever weldResult_ says. After a configured failure the
    // caller may still hold a reference that it has to release.
    ioKind = owner().weldKind_;
    return owner().weldResult_;
  }
};

QOR_FEATURE_FACET(SpecEventsFacet, QORISpecEvents) {
 public:
  using QORFacet::QORFacet;
  const char* GetChangeEventName() override {
    owner().Record().Record("QORISpecEvents", "GetChangeEventName");
    return owner().changeEventName_.c_str();
  }
  int AddSubscription(QORBaseUnknown* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                      const char* iInterfaceName, void* iClientData) override {
    owner().Record().Record("QORISpecEvents", "AddSubscription", QORIdentityOf(iPublisher), Text(iEvent),
                            Text(iInterfaceName), iClientData);
    // Without a name there is no interface identifier to build, so 0 is returned and nothing is
    // subscribed, though the attempt has been recorded. Otherwise the result of
    // AddCallbackOnInterface is passed on, with the owner acting as the subscriber.
    if (!iInterfaceName) return 0;
    return AddCallbackOnInterface(&owner(), iPublisher, iEvent, iCallback, QORMakeIID(iInterfaceName), iClientData);
  }
  void RemoveSubscription(QORBaseUnknown* iPublisher, const char* iEvent, const char* iInterfaceName,
                          void* iClientData) override {
    owner().Record().Record("QORISpecEvents", "RemoveSubscription", QORIdentityOf(iPublisher), Text(iEvent),
                            Text(iInterfaceName), iClientData);
    // A null name is ignored, mirroring AddSubscription. Removal is described by publisher, event,
    // interface and client data; the callback function takes no part in it.
    if (iInterfaceName)
      RemoveCallbacksOnInterface(&owner(), iPublisher, iEvent, QORMakeIID(iInterfaceName), iClientData);
  }
};

QOR_FEATURE_FACET(ModelEventsFacet, QORIModelEvents) {
 public:
  using QORFacet::QORFacet;
  void Dispatch(QORNotification& iNotification) override {
    owner().Record().Record("QORIModelEvents", "Dispatch", std::string(iNotification.IsA()));
    // The name is noted before sending. If a receiver dispatches B while A is being delivered,
    // dispatched_ reads A, B, in the order the dispatches began.
    owner().dispatched_.emplace_back(iNotification.IsA());
    owner().dispatcher_.Send(iNotification);
  }
  // Points at a member of the owner, so callers must not delete it or use it after the owner is
  // gone. Sending directly through it bypasses both dispatched_ and the record of Dispatch.
  QORNotificationDispatcher* GetDispatcher() override {
    owner().Record().Record("QORIModelEvents", "GetDispatcher");
    return &owner().dispatcher_;
  }
  // No connection is made: the object is only recorded, so it does not receive later notifications
  // on account of this call. DeconnectFrom likewise has nothing to undo.
  void ConnectTo(QORBaseUnknown* iObject) override {
    owner().Record().Record("QORIModelEvents", "ConnectTo", QORIdentityOf(iObject));
  }
  void DeconnectFrom(QORBaseUnknown* iObject) override {
    owner().Record().Record("QORIModelEvents", "DeconnectFrom", QORIdentityOf(iObject));
  }
  void Receive(QORNotification& iNotification) override {
    owner().Record().Record("QORIModelEvents", "Receive", std::string(iNotification.IsA()));
  }
};

QOR_FEATURE_FACET(PointedAtFacet, QORISpecAttrAccess) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDouble(const char* iName, double* oValue) override { return Unknown("GetDouble", iName, oValue); }
  HRESULT GetBoolean(const char* iName, int* oValue) override { return Unknown("GetBoolean", iName, oValue); }
  // The caller takes over the new list. It is empty, not null, when nothing matches, and the two
  // integer arguments have no effect.
  QORListValQORBaseUnknown_var* ListPointingObjects(const QORIID& iid, int, int) override {
    owner().Record().Record("QORISpecAttrAccess", "ListPointingObjects");
    auto* list = new QORListValQORBaseUnknown_var();
    for (const QORWeakRefBase& object : owner().pointing_) {
      QORBaseUnknown* target = object.Target();
      if (!target) continue;
      QORBaseUnknown_var answer;
      // Objects that do not answer the requested interface are left out. If three objects were
      // added, one has expired and one lacks the interface, the list has a single entry. The order
      // is that of AddPointingObject.
      if (SUCCEEDED(target->QueryInterface(iid, answer.OutPointer())) && answer) list->Append(answer);
    }
    return list;
  }
  HRESULT GetAttrKey(const char* iName, int* oKey) override { return Unknown("GetAttrKey", iName, oKey); }
  // From here to SetBooleanByKey the calls fail without being recorded, and output values other
  // than the object pointer are left as they were.
  HRESULT TestAttributeValue(int) override { return E_FAIL; }
  HRESULT SetInteger(int, int, int) override { return E_FAIL; }
  HRESULT GetIntegerByKey(int, int* oValue) override { return oValue ? E_FAIL : E_POINTER; }
  HRESULT GetBooleanByKey(int, int* oValue) override { return oValue ? E_FAIL : E_POINTER; }
  HRESULT GetObjectByKey(int, QORBaseUnknown** oObject) override {
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    return E_FAIL;
  }
  HRESULT SetBooleanByKey(int, int, int) override { return E_FAIL; }
  // Returns null where ListPointingObjects would return an empty list, so the result must be
  // tested before it is walked.
  QORListValQORBaseUnknown_var* ListLinkedObjects() override { return nullptr; }

 private:
  // The object has no named attribute.
  template <class T>
  HRESULT Unknown(const char* iOperation, const char* iName, T* oValue) {
    owner().Record().Record("QORISpecAttrAccess", iOperation, Text(iName));
    return oValue ? E_FAIL : E_POINTER;
  }
};

QOR_FEATURE_FACET(DrwLinksFacet, QORIDrwAnnotation) {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPosition(double* oX, double* oY) override {
    owner().Record().Record("QORIDrwAnnotation", "GetPosition");
    if (!oX || !oY) return E_POINTER;
    // The position is fetched once so that both coordinates come from the same reading. If either
    // pointer is null, neither is written.
    const QORMathPoint2D position = owner().Position();
    *oX = position.GetX();
    *oY = position.GetY();
    return S_OK;
  }
  HRESULT GetFirstLink(DrwLinkA** oLink) override {
    owner().Record().Record("QORIDrwAnnotation", "GetFirstLink");
    if (!oLink) return E_POINTER;
    *oLink = QORVar<DrwLinkA>(owner().drwLinkA_).Detach();
    // A missing link is S_FALSE, which passes a SUCCEEDED test. Callers must compare with S_OK or
    // check the pointer before using it.
    return *oLink ? S_OK : S_FALSE;
  }
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    owner().Record().Record("QORIDrwAnnotation", "GetSecondLink");
    if (!oLink) return E_POINTER;
    *oLink = QORVar<DrwLinkB>(owner().drwLinkB_).Detach();
    return *oLink ? S_OK : S_FALSE;
  }
};

#undef QOR_FEATURE_FACET

// The two role masks are separate: iDrwRoles goes to the base class and iRoles decides which
// facets here are available. The number keeps event names distinct between objects, so the third
// one built uses ParameterEventA#3 and SpecObjectChanged#3, and a subscription by name to one
// object does not match another's event.
QORTPSFeatureObject::QORTPSFeatureObject(const char* iLateType, std::uint64_t iRoles, unsigned iDrwRoles)
    : QORDrwComponent(iDrwRoles, iLateType), featureRoles_(iRoles) {
  const std::string number = std::to_string(NextObjectNumber());
  eventNames_[0] = "ParameterEventA#" + number;
  eventNames_[1] = "ParameterEventB#" + number;
  eventNames_[2] = "ParameterEventC#" + number;
  changeEventName_ = "SpecObjectChanged#" + number;
}

QORTPSFeatureObject::~QORTPSFeatureObject() = default;

void QORTPSFeatureObject::SetTimeStamp(int iStamp) { QORSpecObjectData::SetTimeStamp(this, iStamp); }

void QORTPSFeatureObject::SetThreadElements(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond, QORBaseUnknown* iThird) {
  threadElements_[0] = iFirst;
  threadElements_[1] = iSecond;
  threadElements_[2] = iThird;
}

// Expired entries stay in listeners_ and are left out here, so the result can be smaller than the
// vector: three registered listeners with one destroyed count as 2.
int QORTPSFeatureObject::ListenerCount() const {
  return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                        [](const QORWeakRefBase& listener) { return !listener.IsExpired(); }));
}

void QORTPSFeatureObject::SetWeldFeature(QORBaseUnknown* iFeature, int iKind, HRESULT iResult) {
  weldFeature_ = iFeature;
  weldKind_ = iKind;
  weldResult_ = iResult;
}

void QORTPSFeatureObject::AddPointingObject(QORBaseUnknown* iObject) {
  // An object without an identity is dropped silently. Unlike AddListener there is no test for
  // duplicates, so an object added twice is listed twice.
  if (QORBaseUnknown* identity = QORQuery<QORBaseUnknown>(iObject).get()) pointing_.emplace_back(identity);
}

void QORTPSFeatureObject::SetDrwLinks(DrwLinkA* iFirst, DrwLinkB* iSecond) {
  drwLinkA_ = iFirst;
  drwLinkB_ = iSecond;
}

// The argument may be a facet or another interface pointer, so its identity is queried before the
// cast. Null comes back for objects of another class. The result carries no reference, since the
// local one is released on return, so the caller must keep the object alive.
QORTPSFeatureObject* QORTPSFeatureObject::FromFeature(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORTPSFeatureObject*>(identity.get());
}

// Both the identifier and the role must match. Without the role the test falls through to the base
// class, so a missing role does not by itself mean the query fails. A new facet needs its own line
// here, or it can't be reached.
HRESULT QORTPSFeatureObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  using namespace QORFeatureRole;
  if (iid == IID_QORIZEKGeometry && HasFeature(ZEKGeometry)) return ProvideFacet<ZEKGeometryFacet>(oObject);
  if (iid == IID_QORISpecObject && HasFeature(FeatureSpec)) return ProvideFacet<SpecFacet>(oObject);
  if (iid == IID_QORIPrtContainer && HasFeature(PrtContainer)) return ProvideFacet<PrtContainerFacet>(oObject);
  if (iid == IID_QORITPSLine && HasFeature(TPSLine)) return ProvideFacet<TPSLineFacet>(oObject);
  if (iid == IID_QORIPrtTechResThread && HasFeature(PrtTechResThread))
    return ProvideFacet<PrtTechResThreadFacet>(oObject);
  if (iid == IID_QORITPSBendlineInfo && HasFeature(BendlineInfo)) return ProvideFacet<BendlineInfoFacet>(oObject);
  if (iid == IID_QORIRGE && HasFeature(RGE)) return ProvideFacet<RGEFacet>(oObject);
  if (iid == IID_QORIAnnWeldAnnotable && HasFeature(WeldAnnotable)) return ProvideFacet<WeldAnnotableFacet>(oObject);
  if (iid == IID_QORIParmPublisher && HasFeature(ParmPublisher)) return ProvideFacet<ParmPublisherFacet>(oObject);
  if (iid == IID_QORIJvdParm && HasFeature(JvdParm)) return ProvideFacet<JvdParmFacet>(oObject);
  if (iid == IID_QORIBuild && HasFeature(Build)) return ProvideFacet<BuildFacet>(oObject);
  if (iid == IID_QORIZEKThread && HasFeature(ZEKThread)) return ProvideFacet<ZEKThreadFacet>(oObject);
  if (iid == IID_QORIZEKSemanticStatusCacheManagement && HasFeature(StatusCache))
    return ProvideFacet<StatusCacheFacet>(oObject);
  if (iid == IID_QORIDrwConnector && HasFeature(DrwConnector)) return ProvideFacet<DrwConnectorFacet>(oObject);
  if (iid == IID_QORIDrwConnectorFeatureAccess && HasFeature(ConnectorFeature))
    return ProvideFacet<ConnectorFeatureFacet>(oObject);
  if (iid == IID_QORITerTechResBody && HasFeature(TerTechResBody)) return ProvideFacet<TerTechResBodyFacet>(oObject);
  if (iid == IID_QORITerBody && HasFeature(TerBody)) return ProvideFacet<TerBodyFacet>(oObject);
  if (iid == IID_QORIPathAccess && HasFeature(PathAccess)) return ProvideFacet<PathAccessFacet>(oObject);
  if (iid == IID_QORIParmEvents && HasFeature(ParmEvents)) return ProvideFacet<ParmEventsFacet>(oObject);
  if (iid == IID_QORIGPSUpdateBehavior && HasFeature(UpdateBehavior)) return ProvideFacet<UpdateBehaviorFacet>(oObject);
  if (iid == IID_QORIZEKViewsObservable && HasFeature(ViewsObservable))
    return ProvideFacet<ViewsObservableFacet>(oObject);
  if (iid == IID_QORIDrwTextModelObservable && HasFeature(TextModel)) return ProvideFacet<TextModelFacet>(oObject);
  if (iid == IID_QORIDrwSubscriber && HasFeature(DrwSubscriber)) return ProvideFacet<DrwSubscriberFacet>(oObject);
  if (iid == IID_QORIDrwWeldingModel && HasFeature(WeldingModel)) return ProvideFacet<WeldingModelFacet>(oObject);
  if (iid == IID_QORISpecEvents && HasFeature(SpecEvents)) return ProvideFacet<SpecEventsFacet>(oObject);
  if (iid == IID_QORIModelEvents && HasFeature(ModelEvents)) return ProvideFacet<ModelEventsFacet>(oObject);
  if (iid == IID_QORISpecAttrAccess && HasFeature(PointedAt)) return ProvideFacet<PointedAtFacet>(oObject);
  // With this role the facet is chosen ahead of any answer the base class has for the same
  // interface; without it the base decides.
  if (iid == IID_QORIDrwAnnotation && HasFeature(DrwLinks)) return ProvideFacet<DrwLinksFacet>(oObject);
  return QORDrwComponent::QueryOwnInterface(iid, oObject);
}
