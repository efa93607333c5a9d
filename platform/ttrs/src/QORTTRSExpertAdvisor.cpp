/*
 * Logs the calls made to an expert advisor and answers them with values that can be set. There are
 * two ways in: an object behind QORITTRSExpertAdvisor, made by the create function, and the class
 * QORTTRSExpertAdvisor, which also holds the sets it is given. Both use one static state, so a
 * setting or a Reset reaches all advisors at once.
 */
#include <new>

#include "QORITTRSExpertAdvisor.h"
#include "QORObject.h"

namespace {
struct State {
  // Reset repeats these starting values by hand, so a change here must be made there too.
  int code = 7;
  int patternType = 41;
  bool creationFails = false;
  QORStandInCalls calls;
};
State& StandIn() {
  static State state;
  return state;
}

class Advisor : public QORObject {
 public:
  Advisor() : QORObject("QORTTRSExpertAdvisor") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITTRSExpertAdvisor) return ProvideFacet<AdvisorFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class AdvisorFacet : public QORFacet<QORITTRSExpertAdvisor, Advisor> {
   public:
    using QORFacet::QORFacet;
    HRESULT SetTTRS(QORBaseUnknown* iTTRS, int iWording, int iVersion) override {
      StandIn().calls.Record("QORITTRSExpertAdvisor", "SetTTRS", iTTRS, iWording, iVersion);
      return S_OK;
    }
    HRESULT SetTTRSRefFrame(QORBaseUnknown* iTTRS) override {
      StandIn().calls.Record("QORITTRSExpertAdvisor", "SetTTRSRefFrame", iTTRS);
      return S_OK;
    }
    HRESULT SetPatternMode(bool iOn) override {
      StandIn().calls.Record("QORITTRSExpertAdvisor", "SetPatternMode", iOn);
      return S_OK;
    }
    HRESULT ComputeAdvice(void* iIn, int* oCode, void* oOut, int iFlags, bool iFirst, bool iSecond) override {
      // Logged before the null check, so a call without oCode is recorded as well. oOut is only
      // recorded and never written.
      StandIn().calls.Record("QORITTRSExpertAdvisor", "ComputeAdvice", iIn, oOut, iFlags, iFirst, iSecond);
      if (!oCode) return E_POINTER;
      *oCode = StandIn().code;
      return S_OK;
    }
  };
};
}  // namespace

HRESULT CreateQORITTRSExpertAdvisor(QORITTRSExpertAdvisor** oAdvisor) {
  if (!oAdvisor) return E_POINTER;
  *oAdvisor = nullptr;
  // The attempt is logged even when creation is set to fail.
  StandIn().calls.Record("QORITTRSExpertAdvisor", "Create");
  if (StandIn().creationFails) return E_FAIL;
  Advisor* advisor = new (std::nothrow) Advisor();
  if (!advisor) return E_OUTOFMEMORY;
  const HRESULT result = advisor->QueryInterface(IID_QORITTRSExpertAdvisor, reinterpret_cast<void**>(oAdvisor));
  // The query took a reference for the caller, so the creation reference is dropped. If the query
  // failed, this release destroys the object.
  advisor->Release();
  return result;
}

QORTTRSExpertAdvisor::QORTTRSExpertAdvisor() = default;

QORTTRSExpertAdvisor::~QORTTRSExpertAdvisor() {
  // Gives back the sets held through QORReplaceHeld; either is null if its setter was never
  // called.
  if (ttrs_) ttrs_->Release();
  if (frame_) frame_->Release();
}

HRESULT QORTTRSExpertAdvisor::SetTTRS(QORBaseUnknown* iTTRS, QORTTRSFeatureTypeWording iWording, int iVersion) {
  StandIn().calls.Record("QORTTRSExpertAdvisor", "SetTTRS", iTTRS, iWording, iVersion);
  QORReplaceHeld(ttrs_, iTTRS);
  return S_OK;
}

HRESULT QORTTRSExpertAdvisor::SetTTRSRefFrame(QORBaseUnknown* iTTRS) {
  StandIn().calls.Record("QORTTRSExpertAdvisor", "SetTTRSRefFrame", iTTRS);
  QORReplaceHeld(frame_, iTTRS);
  return S_OK;
}

HRESULT QORTTRSExpertAdvisor::GetFeatureTypeForPattern(int* oType, int iExtra) {
  StandIn().calls.Record("QORTTRSExpertAdvisor", "GetFeatureTypeForPattern", iExtra);
  if (!oType) return E_POINTER;
  // Needs a set from an earlier SetTTRS; the reference frame does not count. With neither a set
  // nor an output pointer, E_POINTER wins.
  if (!ttrs_) return E_FAIL;
  *oType = StandIn().patternType;
  return S_OK;
}

void QORTTRSExpertAdvisorStandIn::SetAdviceCode(int iCode) { StandIn().code = iCode; }
void QORTTRSExpertAdvisorStandIn::SetPatternFeatureType(int iType) { StandIn().patternType = iType; }
void QORTTRSExpertAdvisorStandIn::SetCreationFails(bool iFails) { StandIn().creationFails = iFails; }
const QORStandInCalls& QORTTRSExpertAdvisorStandIn::Calls() { return StandIn().calls; }
// Restores the settings and empties the log, but advisors that are still alive keep the sets they
// hold.
void QORTTRSExpertAdvisorStandIn::Reset() {
  State& state = StandIn();
  state.code = 7;
  state.patternType = 41;
  state.creationFails = false;
  state.calls.Clear();
}
