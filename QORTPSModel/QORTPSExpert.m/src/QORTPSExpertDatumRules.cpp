/*
 * Judges a datum by its label, by the class of its surface set and by the statuses of its targets.
 * Each check works out one condition and hands it to QORTPSRuleVerdict, which writes the status
 * and the identifier. The checks are independent and can run in any order; a standard only matters
 * to those that take it as an argument.
 */
#include "QORTPSExpertDatumRules.h"

#include <string_view>

#include "QORITTRS.h"
#include "QORTPSExpertRuleCheck.h"
#include "QORVar.h"

namespace {
bool IsAsmeOrAnsi(const QORUnicodeString& iStandard) {
  return iStandard == QORUnicodeString("ASME") || iStandard == QORUnicodeString("ANSI");
}
}  // namespace

QORTPSExpertDatumRules::~QORTPSExpertDatumRules() = default;

HRESULT QORTPSExpertDatumRules::CheckDatumAuthorizedCharacter(const QORUnicodeString& iLabel,
                                                              const QORUnicodeString& iStandard, int* oStatus,
                                                              QORString& ioRuleId) {
  if (iLabel.IsEmpty()) return S_OK;
  bool holds = true;
  // Under another standard the loop is skipped and the verdict still sets status 1, whereas
  // CheckDatumLabelLength leaves the status untouched there.
  if (IsAsmeOrAnsi(iStandard))
    for (char16_t character : iLabel.GetUTF16())
      holds = holds && std::u16string_view(u"IiOoQq").find(character) == std::u16string_view::npos;
  return QORTPSRuleVerdict(holds, "TPSRuleDatumAuthorizedCharacter", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDatumRules::CheckDatumIdenticalCharacter(const QORUnicodeString& iLabel,
                                                             const QORUnicodeString& iStandard, int* oStatus,
                                                             QORString& ioRuleId) {
  if (!(iStandard == QORUnicodeString("ISO"))) return S_OK;
  bool holds = true;
  // front() is only reached inside the loop, so an empty label never calls it. "AA" holds and "AB"
  // is violated.
  for (char16_t character : iLabel.GetUTF16()) holds = holds && character == iLabel.GetUTF16().front();
  return QORTPSRuleVerdict(holds, "TPSRuleDatumIdenticalCharacter", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDatumRules::CheckDatumLabelUnicity(const QORUnicodeString& iLabel,
                                                       const QORListValQORUnicodeString& iLabels, int* oStatus,
                                                       QORString& ioRuleId) {
  // The list must include the datum's own label: no occurrence is a violation just as two are.
  int occurrences = 0;
  for (const QORUnicodeString& label : iLabels) occurrences += label == iLabel ? 1 : 0;
  return QORTPSRuleVerdict(occurrences == 1, "TPSRuleDatumLabelUnicity", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDatumRules::CheckDatumUpperCase(const QORUnicodeString& iLabel, int* oStatus, QORString& ioRuleId) {
  bool holds = true;
  // Only plain A to Z pass, so digits and accented capitals are violations; an empty label holds.
  for (char16_t character : iLabel.GetUTF16()) holds = holds && character >= u'A' && character <= u'Z';
  return QORTPSRuleVerdict(holds, "TPSRuleDatumUpperCase", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDatumRules::CheckDatumLabelLength(const QORUnicodeString& iLabel, const QORUnicodeString& iStandard,
                                                      int* oStatus, QORString& ioRuleId) {
  if (!IsAsmeOrAnsi(iStandard)) return S_OK;
  return QORTPSRuleVerdict(iLabel.GetLengthInChar() <= 2, "TPSRuleDatumLabelLength", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDatumRules::CheckDatumPlane(QORBaseUnknown* iTTRS, int* oStatus, QORString& ioRuleId) {
  if (!iTTRS) return E_FAIL;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  if (!ttrs) return E_FAIL;
  int composite = 0;
  ttrs->IsComposite(&composite);
  if (composite) return S_OK;
  // Class 6 stands in until the read succeeds, and it passes the rule.
  int ttrsClass = 6;
  ttrs->GetClass(&ttrsClass);
  return QORTPSRuleVerdict(ttrsClass != 3 && ttrsClass != 5, "TPSRuleDatumPlane", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDatumRules::CheckTargetsOfDatumStatus(const QORRawCollint& iStatuses, int* oStatus,
                                                          QORString& ioRuleId) {
  bool holds = true;
  // Positions in this collection start at 1. An empty list holds, so a datum without targets
  // passes.
  for (int position = 1; position <= iStatuses.Size(); ++position) holds = holds && iStatuses[position] == 1;
  return QORTPSRuleVerdict(holds, "TPSRuleTargetsOfDatumStatus", oStatus, ioRuleId);
}
