#include "QORMsgCatalog.h"

#include <map>
#include <utility>

namespace {
struct CatalogState {
  std::map<std::pair<std::string, std::string>, QORUnicodeString> texts;
  std::vector<QORMsgCatalog::Request> requests;
};
CatalogState& State() {
  static auto* const state = new CatalogState();
  return *state;
}
}  // namespace

QORUnicodeString QORMsgCatalog::BuildMessage(const char* iCatalog, const char* iKey, int iCount,
                                             const QORUnicodeString* iParameters) {
  if (!iCatalog || !iKey) return QORUnicodeString();
  State().requests.push_back({iCatalog, iKey, iCount});
  const auto found = State().texts.find({iCatalog, iKey});
  QORUnicodeString text = found != State().texts.end() ? found->second : QORUnicodeString(iKey);
  for (int i = iCount; i >= 1 && iParameters; --i) {
    const QORUnicodeString name(("/p" + std::to_string(i)).c_str());
    text.ReplaceSubString(name, iParameters[i - 1]);
  }
  return text;
}

void QORMsgCatalog::SetText(const char* iCatalog, const char* iKey, const QORUnicodeString& iText) {
  if (iCatalog && iKey) State().texts[{iCatalog, iKey}] = iText;
}

std::vector<QORMsgCatalog::Request> QORMsgCatalog::Requests() { return State().requests; }

void QORMsgCatalog::Reset() {
  State().texts.clear();
  State().requests.clear();
}
