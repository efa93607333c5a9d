// The expert advisor's report of the kinds of specification already on its
// surface set.
#include "QORTPSExpertAdvisor.h"

// The annotations of a surface set are not read yet: the report is not
// available.
HRESULT QORTPSExpertAdvisor::GetExistingTolerances(QORTPSExpertTolerances* oTolerances) {
  if (!ttrs_ || !oTolerances) return E_FAIL;
  return E_NOTIMPL;
}
