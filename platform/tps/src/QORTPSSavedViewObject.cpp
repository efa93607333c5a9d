/*
 * Keeps a saved view in memory whose answers are set beforehand and read through facets. Answers
 * that depend on a view live in PerView entries, found by object identity and holding weak
 * references, so this object does not keep views or supports alive. Several interfaces appear only
 * once their data has been set, which QueryOwnInterface decides from flags and name_. Changes of
 * the current state go to one log shared by all saved views.
 */
#include "QORTPSSavedViewObject.h"

#include <new>

#include "QORDifMarkerInterfaces.h"
#include "QORIDibPosition3D.h"
#include "QORIJvdObject.h"
#include "QORITPSCurrentDifManager.h"
#include "QORITPSMultiplePlanSavedView.h"
#include "QORIViewNameOwner.h"
#include "QORJvdTextParm.h"
#include "QORPerObject.h"

namespace {
// The vector is never deleted, so the log stays usable even while other static objects are
// destroyed at exit.
std::vector<QORTPSSavedViewObject::CurrentChange>& Changes() {
  static auto* const changes = new std::vector<QORTPSSavedViewObject::CurrentChange>();
  return *changes;
}
// Turns a weak reference into a counted one that the caller must release. If the object is gone,
// the caller gets null together with S_OK, so the result code alone does not prove there is an
// object.
HRESULT HandWeak(const QORWeakRef<QORBaseUnknown>& iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = iObject.Lock().Detach();
  return S_OK;
}
}  // namespace

class QORTPSSavedViewObject::CurrentFacet : public QORFacet<QORITPSCurrentDifManager, QORTPSSavedViewObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsCurrent(unsigned char* oCurrent) override {
    owner().calls_.Record("QORITPSCurrentDifManager", "IsCurrent");
    if (!oCurrent) return E_POINTER;
    *oCurrent = owner().current_;
    return S_OK;
  }
  // Stores the state as 0 or 1 but logs the value as given: SetCurrent(5) makes IsCurrent answer
  // 1, while the log entry holds 5. Other saved views are not reset.
  HRESULT SetCurrent(unsigned char iCurrent) override {
    owner().calls_.Record("QORITPSCurrentDifManager", "SetCurrent", iCurrent);
    owner().current_ = iCurrent ? 1 : 0;
    Changes().push_back({QORPerObject<int>::Identity(&owner()), iCurrent});
    return S_OK;
  }
  // hasSupport tells a support that was never set, which gives E_FAIL, from one that was set but
  // has died, which gives S_OK and null.
  HRESULT GetSupport(QORBaseUnknown* iMBDView, QORBaseUnknown** oSupport) override {
    owner().calls_.Record("QORITPSCurrentDifManager", "GetSupport", iMBDView);
    if (!oSupport) return E_POINTER;
    *oSupport = nullptr;
    PerView* entry = owner().Find(iMBDView);
    if (!entry || !entry->hasSupport) return E_FAIL;
    return HandWeak(entry->support, oSupport);
  }
  // oPlane is written only on success, whereas oSupport is set to null before the lookup.
  HRESULT GetPlaneAndSupport(QORBaseUnknown* iMBDView, QORMathPlane& oPlane, QORBaseUnknown** oSupport) override {
    owner().calls_.Record("QORITPSCurrentDifManager", "GetPlaneAndSupport", iMBDView);
    if (!oSupport) return E_POINTER;
    *oSupport = nullptr;
    PerView* entry = owner().Find(iMBDView);
    if (!entry || !entry->hasPlane) return E_FAIL;
    oPlane = entry->plane;
    return HandWeak(entry->planeSupport, oSupport);
  }
  // Appends to oPlanes without clearing it and skips planes that no longer exist: of three added
  // with one gone, two are appended. A view with an entry but no planes gives S_OK.
  HRESULT GetSupportPlanes(QORBaseUnknown* iMBDView, QORListValQORBaseUnknown_var& oPlanes) override {
    owner().calls_.Record("QORITPSCurrentDifManager", "GetSupportPlanes", iMBDView);
    PerView* entry = owner().Find(iMBDView);
    if (!entry) return E_FAIL;
    for (const Weak& plane : entry->supportPlanes)
      if (QORBaseUnknown_var live = plane.Lock()) oPlanes.Append(live);
    return S_OK;
  }
};

class QORTPSSavedViewObject::CaptureFacet : public QORFacet<QORIDifCapture, QORTPSSavedViewObject> {
 public:
  using QORFacet::QORFacet;
};

class QORTPSSavedViewObject::IsometricFacet
    : public QORFacet<QORITPSDefaultIsometricSavedView, QORTPSSavedViewObject> {
 public:
  using QORFacet::QORFacet;
};

class QORTPSSavedViewObject::Position3DFacet : public QORFacet<QORIDibPosition3D, QORTPSSavedViewObject> {
 public:
  using QORFacet::QORFacet;
  // A stored failure is returned before oPlane is touched; a stored success code is reported as
  // S_OK.
  HRESULT GetPlane(QORMathPlane& oPlane) override {
    owner().calls_.Record("QORIDibPosition3D", "GetPlane");
    if (FAILED(owner().position3DResult_)) return owner().position3DResult_;
    oPlane = owner().position3DPlane_;
    return S_OK;
  }
};

class QORTPSSavedViewObject::MultiplePlaneFacet
    : public QORFacet<QORITPSMultiplePlanSavedView, QORTPSSavedViewObject> {
 public:
  using QORFacet::QORFacet;
  // iPosition must point to three doubles. The position and iGeneral are recorded but do not
  // affect the answer, which is the one plane stored for the view.
  HRESULT GetPlaneForPosition(QORBaseUnknown* iMBDView, const double* iPosition, unsigned char iGeneral,
                              QORMathPlane** oPlane, QORBaseUnknown** oView) override {
    // Recording reads the coordinates, so a call with a null position is refused without being
    // logged.
    if (iPosition)
      owner().calls_.Record("QORITPSMultiplePlanSavedView", "GetPlaneForPosition", iMBDView, iPosition[0],
                            iPosition[1], iPosition[2], iGeneral);
    if (!oPlane || !oView || !iPosition) return E_POINTER;
    *oPlane = nullptr;
    *oView = nullptr;
    // The caller gets its own plane, allocated with new from the stored one, and must delete it;
    // the view comes as a counted reference.
    PerView* entry = owner().Find(iMBDView);
    if (!entry || !entry->multiple) return E_FAIL;
    *oPlane = new (std::nothrow) QORMathPlane(entry->multiplePlane);
    if (!*oPlane) return E_OUTOFMEMORY;
    return HandWeak(entry->multipleView, oView);
  }
};

class QORTPSSavedViewObject::NameOwnerFacet : public QORFacet<QORIViewNameOwner, QORTPSSavedViewObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetNameParameter(QORIJvdParm** oName) override {
    owner().calls_.Record("QORIViewNameOwner", "GetNameParameter");
    if (!oName) return E_POINTER;
    *oName = QORQuery<QORIJvdParm>(owner().name_).Detach();
    return *oName ? S_OK : E_FAIL;
  }
};

class QORTPSSavedViewObject::KnowledgeFacet : public QORFacet<QORIJvdObject, QORTPSSavedViewObject> {
 public:
  using QORFacet::QORFacet;
  // Names are compared by their UTF-8 form. An unknown name gives E_FAIL with a null value.
  HRESULT GetAttribute(const QORUnicodeString& iName, QORIJvdParm** oValue) override {
    owner().calls_.Record("QORIJvdObject", "GetAttribute", iName);
    if (!oValue) return E_POINTER;
    *oValue = nullptr;
    const auto found = owner().attributes_.find(iName.ToUTF8());
    if (found == owner().attributes_.end()) return E_FAIL;
    *oValue = QORQuery<QORIJvdParm>(found->second).Detach();
    return *oValue ? S_OK : E_FAIL;
  }
};

QORTPSSavedViewObject::QORTPSSavedViewObject() : QORObject("QORTPSSavedView") {}

// Releases the parameters created by SetName and SetAttribute. The PerView entries are weak and
// need no release.
QORTPSSavedViewObject::~QORTPSSavedViewObject() {
  if (name_) name_->Release();
  for (auto& [name, parm] : attributes_) parm->Release();
}

// Compares identities, since one object can be reached through different interface pointers. The
// result points into views_, so it must not be kept across a call that may add an entry.
QORTPSSavedViewObject::PerView* QORTPSSavedViewObject::Find(QORBaseUnknown* iMBDView) {
  QORBaseUnknown* identity = QORPerObject<int>::Identity(iMBDView);
  if (!identity) return nullptr;
  for (PerView& entry : views_)
    if (entry.view.Target() == identity) return &entry;
  return nullptr;
}

// Finds or creates the view's entry. The reference holds until the next new entry, because
// push_back may move the vector's storage.
QORTPSSavedViewObject::PerView& QORTPSSavedViewObject::Entry(QORBaseUnknown* iMBDView) {
  if (PerView* entry = Find(iMBDView)) return *entry;
  PerView entry;
  entry.view = Weak(QORPerObject<int>::Identity(iMBDView));
  views_.push_back(entry);
  return views_.back();
}

// Makes the position interface available even when iResult is a failure, so that a successful
// query followed by a failing GetPlane can be set up.
void QORTPSSavedViewObject::SetPosition3D(const QORMathPlane& iPlane, HRESULT iResult) {
  position3D_ = true;
  position3DPlane_ = iPlane;
  position3DResult_ = iResult;
}

void QORTPSSavedViewObject::SetSupport(QORBaseUnknown* iMBDView, QORBaseUnknown* iSupport) {
  PerView& entry = Entry(iMBDView);
  entry.hasSupport = true;
  entry.support = Weak(iSupport);
}

void QORTPSSavedViewObject::SetPlaneAndSupport(QORBaseUnknown* iMBDView, const QORMathPlane& iPlane,
                                               QORBaseUnknown* iSupport) {
  PerView& entry = Entry(iMBDView);
  entry.hasPlane = true;
  entry.plane = iPlane;
  entry.planeSupport = Weak(iSupport);
}

void QORTPSSavedViewObject::AddSupportPlane(QORBaseUnknown* iMBDView, QORBaseUnknown* iSupportPlane) {
  Entry(iMBDView).supportPlanes.emplace_back(iSupportPlane);
}

// multiple_ opens the interface for the whole object, while entry.multiple decides per view: after
// a call for one view, others still get E_FAIL.
void QORTPSSavedViewObject::SetPlaneForPosition(QORBaseUnknown* iMBDView, const QORMathPlane& iPlane,
                                                QORBaseUnknown* iView) {
  multiple_ = true;
  PerView& entry = Entry(iMBDView);
  entry.multiple = true;
  entry.multiplePlane = iPlane;
  entry.multipleView = Weak(iView);
}

// name_ owns the creation reference of the new parameter, so the former one is released first.
void QORTPSSavedViewObject::SetName(const QORUnicodeString& iName) {
  if (name_) name_->Release();
  name_ = new QORJvdTextParm(iName);
}

void QORTPSSavedViewObject::SetAttribute(const QORUnicodeString& iName, const QORUnicodeString& iValue) {
  knowledge_ = true;
  // Binds to the pointer inside the map: a new name starts as null and skips the release, an
  // existing one has its old parameter released before being replaced.
  QORBaseUnknown*& parm = attributes_[iName.ToUTF8()];
  if (parm) parm->Release();
  parm = new QORJvdTextParm(iValue);
}

std::vector<QORTPSSavedViewObject::CurrentChange> QORTPSSavedViewObject::CurrentChanges() { return Changes(); }
void QORTPSSavedViewObject::ResetCurrentChanges() { Changes().clear(); }

// The first two interfaces are always available; the others depend on a flag or on name_ being
// set.
HRESULT QORTPSSavedViewObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSCurrentDifManager) return ProvideFacet<CurrentFacet>(oObject);
  if (iid == IID_QORIDifCapture) return ProvideFacet<CaptureFacet>(oObject);
  if (iid == IID_QORITPSDefaultIsometricSavedView && isometric_) return ProvideFacet<IsometricFacet>(oObject);
  if (iid == IID_QORIDibPosition3D && position3D_) return ProvideFacet<Position3DFacet>(oObject);
  if (iid == IID_QORITPSMultiplePlanSavedView && multiple_) return ProvideFacet<MultiplePlaneFacet>(oObject);
  if (iid == IID_QORIViewNameOwner && name_) return ProvideFacet<NameOwnerFacet>(oObject);
  if (iid == IID_QORIJvdObject && knowledge_) return ProvideFacet<KnowledgeFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
