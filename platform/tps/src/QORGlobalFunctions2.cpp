#include "QORGlobalFunctions2.h"

#include <new>

#include "QORObject.h"
#include "QORPerObject.h"

namespace {
struct ScalesState {
  QORPerObject<int> scales;
  int questions = 0;
};
ScalesState& State() {
  static ScalesState state;
  return state;
}

class ScalesService : public QORObject {
 public:
  ScalesService() : QORObject("QORJvdScalesServices") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIJvdScalesServices) return ProvideFacet<ScalesFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class ScalesFacet : public QORFacet<QORIJvdScalesServices, ScalesService> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetObjectScale(QORBaseUnknown* iObject, int* oScale) override {
      ++State().questions;
      if (!iObject) return E_INVALIDARG;
      const int* scale = State().scales.Find(iObject);
      if (!scale) return E_FAIL;
      if (oScale) *oScale = *scale;
      return S_OK;
    }
  };
};
}  // namespace

HRESULT QORGlobalFunctions2::GetScalesServices(QORIJvdScalesServices** oServices) {
  if (!oServices) return E_POINTER;
  *oServices = nullptr;
  auto* service = new (std::nothrow) ScalesService();
  if (!service) return E_OUTOFMEMORY;
  const HRESULT result = service->QueryInterface(IID_QORIJvdScalesServices, reinterpret_cast<void**>(oServices));
  service->Release();
  return result;
}

void QORGlobalFunctions2::SetObjectScale(QORBaseUnknown* iObject, int iScale) { State().scales.Set(iObject, iScale); }

int QORGlobalFunctions2::ScaleQuestions() { return State().questions; }

void QORGlobalFunctions2::Reset() {
  State().scales.Clear();
  State().questions = 0;
}
