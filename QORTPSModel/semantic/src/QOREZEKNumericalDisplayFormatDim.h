// The number formats of a dimension (QORIZEKNumericalDisplayFormat). The
// primary value's format, and on a chamfer dimension the second value's, live
// in the number formats of the dimension's drafting value: the precision, the
// display factors and the format name are read and written there (value
// format 1 for format type 0, 2 for type 1 on a chamfer dimension). Any other
// format type sends the precision to the dimension's QORIZEKSecondaryFormat
// and the rest to the model's tolerance format, as are the separator and the
// zero flags always. Precision crosses the interface as a number of decimals
// and is stored as a double (QORTPSToleranceValueConversionToolBox).
#pragma once

#include "QORETPSSemanticGDTToleranceAdapt.h"
#include "QORExtensionMacros.h"
#include "QORVar.h"

class QORIDrwDimValueFormat;

class QOREZEKNumericalDisplayFormatDim : public QORETPSSemanticGDTToleranceAdapt {
  QOR_DECLARE_CLASS(QOREZEKNumericalDisplayFormatDim)
 public:
  HRESULT GetPrecision(int* oDecimals, int iType);
  HRESULT SetPrecision(int iDecimals, int iType);
  HRESULT GetDisplayFactor(int& oFactor, int iType);
  HRESULT GetAvailableDisplayFactor(int& oFactor, int iType);
  HRESULT GetFormatName(QORUnicodeString& oName, int iType);
  HRESULT SetFormatName(const QORUnicodeString& iName, int iType);
  HRESULT SetDisplayFactor(const int& iFactor, int iType);

 private:
  // The drafting value format of the format type: index 1 for type 0, 2 for
  // type 1 on a chamfer dimension; 0 for every other type (the format's
  // holder is not the drafting value).
  int DraftingFormatIndex(int iType);
  // The drafting value format of an index, or null.
  QORVar<QORIDrwDimValueFormat> DraftingFormat(int iIndex);
};
