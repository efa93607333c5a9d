/*
 * Implements a configurable model object whose interfaces are answered by small facet classes, one
 * per interface, all reading the state of the node they belong to. Setters store a value and
 * usually call Give with a role. QueryOwnInterface then provides a facet when the interface asked
 * for matches and Has confirms its role, and otherwise falls back to QORObject. Facet methods
 * mostly record the call in the shared calls_ log first, then check the output pointer, then
 * answer from the node. Other objects are held as Weak and locked at each use, so whoever
 * configures a node must keep those objects alive. Attributes sit in one vector that the key-based
 * and the selection-based interfaces both use.
 */
#include "QORTPSModelNode.h"

#include <algorithm>
#include <new>

#include "QORError.h"
#include "QORILinkableObject.h"
#include "QORIProperty.h"
#include "QORITPS.h"
#include "QORITPSList.h"
#include "QORITPSSetVisu.h"
#include "QORITPSSubNode.h"
#include "QORITTRS.h"
#include "QORITTRSList.h"
#include "QORIUnknownListImpl.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKBrokenEntity.h"
#include "QORIZEKRestrictedArea.h"
#include "QORIZEKSetVisuManagement.h"
#include "QORIZEKView3DGrid.h"
#include "QORObjectsAnswering.h"
#include "QORWideString.h"

#include "QORIDibSupportPlane.h"
#include "QORIDifSupplementalGeometry.h"
#include "QORIEarlySpec.h"
#include "QORKweInterfaces.h"
#include "QORIMfBRep.h"
#include "QORIMfGeom.h"
#include "QORIModelEvents.h"
#include "QORIPLMNavReference.h"
#include "QORIPathAccess.h"
#include "QORIRGE.h"
#include "QORISpecAttrAccess.h"
#include "QORISpecObject.h"
#include "QORSpecObjectData.h"
#include "QORITPSExtractionView.h"
#include "QORITPSPrivateSet.h"
#include "QORITPSSubNodeManager.h"
#include "QORITPSView.h"
#include "QORITPSVisuUpdate.h"
#include "QORIZEKGeometry.h"
#include "QORIZEKPlane.h"
#include "QORIZEKSet.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORPlacementInterfaces.h"
#include "QORTPSTypeInterfaces.h"
#include "QORThreadInterfaces.h"

namespace {
// Two interface pointers to one object can differ in address, so objects are compared by the
// pointer that a query for QORBaseUnknown returns. The reference is dropped on return: the result
// serves as a map key or for comparison and must not be dereferenced.
const void* IdentityOf(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return identity.get();
}
}  // namespace

// Can succeed with a null object, as the check in GetGraphFather shows. Callers that must report a
// missing object as a failure go through HandGiven or test the output themselves.
HRESULT QORTPSModelNode::Hand(const Weak& iObject, QORBaseUnknown** oObject) { return QORHandOut(iObject, oObject); }

// Stricter form of Hand: a success that yields no object becomes E_FAIL, while a failure code from
// Hand passes through unchanged.
HRESULT QORTPSModelNode::HandGiven(const Weak& iObject, QORBaseUnknown** oObject) {
  const HRESULT result = Hand(iObject, oObject);
  // The condition groups as (FAILED(result) || *oObject) ? result : E_FAIL. FAILED comes first so
  // that *oObject is not read after a failure, when oObject may not be usable.
  return FAILED(result) || *oObject ? result : E_FAIL;
}

// Builds a new list that the caller owns through one reference. Objects that have gone are left
// out rather than listed as null, so the count can be lower than the number of entries configured.
HRESULT QORTPSModelNode::MakeList(const std::vector<Weak>& iObjects, QORIUnknownList** oList) {
  QORIUnknownListImpl* impl = new (std::nothrow) QORIUnknownListImpl();
  if (!impl) return E_OUTOFMEMORY;
  // The query takes the reference the caller will own, and the Release after it drops the one from
  // creation. If the interface were not answered, that Release would free the object and *oList
  // would stay null.
  impl->QueryInterface(IID_QORIUnknownList, reinterpret_cast<void**>(oList));
  impl->Release();
  if (!*oList) return E_FAIL;
  // Advances for live objects only, which keeps the positions free of gaps: with three entries of
  // which the second has gone, the others land at 0 and 1.
  unsigned index = 0;
  for (const Weak& object : iObjects)
    if (QORBaseUnknown_var live = object.Lock()) (*oList)->Add(index++, live.get());
  return S_OK;
}

// Appends to whatever the list already holds and does not clear it, so a caller that reuses a list
// gets the new objects after the old ones. Entries whose object has gone are skipped.
void QORTPSModelNode::Fill(const std::vector<Weak>& iObjects, QORListValQORBaseUnknown_var* oList) {
  for (const Weak& object : iObjects)
    if (QORBaseUnknown_var live = object.Lock()) oList->Append(live);
}

namespace {
// A list of sub-nodes whose item at one index cannot be read (E_FAIL); the
// others are those of the list it wraps (a reference held).
class UnreadableAtList : public QORITPSList {
 public:
  // Takes its own reference on the wrapped list, so the creator can release its reference right
  // after construction. The index counts from 0 in the wrapped list; one beyond the end makes no
  // listed item unreadable.
  UnreadableAtList(QORITPSList* iItems, int iUnreadable) : items_(iItems), unreadable_(iUnreadable) {
    items_->AddRef();
  }
  ~UnreadableAtList() override { items_->Release(); }
  // Gives the name QORITPSListImpl instead of the wrapper's own class name, so the class name does
  // not reveal the wrapping.
  const char* IsA() const override { return "QORITPSListImpl"; }
  // The unreadable item still counts. A caller looping up to Count therefore meets the failure in
  // the middle of the list and has to cope with it.
  HRESULT Count(int* oCount) override { return items_->Count(oCount); }
  // The unreadable index is tested before the wrapped list is asked, and the output is cleared so
  // that the caller does not keep a stale pointer.
  HRESULT Item(int iIndex, QORBaseUnknown** oItem) override {
    if (iIndex == unreadable_) {
      if (oItem) *oItem = nullptr;
      return E_FAIL;
    }
    return items_->Item(iIndex, oItem);
  }
  HRESULT GetTPS(int iIndex, QORITPS** oTPS) override {
    if (iIndex == unreadable_) {
      if (oTPS) *oTPS = nullptr;
      return E_FAIL;
    }
    return items_->GetTPS(iIndex, oTPS);
  }
  // Additions go straight to the wrapped list. The unreadable position stays a fixed index and
  // does not follow an item that moves.
  HRESULT AddTPS(int iIndex, QORBaseUnknown* iItem) override { return items_->AddTPS(iIndex, iItem); }

 protected:
  // Adds a reference before handing out the pointer, because the caller releases what a successful
  // query gives it.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid != IID_QORITPSList) return E_NOINTERFACE;
    AddRef();
    *oObject = static_cast<QORITPSList*>(this);
    return S_OK;
  }

 private:
  QORITPSList* items_;
  int unreadable_;
};
}  // namespace

// Answers from two independent stores: GetSubNode looks up subNodes_, filled by SetSubNode, and
// GetSubNodes lists listedSubNodes_, filled by AddSubNode. A node given through one setter does
// not show up through the other.
class QORTPSModelNode::SubNodeManagerFacet : public QORFacet<QORITPSSubNodeManager, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // The lookup goes by the annotation's identity, so any interface pointer of the same annotation
  // finds the node. An annotation without an entry and an entry whose node has gone both give
  // E_FAIL.
  HRESULT GetSubNode(QORBaseUnknown* iAnnotation, QORBaseUnknown** oNode) override {
    // Recorded before the argument checks, so a call with a null output pointer appears in the log
    // as well. The other recording methods keep the same order.
    owner().calls_.Record("QORITPSSubNodeManager", "GetSubNode", iAnnotation);
    if (!oNode) return E_POINTER;
    *oNode = nullptr;
    auto found = owner().subNodes_.find(IdentityOf(iAnnotation));
    if (found == owner().subNodes_.end()) return E_FAIL;
    *oNode = found->second.Lock().Detach();
    return *oNode ? S_OK : E_FAIL;
  }
  // Builds a fresh list per call and, when an unreadable index is set, puts an UnreadableAtList
  // around it.
  HRESULT GetSubNodes(QORITPSList** oList) override {
    owner().calls_.Record("QORITPSSubNodeManager", "GetSubNodes");
    if (!oList) return E_POINTER;
    if (owner().subNodesFail_) {
      *oList = nullptr;
      return E_FAIL;
    }
    if (FAILED(QORCreateQORITPSList(oList)) || !*oList) return E_FAIL;
    // The index moves past live nodes only, and the unreadable index is applied to this compacted
    // list. With nodes A, B and C where B has gone, unreadable index 1 hits C.
    int index = 0;
    for (const Weak& node : owner().listedSubNodes_)
      if (QORBaseUnknown_var live = node.Lock()) (*oList)->AddTPS(index++, live.get());
    // A negative index means that every item can be read and the plain list is returned.
    if (owner().unreadableSubNode_ >= 0) {
      // The wrapper holds its own reference by the time the local one is released, so the inner
      // list survives. If the allocation fails, that release frees the inner list and *oList
      // becomes null.
      QORITPSList* list = new (std::nothrow) UnreadableAtList(*oList, owner().unreadableSubNode_);
      (*oList)->Release();
      *oList = list;
      if (!list) return E_OUTOFMEMORY;
    }
    return S_OK;
  }
};

// Reads the view state of the node. The set is shared with TPSFacet, while annotations_ is
// separate from the setAnnotations_ that ZEKSetFacet reports.
class QORTPSModelNode::TPSViewFacet : public QORFacet<QORITPSView, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSet(QORBaseUnknown** oSet) override {
    owner().calls_.Record("QORITPSView", "GetSet");
    return Hand(owner().set_, oSet);
  }
  // A configured failure and an empty view are told apart: annotationsFail_ gives E_FAIL with a
  // null list, whereas a view without annotations gives S_OK and an empty list.
  HRESULT GetAnnotations(QORIUnknownList** oList) override {
    owner().calls_.Record("QORITPSView", "GetAnnotations");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    if (owner().annotationsFail_) return E_FAIL;
    return MakeList(owner().annotations_, oList);
  }
  HRESULT IsActiveView(unsigned char* oActive) override {
    owner().calls_.Record("QORITPSView", "IsActiveView");
    if (!oActive) return E_POINTER;
    *oActive = owner().active_;
    return S_OK;
  }
  HRESULT GetViewKind(int* oKind) override {
    owner().calls_.Record("QORITPSView", "GetViewKind");
    if (!oKind) return E_POINTER;
    *oKind = owner().kind_;
    return S_OK;
  }
  HRESULT GetViewScale(double* oScale) override {
    owner().calls_.Record("QORITPSView", "GetViewScale");
    if (!oScale) return E_POINTER;
    *oScale = owner().scale_;
    return S_OK;
  }
  // A view need not have a standard element. Without one the call fails and leaves *oElement as
  // the caller set it.
  HRESULT GetStandardElement(int* oElement) override {
    owner().calls_.Record("QORITPSView", "GetStandardElement");
    if (!oElement) return E_POINTER;
    if (!owner().hasStandardElement_) return E_FAIL;
    *oElement = owner().standardElement_;
    return S_OK;
  }
  // Allocates a new copy of the plane at each call, so a caller that modifies its plane does not
  // alter viewPlane_. The copy belongs to the caller.
  HRESULT GetPlane(QORMathPlane** oPlane) override {
    owner().calls_.Record("QORITPSView", "GetPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = new (std::nothrow) QORMathPlane(owner().viewPlane_);
    return *oPlane ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT Operation22(unsigned char* oState) override {
    owner().calls_.Record("QORITPSView", "Operation22");
    if (!oState) return E_POINTER;
    *oState = owner().viewState_;
    return S_OK;
  }
  // Lists the live objects that answer QORITTRS; others are skipped without using up an index. The
  // output is assigned once the list is filled, so it is null on each failure after the pointer
  // check.
  HRESULT GetAssociatedTTRS(QORITTRSList** oList) override {
    owner().calls_.Record("QORITPSView", "GetAssociatedTTRS");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    if (owner().associatedTTRSFail_) return E_FAIL;
    QORITTRSList* list = nullptr;
    if (FAILED(QORCreateQORITTRSList(&list)) || !list) return E_OUTOFMEMORY;
    int index = 0;
    for (const Weak& ttrs : owner().associatedTTRS_)
      if (QORITTRS_var live = QORQuery<QORITTRS>(ttrs.Lock().get())) list->AddTTRS(index++, live.get());
    *oList = list;
    return S_OK;
  }
};

// The drawing operations go through Note, which logs them and reports success without changing the
// node. A caller's display updates can thus be observed from the log alone. The getters have
// answers of their own.
class QORTPSModelNode::VisuUpdateFacet : public QORFacet<QORITPSVisuUpdate, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // The second argument is neither used nor recorded; the log shows the mode alone. CreateVisu2D
  // behaves the same way.
  HRESULT CreateVisu(unsigned char iMode, QORBaseUnknown*) override { return Note("CreateVisu", iMode); }
  HRESULT ModifyVisu() override { return Note("ModifyVisu"); }
  HRESULT ModifyVisuShowNoShow(QORShowAttribut iShow) override {
    return Note("ModifyVisuShowNoShow", static_cast<int>(iShow));
  }
  HRESULT DeleteVisu(unsigned char iMode) override { return Note("DeleteVisu", iMode); }
  HRESULT Connect(QORBaseUnknown* iObject) override { return Note("Connect", iObject); }
  HRESULT Deconnect(QORBaseUnknown* iObject) override { return Note("Deconnect", iObject); }
  // The node has no dispatcher to give. The output is cleared before the failure so that no old
  // pointer is mistaken for one.
  HRESULT GetDispatcher(QORIModelEvents** oDispatcher) override {
    owner().calls_.Record("QORITPSVisuUpdate", "GetDispatcher");
    if (!oDispatcher) return E_POINTER;
    *oDispatcher = nullptr;
    return E_FAIL;
  }
  HRESULT CreateVisu2D(unsigned char iMode, QORBaseUnknown*) override { return Note("CreateVisu2D", iMode); }
  HRESULT ModifyVisu2D() override { return Note("ModifyVisu2D"); }
  HRESULT DeleteVisu2D() override { return Note("DeleteVisu2D"); }
  HRESULT CreateNode() override { return Note("CreateNode"); }
  HRESULT RedrawNode(unsigned char iMode) override { return Note("RedrawNode", iMode); }
  HRESULT DeleteNode() override { return Note("DeleteNode"); }
  HRESULT GetGraphFather(QORBaseUnknown** oFather) override {
    owner().calls_.Record("QORITPSVisuUpdate", "GetGraphFather");
    HRESULT result = Hand(owner().graphFather_, oFather);
    // Hand may succeed without an object. A missing father has to be a failure here, so that case
    // is converted; the status test first keeps *oFather from being read after a failure.
    if (SUCCEEDED(result) && !*oFather) return E_FAIL;
    return result;
  }
  // Fails even for a null output pointer, with E_FAIL rather than E_POINTER, which is why the
  // pointer is tested before it is cleared.
  HRESULT GetAllPaths(QORRawCollPV** oPaths) override {
    owner().calls_.Record("QORITPSVisuUpdate", "GetAllPaths");
    if (oPaths) *oPaths = nullptr;
    return E_FAIL;
  }

 private:
  // Takes any number of arguments and forwards them to the log after the interface name, so
  // operations with and without parameters share one body.
  template <class... Args>
  HRESULT Note(const char* iOperation, const Args&... iArguments) {
    owner().calls_.Record("QORITPSVisuUpdate", iOperation, iArguments...);
    return S_OK;
  }
};

// Gives the configured path in two forms: as the object it leads to and as a path element with the
// whole chain. Both depend on path_ being stored root first.
class QORTPSModelNode::PathAccessFacet : public QORFacet<QORIPathAccess, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // The path as an object: its last live object (the element it leads to).
  QORBaseUnknown_var GetPath() override {
    owner().calls_.Record("QORIPathAccess", "GetPath");
    QORBaseUnknown_var last;
    // Runs to the end instead of stopping early, as the last live entry is wanted. For root, part
    // and face with the face gone, the part is returned; with nothing alive the result is null.
    for (const Weak& object : owner().path_)
      if (QORBaseUnknown_var live = object.Lock()) last = live;
    return last;
  }
  HRESULT GetPathElement(QORPathElement** oPath) override {
    owner().calls_.Record("QORIPathAccess", "GetPathElement");
    if (!oPath) return E_POINTER;
    *oPath = nullptr;
    // The test is on configured entries, not live ones: a path never set fails, while a path whose
    // objects have all gone succeeds with an element that has no children.
    if (owner().path_.empty()) return E_FAIL;
    QORPathElement* path = new (std::nothrow) QORPathElement();
    if (!path) return E_OUTOFMEMORY;
    // Children are added in stored order, root first, and objects that have gone are dropped from
    // the chain.
    for (const Weak& object : owner().path_)
      if (QORBaseUnknown_var live = object.Lock()) path->AddChild(live.get());
    *oPath = path;
    return S_OK;
  }
};

// Carries the set's views, its standard name, its annotations and two context flags. Operations
// that return E_NOTIMPL leave their outputs untouched and are not recorded.
class QORTPSModelNode::ZEKSetFacet : public QORFacet<QORIZEKSet, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // The mode is recorded but does not filter: each value gives the same views, appended to the
  // caller's list.
  HRESULT GetViews(int iMode, QORListValQORBaseUnknown_var* oViews) override {
    owner().calls_.Record("QORIZEKSet", "GetViews", iMode);
    if (!oViews) return E_POINTER;
    Fill(owner().views_, oViews);
    return S_OK;
  }
  // A set of the tree models its views only: the other operations are the
  // set stand-in's (QORTPSSetObject).
  HRESULT GetTPSList(QORIUnknownList**, int, int) override { return E_NOTIMPL; }
  HRESULT GetGeometryList(QORIUnknownList**, int) override { return E_NOTIMPL; }
  HRESULT GetGrid(QORBaseUnknown**, int) override { return E_NOTIMPL; }
  HRESULT GetOwner(QORBaseUnknown**) override { return E_NOTIMPL; }
  HRESULT GetOccurrenceMode(unsigned char*) override { return E_NOTIMPL; }
  HRESULT GetTTRSList(QORIUnknownList**) override { return E_NOTIMPL; }
  HRESULT GetLinkMode(int*) override { return E_NOTIMPL; }
  HRESULT GetAccessContainer(QORBaseUnknown**) override { return E_NOTIMPL; }
  HRESULT Connect() override { return E_NOTIMPL; }
  HRESULT Disconnect() override { return E_NOTIMPL; }
  // The caller receives its own allocated copy of the name, so a later SetStandardName does not
  // affect it. A null result is reported as a lack of memory.
  HRESULT GetStandardName(char16_t** oName) override {
    owner().calls_.Record("QORIZEKSet", "GetStandardName");
    if (!oName) return E_POINTER;
    *oName = QORAllocWideString(owner().standardName_);
    return *oName ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT GetAllTPS(QORListValQORBaseUnknown_var& oList) override {
    owner().calls_.Record("QORIZEKSet", "GetAllTPS");
    // The set lists what it was given; an annotation gone since reads null.
    for (const Weak& annotation : owner().setAnnotations_) oList.Append(annotation.Lock());
    return S_OK;
  }
  // Narrows the set's annotations by the requested interface and turns the outcome into a list.
  // The two integers are logged without influencing the result, and the interface asked for is not
  // part of the log entry.
  HRESULT GetTPSListOfType(QORIUnknownList** oList, const QORIID& iInterface, int iFirst, int iSecond) override {
    owner().calls_.Record("QORIZEKSet", "GetTPSListOfType", iFirst, iSecond);
    return MakeList(QORObjectsAnswering(owner().setAnnotations_, iInterface), oList);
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
};

// Its views come from shownViews_, filled by AddShownView, and not from the views_ that the set
// facet returns. A node with both roles can report different views through each.
class QORTPSModelNode::ExtractionViewFacet : public QORFacet<QORITPSExtractionView, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetViews(QORListValQORBaseUnknown_var* oViews) override {
    owner().calls_.Record("QORITPSExtractionView", "GetViews");
    if (!oViews) return E_POINTER;
    Fill(owner().shownViews_, oViews);
    return S_OK;
  }
  // An extraction view with no object configured, or whose object has gone, fails instead of
  // returning null with success.
  HRESULT GetExtractionObject(QORBaseUnknown** oObject) override {
    owner().calls_.Record("QORITPSExtractionView", "GetExtractionObject");
    return HandGiven(owner().extractionObject_, oObject);
  }
};

// Lists the instances given through AddInstance, appended to the caller's list in the order they
// were added; those that have gone are left out.
class QORTPSModelNode::PLMNavReferenceFacet : public QORFacet<QORIPLMNavReference, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT ListInstances(QORListValQORBaseUnknown_var* oInstances) override {
    owner().calls_.Record("QORIPLMNavReference", "ListInstances");
    if (!oInstances) return E_POINTER;
    Fill(owner().instances_, oInstances);
    return S_OK;
  }
};

class QORTPSModelNode::SupportPlaneFacet : public QORFacet<QORIDibSupportPlane, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // Answered for its presence only: no plane geometry.
  HRESULT GetPlane(QORMathPlane&) override { return E_FAIL; }
};

// Adds no behaviour of its own. What a caller can observe is whether the query for the interface
// succeeds, which the PrivateSet role decides.
class QORTPSModelNode::PrivateSetFacet : public QORFacet<QORITPSPrivateSet, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
};

// Another presence-only interface: holding the role is what marks the node as supplemental
// geometry.
class QORTPSModelNode::SupplementalGeometryFacet : public QORFacet<QORIDifSupplementalGeometry, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
};

// Exposes the node as a specification object: container, father, update state and stamps. Type and
// time stamp come from QORSpecObjectData, keyed by the node, and not from fields of this class.
class QORTPSModelNode::SpecObjectFacet : public QORFacet<QORISpecObject, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetContainer(QORBaseUnknown** oContainer) override {
    owner().calls_.Record("QORISpecObject", "GetContainer");
    if (!oContainer) return E_POINTER;
    return Hand(owner().container_, oContainer);
  }
  // Stores the value as given, without reducing it to 0 or 1, so IsUpToDate reports the same
  // number back.
  HRESULT SetUpToDate(int iUpToDate) override {
    owner().calls_.Record("QORISpecObject", "SetUpToDate", iUpToDate);
    owner().upToDate_ = iUpToDate;
    return S_OK;
  }
  HRESULT IsUpToDate(int* oUpToDate) override {
    owner().calls_.Record("QORISpecObject", "IsUpToDate");
    return QORHandOutValue(owner().upToDate_, oUpToDate);
  }
  // This stamp is a field of the node, separate from the one GetTimeStamp returns; changing
  // viewStamp_ does not move the other.
  HRESULT GetStampForView(int* oStamp) override {
    owner().calls_.Record("QORISpecObject", "GetStampForView");
    return QORHandOutValue(owner().viewStamp_, oStamp);
  }
  // Throws the error a test gave (SetUpdateError) after recording the call.
  HRESULT Update(QORBaseUnknown* iContext) override {
    owner().calls_.Record("QORISpecObject", "Update", iContext);
    if (!owner().updateError_.empty()) throw QORError(owner().updateError_.c_str());
    return S_OK;
  }
  HRESULT GetFather(QORBaseUnknown** oFather) override {
    owner().calls_.Record("QORISpecObject", "GetFather");
    return QORHandOut(owner().father_.Lock(), oFather);
  }
  bool IsOfType(const char* iType) override {
    // The log needs a real string, so null is recorded as an empty one. The type test on the next
    // line still gets the original pointer.
    owner().calls_.Record("QORISpecObject", "IsOfType", std::string(iType ? iType : ""));
    return QORSpecObjectData::IsOfType(&owner(), iType);
  }
  int GetTimeStamp() override {
    owner().calls_.Record("QORISpecObject", "GetTimeStamp");
    return QORSpecObjectData::TimeStamp(&owner());
  }
};

// Links the node to the feature set by SetFeature and derives the dimension from that feature on
// demand, so a change in the feature is visible at the next call.
class QORTPSModelNode::MfBRepFacet : public QORFacet<QORIMfBRep, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetFeature(QORBaseUnknown** oFeature) override {
    owner().calls_.Record("QORIMfBRep", "GetFeature");
    return Hand(owner().feature_, oFeature);
  }
  // The dimension of the feature's geometry when it answers QORIMfGeom.
  short Operation57() override {
    owner().calls_.Record("QORIMfBRep", "Operation57");
    int dimension = -1;
    QORIMfGeom_var geometry = QORQuery<QORIMfGeom>(owner().feature_.Lock());
    // Three cases give -1: no live feature, a feature that does not answer QORIMfGeom, and a
    // dimension query that fails. A successful query replaces the initial -1 with the real
    // dimension.
    if (!geometry || FAILED(geometry->GetDimension(&dimension))) return -1;
    return static_cast<short>(dimension);
  }
};

class QORTPSModelNode::ZEKGeometryFacet : public QORFacet<QORIZEKGeometry, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGeometryType(int* oType) override {
    owner().calls_.Record("QORIZEKGeometry", "GetGeometryType");
    if (!oType) return E_POINTER;
    *oType = owner().geometryType_;
    return S_OK;
  }
  HRESULT GetSet(QORBaseUnknown** oSet) override {
    owner().calls_.Record("QORIZEKGeometry", "GetSet");
    if (!oSet) return E_POINTER;
    // Hand's status is ignored on purpose of the result below: the output pointer alone decides,
    // so a set that is missing or has gone gives E_FAIL.
    Hand(owner().geometrySet_, oSet);
    return *oSet ? S_OK : E_FAIL;
  }
  // Construction geometry of this model keeps no static link.
  HRESULT HasStaticGeometryLink(unsigned char* oLinked) override {
    owner().calls_.Record("QORIZEKGeometry", "HasStaticGeometryLink");
    if (!oLinked) return E_POINTER;
    *oLinked = 0;
    return S_OK;
  }
  // Construction geometry of this model has no element behind it, no
  // element list and no connector.
  HRESULT GetGeometricalElement(QORBaseUnknown** oElement) override {
    owner().calls_.Record("QORIZEKGeometry", "GetGeometricalElement");
    if (!oElement) return E_POINTER;
    *oElement = nullptr;
    return E_FAIL;
  }
  HRESULT GetElementList(QORIUnknownList** oList) override {
    owner().calls_.Record("QORIZEKGeometry", "GetElementList");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    return E_FAIL;
  }
  HRESULT GetConnector(QORBaseUnknown** oConnector) override {
    owner().calls_.Record("QORIZEKGeometry", "GetConnector");
    if (!oConnector) return E_POINTER;
    *oConnector = nullptr;
    return E_FAIL;
  }
};

class QORTPSModelNode::SetVisuFacet : public QORFacet<QORITPSSetVisu, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsVisualized(unsigned char* oShown) override {
    owner().calls_.Record("QORITPSSetVisu", "IsVisualized");
    if (!oShown) return E_POINTER;
    *oShown = owner().visualized_;
    return S_OK;
  }
};

// Both answers come from the one visuState_ field, so they cannot disagree.
class QORTPSModelNode::SetVisuManagementFacet : public QORFacet<QORIZEKSetVisuManagement, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  bool IsVisuActive() override {
    owner().calls_.Record("QORIZEKSetVisuManagement", "IsVisuActive");
    // Each state other than 0 counts as active: state 2 gives true here, while GetVisuState still
    // returns 2.
    return owner().visuState_ != 0;
  }
  HRESULT GetVisuState(int* oState) override {
    owner().calls_.Record("QORIZEKSetVisuManagement", "GetVisuState");
    if (!oState) return E_POINTER;
    *oState = owner().visuState_;
    return S_OK;
  }
  // This stand-in has one mode only.
  bool IsSecondVisuMode() override { return false; }
};

// Serves named values from properties_. A name may also be listed in unreadable_, which separates
// having a property from being able to read it.
class QORTPSModelNode::PropertyFacet : public QORFacet<QORIProperty, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // Looks at the name alone. A property marked unreadable still answers 1, so a caller can see it
  // exists and then have GetValue fail.
  HRESULT HasProperty(const char* iName, unsigned char* oHas) override {
    owner().calls_.Record("QORIProperty", "HasProperty", std::string(iName ? iName : ""));
    if (!iName || !oHas) return E_POINTER;
    *oHas = owner().properties_.count(iName) ? 1 : 0;
    return S_OK;
  }
  HRESULT GetValue(const char* iName, CORBAAny& oValue) override {
    owner().calls_.Record("QORIProperty", "GetValue", std::string(iName ? iName : ""));
    if (!iName) return E_POINTER;
    auto found = owner().properties_.find(iName);
    if (found == owner().properties_.end()) return E_FAIL;
    // Checked after the lookup; an unknown name and an unreadable one both end in E_FAIL, and
    // oValue keeps its previous content in either case.
    if (std::find(owner().unreadable_.begin(), owner().unreadable_.end(), iName) != owner().unreadable_.end())
      return E_FAIL;
    oValue = found->second;
    return S_OK;
  }
  HRESULT SetValue(const char* iName, const CORBAAny& iValue) override {
    owner().calls_.Record("QORIProperty", "SetValue", std::string(iName ? iName : ""));
    if (!iName) return E_POINTER;
    // Creates the property when the name is new and replaces the value otherwise. The unreadable
    // mark is not lifted: GetValue keeps failing for a marked name after a successful SetValue.
    owner().properties_[iName] = iValue;
    return S_OK;
  }
};

// Showing and hiding the grid leave no state behind; their effect is the log entry, whose order
// tells which came last.
class QORTPSModelNode::View3DGridFacet : public QORFacet<QORIZEKView3DGrid, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT ShowGrid() override {
    owner().calls_.Record("QORIZEKView3DGrid", "ShowGrid");
    return S_OK;
  }
  HRESULT HideGrid() override {
    owner().calls_.Record("QORIZEKView3DGrid", "HideGrid");
    return S_OK;
  }
};

class QORTPSModelNode::SubNodeFacet : public QORFacet<QORITPSSubNode, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // Despite the method's name, the result is a list of the items given through AddManagedItem, not
  // a QORITPSSubNodeManager. Without items the list is empty and the call succeeds.
  HRESULT GetSubNodeManager(QORIUnknownList** oManager) override {
    owner().calls_.Record("QORITPSSubNode", "GetSubNodeManager");
    if (!oManager) return E_POINTER;
    *oManager = nullptr;
    return MakeList(owner().managedItems_, oManager);
  }
};

class QORTPSModelNode::BrokenEntityFacet : public QORFacet<QORIZEKBrokenEntity, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsBroken(int* oBroken) override {
    owner().calls_.Record("QORIZEKBrokenEntity", "IsBroken");
    if (!oBroken) return E_POINTER;
    *oBroken = owner().broken_;
    return S_OK;
  }
};

class QORTPSModelNode::RestrictedAreaFacet : public QORFacet<QORIZEKRestrictedArea, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // Success does not promise an object: with no TTRS, one that has gone, or one that does not
  // answer QORITTRS, the result is S_OK and null. Callers have to test the pointer.
  HRESULT GetTTRS(QORITTRS** oTTRS) override {
    owner().calls_.Record("QORIZEKRestrictedArea", "GetTTRS");
    if (!oTTRS) return E_POINTER;
    *oTTRS = nullptr;
    QORBaseUnknown_var ttrs = owner().ttrs_.Lock();
    if (ttrs) ttrs->QueryInterface(IID_QORITTRS, reinterpret_cast<void**>(oTTRS));
    return S_OK;
  }
  // A configured failure resets the caller's pointer and returns E_FAIL. An area without a pattern
  // is a different case: S_OK with a null pattern.
  HRESULT GetAreaPattern(QORBaseUnknown_var& oPattern) override {
    owner().calls_.Record("QORIZEKRestrictedArea", "GetAreaPattern");
    if (owner().areaPatternFails_) {
      oPattern = QORBaseUnknown_var();
      return E_FAIL;
    }
    oPattern = owner().areaPattern_.Lock();
    return S_OK;
  }
  double GetAreaThickness() override {
    owner().calls_.Record("QORIZEKRestrictedArea", "GetAreaThickness");
    return owner().areaThickness_;
  }
  // Appends the live area elements to the list passed in; elements already there stay in front.
  HRESULT GetAreaElements(QORListValQORBaseUnknown_var& oElements) override {
    owner().calls_.Record("QORIZEKRestrictedArea", "GetAreaElements");
    Fill(owner().areaElements_, &oElements);
    return S_OK;
  }
};

// The node has a document but no linked PLM object, so GetLinkedPLMObject fails while GetDocument
// returns the configured document, or null without one.
class QORTPSModelNode::LinkableFacet : public QORFacet<QORILinkableObject, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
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

// Presents the node as an annotation with its own TTRS list, tpsTTRS_, which is distinct from the
// view's associatedTTRS_ and the restricted area's ttrs_.
class QORTPSModelNode::TPSFacet : public QORFacet<QORITPS, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetTTRS(QORITTRSList** oList) override {
    owner().calls_.Record("QORITPS", "GetTTRS");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    QORITTRSList* list = nullptr;
    HRESULT result = QORCreateQORITTRSList(&list);
    // Passes on the code the list creation gave, whereas the view's GetAssociatedTTRS turns a
    // creation failure into E_OUTOFMEMORY.
    if (FAILED(result)) return result;
    int index = 0;
    for (const Weak& ttrs : owner().tpsTTRS_)
      if (QORBaseUnknown_var live = ttrs.Lock()) list->AddTTRS(index++, live.get());
    *oList = list;
    return S_OK;
  }
  HRESULT SetTTRS(QORITTRSList*) override { return E_NOTIMPL; }
  // Reads the same set_ as the view facet but leaves no log entry. SetSet gives the TPSView role
  // only, so the TPS role has to come from elsewhere, such as the constructor or AddTPSTTRS.
  HRESULT GetSet(QORBaseUnknown** oSet) override { return Hand(owner().set_, oSet); }
};

class QORTPSModelNode::ActivateDeactivateFacet : public QORFacet<QORIZEKActivateDeactivate, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsActivated(int* oActivated) override {
    owner().calls_.Record("QORIZEKActivateDeactivate", "IsActivated");
    if (!oActivated) return E_POINTER;
    *oActivated = owner().activated_;
    return S_OK;
  }
};

// Declares no methods: the role makes the node recognisable as TPS geometry, and the details are
// served by other facets.
class QORTPSModelNode::TPSGeometryFacet : public QORFacet<QORITPSGeometry, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
};

class QORTPSModelNode::RGEFacet : public QORFacet<QORIRGE, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // The class is the same for each node and does not depend on the geometry set through
  // SetGeometry.
  HRESULT GetClass(int* oClass) override {
    owner().calls_.Record("QORIRGE", "GetClass");
    if (!oClass) return E_POINTER;
    *oClass = 2;
    return S_OK;
  }
  HRESULT GetGeometry(QORBaseUnknown** oObject) override {
    owner().calls_.Record("QORIRGE", "GetGeometry");
    return Hand(owner().geometry_, oObject);
  }
};

// The three objects below hand out what a test gave them, or fail without it.
class QORTPSModelNode::ZEKPlaneFacet : public QORFacet<QORIZEKPlane, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSupport(QORBaseUnknown** oSupport) override {
    owner().calls_.Record("QORIZEKPlane", "GetSupport");
    return HandGiven(owner().planeSupport_, oSupport);
  }
  // Passes its interface name as the key, so fathers are kept per interface. A node that is both a
  // QORIZEKPlane and a QORITPSPlane can have a different father under each.
  HRESULT GetPlacementFather(QORBaseUnknown** oFather) override {
    return owner().HandPlacementFather("QORIZEKPlane", false, oFather);
  }
  HRESULT GetSecondPlacementFather(QORBaseUnknown** oFather) override {
    return owner().HandPlacementFather("QORIZEKPlane", true, oFather);
  }
};

class QORTPSModelNode::TPSPlaneFacet : public QORFacet<QORITPSPlane, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPlacementFather(QORBaseUnknown** oFather) override {
    return owner().HandPlacementFather("QORITPSPlane", false, oFather);
  }
};

class QORTPSModelNode::TPSCylinderFacet : public QORFacet<QORITPSCylinder, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // The diameter is fixed at zero; a node has no field to configure it.
  HRESULT GetDiameter(double* oDiameter) override {
    owner().calls_.Record("QORITPSCylinder", "GetDiameter");
    if (!oDiameter) return E_POINTER;
    *oDiameter = 0.0;
    return S_OK;
  }
  HRESULT GetPlacementFather(QORBaseUnknown** oFather) override {
    return owner().HandPlacementFather("QORITPSCylinder", false, oFather);
  }
};

class QORTPSModelNode::ZEKCylinderFacet : public QORFacet<QORIZEKCylinder, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPlacementFather(QORBaseUnknown** oFather) override {
    return owner().HandPlacementFather("QORIZEKCylinder", false, oFather);
  }
  HRESULT GetSecondPlacementFather(QORBaseUnknown** oFather) override {
    return owner().HandPlacementFather("QORIZEKCylinder", true, oFather);
  }
};

class QORTPSModelNode::ZEKCenterMarkFacet : public QORFacet<QORIZEKCenterMark, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPlacementFather(QORBaseUnknown** oFather) override {
    return owner().HandPlacementFather("QORIZEKCenterMark", false, oFather);
  }
  // A center mark of this stand-in keeps its elements' representations and has no elements.
  HRESULT GetKeepElementReps(unsigned char* oKeep) override {
    if (!oKeep) return E_POINTER;
    *oKeep = 1;
    return S_OK;
  }
  HRESULT GetRestyleLines(unsigned char* oRestyle) override {
    if (!oRestyle) return E_POINTER;
    *oRestyle = 0;
    return S_OK;
  }
  // Success with nothing appended means no elements. The caller's list keeps what it held before,
  // and the call is not recorded.
  HRESULT GetFirstElements(QORListValQORBaseUnknown_var* oElements) override { return oElements ? S_OK : E_POINTER; }
  HRESULT GetSecondElements(QORListValQORBaseUnknown_var* oElements) override { return oElements ? S_OK : E_POINTER; }
};

// Shared by the plane, cylinder and center mark facets. The interface name is both the log entry
// and the key into placementFathers_, so it must be spelled exactly as in SetPlacementFathers.
// After SetPlacementFathers("QORIZEKCylinder", a, b) the second father is b; without an entry the
// result is E_FAIL.
HRESULT QORTPSModelNode::HandPlacementFather(const char* iInterface, bool iSecond, QORBaseUnknown** oFather) {
  calls_.Record(iInterface, iSecond ? "GetSecondPlacementFather" : "GetPlacementFather");
  // Static so that the reference chosen below has a lasting empty object to bind to when the
  // interface has no entry; the missing entry then takes the same HandGiven path as a father that
  // has gone.
  static const Weak none;
  auto found = placementFathers_.find(iInterface);
  const Weak& father = found == placementFathers_.end() ? none : iSecond ? found->second.second : found->second.first;
  return HandGiven(father, oFather);
}

// First half of a chain that usually spans two nodes: the connector model gives a descriptor, and
// the descriptor's own facet gives the object it designates.
class QORTPSModelNode::AnnConnectorModelFacet : public QORFacet<QORIAnnBaseConnectorModel, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetObjectDescriptor(QORBaseUnknown** oDescriptor) override {
    owner().calls_.Record("QORIAnnBaseConnectorModel", "GetObjectDescriptor");
    return HandGiven(owner().objectDescriptor_, oDescriptor);
  }
};

// Second half of the chain from the connector model. A descriptor without a live object fails, so
// a caller can stop there without testing for null.
class QORTPSModelNode::AnnObjectDescriptorFacet : public QORFacet<QORIAnnObjectDescriptor, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetObject(QORBaseUnknown** oObject) override {
    owner().calls_.Record("QORIAnnObjectDescriptor", "GetObject");
    return HandGiven(owner().designatedObject_, oObject);
  }
};

// iRoles sets the interfaces answered from the start. This matters for presence-only roles and for
// interfaces whose setter gives no role, such as the placement fathers.
QORTPSModelNode::QORTPSModelNode(const char* iLateType, std::uint64_t iRoles) : QORObject(iLateType), roles_(iRoles) {}

QORTPSModelNode::~QORTPSModelNode() = default;

// Maps an annotation to its node; a null node removes the mapping. The role is given in each case,
// even when nothing is stored, so a node can answer the interface while having no sub-nodes.
void QORTPSModelNode::SetSubNode(QORBaseUnknown* iAnnotation, QORBaseUnknown* iNode) {
  Give(QORTPSNodeRole::SubNodeManager);
  const void* annotation = IdentityOf(iAnnotation);
  // Without an identity there is no usable key, and a null key would be shared by all such
  // annotations.
  if (!annotation) return;
  if (iNode)
    subNodes_[annotation] = Weak(iNode);
  else
    subNodes_.erase(annotation);
}

void QORTPSModelNode::SetSet(QORBaseUnknown* iSet) {
  Give(QORTPSNodeRole::TPSView);
  set_ = Weak(iSet);
}

// The father is held weakly, so a child does not keep its father alive and the two can refer to
// each other without a reference cycle.
void QORTPSModelNode::SetGraphFather(QORBaseUnknown* iFather) {
  Give(QORTPSNodeRole::VisuUpdate);
  graphFather_ = Weak(iFather);
}

// Replaces the previous path. The order matters: GetPath takes the last live entry as the element
// the path leads to. Null entries are stored and skipped on reading.
void QORTPSModelNode::SetPath(const std::vector<QORBaseUnknown*>& iRootFirst) {
  Give(QORTPSNodeRole::PathAccess);
  path_.clear();
  for (QORBaseUnknown* object : iRootFirst) path_.emplace_back(object);
}

// Adds without checking for duplicates; a view added twice is reported twice. The other Add
// methods of this class behave alike.
void QORTPSModelNode::AddView(QORBaseUnknown* iView) {
  Give(QORTPSNodeRole::ZEKSet);
  views_.emplace_back(iView);
}

void QORTPSModelNode::AddShownView(QORBaseUnknown* iView) {
  Give(QORTPSNodeRole::ExtractionView);
  shownViews_.emplace_back(iView);
}

void QORTPSModelNode::AddInstance(QORBaseUnknown* iInstance) {
  Give(QORTPSNodeRole::PLMNavReference);
  instances_.emplace_back(iInstance);
}

void QORTPSModelNode::SetFeature(QORBaseUnknown* iFeature) {
  Give(QORTPSNodeRole::MfBRep);
  feature_ = Weak(iFeature);
}

void QORTPSModelNode::SetGeometry(QORBaseUnknown* iGeometry) {
  Give(QORTPSNodeRole::RGE);
  geometry_ = Weak(iGeometry);
}

// Belongs to the view role. An annotation that the set should report as well needs a separate
// AddSetAnnotation.
void QORTPSModelNode::AddAnnotation(QORBaseUnknown* iAnnotation) {
  Give(QORTPSNodeRole::TPSView);
  annotations_.emplace_back(iAnnotation);
}

void QORTPSModelNode::AddSubNode(QORBaseUnknown* iNode) {
  Give(QORTPSNodeRole::SubNodeManager);
  listedSubNodes_.emplace_back(iNode);
}

void QORTPSModelNode::SetVisualized(unsigned char iShown) {
  Give(QORTPSNodeRole::SetVisu);
  visualized_ = iShown;
}

void QORTPSModelNode::SetVisuState(int iState) {
  Give(QORTPSNodeRole::SetVisuManagement);
  visuState_ = iState;
}

// Writes the same map as the interface's SetValue but leaves no log entry, so test setup does not
// mix with recorded calls.
void QORTPSModelNode::SetProperty(const std::string& iName, const CORBAAny& iValue) {
  Give(QORTPSNodeRole::Property);
  properties_[iName] = iValue;
}

// Makes the name exist and its value fail to read. try_emplace keeps a value that is already there
// and otherwise adds an empty one, so HasProperty answers 1 either way. Marking a name twice has
// no further effect, as the search stops at the first match.
void QORTPSModelNode::SetPropertyUnreadable(const std::string& iName) {
  Give(QORTPSNodeRole::Property);
  properties_.try_emplace(iName);
  unreadable_.push_back(iName);
}

void QORTPSModelNode::SetBroken(int iBroken) {
  Give(QORTPSNodeRole::BrokenEntity);
  broken_ = iBroken;
}

void QORTPSModelNode::AddManagedItem(QORBaseUnknown* iItem) {
  Give(QORTPSNodeRole::SubNode);
  managedItems_.emplace_back(iItem);
}

void QORTPSModelNode::SetContainer(QORBaseUnknown* iContainer) {
  Give(QORTPSNodeRole::SpecObject);
  container_ = Weak(iContainer);
}

// Gives the set role, since the name is read through QORIZEKSet::GetStandardName.
void QORTPSModelNode::SetStandardName(const QORUnicodeString& iName) {
  Give(QORTPSNodeRole::ZEKSet);
  standardName_ = iName;
}

// Unlike the views, these are not all filtered on reading: GetAllTPS reports an annotation that
// has gone as null, so positions there match the order of these calls.
void QORTPSModelNode::AddSetAnnotation(QORBaseUnknown* iAnnotation) {
  Give(QORTPSNodeRole::ZEKSet);
  setAnnotations_.emplace_back(iAnnotation);
}

void QORTPSModelNode::SetGeometryType(int iType) {
  Give(QORTPSNodeRole::ZEKGeometry);
  geometryType_ = iType;
}

void QORTPSModelNode::SetGeometrySet(QORBaseUnknown* iSet) {
  Give(QORTPSNodeRole::ZEKGeometry);
  geometrySet_ = Weak(iSet);
}

// Serves the restricted area. The TTRS of an annotation are given by AddTPSTTRS instead, which
// fills another list and another role.
void QORTPSModelNode::SetTTRS(QORBaseUnknown* iTTRS) {
  Give(QORTPSNodeRole::RestrictedArea);
  ttrs_ = Weak(iTTRS);
}

void QORTPSModelNode::SetAreaPattern(QORBaseUnknown* iPattern) {
  Give(QORTPSNodeRole::RestrictedArea);
  areaPattern_ = Weak(iPattern);
}

void QORTPSModelNode::AddAreaElement(QORBaseUnknown* iElement) {
  Give(QORTPSNodeRole::RestrictedArea);
  areaElements_.emplace_back(iElement);
}

void QORTPSModelNode::SetDocument(QORBaseUnknown* iDocument) {
  Give(QORTPSNodeRole::Linkable);
  document_ = Weak(iDocument);
}

void QORTPSModelNode::AddTPSTTRS(QORBaseUnknown* iTTRS) {
  Give(QORTPSNodeRole::TPS);
  tpsTTRS_.emplace_back(iTTRS);
}

void QORTPSModelNode::SetActivated(int iActivated) {
  Give(QORTPSNodeRole::ActivateDeactivate);
  activated_ = iActivated;
}

// Goes through the identity because iObject may be the pointer of a facet, which is not itself a
// QORTPSModelNode. Returns null for objects of another class. The result carries no reference: the
// caller must keep the object alive while using it.
QORTPSModelNode* QORTPSModelNode::From(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORTPSModelNode*>(identity.get());
}

// Gives no role, since the interface is named by a string; the matching role has to be given
// separately or the fathers cannot be reached. Both fathers are replaced together, so passing one
// leaves the other empty.
void QORTPSModelNode::SetPlacementFathers(const std::string& iInterface, QORBaseUnknown* iFirst,
                                          QORBaseUnknown* iSecond) {
  placementFathers_[iInterface] = {Weak(iFirst), Weak(iSecond)};
}

void QORTPSModelNode::SetPlaneSupport(QORBaseUnknown* iSupport) {
  Give(QORTPSNodeRole::ZEKPlane);
  planeSupport_ = Weak(iSupport);
}

void QORTPSModelNode::SetObjectDescriptor(QORBaseUnknown* iDescriptor) {
  Give(QORTPSNodeRole::AnnConnectorModel);
  objectDescriptor_ = Weak(iDescriptor);
}

void QORTPSModelNode::SetDesignatedObject(QORBaseUnknown* iObject) {
  Give(QORTPSNodeRole::AnnObjectDescriptor);
  designatedObject_ = Weak(iObject);
}

// Decides which interfaces the node has. Each test needs both the identifier and the role, so an
// interface without its role falls through to QORObject as if this class did not know it. A new
// facet needs a line here as well as its class and role.
HRESULT QORTPSModelNode::QueryOwnInterface(const QORIID& iid, void** oObject) {
  using namespace QORTPSNodeRole;
  // Attribute interfaces are tried first. Their answer for an unrelated interface is
  // E_NOINTERFACE, which is not final here and lets the tests below run.
  if (QueryAttributeInterface(iid, oObject) == S_OK) return S_OK;
  if (iid == IID_QORITPSSubNodeManager && Has(SubNodeManager)) return ProvideFacet<SubNodeManagerFacet>(oObject);
  if (iid == IID_QORITPSView && Has(TPSView)) return ProvideFacet<TPSViewFacet>(oObject);
  if (iid == IID_QORITPSVisuUpdate && Has(VisuUpdate)) return ProvideFacet<VisuUpdateFacet>(oObject);
  if (iid == IID_QORIPathAccess && Has(PathAccess)) return ProvideFacet<PathAccessFacet>(oObject);
  if (iid == IID_QORIZEKSet && Has(ZEKSet)) return ProvideFacet<ZEKSetFacet>(oObject);
  if (iid == IID_QORITPSExtractionView && Has(ExtractionView)) return ProvideFacet<ExtractionViewFacet>(oObject);
  if (iid == IID_QORIPLMNavReference && Has(PLMNavReference)) return ProvideFacet<PLMNavReferenceFacet>(oObject);
  if (iid == IID_QORIDibSupportPlane && Has(SupportPlane)) return ProvideFacet<SupportPlaneFacet>(oObject);
  if (iid == IID_QORITPSPrivateSet && Has(PrivateSet)) return ProvideFacet<PrivateSetFacet>(oObject);
  if (iid == IID_QORIDifSupplementalGeometry && Has(SupplementalGeometry))
    return ProvideFacet<SupplementalGeometryFacet>(oObject);
  if (iid == IID_QORISpecObject && Has(SpecObject)) return ProvideFacet<SpecObjectFacet>(oObject);
  if (iid == IID_QORIMfBRep && Has(MfBRep)) return ProvideFacet<MfBRepFacet>(oObject);
  if (iid == IID_QORIZEKGeometry && Has(ZEKGeometry)) return ProvideFacet<ZEKGeometryFacet>(oObject);
  if (iid == IID_QORIRGE && Has(RGE)) return ProvideFacet<RGEFacet>(oObject);
  if (iid == IID_QORITPSGeometry && Has(TPSGeometry)) return ProvideFacet<TPSGeometryFacet>(oObject);
  if (iid == IID_QORITPSSetVisu && Has(SetVisu)) return ProvideFacet<SetVisuFacet>(oObject);
  if (iid == IID_QORIZEKSetVisuManagement && Has(SetVisuManagement))
    return ProvideFacet<SetVisuManagementFacet>(oObject);
  if (iid == IID_QORIProperty && Has(Property)) return ProvideFacet<PropertyFacet>(oObject);
  if (iid == IID_QORIZEKView3DGrid && Has(View3DGrid)) return ProvideFacet<View3DGridFacet>(oObject);
  if (iid == IID_QORITPSSubNode && Has(SubNode)) return ProvideFacet<SubNodeFacet>(oObject);
  if (iid == IID_QORIZEKBrokenEntity && Has(BrokenEntity)) return ProvideFacet<BrokenEntityFacet>(oObject);
  if (iid == IID_QORIZEKRestrictedArea && Has(RestrictedArea)) return ProvideFacet<RestrictedAreaFacet>(oObject);
  if (iid == IID_QORIZEKPlane && Has(ZEKPlane)) return ProvideFacet<ZEKPlaneFacet>(oObject);
  if (iid == IID_QORITPSPlane && Has(TPSPlane)) return ProvideFacet<TPSPlaneFacet>(oObject);
  if (iid == IID_QORITPSCylinder && Has(TPSCylinder)) return ProvideFacet<TPSCylinderFacet>(oObject);
  if (iid == IID_QORIZEKCylinder && Has(ZEKCylinder)) return ProvideFacet<ZEKCylinderFacet>(oObject);
  if (iid == IID_QORIZEKCenterMark && Has(ZEKCenterMark)) return ProvideFacet<ZEKCenterMarkFacet>(oObject);
  if (iid == IID_QORIAnnBaseConnectorModel && Has(AnnConnectorModel))
    return ProvideFacet<AnnConnectorModelFacet>(oObject);
  if (iid == IID_QORIAnnObjectDescriptor && Has(AnnObjectDescriptor))
    return ProvideFacet<AnnObjectDescriptorFacet>(oObject);
  if (iid == IID_QORITPS && Has(TPS)) return ProvideFacet<TPSFacet>(oObject);
  if (iid == IID_QORILinkableObject && Has(Linkable)) return ProvideFacet<LinkableFacet>(oObject);
  if (iid == IID_QORIZEKActivateDeactivate && Has(ActivateDeactivate))
    return ProvideFacet<ActivateDeactivateFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}

// ---- Attributes: QORISpecAttrAccess and QORIEarlySpec over one store ----

QORTPSModelNode::Attribute* QORTPSModelNode::FindAttribute(const std::string& iName) {
  for (Attribute& attribute : attributes_)
    if (attribute.name == iName) return &attribute;
  return nullptr;
}

const QORTPSModelNode::Attribute* QORTPSModelNode::FindAttribute(const std::string& iName) const {
  // Reuses the search above instead of repeating it. Casting const away is acceptable because that
  // search changes nothing and the result is const again on return.
  return const_cast<QORTPSModelNode*>(this)->FindAttribute(iName);
}

// Keys count from 1, so key 1 is index 0, and with three attributes key 4 gives null. Key 0 gives
// null too, which lets selected_ use 0 for no selection. The code here only appends attributes,
// which keeps issued keys valid.
QORTPSModelNode::Attribute* QORTPSModelNode::AttributeAt(int iKey) {
  if (iKey < 1 || iKey > static_cast<int>(attributes_.size())) return nullptr;
  return &attributes_[static_cast<std::size_t>(iKey - 1)];
}

// Creates the attribute on first use and updates it afterwards, keeping its key and block. With
// iHasValue false the attribute exists without a value: the number is stored, but the readers test
// valued first and do not return it.
void QORTPSModelNode::SetIntegerAttribute(const std::string& iName, bool iHasValue, int iValue) {
  Give(QORTPSNodeRole::SpecAttrAccess);
  Attribute* attribute = FindAttribute(iName);
  if (!attribute) {
    attributes_.push_back(Attribute{iName, "", false, 0});
    // The pointer is taken after the push_back, since one obtained earlier could refer to storage
    // the vector has given up.
    attribute = &attributes_.back();
  }
  attribute->valued = iHasValue;
  attribute->value = iValue;
}

bool QORTPSModelNode::HasAttribute(const std::string& iName) const { return FindAttribute(iName) != nullptr; }

// The default covers two cases, an attribute that does not exist and one without a value.
// HasAttribute tells them apart.
int QORTPSModelNode::IntegerAttribute(const std::string& iName, int iDefault) const {
  const Attribute* attribute = FindAttribute(iName);
  return attribute && attribute->valued ? attribute->value : iDefault;
}

std::string QORTPSModelNode::AttributeBlock(const std::string& iName) const {
  const Attribute* attribute = FindAttribute(iName);
  return attribute ? attribute->block : std::string();
}

// Objects are stored unfiltered; ListPointingObjects picks those that answer the interface asked
// for.
void QORTPSModelNode::AddPointingObject(QORBaseUnknown* iObject) {
  Give(QORTPSNodeRole::SpecAttrAccess);
  pointing_.emplace_back(iObject);
}

// Key-based access to the attributes: a caller turns a name into a key with GetAttrKey, then
// tests, reads or writes by key. Writes are visible at once through QORIEarlySpec and
// IntegerAttribute, which use the same vector.
class QORTPSModelNode::SpecAttrAccessFacet : public QORFacet<QORISpecAttrAccess, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  // Attributes hold integers, so no name has a double to return; the output is left unchanged and
  // the call fails.
  HRESULT GetDouble(const char* iName, double* oValue) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetDouble", std::string(iName ? iName : ""));
    return oValue ? E_FAIL : E_POINTER;
  }
  HRESULT GetBoolean(const char* iName, int* oValue) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetBoolean", std::string(iName ? iName : ""));
    if (!oValue) return E_POINTER;
    const Attribute* attribute = iName ? owner().FindAttribute(iName) : nullptr;
    if (!attribute || !attribute->valued) return E_FAIL;
    *oValue = attribute->value != 0 ? 1 : 0;
    return S_OK;
  }
  // Returns a new list that the caller must delete. It is empty when no object answers the
  // interface and null only if it cannot be allocated. The two integers have no effect.
  QORListValQORBaseUnknown_var* ListPointingObjects(const QORIID& iid, int, int) override {
    owner().calls_.Record("QORISpecAttrAccess", "ListPointingObjects");
    auto* list = new (std::nothrow) QORListValQORBaseUnknown_var();
    if (!list) return nullptr;
    for (const Weak& weak : owner().pointing_) {
      QORBaseUnknown_var object = weak.Lock();
      void* answered = nullptr;
      // A successful query has already taken a reference, which Adopt hands to the list entry.
      // Wrapping the pointer in a way that adds another would leave the object with one reference
      // too many.
      if (object && SUCCEEDED(object->QueryInterface(iid, &answered)) && answered)
        list->Append(QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(answered)));
    }
    return list;
  }
  // A view keeps no links.
  QORListValQORBaseUnknown_var* ListLinkedObjects() override {
    owner().calls_.Record("QORISpecAttrAccess", "ListLinkedObjects");
    return nullptr;
  }
  // Returns the position plus one, the form AttributeAt expects: the first attribute has key 1. An
  // unknown name fails and leaves *oKey unchanged.
  HRESULT GetAttrKey(const char* iName, int* oKey) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetAttrKey", std::string(iName ? iName : ""));
    if (!iName || !oKey) return E_POINTER;
    for (std::size_t index = 0; index < owner().attributes_.size(); ++index) {
      if (owner().attributes_[index].name == iName) {
        *oKey = static_cast<int>(index) + 1;
        return S_OK;
      }
    }
    return E_FAIL;
  }
  HRESULT TestAttributeValue(int iKey) override {
    owner().calls_.Record("QORISpecAttrAccess", "TestAttributeValue", iKey);
    const Attribute* attribute = owner().AttributeAt(iKey);
    if (!attribute) return E_INVALIDARG;
    // S_FALSE is a success code, so SUCCEEDED does not tell the two apart. A caller has to compare
    // with S_OK to learn that a value is present.
    return attribute->valued ? S_OK : S_FALSE;
  }
  // Writing also marks the attribute as valued, so one created without a value becomes readable.
  // The index is recorded but not used, as an attribute holds a single integer.
  HRESULT SetInteger(int iKey, int iValue, int iIndex) override {
    owner().calls_.Record("QORISpecAttrAccess", "SetInteger", iKey, iValue, iIndex);
    Attribute* attribute = owner().AttributeAt(iKey);
    if (!attribute) return E_INVALIDARG;
    attribute->valued = true;
    attribute->value = iValue;
    return S_OK;
  }
  HRESULT GetIntegerByKey(int iKey, int* oValue) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetIntegerByKey", iKey);
    if (!oValue) return E_POINTER;
    const Attribute* attribute = owner().AttributeAt(iKey);
    // The codes separate two situations: E_INVALIDARG for a key that names no attribute, E_FAIL
    // for an attribute that has no value yet.
    if (!attribute) return E_INVALIDARG;
    if (!attribute->valued) return E_FAIL;
    *oValue = attribute->value;
    return S_OK;
  }
  HRESULT GetBooleanByKey(int iKey, int* oValue) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetBooleanByKey", iKey);
    if (!oValue) return E_POINTER;
    const Attribute* attribute = owner().AttributeAt(iKey);
    if (!attribute) return E_INVALIDARG;
    if (!attribute->valued) return E_FAIL;
    *oValue = attribute->value != 0 ? 1 : 0;
    return S_OK;
  }
  // No attribute holds an object, so each key is refused, including keys valid for integers.
  HRESULT GetObjectByKey(int iKey, QORBaseUnknown** oObject) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetObjectByKey", iKey);
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    return E_INVALIDARG;
  }
  // Refuses each key and changes nothing; integer attributes are written through SetInteger.
  HRESULT SetBooleanByKey(int iKey, int iValue, int iIndex) override {
    owner().calls_.Record("QORISpecAttrAccess", "SetBooleanByKey", iKey, iValue, iIndex);
    return E_INVALIDARG;
  }
};

// Selection-based access to the same attributes. The expected order is CreateAttribute, then
// Select, then WriteInteger, because creating an attribute does not select it.
class QORTPSModelNode::EarlySpecFacet : public QORFacet<QORIEarlySpec, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT CreateAttribute(const char* iBlock, const char* iName, int iKind, int iFirst, int iSecond) override {
    owner().calls_.Record("QORIEarlySpec", "CreateAttribute", std::string(iBlock ? iBlock : ""),
                          std::string(iName ? iName : ""), iKind, iFirst, iSecond);
    if (!iBlock || !iName) return E_POINTER;
    // Names stay unique, which Select and GetAttrKey rely on to lead to the same attribute. The
    // existing attribute keeps its block and value.
    if (owner().FindAttribute(iName)) return E_FAIL;
    // The new attribute starts without a value; TestAttributeValue answers S_FALSE until something
    // is written. The kind and the two integers are recorded, not stored.
    owner().attributes_.push_back(Attribute{iName, iBlock, false, 0});
    return S_OK;
  }
  HRESULT Select(const char* iName) override {
    owner().calls_.Record("QORIEarlySpec", "Select", std::string(iName ? iName : ""));
    // Cleared before the search, so a failed Select leaves nothing selected and a following
    // WriteInteger fails instead of writing to the attribute chosen earlier.
    owner().selected_ = 0;
    if (!iName) return E_POINTER;
    for (std::size_t index = 0; index < owner().attributes_.size(); ++index)
      if (owner().attributes_[index].name == iName) owner().selected_ = static_cast<int>(index) + 1;
    return owner().selected_ ? S_OK : E_FAIL;
  }
  HRESULT WriteInteger(int iValue, int iFlag) override {
    owner().calls_.Record("QORIEarlySpec", "WriteInteger", iValue, iFlag);
    // The selection is a key, not a pointer, so it stays correct when attributes are added in
    // between. With no selection the key is 0 and AttributeAt returns null. The selection remains
    // after the write, and a second write replaces the value.
    Attribute* attribute = owner().AttributeAt(owner().selected_);
    if (!attribute) return E_FAIL;
    attribute->valued = true;
    attribute->value = iValue;
    return S_OK;
  }
};

// Presence-only interface that answers the query when the ParmPublisher role is set.
class QORTPSModelNode::ParmPublisherFacet : public QORFacet<QORIParmPublisher, QORTPSModelNode> {
 public:
  using QORFacet::QORFacet;
};

// Part of QueryOwnInterface for the three facets defined above, which come after that method.
// E_NOINTERFACE means that none of them applies and the caller goes on with its own tests.
HRESULT QORTPSModelNode::QueryAttributeInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORISpecAttrAccess && Has(QORTPSNodeRole::SpecAttrAccess))
    return ProvideFacet<SpecAttrAccessFacet>(oObject);
  if (iid == IID_QORIEarlySpec && Has(QORTPSNodeRole::EarlySpec)) return ProvideFacet<EarlySpecFacet>(oObject);
  if (iid == IID_QORIParmPublisher && Has(QORTPSNodeRole::ParmPublisher))
    return ProvideFacet<ParmPublisherFacet>(oObject);
  return E_NOINTERFACE;
}

// ---- End of attributes ----
