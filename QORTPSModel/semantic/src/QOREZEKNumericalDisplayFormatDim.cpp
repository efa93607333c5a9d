/*
 * Sends each number-format request of a dimension to the object that holds that format. The format
 * type is first turned into a drafting index: a non-zero index leads to the main component of the
 * drafting value, and zero leads to the secondary format for the precision and to the base class
 * for the rest. The class keeps no format of its own, so the drafting chain is walked again on
 * each call that needs it.
 */
#include "QOREZEKNumericalDisplayFormatDim.h"

#include "QORDrwDimValueInterfaces.h"
#include "QORIDrwDimDimension.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORIZEKNumericalDisplayFormat.h"
#include "QORTPSToleranceValueConversionToolBox.h"

QOR_DEFINE_CLASS(QOREZEKNumericalDisplayFormatDim, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSDimension")
QOR_DEFINE_TIE(QORIZEKNumericalDisplayFormat, QOREZEKNumericalDisplayFormatDim, QORTieReuse)

using Conversion = QORTPSToleranceValueConversionToolBox;

// ChamferSecond on a dimension without QORITPSChamferDimension gives 0 as well, so that type then
// goes to the secondary format or the base class.
int QOREZEKNumericalDisplayFormatDim::DraftingFormatIndex(int iType) {
  if (iType == QORZEKNumFormat::Primary) return 1;
  if (iType == QORZEKNumFormat::ChamferSecond && QORQuery<QORITPSChamferDimension>(this)) return 2;
  return 0;
}

QORIDrwDimValueFormat_var QOREZEKNumericalDisplayFormatDim::DraftingFormat(int iIndex) {
  // Every missing link gives null, which the callers turn into E_FAIL. The last call is judged by
  // the pointer alone.
  QORIDrwDimDimension_var dimension = QORQuery<QORIDrwDimDimension>(this);
  if (!dimension) return {};
  QORIDrwDimValue_var value = dimension->GetValue();
  if (!value) return {};
  QORIDrwDimValueComponent_var component = value->GetMainComponent();
  if (!component) return {};
  QORIDrwDimValueFormat_var format;
  component->GetValueFormat(format.Out(), iIndex);
  return format;
}

// Only the result tells whether the number counts. A missing drafting format leaves oDecimals
// untouched, but a missing secondary format still writes it, converted from the preset 0.0, and
// returns E_FAIL.
HRESULT QOREZEKNumericalDisplayFormatDim::GetPrecision(int* oDecimals, int iType) {
  if (!oDecimals) return E_FAIL;
  double precision = 0.0;
  HRESULT result = E_FAIL;
  if (const int index = DraftingFormatIndex(iType)) {
    QORIDrwDimValueFormat_var format = DraftingFormat(index);
    if (!format) return E_FAIL;
    result = format->GetPrecision(precision);
  } else if (QORIZEKSecondaryFormat_var secondary = QORQuery<QORIZEKSecondaryFormat>(this)) {
    result = secondary->GetPrecision(precision);
  }
  *oDecimals = Conversion::ConvertPrecisionFromDoubleToInt(precision);
  return result;
}

HRESULT QOREZEKNumericalDisplayFormatDim::SetPrecision(int iDecimals, int iType) {
  const double precision = Conversion::ConvertPrecisionFromIntToDouble(iDecimals);
  if (const int index = DraftingFormatIndex(iType)) {
    QORIDrwDimValueFormat_var format = DraftingFormat(index);
    return format ? format->SetPrecision(precision) : E_FAIL;
  }
  QORIZEKSecondaryFormat_var secondary = QORQuery<QORIZEKSecondaryFormat>(this);
  return secondary ? secondary->SetPrecision(precision) : E_FAIL;
}

// The five other routed operations: the drafting value format, or the
// model's tolerance format for the types that the drafting value does not
// hold.
#define QOR_ROUTED_FORMAT_OPERATION(Operation, Parameter, Argument)                  \
  HRESULT QOREZEKNumericalDisplayFormatDim::Operation(Parameter, int iType) {        \
    const int index = DraftingFormatIndex(iType);                                    \
    if (!index) return QORETPSSemanticGDTToleranceAdapt::Operation(Argument, iType); \
    QORIDrwDimValueFormat_var format = DraftingFormat(index);                        \
    return format ? format->Operation(Argument) : E_FAIL;                            \
  }

// Each line expands to a whole method. The format type goes on to the base class only, because on
// the drafting path the index has already chosen the format.
QOR_ROUTED_FORMAT_OPERATION(GetDisplayFactor, int& oFactor, oFactor)
QOR_ROUTED_FORMAT_OPERATION(GetAvailableDisplayFactor, int& oFactor, oFactor)
QOR_ROUTED_FORMAT_OPERATION(GetFormatName, QORUnicodeString& oName, oName)
QOR_ROUTED_FORMAT_OPERATION(SetFormatName, const QORUnicodeString& iName, iName)
QOR_ROUTED_FORMAT_OPERATION(SetDisplayFactor, const int& iFactor, iFactor)

#undef QOR_ROUTED_FORMAT_OPERATION
