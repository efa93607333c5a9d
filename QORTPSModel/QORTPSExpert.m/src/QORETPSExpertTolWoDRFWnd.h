// The dialog advices of geometric tolerances without a reference frame:
// QORETPSExpertTolWoDRFWnd answers QORITPSExpertTolWoDRFWnd on
// "QORTPSToleranceWithoutDRF". Advices 1 to 7 are computed once, from the
// model as it is at the first question the object is asked, and kept while
// the object lives; advices 8 to 13 read the model at each call.
#pragma once

#include "QORBaseUnknown.h"
#include "QORExtensionMacros.h"

class QORETPSExpertTolWoDRFWnd : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETPSExpertTolWoDRFWnd)
 public:
  QORETPSExpertTolWoDRFWnd();
  ~QORETPSExpertTolWoDRFWnd() override;

  HRESULT GetAdvice1(bool* oAdvice);
  HRESULT GetAdvice2(int* oAdvice);
  HRESULT GetAdvice3(bool* oAdvice);
  HRESULT GetAdvice4(bool* oAdvice);
  HRESULT GetAdvice5(bool* oAdvice);
  HRESULT GetAdvice6(bool* oAdvice);
  HRESULT GetAdvice7(bool* oAdvice);
  HRESULT GetAdvice8(bool* oAdvice);
  HRESULT GetAdvice9(bool* oAdvice);
  HRESULT GetAdvice10(bool* oAdvice);
  HRESULT GetAdvice11(bool* oAdvice);
  HRESULT GetAdvice12(bool* oAdvice);
  HRESULT GetAdvice13(bool* oAdvice);

 private:
  // Computes the stored answers unless done; S_OK.
  HRESULT Compute();
  HRESULT StoredByte(bool iValue, bool* oAdvice);
  // Advices 8 and 10: true without a first surface set, else when it is
  // planar or the tolerance has a unit basis.
  bool PlanarOrUnitBasis();

  unsigned char advice1_ = 0;
  int advice2_ = 0;
  unsigned char advice3_ = 0;
  unsigned char advice4_ = 0;
  unsigned char advice5_ = 0;
  unsigned char advice6_ = 0;
  unsigned char advice7_ = 0;
  unsigned computed_ = 0;
};
