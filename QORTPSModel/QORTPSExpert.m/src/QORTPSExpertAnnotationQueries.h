// The expert services' annotation queries: properties of any annotation read
// for the rule checks. Like every section of the expert services it keeps
// no state: a caller builds one on its own storage for the length of its call.
//
// Queries answer E_FAIL for a null annotation or one that does not answer the
// interface they read, pass on the failure of the host call they depend on,
// and write their out-arguments only on success.
#pragma once

#include "QORBaseUnknown.h"

class QORTPSExpertAnnotationQueries {
 public:
  QORTPSExpertAnnotationQueries() = default;
  virtual ~QORTPSExpertAnnotationQueries();

  // The annotation's first surface set (item 0 of its list, one reference for
  // the caller); the list's failure code when it has none.
  HRESULT GetFirstTTRS(QORBaseUnknown* iAnnotation, QORBaseUnknown** oTTRS);
};
