// The annotation model's class that keeps an annotation's tolerance number
// format and offers the fourteen number-format operations by name: the base
// of the module's number-format extensions. The format lives with the
// annotation (QORTPSAnnotation::ToleranceFormat(), set by tests); the
// extension reaches it through the object it extends. An extension of an
// object that keeps no such format answers E_FAIL and writes nothing. Every
// call is recorded on the format, under "QORETPSSemanticGDTToleranceAdapt",
// with the format type it was given.
#pragma once

#include "QORBaseUnknown.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"

// The tolerance number format of an annotation of the model.
struct QORTPSToleranceNumberFormat {
  int precision = 2;  // number of decimals
  int separator = 0;
  int trailingZero = 0;
  int leadingZero = 1;
  int displayFactor = 1;
  int availableDisplayFactor = 1;
  QORUnicodeString name{"NUMERICAL"};
  int properties[4] = {0, 0, 0, 0};
  QORStandInCalls calls;
};

class QORETPSSemanticGDTToleranceAdapt : public QORBaseUnknown {
 public:
  QORETPSSemanticGDTToleranceAdapt() noexcept;
  ~QORETPSSemanticGDTToleranceAdapt() override;

  HRESULT GetPrecision(int* oDecimals, int iType);
  HRESULT SetPrecision(int iDecimals, int iType);
  HRESULT GetSeparator(int* oCode, int iType);
  HRESULT SetSeparator(int iCode, int iType);
  HRESULT GetDisplayTrailingZero(int* oFlag, int iType);
  HRESULT SetDisplayTrailingZero(int iFlag, int iType);
  HRESULT GetDisplayLeadingZero(int* oFlag, int iType);
  HRESULT SetDisplayLeadingZero(int iFlag, int iType);
  HRESULT GetDisplayFactor(int& oFactor, int iType);
  HRESULT GetAvailableDisplayFactor(int& oFactor, int iType);
  HRESULT GetFormatName(QORUnicodeString& oName, int iType);
  HRESULT SetFormatName(const QORUnicodeString& iName, int iType);
  HRESULT SetDisplayFactor(const int& iFactor, int iType);
  HRESULT GetNumDisplayProperties(int& oFirst, int& oSecond, int& oThird, int& oFourth, int iType);

 private:
  // The format of the extended object, or null.
  QORTPSToleranceNumberFormat* Format(const char* iOperation, int iType) const;
};
