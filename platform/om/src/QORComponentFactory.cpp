#include "QORComponentFactory.h"

#include <map>
#include <string_view>
#include <variant>

namespace {

using Binding = std::variant<std::string, QORCreationFunction>;

struct FactoryTable {
  std::map<int, Binding> bindings;
  std::map<int, int> requests;
  std::map<int, int> creations;
};

// The platform's own tables: the numbers that name a module's component and
// the numbers of the platform's services.
std::map<QORFactory, FactoryTable> DefaultTables() {
  std::map<QORFactory, FactoryTable> tables;
  auto& tps = tables[QORFactory::TPS].bindings;
  tps[3] = std::string("QORTPSOperatorPtVector");
  tps[5] = std::string("QORTPSOperatorClash");
  tps[6] = std::string("QORTPSOperatorZConv");
  tps[7] = std::string("QORTPSOperatorPlaneConv");
  tps[18] = std::string("QORETPSTolerancingExpert");
  tps[21] = std::string("QORTPSRefFrameTTRS");
  tps[27] = std::string("QORTPSAnnotationServices");
  tps[37] = std::string("QORTPSOperatorIncludedTTRS");
  tps[45] = std::string("QORTPSExtractionViewServices");
  tables[QORFactory::TPSBase];
  tables[QORFactory::ZEK];
  tables[QORFactory::ZEKBase];
  for (const QORPlatformService& service : QORPlatformServices())
    if (service.number > 0 || !service.name) tables[service.factory].bindings[service.number] = service.create;
  return tables;
}

struct FactoryState {
  std::map<QORFactory, FactoryTable> tables = DefaultTables();
  // Service bindings made outside the default table, restored by ResetBindings.
  std::map<QORFactory, std::map<int, Binding>> serviceBindings;
};

FactoryState& State() {
  static auto* const state = new FactoryState();
  return *state;
}

QORCreationFunction FindPlatformService(const char* iName) {
  for (const QORPlatformService& service : QORPlatformServices())
    if (service.name && std::string_view(service.name) == iName) return service.create;
  return nullptr;
}

HRESULT Create(QORCreationFunction iCreate, const QORIID& iid, void** oObject) {
  QORBaseUnknown* component = nullptr;
  try {
    component = iCreate();
  } catch (...) {
    component = nullptr;
  }
  if (!component) return E_OUTOFMEMORY;
  HRESULT result = component->QueryInterface(iid, oObject);
  component->Release();
  return result;
}

}  // namespace

HRESULT QORInstantiateComponent(const char* iName, const QORIID& iid, void** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = nullptr;
  if (!iName) return E_FAIL;
  QORCreationFunction create = QORObjectModeler::FindCreationFunction(iName);
  if (!create) create = FindPlatformService(iName);
  if (!create) return E_FAIL;
  return Create(create, iid, oObject);
}

HRESULT QORComponentFactory::Instantiate(QORFactory iFactory, int iNumber, const QORIID& iid, void** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = nullptr;
  FactoryTable& table = State().tables[iFactory];
  ++table.requests[iNumber];
  auto found = table.bindings.find(iNumber);
  if (found == table.bindings.end()) return E_FAIL;
  HRESULT result = E_FAIL;
  if (const std::string* name = std::get_if<std::string>(&found->second))
    result = QORInstantiateComponent(name->c_str(), iid, oObject);
  else
    result = Create(std::get<QORCreationFunction>(found->second), iid, oObject);
  if (SUCCEEDED(result) && *oObject) ++table.creations[iNumber];
  return result;
}

HRESULT QORTPSInstantiateComponent(int iNumber, const QORIID& iid, void** oObject) {
  return QORComponentFactory::Instantiate(QORFactory::TPS, iNumber, iid, oObject);
}
HRESULT QORTPSInstantiateComponentBase(int iNumber, const QORIID& iid, void** oObject) {
  return QORComponentFactory::Instantiate(QORFactory::TPSBase, iNumber, iid, oObject);
}
HRESULT QORZEKInstantiateComponent(int iNumber, const QORIID& iid, void** oObject) {
  return QORComponentFactory::Instantiate(QORFactory::ZEK, iNumber, iid, oObject);
}
HRESULT QORZEKInstantiateComponentBase(int iNumber, const QORIID& iid, void** oObject) {
  return QORComponentFactory::Instantiate(QORFactory::ZEKBase, iNumber, iid, oObject);
}

void QORComponentFactory::BindName(QORFactory iFactory, int iNumber, const std::string& iComponentName) {
  State().tables[iFactory].bindings[iNumber] = iComponentName;
}

void QORComponentFactory::BindFunction(QORFactory iFactory, int iNumber, QORCreationFunction iCreate) {
  State().tables[iFactory].bindings[iNumber] = iCreate;
}

void QORComponentFactory::Unbind(QORFactory iFactory, int iNumber) { State().tables[iFactory].bindings.erase(iNumber); }

void QORComponentFactory::ResetBindings() {
  FactoryState& state = State();
  state.tables = DefaultTables();
  for (const auto& [factory, bindings] : state.serviceBindings)
    for (const auto& [number, binding] : bindings) state.tables[factory].bindings[number] = binding;
}

int QORComponentFactory::Requests(QORFactory iFactory, int iNumber) {
  auto& requests = State().tables[iFactory].requests;
  auto found = requests.find(iNumber);
  return found == requests.end() ? 0 : found->second;
}

int QORComponentFactory::Creations(QORFactory iFactory, int iNumber) {
  auto& creations = State().tables[iFactory].creations;
  auto found = creations.find(iNumber);
  return found == creations.end() ? 0 : found->second;
}

void QORComponentFactory::BindService(QORFactory iFactory, int iNumber, QORCreationFunction iCreate) {
  State().serviceBindings[iFactory][iNumber] = iCreate;
  State().tables[iFactory].bindings[iNumber] = iCreate;
}

void QORComponentFactory::RegisterService(const char* iName, QORCreationFunction iCreate) {
  QORFillDictionary::RegisterFunctionCreation(iName, iCreate);
}
