#include "QORSetTTRSFactory.h"

#include <new>
#include <utility>

#include "QORMmrTTRSObject.h"
#include "QORVar.h"

namespace {
using Identities = std::vector<const void*>;
struct FactoryState {
  QORStandInCalls calls;
  std::vector<std::pair<Identities, QORBaseUnknown_var>> composed;
  std::vector<Identities> failing;
  bool unavailable = false;
  bool composeFails = false;
};
FactoryState& State() {
  static FactoryState state;
  return state;
}
}  // namespace

class QORSetTTRSFactory::FactoryFacet : public QORFacet<QORITTRSFactory, QORSetTTRSFactory> {
 public:
  using QORFacet::QORFacet;
  HRESULT ComposeTTRS(const QORListValQORBaseUnknown_var& iTTRS, QORBaseUnknown** oTTRS, int iMode) override {
    State().calls.Record("QORITTRSFactory", "ComposeTTRS", iTTRS.Size(), iMode);
    if (!oTTRS) return E_POINTER;
    *oTTRS = nullptr;
    Identities identities;
    for (const QORBaseUnknown_var& ttrs : iTTRS) {
      if (!ttrs) return E_FAIL;
      identities.push_back(QORIdentityOf(ttrs.get()));
    }
    if (identities.empty() || State().composeFails) return E_FAIL;
    for (const Identities& failing : State().failing)
      if (failing == identities) return E_FAIL;
    for (const auto& [made, composite] : State().composed)
      if (made == identities) {
        *oTTRS = composite.get();
        (*oTTRS)->AddRef();
        return S_OK;
      }
    auto* composite = new (std::nothrow) QORMmrTTRSObject(5);
    if (!composite) return E_OUTOFMEMORY;
    QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(composite);
    composite->SetComposite(true);
    for (const QORBaseUnknown_var& ttrs : iTTRS) composite->AddComponent(ttrs.get());
    State().composed.emplace_back(identities, held);
    *oTTRS = composite;
    composite->AddRef();
    return S_OK;
  }
};

QORSetTTRSFactory::QORSetTTRSFactory() : QORObject("QORSetTTRSFactory") {}

const QORStandInCalls& QORSetTTRSFactory::Calls() { return State().calls; }

void QORSetTTRSFactory::SetUnavailable(bool iUnavailable) { State().unavailable = iUnavailable; }

void QORSetTTRSFactory::SetComposeFails(bool iFails) { State().composeFails = iFails; }

void QORSetTTRSFactory::FailCompositionOf(const std::vector<QORBaseUnknown*>& iTTRS) {
  Identities identities;
  for (QORBaseUnknown* ttrs : iTTRS) identities.push_back(QORIdentityOf(ttrs));
  State().failing.push_back(identities);
}

bool QORSetTTRSFactory::Unavailable() { return State().unavailable; }

void QORSetTTRSFactory::Reset() {
  State().calls.Clear();
  State().composed.clear();
  State().failing.clear();
  State().unavailable = false;
  State().composeFails = false;
}

HRESULT QORSetTTRSFactory::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITTRSFactory) return ProvideFacet<FactoryFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
