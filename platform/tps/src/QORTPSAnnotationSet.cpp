/*
 * Implements a set object whose state sits in one place while nested facet classes answer the
 * separate interfaces that read it. The setters store a value and call Give with the role that
 * QueryOwnInterface checks before providing the facet that reads that value. For example,
 * AddAnnotation names the ZEKSet role, and a later query for IID_QORIZEKSet leads to ZEKSetFacet,
 * whose GetTPSList builds a list from annotations_. Related objects are stored as Weak and locked
 * when asked for, so an answer depends on what is still alive at that moment. The facet methods
 * also record each call in the owner's calls_ log.
 */
#include "QORTPSAnnotationSet.h"

#include "QORITPSList.h"
#include "QORITPSSubNodeManager.h"

#include <new>

#include "QORIDftStdModifObserver.h"
#include "QORILinkableObject.h"
#include "QORISpecObject.h"
#include "QORSpecObjectData.h"
#include "QORIUnknownListImpl.h"
#include "QORIZEKMainDesignTableChangeAlert.h"
#include "QORIZEKResultSet.h"
#include "QORIZEKSet.h"
#include "QORIZEKSetVisuManagement.h"
#include "QORObjectsAnswering.h"
#include "QORWideString.h"

QORTPSAnnotationSet::QORTPSAnnotationSet(const char* iLateType, unsigned iRoles)
    : QORTPSSetObject(iLateType), roles_(iRoles) {}

HRESULT QORTPSAnnotationSet::Hand(const Weak& iObject, QORBaseUnknown** oObject) {
  return QORHandOut(iObject, oObject);
}

// Builds a new list from the objects that can still be locked. An empty input, or one where
// nothing can be locked, still yields a list object and S_OK, so callers must not read success as
// "has items".
HRESULT QORTPSAnnotationSet::HandList(const std::vector<Weak>& iObjects, QORIUnknownList** oList) {
  if (!oList) return E_POINTER;
  *oList = nullptr;
  // The nothrow form returns null when memory runs out, which is what lets the next check turn it
  // into E_OUTOFMEMORY instead of an exception.
  QORIUnknownListImpl* impl = new (std::nothrow) QORIUnknownListImpl();
  if (!impl) return E_OUTOFMEMORY;
  // Advances only when an object locks, so positions stay contiguous: with three objects and the
  // middle one gone, the others land at 0 and 1.
  unsigned count = 0;
  for (const Weak& object : iObjects)
    if (QORBaseUnknown_var item = object.Lock()) impl->Add(count++, item.get());
  QORIUnknownList* list = nullptr;
  impl->QueryInterface(IID_QORIUnknownList, reinterpret_cast<void**>(&list));
  // Drops the reference held since creation, leaving the caller with the one QueryInterface added.
  // It has to come after the query, or the list could be destroyed before it is handed over. If
  // the query fails, this release disposes of the list and the null pointer becomes E_FAIL.
  impl->Release();
  *oList = list;
  return list ? S_OK : E_FAIL;
}

void QORTPSAnnotationSet::AddAnnotation(QORBaseUnknown* iAnnotation) {
  Give(QORTPSSetRole::ZEKSet);
  // Duplicates are not filtered: an annotation added twice is listed twice.
  annotations_.emplace_back(iAnnotation);
}
void QORTPSAnnotationSet::AddGeometry(QORBaseUnknown* iGeometry) {
  Give(QORTPSSetRole::ZEKSet);
  geometry_.emplace_back(iGeometry);
}
void QORTPSAnnotationSet::SetGrid(QORBaseUnknown* iGrid) {
  Give(QORTPSSetRole::ZEKSet);
  grid_ = Weak(iGrid);
}
void QORTPSAnnotationSet::SetOwner(QORBaseUnknown* iOwner) {
  Give(QORTPSSetRole::ZEKSet);
  owner_ = Weak(iOwner);
}
void QORTPSAnnotationSet::SetLinkMode(int iMode) {
  Give(QORTPSSetRole::ZEKSet);
  linkMode_ = iMode;
}
// Read back through QORIZEKSet::GetAccessContainer. It is separate from the container set by
// SetContainer, which QORISpecObject::GetContainer returns, so setting one leaves the other
// unchanged.
void QORTPSAnnotationSet::SetAccessContainer(QORBaseUnknown* iContainer) {
  Give(QORTPSSetRole::ZEKSet);
  accessContainer_ = Weak(iContainer);
}
void QORTPSAnnotationSet::SetContainer(QORBaseUnknown* iContainer) {
  Give(QORTPSSetRole::SpecObject);
  container_ = Weak(iContainer);
}
void QORTPSAnnotationSet::SetDocument(QORBaseUnknown* iDocument) {
  Give(QORTPSSetRole::Linkable);
  document_ = Weak(iDocument);
}
void QORTPSAnnotationSet::SetVisuActive(bool iActive) {
  Give(QORTPSSetRole::VisuManagement);
  visuActive_ = iActive;
}

// Methods here log first and check arguments afterwards, so a call rejected with E_POINTER still
// appears in calls_. Keep that order when adding methods.
class QORTPSAnnotationSet::ZEKSetFacet : public QORFacet<QORIZEKSet, QORTPSAnnotationSet> {
 public:
  using QORFacet::QORFacet;
  // The set stand-in has no views (see QORTPSModelNode for sets with views).
  HRESULT GetViews(int iMode, QORListValQORBaseUnknown_var* oViews) override {
    owner().calls_.Record("QORIZEKSet", "GetViews", iMode);
    // The list is left untouched, so anything the caller already had in it stays there.
    return oViews ? S_OK : E_POINTER;
  }
  // The two integers are logged but do not narrow the result.
  HRESULT GetTPSList(QORIUnknownList** oList, int iFirst, int iSecond) override {
    owner().calls_.Record("QORIZEKSet", "GetTPSList", iFirst, iSecond);
    return HandList(owner().annotations_, oList);
  }
  HRESULT GetTPSListOfType(QORIUnknownList** oList, const QORIID& iInterface, int iFirst, int iSecond) override {
    owner().calls_.Record("QORIZEKSet", "GetTPSListOfType", iFirst, iSecond);
    // The filtered objects pass through HandList as well, so the skipping and numbering rules are
    // the same as for GetTPSList.
    return HandList(QORObjectsAnswering(owner().annotations_, iInterface), oList);
  }
  HRESULT GetContextFlag(unsigned char* oFlag) override {
    owner().calls_.Record("QORIZEKSet", "GetContextFlag");
    if (!oFlag) return E_POINTER;
    *oFlag = owner().contextFlag_;
    return S_OK;
  }
  HRESULT GetLegacyContextFlag(unsigned char* oFlag) override {
    owner().calls_.Record("QORIZEKSet", "GetLegacyContextFlag");
    if (!oFlag) return E_POINTER;
    *oFlag = owner().legacyContextFlag_;
    return S_OK;
  }
  HRESULT GetGeometryList(QORIUnknownList** oList, int iMode) override {
    owner().calls_.Record("QORIZEKSet", "GetGeometryList", iMode);
    return HandList(owner().geometry_, oList);
  }
  HRESULT GetGrid(QORBaseUnknown** oGrid, int iMode) override {
    owner().calls_.Record("QORIZEKSet", "GetGrid", iMode);
    return Hand(owner().grid_, oGrid);
  }
  HRESULT GetOwner(QORBaseUnknown** oOwner) override {
    owner().calls_.Record("QORIZEKSet", "GetOwner");
    return Hand(owner().owner_, oOwner);
  }
  HRESULT GetOccurrenceMode(unsigned char* oMode) override {
    owner().calls_.Record("QORIZEKSet", "GetOccurrenceMode");
    if (!oMode) return E_POINTER;
    *oMode = owner().occurrenceMode_;
    return S_OK;
  }
  HRESULT GetTTRSList(QORIUnknownList** oList) override {
    owner().calls_.Record("QORIZEKSet", "GetTTRSList");
    // The failure flag is tested before the pointer, so with it set even a null oList gives E_FAIL
    // rather than E_POINTER.
    if (owner().ttrsListFails_) {
      if (oList) *oList = nullptr;
      return E_FAIL;
    }
    return HandList(owner().ttrs_, oList);
  }
  HRESULT GetLinkMode(int* oMode) override {
    owner().calls_.Record("QORIZEKSet", "GetLinkMode");
    if (!oMode) return E_POINTER;
    *oMode = owner().linkMode_;
    return S_OK;
  }
  // The set's standard name, the one setting its readings derive from.
  HRESULT GetStandardName(char16_t** oName) override {
    owner().calls_.Record("QORIZEKSet", "GetStandardName");
    if (!oName) return E_POINTER;
    *oName = QORAllocWideString(owner().GetStandardName());
    return *oName ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT GetAllTPS(QORListValQORBaseUnknown_var& oList) override {
    owner().calls_.Record("QORIZEKSet", "GetAllTPS");
    // Appends to whatever the list already holds. An annotation that no longer locks is still
    // appended, as an empty entry, whereas GetTPSList leaves it out.
    for (const Weak& annotation : owner().annotations_) oList.Append(annotation.Lock());
    return S_OK;
  }
  HRESULT GetAccessContainer(QORBaseUnknown** oContainer) override {
    owner().calls_.Record("QORIZEKSet", "GetAccessContainer");
    return Hand(owner().accessContainer_, oContainer);
  }
  HRESULT Connect() override {
    owner().calls_.Record("QORIZEKSet", "Connect");
    // A running balance shared with Disconnect: two connects and one disconnect leave it one
    // higher than it started.
    ++owner().connects_;
    return S_OK;
  }
  HRESULT Disconnect() override {
    owner().calls_.Record("QORIZEKSet", "Disconnect");
    --owner().connects_;
    return S_OK;
  }
};

class QORTPSAnnotationSet::SpecObjectFacet : public QORFacet<QORISpecObject, QORTPSAnnotationSet> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetContainer(QORBaseUnknown** oContainer) override {
    owner().calls_.Record("QORISpecObject", "GetContainer");
    return Hand(owner().container_, oContainer);
  }
  // The value is only logged. IsUpToDate answers 1 even after SetUpToDate(0).
  HRESULT SetUpToDate(int iUpToDate) override {
    owner().calls_.Record("QORISpecObject", "SetUpToDate", iUpToDate);
    return S_OK;
  }
  HRESULT Update(QORBaseUnknown* iContext) override {
    owner().calls_.Record("QORISpecObject", "Update", iContext);
    return S_OK;
  }
  HRESULT GetFather(QORBaseUnknown** oFather) override {
    owner().calls_.Record("QORISpecObject", "GetFather");
    // An empty pointer is handed out because the set reports no father.
    return QORHandOut(QORBaseUnknown_var(), oFather);
  }
  HRESULT IsUpToDate(int* oUpToDate) override {
    owner().calls_.Record("QORISpecObject", "IsUpToDate");
    return QORHandOutValue(1, oUpToDate);
  }
  HRESULT GetStampForView(int* oStamp) override {
    owner().calls_.Record("QORISpecObject", "GetStampForView");
    return QORHandOutValue(0, oStamp);
  }  bool IsOfType(const char* iType) override {
    // A std::string must not be built from a null pointer, so a null type is logged as an empty
    // string. The type check below still receives the original pointer.
    owner().calls_.Record("QORISpecObject", "IsOfType", std::string(iType ? iType : ""));
    return QORSpecObjectData::IsOfType(&owner(), iType);
  }
  int GetTimeStamp() override {
    owner().calls_.Record("QORISpecObject", "GetTimeStamp");
    return QORSpecObjectData::TimeStamp(&owner());
  }
};

class QORTPSAnnotationSet::LinkableFacet : public QORFacet<QORILinkableObject, QORTPSAnnotationSet> {
 public:
  using QORFacet::QORFacet;
  // Always fails for a non-null argument, after clearing the output so the caller is not left with
  // a stale pointer.
  HRESULT GetLinkedPLMObject(QORBaseUnknown** oObject) override {
    owner().calls_.Record("QORILinkableObject", "GetLinkedPLMObject");
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    return E_FAIL;
  }
  QORBaseUnknown_var GetDocument() override {
    owner().calls_.Record("QORILinkableObject", "GetDocument");
    return owner().document_.Lock();
  }
};

// Adds no methods of its own, so it suits interfaces where answering the query is all that is
// needed. QueryOwnInterface uses it for QORIZEKResultSet and QORIDftStdModifObserver.
template <class Itf>
class QORTPSAnnotationSet::MarkerFacet : public QORFacet<Itf, QORTPSAnnotationSet> {
 public:
  using QORFacet<Itf, QORTPSAnnotationSet>::QORFacet;
};

class QORTPSAnnotationSet::VisuManagementFacet : public QORFacet<QORIZEKSetVisuManagement, QORTPSAnnotationSet> {
 public:
  using QORFacet::QORFacet;
  bool IsVisuActive() override {
    owner().calls_.Record("QORIZEKSetVisuManagement", "IsVisuActive");
    return owner().visuActive_;
  }
  // A visuState_ of zero or more wins; a negative one means the state follows visuActive_. So 2
  // gives 2 whatever the flag says, while -1 gives 1 when active and 0 when not.
  HRESULT GetVisuState(int* oState) override {
    owner().calls_.Record("QORIZEKSetVisuManagement", "GetVisuState");
    if (!oState) return E_POINTER;
    *oState = owner().visuState_ >= 0 ? owner().visuState_ : owner().visuActive_ ? 1 : 0;
    return S_OK;
  }
  bool IsSecondVisuMode() override {
    owner().calls_.Record("QORIZEKSetVisuManagement", "IsSecondVisuMode");
    return owner().secondVisuMode_;
  }
};

class QORTPSAnnotationSet::SubNodeManagerFacet : public QORFacet<QORITPSSubNodeManager, QORTPSAnnotationSet> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSubNode(QORBaseUnknown* iObject, QORBaseUnknown** oNode) override {
    owner().calls_.Record("QORITPSSubNodeManager", "GetSubNode", QORIdentityOf(iObject));
    if (!oNode) return E_POINTER;
    *oNode = nullptr;
    // Matching is by identity, so the caller may pass any interface pointer of the object. The
    // Target test keeps an entry without a target from matching a null iObject.
    for (const auto& [object, node] : owner().subNodeOf_)
      if (object.Target() && object.Target() == QORIdentityOf(iObject)) *oNode = node.Lock().Detach();
    // E_FAIL covers both an object with no entry and one whose node can no longer be locked.
    return *oNode ? S_OK : E_FAIL;
  }
  HRESULT GetSubNodes(QORITPSList** oList) override {
    owner().calls_.Record("QORITPSSubNodeManager", "GetSubNodes");
    if (!oList) return E_POINTER;
    // A creation call that succeeds but leaves the list null is also treated as failure, since the
    // loop below dereferences it.
    if (FAILED(QORCreateQORITPSList(oList)) || !*oList) return E_FAIL;
    int index = 0;
    for (const Weak& node : owner().subNodes_)
      if (QORBaseUnknown_var live = node.Lock()) (*oList)->AddTPS(index++, live.get());
    return S_OK;
  }
};

class QORTPSAnnotationSet::DesignTableFacet : public QORFacet<QORIZEKMainDesignTableChangeAlert, QORTPSAnnotationSet> {
 public:
  using QORFacet::QORFacet;
  // Only logged; the connects_ balance belongs to the QORIZEKSet version of Connect.
  HRESULT Connect() override {
    owner().calls_.Record("QORIZEKMainDesignTableChangeAlert", "Connect");
    return S_OK;
  }
  HRESULT Disconnect() override {
    owner().calls_.Record("QORIZEKMainDesignTableChangeAlert", "Disconnect");
    return S_OK;
  }
};

// Both the interface id and the role must match; otherwise the request falls through to the base
// class. The setters above name only ZEKSet, SpecObject, Linkable and VisuManagement, so calling
// them does not request the other four roles tested here. A new facet needs its own line here to
// be reachable.
HRESULT QORTPSAnnotationSet::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKSet && Has(QORTPSSetRole::ZEKSet)) return ProvideFacet<ZEKSetFacet>(oObject);
  if (iid == IID_QORISpecObject && Has(QORTPSSetRole::SpecObject)) return ProvideFacet<SpecObjectFacet>(oObject);
  if (iid == IID_QORILinkableObject && Has(QORTPSSetRole::Linkable)) return ProvideFacet<LinkableFacet>(oObject);
  if (iid == IID_QORIZEKResultSet && Has(QORTPSSetRole::ResultSet))
    return ProvideFacet<MarkerFacet<QORIZEKResultSet>>(oObject);
  if (iid == IID_QORIZEKSetVisuManagement && Has(QORTPSSetRole::VisuManagement))
    return ProvideFacet<VisuManagementFacet>(oObject);
  if (iid == IID_QORIDftStdModifObserver && Has(QORTPSSetRole::StdModifObserver))
    return ProvideFacet<MarkerFacet<QORIDftStdModifObserver>>(oObject);
  if (iid == IID_QORITPSSubNodeManager && Has(QORTPSSetRole::SubNodeManager))
    return ProvideFacet<SubNodeManagerFacet>(oObject);
  if (iid == IID_QORIZEKMainDesignTableChangeAlert && Has(QORTPSSetRole::DesignTableAlert))
    return ProvideFacet<DesignTableFacet>(oObject);
  return QORTPSSetObject::QueryOwnInterface(iid, oObject);
}
