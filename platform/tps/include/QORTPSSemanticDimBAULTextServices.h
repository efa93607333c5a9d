// The annotation model's text services of a dimension, built on the
// dimension. Their rules belong to the host; this stand-in answers what a
// test configured (process-wide; Reset restores the start) and records every
// call (Calls()):
//   GetUserTextFromAfterText(after, user)   user = the configured user text.
//   GetUpdatedTextComponents(before, after, extraBefore, extraAfter)
//       empties before and/or after when configured, and gives the
//       configured extra texts.
//   IsDimensionOnSphere()   the configured answer (false at start).
#pragma once

#include "QORBaseUnknown.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"

class QORTPSSemanticDimBAULTextServices {
 public:
  explicit QORTPSSemanticDimBAULTextServices(QORBaseUnknown* iDimension);

  HRESULT GetUserTextFromAfterText(const QORUnicodeString& iAfter, QORUnicodeString& oUser);
  HRESULT GetUpdatedTextComponents(QORUnicodeString& ioBefore, QORUnicodeString& ioAfter,
                                   QORUnicodeString& oExtraBefore, QORUnicodeString& oExtraAfter);
  bool IsDimensionOnSphere();

  // Configuration, for every dimension.
  static void SetUserText(const QORUnicodeString& iUser);
  static void SetEmptiesTexts(bool iBefore, bool iAfter);
  static void SetExtraTexts(const QORUnicodeString& iBefore, const QORUnicodeString& iAfter);
  static void SetOnSphere(bool iOnSphere);
  static const QORStandInCalls& Calls();
  static void Reset();

 private:
  QORBaseUnknown* dimension_;
};
