// The host's base class of the advice objects of tolerances with a datum
// reference frame: three services on the frame's datums and dimensions that
// a derived class uses.
//
//   AnalyseListOfDimension(iDimensions, iStrict)   whether the dimensions
//       size the feature: true when the list holds a dimension that a test
//       marked (MarkDimension).
//   SearchDatumSimpleTTRS(iLabel, iDatums, ioFound)   looks up the datum of
//       the label among the frame's datums: answers the result a test gave
//       for the label (SetSearchAnswer) and, on success, writes its found
//       byte; E_FAIL with the byte untouched for a label given nothing.
//   GetMatCondDatum(iDatum, iCompartment, oModifier)   the material modifier
//       with which the frame references the datum: the one a test gave
//       (SetMatCondDatum), E_FAIL otherwise; E_POINTER for a null out.
//
// Every call is recorded (Calls: operation and arguments, the labels as
// text); QORTPSExpertDRFAdapterReset (in QORResetPlatform) forgets the
// marks, answers and calls.
#pragma once

#include "QORBaseUnknown.h"
#include "QORIUnknownList.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"

class QORTPSExpertDRFAdapter : public QORBaseUnknown {
 public:
  QORTPSExpertDRFAdapter();
  ~QORTPSExpertDRFAdapter() override;

  bool AnalyseListOfDimension(const QORListValQORBaseUnknown_var& iDimensions, bool iStrict);
  HRESULT SearchDatumSimpleTTRS(const QORUnicodeString& iLabel, QORIUnknownList* iDatums, unsigned char* ioFound);
  virtual HRESULT GetMatCondDatum(QORBaseUnknown* iDatum, int iCompartment, int* oModifier);

  // Configuration and record, shared by every adapter.
  static void MarkDimension(QORBaseUnknown* iDimension);
  static void SetSearchAnswer(const QORUnicodeString& iLabel, HRESULT iResult, unsigned char iFound);
  static void SetMatCondDatum(QORBaseUnknown* iDatum, int iModifier);
  static const QORStandInCalls& Calls();
};

void QORTPSExpertDRFAdapterReset();
