#include "QORTPSSetObject.h"

#include <map>
#include <new>

#include "QORISpecAttrAccess.h"
#include "QORITPSSet.h"

class QORTPSSetObject::SetFacet : public QORFacet<QORITPSSet, QORTPSSetObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsActive(int* oActive) override {
    if (!oActive) return E_POINTER;
    *oActive = owner().Active() ? 1 : 0;
    return S_OK;
  }
};

QORTPSSetObject::QORTPSSetObject(const char* iLateType) : QORObject(iLateType) {}

namespace {
// The sets that objects were written at, by the objects' identities.
std::map<const void*, QORWeakRef<QORBaseUnknown>>& VersionedSets() {
  static std::map<const void*, QORWeakRef<QORBaseUnknown>> sets;
  return sets;
}
}  // namespace

void QORTPSSetObject::AddVersionedObject(QORBaseUnknown* iObject) {
  if (const void* identity = QORIdentityOf(iObject)) VersionedSets()[identity] = QORWeakRef<QORBaseUnknown>(this);
}

void QORTPSSetObject::ClearVersionedObjects() { VersionedSets().clear(); }

QORTPSSetObject* QORTPSSetObject::VersionedSetOf(QORBaseUnknown* iObject) {
  if (QORTPSSetObject* set = FromObject(iObject)) return set;
  auto found = VersionedSets().find(QORIdentityOf(iObject));
  if (found == VersionedSets().end()) return nullptr;
  QORBaseUnknown* set = found->second.Target();
  if (!set) VersionedSets().erase(found);
  return set ? static_cast<QORTPSSetObject*>(set) : nullptr;
}

bool QORTPSSetObject::IsAsmeOrAnsi() const {
  return standardName_ == QORUnicodeString("ASME") || standardName_ == QORUnicodeString("ANSI");
}

QORTPSSetObject* QORTPSSetObject::FromObject(QORBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QORTPSSetObject*>(iObject->GetImpl());
}

class QORTPSSetObject::AttributesFacet : public QORFacet<QORISpecAttrAccess, QORTPSSetObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDouble(const char* iName, double* oValue) override {
    if (!iName || !oValue) return E_POINTER;
    auto found = owner().doubles_.find(iName);
    if (found == owner().doubles_.end()) return E_FAIL;
    *oValue = found->second;
    return S_OK;
  }
  HRESULT GetBoolean(const char* iName, int* oValue) override {
    if (!iName || !oValue) return E_POINTER;
    auto found = owner().doubles_.find(iName);
    if (found == owner().doubles_.end()) return E_FAIL;
    *oValue = found->second != 0.0 ? 1 : 0;
    return S_OK;
  }
  // A set's attributes are numbers: it has no integer attribute.
  HRESULT GetAttrKey(const char* iName, int* oKey) override {
    if (!iName || !oKey) return E_POINTER;
    return E_FAIL;
  }
  HRESULT TestAttributeValue(int) override { return E_INVALIDARG; }
  HRESULT SetInteger(int, int, int) override { return E_INVALIDARG; }
  // Nothing points at a set in this model: an empty list.
  QORListValQORBaseUnknown_var* ListPointingObjects(const QORIID&, int, int) override {
    return new (std::nothrow) QORListValQORBaseUnknown_var();
  }
  QORListValQORBaseUnknown_var* ListLinkedObjects() override { return nullptr; }
  HRESULT GetIntegerByKey(int, int*) override { return E_INVALIDARG; }
  HRESULT GetBooleanByKey(int, int*) override { return E_INVALIDARG; }
  HRESULT GetObjectByKey(int, QORBaseUnknown** oObject) override {
    if (oObject) *oObject = nullptr;
    return E_INVALIDARG;
  }
  HRESULT SetBooleanByKey(int, int, int) override { return E_INVALIDARG; }
};

HRESULT QORTPSSetObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSSet) return ProvideFacet<SetFacet>(oObject);
  if (iid == IID_QORISpecAttrAccess && !doubles_.empty()) return ProvideFacet<AttributesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}

int QORTPSConditionIsASME_14Dot5_2018Rev_Applied(QORBaseUnknown* iSet) {
  const QORTPSSetObject* set = QORTPSSetObject::FromObject(iSet);
  return (set && set->IsAsmeOrAnsi() && set->GetRevisionYear() >= 2018) ? 1 : 0;
}

int QORTPSConditionIsISO1101_14405StandardCompliant(QORBaseUnknown* iSet) {
  const QORTPSSetObject* set = QORTPSSetObject::FromObject(iSet);
  return set && set->ISO1101_14405Compliant() ? 1 : 0;
}
