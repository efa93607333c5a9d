// The annotation model's text services of a dimension, built on the
// dimension. Their rules belong to the host; this stand-in answers what a
// test configured (process-wide; Reset restores the start) and records every
// call (Calls()):
//   GetUserTextFromAfterText(after, user)   user = the configured user text.
//   GetUpdatedTextComponents(before, after, extraBefore, extraAfter)
//       empties before and/or after when configured, and gives the
//       configured extra texts.
//   IsDimensionOnSphere()   the configured answer (false at start).
//   CheckReplaceOrAddRepetitiveIdentifier(text, count, separator, flag)
//       rewrites the text so that it carries the repetitive feature
//       identifier (the count followed by the separator): the text configured
//       for that separator, the text left as it is for a separator without one.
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
  HRESULT CheckReplaceOrAddRepetitiveIdentifier(QORUnicodeString& ioText, int iCount,
                                                const QORUnicodeString& iSeparator, bool iFlag);

  // Configuration, for every dimension.
  static void SetUserText(const QORUnicodeString& iUser);
  static void SetEmptiesTexts(bool iBefore, bool iAfter);
  static void SetExtraTexts(const QORUnicodeString& iBefore, const QORUnicodeString& iAfter);
  static void SetOnSphere(bool iOnSphere);
  static void SetRewrite(const QORUnicodeString& iSeparator, const QORUnicodeString& iText);
  static const QORStandInCalls& Calls();
  static void Reset();

 private:
  QORBaseUnknown* dimension_;
};
