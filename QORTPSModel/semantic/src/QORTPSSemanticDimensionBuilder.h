// The semantic dimension builder: turns the knowledge parameters of a
// dimension into the content of its drafting dimension (tolerance format and
// limits, alphanumeric tolerance, substitute value, texts and value prefix,
// the one-time drafting step of oriented dimensions) and then has the
// trailing semantic texts written.
#pragma once

#include "QORBaseUnknown.h"

class QORIDrwDimSubstituteValue;

// S_OK when the tolerance step of the dimension's value type completed, else
// E_FAIL (also after texts were written).
HRESULT BuildSemanticDimensionTexts(QORBaseUnknown* iDimension);

// Shows iValue in place of the measured value: in the first element of a
// block value, or as the substitute's text written with "%g".
// E_INVALIDARG for a null substitute.
HRESULT WriteSubstituteValue(QORIDrwDimSubstituteValue* iSubstitute, double iValue);
