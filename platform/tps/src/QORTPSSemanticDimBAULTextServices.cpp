/*
 * Answers text queries for a dimension from one configuration shared by all instances in the
 * process. An instance holds just its dimension, so a static setter changes the answers of
 * existing objects too. Each query is recorded first and then answered from the configured values.
 * Reset should run between independent uses, or settings and recorded calls carry over.
 */
#include "QORTPSSemanticDimBAULTextServices.h"

#include <map>
#include <string>

namespace {
struct Configuration {
  QORUnicodeString user;
  bool emptiesBefore = false;
  bool emptiesAfter = false;
  QORUnicodeString extraBefore;
  QORUnicodeString extraAfter;
  bool onSphere = false;
  // Maps a separator, in UTF-8 form, to the text that replaces the caller's.
  std::map<std::string, QORUnicodeString> rewrites;
  QORStandInCalls calls;
};
Configuration& Config() {
  static Configuration configuration;
  return configuration;
}
}  // namespace

QORTPSSemanticDimBAULTextServices::QORTPSSemanticDimBAULTextServices(QORBaseUnknown* iDimension)
    : dimension_(iDimension) {}

// iAfter is recorded but not parsed; the result is the configured user text.
HRESULT QORTPSSemanticDimBAULTextServices::GetUserTextFromAfterText(const QORUnicodeString& iAfter,
                                                                    QORUnicodeString& oUser) {
  Config().calls.Record("QORTPSSemanticDimBAULTextServices", "GetUserTextFromAfterText", iAfter);
  oUser = Config().user;
  return S_OK;
}

HRESULT QORTPSSemanticDimBAULTextServices::GetUpdatedTextComponents(QORUnicodeString& ioBefore,
                                                                    QORUnicodeString& ioAfter,
                                                                    QORUnicodeString& oExtraBefore,
                                                                    QORUnicodeString& oExtraAfter) {
  // Recorded before the texts are changed, so the log shows what the caller passed in.
  Config().calls.Record("QORTPSSemanticDimBAULTextServices", "GetUpdatedTextComponents", ioBefore, ioAfter);
  // Before and after texts are kept unless their flag is set, while the two extra texts are always
  // overwritten, with empty strings if none were configured.
  if (Config().emptiesBefore) ioBefore = QORUnicodeString();
  if (Config().emptiesAfter) ioAfter = QORUnicodeString();
  oExtraBefore = Config().extraBefore;
  oExtraAfter = Config().extraAfter;
  return S_OK;
}

bool QORTPSSemanticDimBAULTextServices::IsDimensionOnSphere() {
  Config().calls.Record("QORTPSSemanticDimBAULTextServices", "IsDimensionOnSphere", dimension_);
  return Config().onSphere;
}

// Replaces the whole text when a rewrite exists for the separator. After SetRewrite("x", "2x 5"),
// a call with "x" turns ioText into "2x 5" whatever it held; another separator leaves it alone.
// iCount and iFlag are only recorded.
HRESULT QORTPSSemanticDimBAULTextServices::CheckReplaceOrAddRepetitiveIdentifier(QORUnicodeString& ioText, int iCount,
                                                                                const QORUnicodeString& iSeparator,
                                                                                bool iFlag) {
  Config().calls.Record("QORTPSSemanticDimBAULTextServices", "CheckReplaceOrAddRepetitiveIdentifier", iCount,
                        iSeparator, iFlag);
  auto found = Config().rewrites.find(iSeparator.ToUTF8());
  if (found != Config().rewrites.end()) ioText = found->second;
  return S_OK;
}

void QORTPSSemanticDimBAULTextServices::SetRewrite(const QORUnicodeString& iSeparator, const QORUnicodeString& iText) {
  Config().rewrites[iSeparator.ToUTF8()] = iText;
}

void QORTPSSemanticDimBAULTextServices::SetUserText(const QORUnicodeString& iUser) { Config().user = iUser; }
void QORTPSSemanticDimBAULTextServices::SetEmptiesTexts(bool iBefore, bool iAfter) {
  Config().emptiesBefore = iBefore;
  Config().emptiesAfter = iAfter;
}
void QORTPSSemanticDimBAULTextServices::SetExtraTexts(const QORUnicodeString& iBefore, const QORUnicodeString& iAfter) {
  Config().extraBefore = iBefore;
  Config().extraAfter = iAfter;
}
void QORTPSSemanticDimBAULTextServices::SetOnSphere(bool iOnSphere) { Config().onSphere = iOnSphere; }
const QORStandInCalls& QORTPSSemanticDimBAULTextServices::Calls() { return Config().calls; }
// Assigning a fresh configuration empties the call log as well, so a reference obtained from Calls
// shows no calls afterwards.
void QORTPSSemanticDimBAULTextServices::Reset() { Config() = Configuration(); }
