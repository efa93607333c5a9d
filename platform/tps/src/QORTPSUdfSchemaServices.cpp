/*
 * Answers the QORITPSUdfSchemaServices interface from tables that the static setters fill, so a
 * result depends on what was registered beforehand and not on any computation. The object itself
 * carries no data: a SchemaFacet reached through QueryOwnInterface reads the one SchemaState of
 * the process, which all instances share. Setters therefore work before or after Create, and Reset
 * empties the tables for every instance at once. Each facet method logs its name first, then
 * checks its arguments, then looks up its answer.
 */
#include "QORTPSUdfSchemaServices.h"

#include <new>
#include <utility>

#include "QORPerObject.h"
#include "QORVar.h"

namespace {
struct Membership {
  QORBaseUnknown_var instance;
  // Stays null as well when SetFoundInstance is given no companion; FindElementInstance then still
  // succeeds.
  QORBaseUnknown_var companion;  // null for a direct membership
};
struct SchemaObject {
  QORUnicodeString schema;
  QORBaseUnknown_var object;
  QORUnicodeString name;
};
struct SchemaState {
  // Two separate tables: an element registered as direct is not seen by FindElementInstance, nor a
  // found one by GetElementInstance.
  QORPerObject<Membership> direct, found;
  QORPerObject<QORUnicodeString> schemaNames;
  QORBaseUnknown_var container;
  std::vector<SchemaObject> objects;
  std::vector<std::string> calls;
};
// Allocated once and not deleted, so the references held in the state are not released during
// static destruction at exit. Reset is what drops them.
SchemaState& State() {
  static auto* const state = new SchemaState();
  return *state;
}

// Gives the caller a reference of its own, which it must release; the stored one stays with the
// state. A null entry is passed on as null.
void Hand(const QORBaseUnknown_var& iObject, QORBaseUnknown** oObject) {
  *oObject = iObject.get();
  if (*oObject) (*oObject)->AddRef();
}
}  // namespace

class QORTPSUdfSchemaServices::SchemaFacet : public QORFacet<QORITPSUdfSchemaServices, QORTPSUdfSchemaServices> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetElementInstance(QORBaseUnknown* iRGE, QORBaseUnknown** oInstance) override {
    State().calls.emplace_back("GetElementInstance");
    // The call is already logged here, so rejected calls show up in Calls() too.
    if (!oInstance) return E_POINTER;
    *oInstance = nullptr;
    if (!iRGE) return E_INVALIDARG;
    const Membership* membership = State().direct.Find(iRGE);
    // An unregistered element fails, whereas one registered with a null instance returns S_OK and
    // a null output.
    if (!membership) return E_FAIL;
    Hand(membership->instance, oInstance);
    return S_OK;
  }
  HRESULT FindElementInstance(QORBaseUnknown* iRGE, QORBaseUnknown** oCompanion, QORBaseUnknown** oInstance) override {
    State().calls.emplace_back("FindElementInstance");
    if (!oCompanion || !oInstance) return E_POINTER;
    *oCompanion = *oInstance = nullptr;
    if (!iRGE) return E_INVALIDARG;
    const Membership* membership = State().found.Find(iRGE);
    if (!membership) return E_FAIL;
    Hand(membership->companion, oCompanion);
    Hand(membership->instance, oInstance);
    return S_OK;
  }
  HRESULT GetInstanceSchemaName(QORBaseUnknown* iInstance, QORUnicodeString** oName, QORBaseUnknown*) override {
    State().calls.emplace_back("GetInstanceSchemaName");
    if (!oName) return E_POINTER;
    *oName = nullptr;
    if (!iInstance) return E_INVALIDARG;
    const QORUnicodeString* name = State().schemaNames.Find(iInstance);
    if (!name) return E_FAIL;
    // A name registered as empty gives S_FALSE and a null output, which keeps it apart from an
    // instance without any entry, which gives E_FAIL.
    if (name->GetLengthInChar() == 0) return S_FALSE;
    *oName = new (std::nothrow) QORUnicodeString(*name);
    // The copy belongs to the caller; later changes to the table do not reach it.
    return *oName ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT GetSchemaContainer(QORBaseUnknown** oContainer, QOROmbLifeCycleRootsBag* ioBag, int iOption) override {
    State().calls.emplace_back("GetSchemaContainer");
    if (!oContainer) return E_POINTER;
    *oContainer = nullptr;
    if (!ioBag || iOption != 0) return E_INVALIDARG;
    if (!State().container) return E_FAIL;
    Hand(State().container, oContainer);
    // The container goes into the bag in addition to the reference that Hand has just added for
    // the caller.
    ioBag->Add(*oContainer);
    return S_OK;
  }
  HRESULT ListSchemaObjects(QORBaseUnknown* iContainer, const QORUnicodeString& iName, QOROmbLifeCycleRootsBag* ioBag,
                            QORListValQORBaseUnknown_var* oObjects, QORListValQORUnicodeString* oNames) override {
    State().calls.emplace_back("ListSchemaObjects");
    if (!oObjects || !oNames) return E_POINTER;
    if (!iContainer || !ioBag) return E_INVALIDARG;
    // Compares identities instead of raw pointers, since one object can be reached through several
    // interface pointers.
    if (QORIdentityOf(iContainer) != QORIdentityOf(State().container.get())) return E_FAIL;
    // Matches are appended in registration order, without emptying the lists first, so entries at
    // the same offset from the start of this call belong together. With A under "S1", B under "S2"
    // and C under "S1", asking for "S1" appends A and C. No match leaves both lists as they were
    // and still returns S_OK.
    for (const SchemaObject& object : State().objects) {
      if (!(object.schema == iName)) continue;
      oObjects->Append(object.object);
      oNames->Append(object.name);
      ioBag->Add(object.object.get());
    }
    return S_OK;
  }
};

QORTPSUdfSchemaServices::QORTPSUdfSchemaServices() : QORObject("QORTPSUdfSchemaServices") {}

QORBaseUnknown* QORTPSUdfSchemaServices::Create() { return new (std::nothrow) QORTPSUdfSchemaServices(); }

void QORTPSUdfSchemaServices::SetElementInstance(QORBaseUnknown* iRGE, QORBaseUnknown* iInstance) {
  State().direct.Set(iRGE, Membership{QORBaseUnknown_var(iInstance), QORBaseUnknown_var()});
}

void QORTPSUdfSchemaServices::SetFoundInstance(QORBaseUnknown* iRGE, QORBaseUnknown* iCompanion,
                                               QORBaseUnknown* iInstance) {
  State().found.Set(iRGE, Membership{QORBaseUnknown_var(iInstance), QORBaseUnknown_var(iCompanion)});
}

void QORTPSUdfSchemaServices::SetInstanceSchemaName(QORBaseUnknown* iInstance, const QORUnicodeString& iName) {
  State().schemaNames.Set(iInstance, iName);
}

void QORTPSUdfSchemaServices::SetContainer(QORBaseUnknown* iContainer) {
  State().container = QORBaseUnknown_var(iContainer);
}

void QORTPSUdfSchemaServices::AddSchemaObject(const QORUnicodeString& iSchema, QORBaseUnknown* iObject,
                                              const QORUnicodeString& iObjectName) {
  State().objects.push_back(SchemaObject{iSchema, QORBaseUnknown_var(iObject), iObjectName});
}

const std::vector<std::string>& QORTPSUdfSchemaServices::Calls() { return State().calls; }

// Also empties the call log, so a reference obtained earlier from Calls() stays valid but then
// sees an empty vector.
void QORTPSUdfSchemaServices::Reset() {
  SchemaState& state = State();
  state.direct.Clear();
  state.found.Clear();
  state.schemaNames.Clear();
  state.container = nullptr;
  state.objects.clear();
  state.calls.clear();
}

HRESULT QORTPSUdfSchemaServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSUdfSchemaServices) return ProvideFacet<SchemaFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
