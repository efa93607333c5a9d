/*
 * Reads the label of a non-semantic datum and the datum labels of its set, lets the shared datum
 * rules judge whether the label is unique, and turns that verdict into a status. Other annotations
 * are answered at once, without reading a label.
 */
#include "QORETPSCheckRuleDatumUnicity.h"

#include "QORITPSCheckRule.h"
#include "QORTPSExpertDatumRules.h"
#include "QORTPSExpertNSDatumQueries.h"
#include "QORTPSExpertSetQueries.h"
#include "QORTPSTypeInterfaces.h"
#include "QORVar.h"

QOR_DEFINE_CLASS(QORETPSCheckRuleDatumUnicity, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "TPSRuleDatumLabelUnicity")
QOR_DEFINE_TIE(QORITPSCheckRule, QORETPSCheckRuleDatumUnicity, QORTieNew)

HRESULT QORETPSCheckRuleDatumUnicity::Check(QORBaseUnknown* iAnnotation, int* oStatus) {
  if (!iAnnotation || !oStatus) return E_FAIL;
  if (!QORQuery<QORITPSNonSemanticDatum>(iAnnotation)) {
    *oStatus = 1;
    return S_OK;
  }
  QORBaseUnknown_var annotation = QORQuery<QORBaseUnknown>(iAnnotation);
  if (!annotation) return E_FAIL;
  QORTPSExpertNSDatumQueries datumQueries;
  QORTPSExpertSetQueries setQueries;
  QORUnicodeString label;
  QORListValQORUnicodeString labels;
  if (FAILED(datumQueries.GetNonSemanticDatumLabel(annotation.get(), label)) ||
      FAILED(setQueries.GetDatumLabelsOfSet(annotation.get(), 0, labels)))
    return E_FAIL;
  QORTPSExpertDatumRules datumRules;
  QORString ruleId;
  int unicity = 0;
  // The verdict starts at 0, so a check that leaves it unwritten gives status 2. The status is
  // written even when the result returned is a failure, and the rule identifier is not passed on.
  const HRESULT result = datumRules.CheckDatumLabelUnicity(label, labels, &unicity, ruleId);
  *oStatus = unicity == 1 ? 0 : 2;
  return result;
}
