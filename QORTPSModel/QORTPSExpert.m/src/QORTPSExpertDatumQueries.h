// The expert services' datum queries: what the rule checks read of a
// semantic datum (a section of the expert services: no state, built on the
// caller's storage).
#pragma once

#include "QORBaseUnknown.h"
#include "QORRawCollint.h"
#include "QORTPSExpertTolerances.h"
#include "QORUnicodeString.h"

class QORTPSExpertDatumQueries {
 public:
  QORTPSExpertDatumQueries() = default;
  virtual ~QORTPSExpertDatumQueries();

  // Sets the kinds of specification of a datum (flags 0 to 5, 129, 178 to
  // 180) and touches no other. E_FAIL unless the annotation is a datum.
  HRESULT FillTolerancesOfDatum(QORBaseUnknown* iAnnotation, QORTPSExpertTolerances& ioTolerances);
  // Appends the validity statuses of the datum's targets (a deactivated datum,
  // or a deactivated target, appends 1 and ends the list).
  HRESULT GetDatumTargetsStatus(QORBaseUnknown* iAnnotation, QORRawCollint& ioStatuses);
  // The datum's label.
  HRESULT GetDatumLabel(QORBaseUnknown* iAnnotation, QORUnicodeString& oLabel);

  // The flags of the kinds of specification a datum is.
  static void SetDatumFlags(QORTPSExpertTolerances& ioTolerances);
};
