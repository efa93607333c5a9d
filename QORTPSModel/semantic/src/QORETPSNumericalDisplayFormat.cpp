/*
 * Forwards each operation to the one of the same name on the object's
 * QORIZEKNumericalDisplayFormat, adding the primary format type as last argument. One macro
 * generates the bodies, and OnPrimaryFormat does the query they share. No format value is kept
 * here.
 */
#include "QORETPSNumericalDisplayFormat.h"

#include "QORIZEKNumericalDisplayFormat.h"

QOR_DEFINE_CLASS(QORETPSNumericalDisplayFormat, QORCacheExtension, QORITPSNumericalDisplayFormat::MetaObject(),
                 QORUntracked, "QORTPSTarget", "QORTPSToleranceWithDRF", "QORTPSToleranceWithoutDRF",
                 "QORTPSReferenceFrame")
QOR_DEFINE_BOA(QORITPSNumericalDisplayFormat, QORETPSNumericalDisplayFormat)

template <class Call>
HRESULT QORETPSNumericalDisplayFormat::OnPrimaryFormat(Call iCall) {
  // Queried anew on each call. When it fails, iCall does not run, so output arguments keep the
  // caller's values.
  QORIZEKNumericalDisplayFormat_var format = QORQuery<QORIZEKNumericalDisplayFormat>(this);
  return format ? iCall(format.get()) : E_FAIL;
}

namespace {
constexpr int kPrimary = QORZEKNumFormat::Primary;
}

// Parameter is the full declaration and Argument the bare name handed on, so both must name the
// same variable, as in "int* oDecimals" with "oDecimals".
#define QOR_ON_PRIMARY(Operation, Parameter, Argument)                                                   \
  HRESULT QORETPSNumericalDisplayFormat::Operation(Parameter) {                                          \
    return OnPrimaryFormat(                                                                              \
        [&](QORIZEKNumericalDisplayFormat* iFormat) { return iFormat->Operation(Argument, kPrimary); }); \
  }

QOR_ON_PRIMARY(GetPrecision, int* oDecimals, oDecimals)
QOR_ON_PRIMARY(SetPrecision, int iDecimals, iDecimals)
QOR_ON_PRIMARY(GetSeparator, int* oCode, oCode)
QOR_ON_PRIMARY(SetSeparator, int iCode, iCode)
QOR_ON_PRIMARY(GetDisplayTrailingZero, int* oFlag, oFlag)
QOR_ON_PRIMARY(SetDisplayTrailingZero, int iFlag, iFlag)
QOR_ON_PRIMARY(GetDisplayLeadingZero, int* oFlag, oFlag)
QOR_ON_PRIMARY(SetDisplayLeadingZero, int iFlag, iFlag)
QOR_ON_PRIMARY(GetDisplayFactor, int& oFactor, oFactor)
QOR_ON_PRIMARY(SetDisplayFactor, const int& iFactor, iFactor)
QOR_ON_PRIMARY(GetAvailableDisplayFactor, int& oFactor, oFactor)
QOR_ON_PRIMARY(GetFormatName, QORUnicodeString& oName, oName)
QOR_ON_PRIMARY(SetFormatName, const QORUnicodeString& iName, iName)

#undef QOR_ON_PRIMARY
