#include "QORTPSDimUtility.h"

#include <map>
#include <utility>

#include "QORITPS.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORTPSSetObject.h"
#include "QORVar.h"

namespace {
struct Configuration {
  std::map<std::pair<std::u16string, std::u16string>, std::pair<double, double>> limits;
  QORStandInCalls calls;
};
Configuration& Config() {
  static Configuration configuration;
  return configuration;
}
}  // namespace

HRESULT QORTPSDimUtility::GetDimensionNominalValue(QORBaseUnknown* iDimension, double& oNominal) {
  QORITPSDimensionLimits_var limits = QORQuery<QORITPSDimensionLimits>(iDimension);
  return limits ? limits->GetNominalValue(&oNominal) : E_FAIL;
}

HRESULT QORTPSDimUtility::GetStandard(QORBaseUnknown* iDimension, QORUnicodeString& oStandard) {
  QORITPS_var tps = QORQuery<QORITPS>(iDimension);
  QORBaseUnknown_var set;
  if (tps) tps->GetSet(set.Out());
  const QORTPSSetObject* object = QORTPSSetObject::FromObject(set.get());
  if (!object) return E_FAIL;
  oStandard = object->GetStandardName();
  return S_OK;
}

HRESULT QORTPSDimUtility::GetToleranceNumFromAlpha(double iNominal, const QORUnicodeString& iText,
                                                   const QORUnicodeString& iStandard, double& oFirst, double& oSecond) {
  Config().calls.Record("QORTPSDimUtility", "GetToleranceNumFromAlpha", iNominal, iText, iStandard);
  auto found = Config().limits.find({iStandard.GetUTF16(), iText.GetUTF16()});
  if (found == Config().limits.end()) return E_FAIL;
  oFirst = found->second.first;
  oSecond = found->second.second;
  return S_OK;
}

void QORTPSDimUtility::SetTabulatedLimits(const QORUnicodeString& iStandard, const QORUnicodeString& iText,
                                          double iFirst, double iSecond) {
  Config().limits[{iStandard.GetUTF16(), iText.GetUTF16()}] = {iFirst, iSecond};
}
const QORStandInCalls& QORTPSDimUtility::Calls() { return Config().calls; }
void QORTPSDimUtility::Reset() { Config() = Configuration(); }
