#include "QORZEKLabelAnalyser.h"

#include <map>
#include <new>
#include <set>

#include "QORComponentFactory.h"
#include "QORIZEKStandardInformation.h"

namespace {
struct TokenLists {
  std::vector<QORZEKLabelAnalyser::Token> tokens;
  int values = -1, texts = -1;  // uneven lengths; -1: as many as the tokens
};
struct AnalyserState {
  std::map<QORUnicodeString, QORUnicodeString> filters, rewritings, labelTexts;
  std::map<QORUnicodeString, TokenLists> tokens;
  std::vector<std::pair<QORUnicodeString, QORBaseUnknown_var>> datums;
  std::set<std::string> failing;
  QORStandInCalls calls;
  const void* lastContext = nullptr;
};
AnalyserState& State() {
  static AnalyserState state;
  return state;
}
bool Fails(const char* iOperation) { return State().failing.count(iOperation) != 0; }

HRESULT TextOf(const std::map<QORUnicodeString, QORUnicodeString>& iTexts, const QORUnicodeString& iLabel,
               const QORUnicodeString* iDefault, QORUnicodeString* oText) {
  if (!oText) return E_POINTER;
  auto found = iTexts.find(iLabel);
  *oText = found != iTexts.end() ? found->second : iDefault ? *iDefault : QORUnicodeString();
  return S_OK;
}
}  // namespace

class QORZEKLabelAnalyser::AnalyserFacet : public QORFacet<QORIZEKLabelAnalyser, QORZEKLabelAnalyser> {
 public:
  using QORFacet::QORFacet;
  HRESULT SetContext(QORBaseUnknown* iContext) override {
    State().calls.Record("QORIZEKLabelAnalyser", "SetContext", iContext);
    if (Fails("SetContext")) return E_FAIL;
    owner().context_ = iContext;
    State().lastContext = QORIdentityOf(iContext);
    return S_OK;
  }
  HRESULT GetStandard(int* oFirst, int* oSecond, int* oVersion) override {
    State().calls.Record("QORIZEKLabelAnalyser", "GetStandard");
    if (Fails("GetStandard") || !owner().context_) return E_FAIL;
    QORIZEKStandardInformation_var information;
    if (FAILED(QORZEKInstantiateComponentBase(0, IID_QORIZEKStandardInformation, information.OutPointer())) ||
        !information)
      return E_FAIL;
    return information->GetStandardInformation(owner().context_.get(), oFirst, oSecond, oVersion);
  }
  HRESULT FilterTokens(const QORUnicodeString& iLabel, const QORRawCollint& iKinds, QORUnicodeString* oText) override {
    std::string kinds;
    for (int position = 1; position <= iKinds.Size(); ++position)
      kinds += (position > 1 ? " " : "") + std::to_string(iKinds[position]);
    State().calls.Record("QORIZEKLabelAnalyser", "FilterTokens", iLabel.ToUTF8(), kinds);
    if (Fails("FilterTokens")) return E_FAIL;
    return TextOf(State().filters, iLabel, nullptr, oText);
  }
  HRESULT RewriteLabel(const QORUnicodeString& iLabel, QORUnicodeString* oText) override {
    State().calls.Record("QORIZEKLabelAnalyser", "RewriteLabel", iLabel.ToUTF8());
    if (Fails("RewriteLabel")) return E_FAIL;
    return TextOf(State().rewritings, iLabel, nullptr, oText);
  }
  HRESULT GetLabelText(const QORUnicodeString& iLabel, QORUnicodeString* oText) override {
    State().calls.Record("QORIZEKLabelAnalyser", "GetLabelText", iLabel.ToUTF8());
    if (Fails("GetLabelText")) return E_FAIL;
    return TextOf(State().labelTexts, iLabel, &iLabel, oText);
  }
  HRESULT PrepareLabel(const QORUnicodeString& iLabel, QORUnicodeString* ioWorking,
                       QORUnicodeString* oSecond) override {
    State().calls.Record("QORIZEKLabelAnalyser", "PrepareLabel", iLabel.ToUTF8());
    if (!ioWorking || !oSecond) return E_POINTER;
    return Fails("PrepareLabel") ? E_FAIL : S_OK;
  }
  HRESULT Tokenize(const QORUnicodeString& iText, QORRawCollint* oKinds, QORRawCollint* oValues,
                   QORListValQORUnicodeString* oTexts) override {
    State().calls.Record("QORIZEKLabelAnalyser", "Tokenize", iText.ToUTF8());
    if (!oKinds || !oValues || !oTexts) return E_POINTER;
    auto found = State().tokens.find(iText);
    if (Fails("Tokenize") || found == State().tokens.end()) return E_FAIL;
    const TokenLists& lists = found->second;
    const int count = static_cast<int>(lists.tokens.size());
    for (int i = 0; i < count; ++i) oKinds->Append(lists.tokens[i].kind);
    for (int i = 0; i < (lists.values < 0 ? count : lists.values); ++i)
      oValues->Append(i < count ? lists.tokens[i].value : 0);
    for (int i = 0; i < (lists.texts < 0 ? count : lists.texts); ++i)
      oTexts->Append(i < count ? lists.tokens[i].text : QORUnicodeString());
    return S_OK;
  }
  HRESULT GetDatumLabels(QORListValQORUnicodeString* oLabels, int iFirst, int iSecond,
                         QORListValQORBaseUnknown_var* oObjects, QORRawCollint* oNumbers) override {
    State().calls.Record("QORIZEKLabelAnalyser", "GetDatumLabels", iFirst, iSecond);
    if (!oLabels || !oObjects || !oNumbers) return E_POINTER;
    if (Fails("GetDatumLabels")) return E_FAIL;
    for (const auto& [label, object] : State().datums) {
      oLabels->Append(label);
      oObjects->Append(object);
      oNumbers->Append(0);
    }
    return S_OK;
  }
};

QORZEKLabelAnalyser::QORZEKLabelAnalyser() : QORObject("QORZEKLabelAnalyser") {}

QORBaseUnknown* QORZEKLabelAnalyser::Create() { return new (std::nothrow) QORZEKLabelAnalyser(); }

void QORZEKLabelAnalyser::SetFilterText(const QORUnicodeString& iLabel, const QORUnicodeString& iText) {
  State().filters[iLabel] = iText;
}

void QORZEKLabelAnalyser::SetRewriting(const QORUnicodeString& iLabel, const QORUnicodeString& iText) {
  State().rewritings[iLabel] = iText;
}

void QORZEKLabelAnalyser::SetLabelText(const QORUnicodeString& iLabel, const QORUnicodeString& iText) {
  State().labelTexts[iLabel] = iText;
}

void QORZEKLabelAnalyser::SetTokens(const QORUnicodeString& iText, const std::vector<Token>& iTokens) {
  State().tokens[iText] = TokenLists{iTokens};
}

void QORZEKLabelAnalyser::SetUnevenTokens(const QORUnicodeString& iText, const std::vector<Token>& iTokens, int iValues,
                                          int iTexts) {
  State().tokens[iText] = TokenLists{iTokens, iValues, iTexts};
}

void QORZEKLabelAnalyser::AddDatum(const QORUnicodeString& iLabel, QORBaseUnknown* iObject) {
  State().datums.emplace_back(iLabel, QORBaseUnknown_var(iObject));
}

void QORZEKLabelAnalyser::SetFails(const std::string& iOperation, bool iFails) {
  if (iFails)
    State().failing.insert(iOperation);
  else
    State().failing.erase(iOperation);
}

const QORStandInCalls& QORZEKLabelAnalyser::Calls() { return State().calls; }

const void* QORZEKLabelAnalyser::LastContext() { return State().lastContext; }

void QORZEKLabelAnalyser::Reset() { State() = AnalyserState(); }

HRESULT QORZEKLabelAnalyser::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKLabelAnalyser) return ProvideFacet<AnalyserFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
