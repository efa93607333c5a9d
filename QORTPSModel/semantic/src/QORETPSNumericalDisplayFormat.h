// The primary number format of targets, tolerances and reference frames
// (QORITPSNumericalDisplayFormat): each operation is the operation of the
// object's QORIZEKNumericalDisplayFormat for format type 0 (E_FAIL when the
// object does not answer it). The short form orders its last operations
// differently; each is matched by name.
#pragma once

#include "QORExtensionMacros.h"
#include "QORITPSNumericalDisplayFormat.h"

class QORIZEKNumericalDisplayFormat;

class QORETPSNumericalDisplayFormat : public QORITPSNumericalDisplayFormat {
  QOR_DECLARE_CLASS(QORETPSNumericalDisplayFormat)
 public:
  HRESULT GetPrecision(int* oDecimals) override;
  HRESULT SetPrecision(int iDecimals) override;
  HRESULT GetSeparator(int* oCode) override;
  HRESULT SetSeparator(int iCode) override;
  HRESULT GetDisplayTrailingZero(int* oFlag) override;
  HRESULT SetDisplayTrailingZero(int iFlag) override;
  HRESULT GetDisplayLeadingZero(int* oFlag) override;
  HRESULT SetDisplayLeadingZero(int iFlag) override;
  HRESULT GetDisplayFactor(int& oFactor) override;
  HRESULT SetDisplayFactor(const int& iFactor) override;
  HRESULT GetAvailableDisplayFactor(int& oFactor) override;
  HRESULT GetFormatName(QORUnicodeString& oName) override;
  HRESULT SetFormatName(const QORUnicodeString& iName) override;

 private:
  template <class Call>
  HRESULT OnPrimaryFormat(Call iCall);
};
