#include "QORZEKStandardService.h"

#include <map>
#include <new>
#include <utility>

#include "QORPerObject.h"
#include "QORZEKGeometryResolver.h"

namespace {
struct Standard {
  int standard = 0;
  unsigned char isoFlag = 0;
  int version = 0;
};
struct ServiceState {
  QORPerObject<Standard> standards;
  QORPerObject<std::map<std::pair<int, int>, int>> answers;  // (slot, question) -> answer
  std::vector<QORZEKStandardService::SlotCall> slotCalls;
  int questions = 0;
};
ServiceState& State() {
  static ServiceState state;
  return state;
}
int SlotAnswer(int iSlot, QORBaseUnknown* iObject, int iQuestion) {
  State().slotCalls.push_back({iSlot, QORIdentityOf(iObject), iQuestion});
  const auto* answers = State().answers.Find(iObject);
  if (!answers) return 0;
  auto found = answers->find({iSlot, iQuestion});
  return found == answers->end() ? 0 : found->second;
}
}  // namespace

class QORZEKStandardService::ServicesFacet : public QORFacet<QORIZEKStandardServices, QORZEKStandardService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetObjectStandard(QORBaseUnknown* iObject, int* oStandard, unsigned char* oIsoFlag, int* oVersion) override {
    ++State().questions;
    if (!iObject) return E_INVALIDARG;
    const Standard* standard = State().standards.Find(iObject);
    if (!standard) return E_FAIL;
    if (oStandard) *oStandard = standard->standard;
    if (oIsoFlag) *oIsoFlag = standard->isoFlag;
    if (oVersion) *oVersion = standard->version;
    return S_OK;
  }
  int Operation36(QORBaseUnknown* iAnnotation) override { return SlotAnswer(36, iAnnotation, 0); }
  int Operation37(QORBaseUnknown* iDimension) override { return SlotAnswer(37, iDimension, 0); }
  int Operation39(QORBaseUnknown* iAnnotation, int iQuestion) override {
    return SlotAnswer(39, iAnnotation, iQuestion);
  }
};

QORZEKStandardService::QORZEKStandardService() : QORObject("QORZEKStandardService") {}

QORBaseUnknown* QORZEKStandardService::Create() { return new (std::nothrow) QORZEKStandardService(); }

void QORZEKStandardService::SetObjectStandard(QORBaseUnknown* iObject, int iStandard, unsigned char iIsoFlag,
                                              int iVersion) {
  State().standards.Set(iObject, Standard{iStandard, iIsoFlag, iVersion});
  // The standard information of the same object says the same.
  QORZEKGeometryResolver::SetStandardInformation(iObject, iStandard, iIsoFlag, iVersion);
}

void QORZEKStandardService::SetSlotAnswer(QORBaseUnknown* iObject, int iSlot, int iAnswer, int iQuestion) {
  std::map<std::pair<int, int>, int> answers;
  if (const auto* given = State().answers.Find(iObject)) answers = *given;
  answers[{iSlot, iQuestion}] = iAnswer;
  State().answers.Set(iObject, answers);
}

std::vector<QORZEKStandardService::SlotCall> QORZEKStandardService::SlotCalls() { return State().slotCalls; }

int QORZEKStandardService::Questions() { return State().questions; }

void QORZEKStandardService::Reset() {
  State().standards.Clear();
  State().answers.Clear();
  State().slotCalls.clear();
  State().questions = 0;
}

HRESULT QORZEKStandardService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKStandardServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
