// The label-unicity rule of non-semantic datums, checked on its own: the
// extension of the late type named by the rule's identifier,
// "TPSRuleDatumLabelUnicity", answering QORITPSCheckRule (a new tie at each
// request). It keeps no data.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"

class QORETPSCheckRuleDatumUnicity : public QORETPSExtensionBase {
  QOR_DECLARE_CLASS(QORETPSCheckRuleDatumUnicity)
 public:
  // 1 for an annotation that is not a non-semantic datum; 0 when its label
  // occurs once among the datum labels of its set, else 2. E_FAIL for a null
  // argument or when the label or the set's labels cannot be read (status
  // untouched).
  HRESULT Check(QORBaseUnknown* iAnnotation, int* oStatus);
};
