// The dialog advices of tolerances with a datum reference frame:
// QORETPSExpertTolWiDRFWnd answers QORITPSExpertTolWiDRFWnd on
// "QORTPSToleranceWithDRF". Advices 1 to 12 are computed together at the
// first of them asked, from the toleranced surface set (the context, when
// one was given before, else the tolerance's first), the tolerance type, the
// reference frame, the annotation's creation level and the set's standard;
// they are kept while the object lives. Advices 13 to 21 read the model at
// each call.
#pragma once

#include <vector>

#include "QORExtensionMacros.h"
#include "QORTPSExpertDRFAdapter.h"
#include "QORVar.h"

class QORETPSExpertTolWiDRFWnd : public QORTPSExpertDRFAdapter {
  QOR_DECLARE_CLASS(QORETPSExpertTolWiDRFWnd)
 public:
  QORETPSExpertTolWiDRFWnd();
  ~QORETPSExpertTolWiDRFWnd() override;

  HRESULT GetAdvice1(bool* oAdvice);
  HRESULT GetAdvice2(bool* oAdvice);
  HRESULT GetAdvice3(bool* oAdvice);
  HRESULT GetAdvice4(int* oAdvice);
  HRESULT GetAdvice5(bool* oAdvice);
  HRESULT GetMatCondDatum(QORBaseUnknown* iDatum, int iCompartment, int* oModifier) override;
  HRESULT GetAdvice7(bool* oFirst, bool* oSecond, bool* oThird);
  HRESULT GetAdvice8(int* oAdvice);
  HRESULT GetAdvice9(bool* oAdvice);
  HRESULT GetAdvice10(bool* oAdvice);
  HRESULT GetAdvice11(bool* oAdvice);
  HRESULT GetAdvice12(bool* oAdvice);
  HRESULT GetAdvice13(bool* oAdvice);
  HRESULT GetAdvice14(bool* oAdvice);
  HRESULT GetAdvice15(bool* oAdvice);
  HRESULT GetAdvice16(bool* oAdvice);
  HRESULT GetAdvice17(bool* oAdvice);
  HRESULT SetContext(QORBaseUnknown* iContext);
  HRESULT GetAdvice19(bool* oAdvice);
  HRESULT GetAdvice20(bool* oAdvice);
  HRESULT GetAdvice21(bool* oAdvice);

 private:
  // Computes the stored answers unless done (its result, else S_OK).
  HRESULT Compute();
  HRESULT StoredByte(unsigned char iValue, bool* oAdvice);
  // ioVisited: the surface sets under test, so that sets linking each other
  // are not tested again.
  bool DimensionedSize(QORBaseUnknown* iTTRS, bool iRecurse, bool iStrict, bool iArea,
                       std::vector<QORBaseUnknown*>& ioVisited);
  bool CompositeDimensioned(QORBaseUnknown* iTTRS, bool iStrict, bool iArea);
  void SearchCompartment(const QORUnicodeString& iLabel, QORIUnknownList* iDatums, unsigned char* ioFound);

  unsigned char advice1_ = 0, advice2_ = 0, advice3_ = 0, advice5_ = 0;
  unsigned char advice9_ = 0, advice10_ = 0, advice11_ = 0, advice12_ = 0;
  unsigned char compartments_[3] = {0, 0, 0};
  int advice4_ = 0;
  int advice8_ = 0;
  unsigned computed_ = 0;
  QORBaseUnknown_var context_;
};
