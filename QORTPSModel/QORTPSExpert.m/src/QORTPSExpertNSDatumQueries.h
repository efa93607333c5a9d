// The expert services' non-semantic datum queries: what the rule checks read
// of a datum drawn without semantics (a section of the expert services: no
// state, built on the caller's storage).
#pragma once

#include "QORBaseUnknown.h"
#include "QORTPSExpertTolerances.h"
#include "QORUnicodeString.h"

class QORTPSExpertNSDatumQueries {
 public:
  QORTPSExpertNSDatumQueries() = default;
  virtual ~QORTPSExpertNSDatumQueries();

  // The same flags as a semantic datum's. E_FAIL unless the annotation is a
  // non-semantic datum.
  HRESULT FillTolerancesOfNonSemanticDatum(QORBaseUnknown* iAnnotation, QORTPSExpertTolerances& ioTolerances);
  // The label its drawing component shows (its drafting datum feature's
  // label, or the text of its first label text).
  HRESULT GetNonSemanticDatumLabel(QORBaseUnknown* iAnnotation, QORUnicodeString& oLabel);
};
