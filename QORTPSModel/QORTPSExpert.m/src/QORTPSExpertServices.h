// The expert services: the stateless service object through which the
// tolerancing rule checks and the expert advisor read annotations. A caller
// builds one on its own storage for the length of its call.
#pragma once

#include "QORBaseUnknown.h"
#include "QORTPSExpertTolerances.h"

class QORTPSExpertServices {
 public:
  QORTPSExpertServices() = default;
  virtual ~QORTPSExpertServices();

  // ---- dimension section ---------------------------------------------------
  // Sets the flags of the dimension's main type and sub-type (integer
  // attributes; 0 when missing). E_FAIL for a null annotation or one without
  // attributes; S_OK otherwise, also for types that set nothing.
  HRESULT FillTolerancesOfDimension(QORBaseUnknown* iAnnotation, QORTPSExpertTolerances& ioTolerances);
  // The same for the given types; always S_OK.
  HRESULT FillTolerancesOfDimensionType(int iMainType, int iSubType, QORTPSExpertTolerances& ioTolerances);
};
