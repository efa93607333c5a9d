// The trailing semantic of a dimension: after the dimension changed, the
// size indications of its semantic definition are rebuilt after its value.
// The road depends on the standard of the dimension's set: a standard
// without the ISO 14405 (2016) indications takes the older layout; one with
// them under the ASME reading shows the ASME trailing modifiers ("<CF>",
// "<Independency>", "<FREESTATE>", "<ST>"); the ISO 14405 reading does
// nothing here yet. A dimension answering QORIAnnDimension keeps the tags in
// its own text; any other shows them in its associated text, a separate text
// annotation linked to the dimension. Every road is silent: the update always
// succeeds.
#pragma once

#include "QORExtensionMacros.h"
#include "QORIDrwPrivateText.h"
#include "QORIDrwSubString.h"
#include "QORITPSDimensionTrailingSemantic.h"
#include "QORVar.h"

class QORETPSDimensionTrailingSemantic : public QORITPSDimensionTrailingSemantic {
  QOR_DECLARE_CLASS(QORETPSDimensionTrailingSemantic)
 public:
  HRESULT UpdateTrailingSemantic(const QORUnicodeString* iAfterText) override;

  // The associated text of the dimension: found (and emptied) with its
  // drafting private text, created empty next to the dimension, or handed to
  // the model to be dropped. A dimension answering QORIAnnDimension has none.
  HRESULT FindAssociatedText(QORBaseUnknown_var& oText, QORIDrwPrivateText_var& oPrivateText);
  void CreateAssociatedText();
  void RemoveAssociatedText();

 private:
  void UpdateAsmeTrailingTexts(const QORUnicodeString* iAfterText);
  void UpdateOlderLayoutTrailingTexts();
  HRESULT WriteTrailingTextsInDimension(const QORUnicodeString* iAfterText, int iContinuousFeature,
                                        bool iIndependency, unsigned char iFreeState, unsigned char iStatistical);
  void AppendClosingParenthesis(const QORIDrwSubString_var& iSubString);
  void PlaceAssociatedText(QORBaseUnknown* iText, QORIDrwPrivateText* iPrivateText, bool iShift);
};
