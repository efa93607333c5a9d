// The values the semantic dimension builder works from, gathered at its
// start: the dimension's knowledge parameters, its limits, the values of a
// thread dimension and the tolerance-format names its standards allow.
//
// ReadDimensionParameters writes only what it reads; the presets stay
// otherwise. Its one lasting effect: the first update of an oriented
// dimension (main types 5 and 6) sets its "VisuUpdated" attribute and orients
// it along the first component of its first surface set.
#pragma once

#include "QORBaseUnknown.h"
#include "QORListValQORUnicodeString.h"
#include "QORUnicodeString.h"

struct QORTPSDimensionParameters {
  int mainType = 1;
  int subType = 0;
  int valueType = 0;
  int singleLimitSide = 0;
  double firstLimit = 0.0;
  double secondLimit = 0.0;
  double nominal = -1.0;  // of a thread; -1.0 when there is none
  bool controlRadius = false;
  bool updated = false;
  bool pitchShown = false;
  bool threadFound = false;
  QORUnicodeString tabulated;
  QORUnicodeString pitchText;
  QORUnicodeString threadText;
};

// E_FAIL (presets kept) when the dimension has no QORISpecAttrAccess.
HRESULT ReadDimensionParameters(QORBaseUnknown* iDimension, QORTPSDimensionParameters& ioParameters);

// The thread feature of a dimension found through its first surface set: the specification of the first component's
// geometry, directly or through its connector. E_FAIL when a step finds nothing.
class QORISpecObject;
HRESULT FindThreadFeature(QORBaseUnknown* iDimension, QORISpecObject** oThread);

// The numerical (kind 1) and alphanumerical (kind 2) format names of the
// dimension's standards; E_FAIL with empty lists when the drafting standard or
// TPS component 42 cannot be found.
HRESULT GetStandardToleranceFormats(QORBaseUnknown* iDimension, QORListValQORUnicodeString& oNumerical,
                                    QORListValQORUnicodeString& oAlphanumerical);
