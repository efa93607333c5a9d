/*
 * Serves lists of tolerance formats from a process-wide table keyed by kind. SetFormats fills the
 * table, the facet looks lists up and logs each request, and the service objects share both table
 * and log.
 */
#include "QORTPSStandardFormatsService.h"

#include <map>
#include <new>

namespace {
struct Configuration {
  std::map<int, QORListValQORUnicodeString> formats;
  QORStandInCalls calls;
};
Configuration& Config() {
  static Configuration configuration;
  return configuration;
}
}  // namespace

class QORTPSStandardFormatsService::Facet : public QORFacet<QORITPSStandardFormats, QORTPSStandardFormatsService> {
 public:
  using QORFacet::QORFacet;
  QORListValQORUnicodeString GetToleranceFormats(QORBaseUnknown* iAnnotationStandard, QORBaseUnknown* iDraftingStandard,
                                                 int iKind) override {
    Config().calls.Record("QORITPSStandardFormats", "GetToleranceFormats", iAnnotationStandard, iDraftingStandard,
                          iKind);
    // Uses find instead of the index operator, so an unknown kind gives an empty list without
    // adding an entry. The two standards are logged but do not affect the choice.
    auto found = Config().formats.find(iKind);
    return found == Config().formats.end() ? QORListValQORUnicodeString() : found->second;
  }
};

QORTPSStandardFormatsService::QORTPSStandardFormatsService() : QORObject("QORTPSStandardFormatsService") {}

QORBaseUnknown* QORTPSStandardFormatsService::Create() { return new (std::nothrow) QORTPSStandardFormatsService(); }

void QORTPSStandardFormatsService::SetFormats(int iKind, const QORListValQORUnicodeString& iNames) {
  // A second call for the same kind replaces the earlier list.
  Config().formats[iKind] = iNames;
}
const QORStandInCalls& QORTPSStandardFormatsService::Calls() { return Config().calls; }
// Empties the table and the log together.
void QORTPSStandardFormatsService::Reset() { Config() = Configuration(); }

HRESULT QORTPSStandardFormatsService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSStandardFormats) return ProvideFacet<Facet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
