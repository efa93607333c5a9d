#include "QORUSMMonitor.h"

#include <map>
#include <new>
#include <utility>

#include "QORObject.h"

namespace {
struct SlideState {
  bool available = false;
  bool recordsWrites = false;
  std::map<std::pair<QORVisPropertyType, int>, QORVisPropertiesValues> values;
  std::vector<QORUSMMonitor::Call> calls;
};
SlideState& State() {
  static SlideState state;
  return state;
}

const void* IdentityOf(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return identity.get();
}

class QORUSMServicesObject : public QORObject {
 public:
  QORUSMServicesObject() : QORObject("QORUSMServices") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIUSMServices) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORIUSMServices, QORUSMServicesObject> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetPropertiesAtt(QORBaseUnknown* iExtension, QORVisPropertiesValues& oValues,
                             QORVisPropertyType iPropertyType, int iGeomType, unsigned, int) override {
      SlideState& state = State();
      state.calls.push_back(QORUSMMonitor::Call{false, IdentityOf(iExtension), iPropertyType, iGeomType, {}});
      auto found = state.values.find({iPropertyType, iGeomType});
      if (found == state.values.end()) return E_FAIL;
      oValues = found->second;
      state.calls.back().values = oValues;
      return S_OK;
    }
    HRESULT SetPropertiesAtt(QORBaseUnknown* iExtension, const QORVisPropertiesValues& iValues,
                             QORVisPropertyType iPropertyType, int iGeomType, unsigned, int) override {
      SlideState& state = State();
      state.calls.push_back(QORUSMMonitor::Call{true, IdentityOf(iExtension), iPropertyType, iGeomType, iValues});
      if (state.recordsWrites) state.values[{iPropertyType, iGeomType}] = iValues;
      return S_OK;
    }
  };
};
}  // namespace

QORIUSMServices* QORUSMMonitor::GetServices() {
  if (!State().available) return nullptr;
  QORUSMServicesObject* object = new (std::nothrow) QORUSMServicesObject();
  if (!object) return nullptr;
  QORIUSMServices* services = nullptr;
  object->QueryInterface(IID_QORIUSMServices, reinterpret_cast<void**>(&services));
  object->Release();
  return services;
}

void QORUSMMonitor::SetAvailable(bool iAvailable) { State().available = iAvailable; }

void QORUSMMonitor::SetSlideValues(QORVisPropertyType iPropertyType, int iGeomType,
                                   const QORVisPropertiesValues& iValues) {
  State().values[{iPropertyType, iGeomType}] = iValues;
}

void QORUSMMonitor::SetRecordsWrites(bool iRecords) { State().recordsWrites = iRecords; }

const std::vector<QORUSMMonitor::Call>& QORUSMMonitor::Calls() { return State().calls; }

void QORUSMMonitor::Reset() { State() = SlideState(); }
