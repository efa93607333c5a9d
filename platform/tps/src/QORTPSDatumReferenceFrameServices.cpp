#include "QORTPSDatumReferenceFrameServices.h"

#include "QORPerObject.h"
#include "QORVar.h"

namespace {
struct FrameLists {
  QORITTRSList_var datums, characteristic;
};
struct ServicesState {
  QORPerObject<FrameLists> frames;
  int calls = 0;
};
ServicesState& State() {
  static ServicesState state;
  return state;
}

HRESULT Copy(QORITPS* iFrame, QORITTRSList_var FrameLists::*iWhich, QORITTRSList** oList) {
  ++State().calls;
  if (!oList) return E_POINTER;
  *oList = nullptr;
  const FrameLists* lists = State().frames.Find(iFrame);
  if (!lists || !(lists->*iWhich)) return E_FAIL;
  return QORCreateQORITTRSList((lists->*iWhich).get(), oList);
}

void Give(QORBaseUnknown* iFrame, QORITTRSList_var FrameLists::*iWhich, QORITTRSList* iList) {
  const FrameLists* found = State().frames.Find(iFrame);
  FrameLists lists = found ? *found : FrameLists();
  lists.*iWhich = iList;
  State().frames.Set(iFrame, lists);
}
}  // namespace

HRESULT QORTPSDatumReferenceFrameServices::RetrieveDatums(QORITPS* iFrame, QORITTRSList** oList) {
  return Copy(iFrame, &FrameLists::datums, oList);
}

HRESULT QORTPSDatumReferenceFrameServices::RetrieveCharacteristicDatums(QORITPS* iFrame, QORITTRSList** oList) {
  return Copy(iFrame, &FrameLists::characteristic, oList);
}

void QORTPSDatumReferenceFrameServices::SetDatums(QORBaseUnknown* iFrame, QORITTRSList* iList) {
  Give(iFrame, &FrameLists::datums, iList);
}

void QORTPSDatumReferenceFrameServices::SetCharacteristicDatums(QORBaseUnknown* iFrame, QORITTRSList* iList) {
  Give(iFrame, &FrameLists::characteristic, iList);
}

int QORTPSDatumReferenceFrameServices::Calls() { return State().calls; }

void QORTPSDatumReferenceFrameServices::Reset() {
  State().frames.Clear();
  State().calls = 0;
}
