#include "QORTPSExpertDRFAdapter.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "QORVar.h"

namespace {
struct AdapterState {
  std::vector<QORBaseUnknown_var> marked;
  std::map<std::string, std::pair<HRESULT, unsigned char>> searches;
  std::vector<std::pair<QORBaseUnknown_var, int>> modifiers;
  QORStandInCalls calls;
};

AdapterState& State() {
  static AdapterState state;
  return state;
}

QORBaseUnknown* IdentityOf(QORBaseUnknown* iObject) { return QORQuery<QORBaseUnknown>(iObject).get(); }
}  // namespace

QORTPSExpertDRFAdapter::QORTPSExpertDRFAdapter() = default;
QORTPSExpertDRFAdapter::~QORTPSExpertDRFAdapter() = default;

bool QORTPSExpertDRFAdapter::AnalyseListOfDimension(const QORListValQORBaseUnknown_var& iDimensions, bool iStrict) {
  State().calls.Record("QORTPSExpertDRFAdapter", "AnalyseListOfDimension", iDimensions.Size(), iStrict ? 1 : 0);
  for (int position = 1; position <= iDimensions.Size(); ++position) {
    QORBaseUnknown* dimension = IdentityOf(iDimensions[position].get());
    for (const QORBaseUnknown_var& marked : State().marked)
      if (dimension && marked.get() == dimension) return true;
  }
  return false;
}

HRESULT QORTPSExpertDRFAdapter::SearchDatumSimpleTTRS(const QORUnicodeString& iLabel, QORIUnknownList*,
                                                      unsigned char* ioFound) {
  const std::string label = iLabel.ToUTF8();
  State().calls.Record("QORTPSExpertDRFAdapter", "SearchDatumSimpleTTRS", label);
  auto found = State().searches.find(label);
  if (found == State().searches.end()) return E_FAIL;
  if (SUCCEEDED(found->second.first) && ioFound) *ioFound = found->second.second;
  return found->second.first;
}

HRESULT QORTPSExpertDRFAdapter::GetMatCondDatum(QORBaseUnknown* iDatum, int iCompartment, int* oModifier) {
  State().calls.Record("QORTPSExpertDRFAdapter", "GetMatCondDatum", iCompartment);
  if (!oModifier) return E_POINTER;
  QORBaseUnknown* datum = IdentityOf(iDatum);
  for (const auto& [given, modifier] : State().modifiers)
    if (datum && given.get() == datum) {
      *oModifier = modifier;
      return S_OK;
    }
  return E_FAIL;
}

void QORTPSExpertDRFAdapter::MarkDimension(QORBaseUnknown* iDimension) {
  State().marked.emplace_back(IdentityOf(iDimension));
}

void QORTPSExpertDRFAdapter::SetSearchAnswer(const QORUnicodeString& iLabel, HRESULT iResult, unsigned char iFound) {
  State().searches[iLabel.ToUTF8()] = {iResult, iFound};
}

void QORTPSExpertDRFAdapter::SetMatCondDatum(QORBaseUnknown* iDatum, int iModifier) {
  State().modifiers.emplace_back(IdentityOf(iDatum), iModifier);
}

const QORStandInCalls& QORTPSExpertDRFAdapter::Calls() { return State().calls; }

void QORTPSExpertDRFAdapterReset() {
  AdapterState& state = State();
  state.marked.clear();
  state.searches.clear();
  state.modifiers.clear();
  state.calls.Clear();
}
