#include "QORTPSDRFServices.h"

#include <new>

#include "QORTPSDRFHashComp.h"
#include "QORTPSReferenceFrameObject.h"

namespace {
QORStandInCalls& CallRecord() {
  static QORStandInCalls calls;
  return calls;
}
}  // namespace

class QORTPSDRFServices::ServicesFacet : public QORFacet<QORIZEKDRFServices, QORTPSDRFServices> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDRFHashTable(QORIZEKReferenceFrame* iFrame, QORSysSimpleHashTable** oTable, const char* iFormat) override {
    CallRecord().Record("QORIZEKDRFServices", "GetDRFHashTable", iFrame, iFormat ? iFormat : "");
    if (!oTable) return E_POINTER;
    *oTable = nullptr;
    if (!iFrame) return E_POINTER;
    QORTPSReferenceFrameObject* frame = QORTPSReferenceFrameObject::FromObject(iFrame);
    if (!frame || frame->Fails("GetDRFHashTable")) return E_FAIL;
    auto* table = new (std::nothrow) QORSysSimpleHashTable(static_cast<int>(frame->HashEntries().size()));
    if (!table) return E_OUTOFMEMORY;
    for (const auto& entry : frame->HashEntries()) {
      auto* copy = new (std::nothrow) QORTPSDRFHashComp(entry.key, entry.datum.get(), entry.modifiers);
      if (!copy || !table->Insert(copy)) {
        delete copy;
        for (int position = 1; position <= table->Size(); ++position)
          delete static_cast<QORTPSDRFHashComp*>(table->Get(position));
        delete table;
        return E_OUTOFMEMORY;
      }
    }
    *oTable = table;
    return S_OK;
  }
};

QORTPSDRFServices::QORTPSDRFServices() : QORObject("QORTPSDRFServices") {}

QORBaseUnknown* QORTPSDRFServices::Create() { return new (std::nothrow) QORTPSDRFServices(); }

const QORStandInCalls& QORTPSDRFServices::Calls() { return CallRecord(); }

void QORTPSDRFServices::ClearCalls() { CallRecord().Clear(); }

HRESULT QORTPSDRFServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKDRFServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
