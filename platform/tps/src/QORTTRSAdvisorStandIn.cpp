/*
 * Offers association choices for a list of candidates and hands back the surface set belonging to
 * a chosen code. The code of a choice is simply the candidate's position, so the same list must be
 * passed to GetAssociationChoices and then to GetTTRSForChoice for a code to keep its meaning. The
 * static setters steer the proposal and the outcome of creation through one shared state, which
 * also logs every request.
 */
#include "QORTTRSAdvisorStandIn.h"

#include <new>
#include <string>

#include "QORITTRSAdvisorServices.h"
#include "QORObject.h"

namespace {

struct AdvisorState {
  int preferred = 1;
  bool noChoice = false;
  HRESULT creation = S_OK;
  bool givesNone = false;
  int creations = 0;
  std::vector<QORTTRSAdvisorStandIn::Request> requests;
};

AdvisorState& State() {
  static AdvisorState state;
  return state;
}

// Fills the parts common to both operations; the caller sets the rest before storing the request.
// Candidates and view are kept as plain pointers without references, good for comparison but not
// for use after the objects are gone.
QORTTRSAdvisorStandIn::Request MakeRequest(const char* iOperation, const QORListValQORBaseUnknown_var& iCandidates,
                                           QORIMBDView* iView) {
  QORTTRSAdvisorStandIn::Request request;
  request.operation = iOperation;
  for (const QORBaseUnknown_var& candidate : iCandidates) request.candidates.push_back(candidate.get());
  QORBaseUnknown_var view = QORQuery<QORBaseUnknown>(iView);
  request.view = view.get();
  return request;
}

// The candidate at a position as a surface set, or null.
QORITTRS_var SurfaceSetAt(const QORListValQORBaseUnknown_var& iCandidates, int iPosition) {
  return QORQuery<QORITTRS>(iCandidates[iPosition]);
}

class QORTTRSAdvisor : public QORObject {
 public:
  QORTTRSAdvisor() : QORObject("QORTTRSAdvisorServices") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITTRSAdvisorServices) return ProvideFacet<AdvisorFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class AdvisorFacet : public QORFacet<QORITTRSAdvisorServices, QORTTRSAdvisor> {
   public:
    using QORFacet::QORFacet;

    HRESULT GetAssociationChoices(const QORListValQORBaseUnknown_var& iCandidates, QORRawCollint* oCodes,
                                  QORListValQORUnicodeString* oLabels, int* oIndex, QORIMBDView* iView, int iFirst,
                                  int iSecond) override {
      QORTTRSAdvisorStandIn::Request request = MakeRequest("GetAssociationChoices", iCandidates, iView);
      request.first = iFirst;
      request.second = iSecond;
      // Logged before the pointer check, so a call rejected with E_POINTER is also listed.
      State().requests.push_back(request);
      if (!oCodes || !oLabels || !oIndex) return E_POINTER;
      oCodes->RemoveAll();
      oLabels->RemoveAll();
      *oIndex = 0;
      // No choice is reported as success with empty lists and index 0.
      if (State().noChoice) return S_OK;
      for (int position = 1; position <= iCandidates.Size(); ++position) {
        if (!SurfaceSetAt(iCandidates, position)) continue;
        // Codes keep the original position even when candidates before it were skipped, so they
        // may have gaps.
        oCodes->Append(position);
        oLabels->Append(QORUnicodeString("TTRS " + std::to_string(position)));
      }
      if (oCodes->Size() == 0) return S_OK;
      // The index counts within the codes, not within the candidates. If candidates 1 and 3 are
      // surface sets and 2 is not, the codes are 1 and 3: a preferred 3 gives index 2, while a
      // preferred 2 is not among them and falls back to index 1.
      const int proposed = oCodes->Locate(State().preferred);
      *oIndex = proposed ? proposed : 1;
      return S_OK;
    }

    HRESULT GetTTRSForChoice(const QORListValQORBaseUnknown_var& iCandidates, int iCode, QORITTRS_var* oTTRS,
                             QORIMBDView* iView, unsigned char iMode) override {
      QORTTRSAdvisorStandIn::Request request = MakeRequest("GetTTRSForChoice", iCandidates, iView);
      request.code = iCode;
      request.mode = iMode;
      State().requests.push_back(request);
      if (!oTTRS) return E_POINTER;
      *oTTRS = SurfaceSetAt(iCandidates, iCode);
      // A candidate that is not a surface set leaves the output null and fails.
      return *oTTRS ? S_OK : E_FAIL;
    }
  };
};

}  // namespace

HRESULT CreateQORITTRSAdvisorServices(QORITTRSAdvisorServices** oServices) {
  if (!oServices) return E_POINTER;
  *oServices = nullptr;
  AdvisorState& state = State();
  // Counts attempts, including those that fail below, but not calls with a null output pointer.
  ++state.creations;
  if (FAILED(state.creation)) return state.creation;
  // Gives a success code together with a null pointer, so a caller has to test both.
  if (state.givesNone) return state.creation;
  QORTTRSAdvisor* advisor = new (std::nothrow) QORTTRSAdvisor();
  if (!advisor) return E_FAIL;
  HRESULT result = advisor->QueryInterface(IID_QORITTRSAdvisorServices, reinterpret_cast<void**>(oServices));
  // Drops the reference from new. After a successful query the caller's interface pointer keeps
  // the advisor alive; after a failed one the advisor goes away here.
  advisor->Release();
  // Passes on the configured code itself, so a success other than S_OK, such as S_FALSE, reaches
  // the caller.
  return SUCCEEDED(result) ? state.creation : E_FAIL;
}

void QORTTRSAdvisorStandIn::SetPreferredCandidate(int iPosition) { State().preferred = iPosition; }

void QORTTRSAdvisorStandIn::SetNoChoice(bool iNoChoice) { State().noChoice = iNoChoice; }

void QORTTRSAdvisorStandIn::SetCreation(HRESULT iResult, bool iGivesNone) {
  State().creation = iResult;
  State().givesNone = iGivesNone;
}

const std::vector<QORTTRSAdvisorStandIn::Request>& QORTTRSAdvisorStandIn::Requests() { return State().requests; }

int QORTTRSAdvisorStandIn::Creations() { return State().creations; }

void QORTTRSAdvisorStandIn::Reset() { State() = AdvisorState(); }
