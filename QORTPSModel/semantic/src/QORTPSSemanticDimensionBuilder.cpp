/*
 * Writes the tolerance, substitute value and texts of a semantic dimension into its drafting
 * value. BuildSemanticDimensionTexts gathers the parameters and format names, resolves the
 * drafting objects and then writes in a fixed order: tolerance and substitute, texts around the
 * value, prefix, one-time line step, trailing semantic. The returned result speaks for the
 * tolerance step alone; the later steps run even when it failed. From the texts on there are two
 * ways of writing: a plain drafting value takes them through its text interface, while a block
 * value gets its prefix in the leading text of the annotation dimension.
 */
#include "QORTPSSemanticDimensionBuilder.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "QORAnnBlockValueInterfaces.h"
#include "QORComponentFactory.h"
#include "QORDrwDimValueInterfaces.h"
#include "QORGlobalFunctions2.h"
#include "QORIAnnDimension.h"
#include "QORIAnnDimensionTexts.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwSubString.h"
#include "QORIDrwText.h"
#include "QORIDrwTextProperties.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSDimensionTrailingSemantic.h"
#include "QORITPSEditorUIZEKSettingAtt.h"
#include "QORMathConstants.h"
#include "QORTPSDimUtility.h"
#include "QORTPSDimensionParameters.h"
#include "QORTPSEditorUIZEKSettingCtrl.h"
#include "QORTPSSemanticDimBAULTextServices.h"
#include "QORTolerance.h"
#include "QORZEKComputeServerServices.h"

namespace {

// These names are keys of tolerance formats and must be spelled as the drafting side knows them.
// "(no tolerance)" is set without a look at the standard's list; the other two are checked by
// FormatName for value types 0 and 1 of the main component only.
const QORUnicodeString kNoTolerance("(no tolerance)");
const QORUnicodeString kNumerical("TOL_NUM2");
const QORUnicodeString kAlphanumerical("TOL_ALP1");
constexpr char16_t kDiameterSign = u'\u2300';
constexpr int kLeadingPosition = 1;
constexpr int kLeadingKind = 5;

// Output beyond 63 characters is cut. The callers' formats give "10.000000" for 10.0 with "%.6lf"
// and "20.1" for 20.1 with "%g".
QORUnicodeString Format(const char* iFormat, double iValue) {
  char text[64];
  std::snprintf(text, sizeof(text), iFormat, iValue);
  return QORUnicodeString(text);
}

// A match at position 0 counts; only a negative position means "not found".
bool Contains(const QORUnicodeString& iText, const QORUnicodeString& iPart) {
  return iText.SearchSubString(iPart) >= 0;
}

// The wanted name, unless the standard's list names others and not it: then
// the list's first name.
QORUnicodeString FormatName(const QORUnicodeString& iWanted, const QORListValQORUnicodeString& iList) {
  // An empty list, as left by a failed GetStandardToleranceFormats, restricts nothing. Lists count
  // from 1 and Locate gives 0 for a name that is not there.
  if (iList.Size() > 0 && !iList.Locate(iWanted)) return iList[1];
  return iWanted;
}

// The drafting objects of one dimension, resolved once per build. The value and the main component
// are checked before anything uses them, and WriteTolerance is entered only with both a tolerance
// and a substitute.
struct Drafting {
  QORIDrwDimDimension_var dimension;
  QORIDrwDimValue_var value;
  QORIDrwDimValueComponent_var main;
  QORIDrwDimTolerance_var tolerance;
  QORIDrwDimSubstituteValue_var substitute;
  bool annDimension = false;
};

// The second component's tolerance, or null.
QORIDrwDimTolerance_var SecondTolerance(const Drafting& iDrafting) {
  QORIDrwDimValueComponent_var second = iDrafting.value->GetSecondComponent();
  return second ? second->GetTolerance() : QORIDrwDimTolerance_var();
}

// The dimension's own limits, as read (no conversion); false when they
// cannot be read.
bool DimensionLimits(QORBaseUnknown* iDimension, double& oFirst, double& oSecond) {
  // Both outputs are zeroed first, so they are defined even when the method returns false.
  oFirst = oSecond = 0.0;
  QORITPSDimensionLimits_var limits = QORQuery<QORITPSDimensionLimits>(iDimension);
  return limits && SUCCEEDED(limits->GetLimits(&oFirst, &oSecond));
}

// Whether the second component needs the numerical format: yes, unless its
// alphanumeric tolerance, read through the standard's tables, matches one of
// the limits within the length resolution of the scale services.
bool NeedsNumericFormat(QORBaseUnknown* iDimension, const QORIDrwDimTolerance_var& iTolerance, double iFirst,
                        double iSecond) {
  // Each step that cannot be done answers true, so in doubt the second component gets the
  // numerical format.
  double nominal = 0.0;
  if (FAILED(QORTPSDimUtility::GetDimensionNominalValue(iDimension, nominal))) return true;
  QORIDrwDimToleranceAlphaNum_var alpha = QORQuery<QORIDrwDimToleranceAlphaNum>(iTolerance.get());
  if (!alpha) return true;
  QORUnicodeString standard;
  QORTPSDimUtility::GetStandard(iDimension, standard);
  double first = 0.0, second = 0.0;
  if (FAILED(QORTPSDimUtility::GetToleranceNumFromAlpha(nominal, alpha->GetValueText(), standard, first, second)))
    return true;
  // The tolerance record of the dimension's scale: the model's default one,
  // for an object whose scale the scale services know.
  QORIJvdScalesServices_var scales;
  QORGlobalFunctions2::GetScalesServices(scales.Out());
  int scale = 0;
  if (!scales || FAILED(scales->GetObjectScale(iDimension, &scale))) return true;
  const QORTolerance& record = QORGetDefaultTolerance();
  if (record.GetErrorCount() > 0) QORToleranceError(record);
  const double resolution = record.EpsgForLengthTest();
  // One match is enough to keep the alphanumeric format: limits 0.0 and 0.021 against table values
  // 0.0 and 0.025 agree in the first, so the answer is false.
  return !(std::fabs(iFirst - first) <= resolution || std::fabs(iSecond - second) <= resolution);
}

// The tolerance step of each value type; true when it completed.
bool WriteTolerance(QORBaseUnknown* iDimension, const Drafting& iDrafting, const QORTPSDimensionParameters& iParameters,
                    const QORListValQORUnicodeString& iNumerical, const QORListValQORUnicodeString& iAlphanumerical) {
  const QORIDrwDimTolerance_var& tolerance = iDrafting.tolerance;
  const QORIDrwDimSubstituteValue_var& substitute = iDrafting.substitute;
  // Read before any format name is set, because value types 0 and 1 decide by the kind that the
  // tolerance had on entry.
  int kind = 0;
  tolerance->GetToleranceKind(&kind);
  const bool angular = iParameters.mainType == 2 || iParameters.mainType == 6;
  switch (iParameters.valueType) {
    case 0: {
      substitute->SetSubstituteMode(0);
      // A tolerance that is already of kind 1 keeps its format name, unless this is an annotation
      // dimension, where the name is set every time.
      if (!(kind == 1 && !iDrafting.annDimension)) tolerance->SetFormatName(FormatName(kNumerical, iNumerical));
      // Mind the order, which is the same wherever limits are written: Operation24 takes the
      // second limit and Operation25 the first. The main component gets the converted limits of
      // the parameters, the second component the limits as read from the dimension.
      tolerance->Operation24(iParameters.secondLimit);
      tolerance->Operation25(iParameters.firstLimit);
      double a = 0.0, b = 0.0;
      if (QORQuery<QORITPSDimensionLimits>(iDimension) && DimensionLimits(iDimension, a, b)) {
        if (QORIDrwDimTolerance_var second = SecondTolerance(iDrafting)) {
          int secondKind = 0;
          second->GetToleranceKind(&secondKind);
          if (secondKind != 1 && NeedsNumericFormat(iDimension, second, a, b)) second->SetFormatName(kNumerical);
          second->Operation24(b);
          second->Operation25(a);
        }
      }
      return true;
    }
    case 1: {
      substitute->SetSubstituteMode(0);
      // As for value type 0, a fitting kind, here 2 or 4, keeps its format name outside annotation
      // dimensions.
      if (!((kind == 2 || kind == 4) && !iDrafting.annDimension))
        tolerance->SetFormatName(FormatName(kAlphanumerical, iAlphanumerical));
      QORIDrwDimToleranceAlphaNum_var alpha = QORQuery<QORIDrwDimToleranceAlphaNum>(tolerance.get());
      if (!alpha) return false;
      alpha->SetValueText(iParameters.tabulated);
      double a = 0.0, b = 0.0;
      if (DimensionLimits(iDimension, a, b)) {
        if (QORIDrwDimTolerance_var second = SecondTolerance(iDrafting)) {
          QORIDrwDimToleranceAlphaNum_var secondAlpha = QORQuery<QORIDrwDimToleranceAlphaNum>(second.get());
          // An empty tabulated value leaves the second component's text as it is, whereas the main
          // component's text is overwritten even then. The limits are written in both cases.
          if (iParameters.tabulated.GetLengthInChar() > 0 && secondAlpha)
            secondAlpha->SetValueText(iParameters.tabulated);
          second->Operation24(b);
          second->Operation25(a);
        }
      }
      return true;
    }
    case 2: {
      tolerance->SetFormatName(kNoTolerance);
      QORITPSDimensionLimits_var limits = QORQuery<QORITPSDimensionLimits>(iDimension);
      double nominal = 0.0, a = 0.0, b = 0.0;
      // The limits are read again instead of being taken from the parameters, because those are
      // already in degrees for angular dimensions and the nominal is not. The sum is formed first
      // and converted once.
      if (!limits || FAILED(limits->GetNominalValue(&nominal)) || FAILED(limits->GetLimits(&a, &b))) return false;
      const double limit = iParameters.singleLimitSide == 0 ? a : b;
      // A limit of exactly zero needs no substitute. Otherwise nominal 20.0 with limit 0.1 is
      // written as 20.1, and on an angular dimension 1.0 plus 0.5 is written as about 85.94.
      if (limit == 0.0) {
        substitute->SetSubstituteMode(0);
      } else {
        substitute->SetSubstituteMode(1);
        WriteSubstituteValue(substitute.get(), (nominal + limit) * (angular ? 57.295779513 : 1.0));
      }
      return true;
    }
    case 3: {
      if (!iParameters.threadFound) return false;
      // The thread text comes before the nominal diameter. The nominal counts only when positive,
      // which leaves out the -1.0 that stands for "none".
      if (iParameters.threadText.GetLengthInChar() > 0) {
        substitute->SetSubstituteMode(2);
        substitute->SetSubstituteText(iParameters.threadText);
      } else if (iParameters.nominal > 0.0) {
        substitute->SetSubstituteMode(1);
        substitute->SetSubstituteText(Format("%.6lf", iParameters.nominal));
      } else {
        substitute->SetSubstituteMode(0);
      }
      QORIDrwDimToleranceAlphaNum_var alpha = QORQuery<QORIDrwDimToleranceAlphaNum>(tolerance.get());
      // The substitute has already been written at this point and stays, although the step is
      // reported as not completed.
      if (!alpha) return false;
      QORUnicodeString text;
      // Pitch "1.5" with tabulated "6H" gives "x1.5-6H". The tabulated value "H7" is left out, so
      // the same pitch then gives "x1.5", and without a shown pitch the text is empty and the
      // tolerance is switched off.
      if (iParameters.pitchShown) text = QORUnicodeString("x") + iParameters.pitchText;
      if (iParameters.tabulated.GetLengthInChar() > 0 && iParameters.tabulated != QORUnicodeString("H7"))
        text = text + QORUnicodeString("-") + iParameters.tabulated;
      if (text.GetLengthInChar() > 0) {
        tolerance->SetFormatName(kAlphanumerical);
        alpha->SetValueText(text);
      } else {
        tolerance->SetFormatName(kNoTolerance);
      }
      return true;
    }
    case 4:
    case 5:
      substitute->SetSubstituteMode(0);
      tolerance->SetFormatName(kNoTolerance);
      return true;
    case 6: {
      tolerance->SetFormatName(kNoTolerance);
      double a = 0.0, b = 0.0;
      if (!DimensionLimits(iDimension, a, b)) return false;
      // The second limit is itself the value to show and is not added to the nominal: 12.5 on a
      // dimension of main type 1 is written as 12.5. Zero or a negative limit gives no substitute.
      if (b > 0.0) {
        substitute->SetSubstituteMode(1);
        WriteSubstituteValue(substitute.get(), b * (iParameters.mainType == 2 ? QORRadianToDegree : 1.0));
      } else {
        substitute->SetSubstituteMode(0);
      }
      return true;
    }
    // Nothing is written for an unknown value type, and the build then returns E_FAIL after its
    // remaining steps.
    default:
      return false;
  }
}

// The leading text of the value (position 1, kind 5), or null; created when
// asked and missing.
QORBaseUnknown_var LeadingText(QORBaseUnknown* iDimension, bool iCreate, bool* oCreationFailed = nullptr) {
  QORIAnnDimensionTexts_var texts = QORQuery<QORIAnnDimensionTexts>(iDimension);
  if (!texts) return {};
  QORBaseUnknown_var text;
  texts->GetText(kLeadingPosition, kLeadingKind, text.Out());
  if (!text && iCreate) {
    if (FAILED(texts->CreateText(kLeadingPosition, kLeadingKind, text.Out())) || !text) {
      if (oCreationFailed) *oCreationFailed = true;
      return {};
    }
  }
  return text;
}

// Writes s into the leading text, with the diameter symbol after its part
// when asked; 0 when it was written, 1 when not.
int WriteLeadingText(QORBaseUnknown* iDimension, bool iDiameter, QORUnicodeString iText) {
  QORBaseUnknown_var text = LeadingText(iDimension, true);
  QORIDrwSubString_var part = QORQuery<QORIDrwSubString>(text.get());
  QORIDrwText_var drwText = QORQuery<QORIDrwText>(text.get());
  if (!part || !drwText) return 1;
  QORUnicodeString current;
  // The present text is read before anything is changed, to find out below whether writing is
  // needed at all.
  drwText->GetString(&current, 0, 0);
  part->Select(0, 0, 0);
  int position = -1;
  QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(text.get());
  if (properties) {
    QORUnicodeString symbol;
    const HRESULT read = properties->Operation66(&symbol);
    if (FAILED(read)) return 1;
    // An empty symbol text is found nowhere.
    if (read != S_FALSE && symbol.GetLengthInChar() > 0) {
      position = iText.SearchSubString(symbol);
      if (position >= 0) {
        // Both texts are cut at the symbol, so that they are compared without it. If the symbol is
        // one character and both texts are "2x" followed by it, the position is 2, the present
        // text has length 3, and both become "2x".
        iText = iText.SubString(0, position);
        if (current.GetLengthInChar() == position + 1) current = current.SubString(0, position);
      }
    }
  }
  // An unchanged text is not written and gives 1 as a failure does, so the caller leaves the other
  // texts alone too.
  if (iText == current) return 1;
  drwText->SetString(iText, 0, 1);
  // Must follow SetString, because the positions refer to the new string. A text that was cut
  // above was written without its symbol, which is inserted again here.
  if (iDiameter && properties) {
    part->Select(position, position + 1, 1);
    properties->InsertSymbol(QORUnicodeString("<DIAMETER>"));
  }
  return 0;
}

void InsertDiameterSymbol(QORBaseUnknown* iDimension, const QORUnicodeString& iPrefix) {
  // A prefix that already holds the diameter sign must not get a second symbol.
  if (iPrefix.SearchSubString(QORUnicodeString(std::u16string(1, kDiameterSign))) >= 0) return;
  // The text is only looked up, not created; without a leading text there is nothing to insert
  // into.
  QORBaseUnknown_var text = LeadingText(iDimension, false);
  QORIDrwSubString_var part = QORQuery<QORIDrwSubString>(text.get());
  QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(text.get());
  if (!part || !properties) return;
  const int length = iPrefix.GetLengthInChar();
  // Selects the place directly behind the prefix: for "2X" that is 2 to 3.
  part->Select(length, length + 1, 1);
  properties->InsertSymbol(QORUnicodeString("<DIAMETER>"));
}

}  // namespace

HRESULT WriteSubstituteValue(QORIDrwDimSubstituteValue* iSubstitute, double iValue) {
  if (!iSubstitute) return E_INVALIDARG;
  // A block value takes the number itself in its element 1, so the digits are left to that
  // element. Any other substitute gets a text of six significant digits: 123.4567 becomes
  // "123.457".
  if (QORIAnnDimensionBlockValue_var block = QORQuery<QORIAnnDimensionBlockValue>(iSubstitute)) {
    QORIAnnValueElement_var element = block->GetElement(1);
    return element ? element->SetValue(iValue) : E_FAIL;
  }
  iSubstitute->SetSubstituteText(Format("%g", iValue));
  return S_OK;
}

HRESULT BuildSemanticDimensionTexts(QORBaseUnknown* iDimension) {
  HRESULT result = E_FAIL;
  QORTPSDimensionParameters parameters;
  // Neither result is checked: a failed read goes on with the presets and a failed lookup with
  // empty lists. This call must come first, since it also marks and orients a dimension on its
  // first update.
  ReadDimensionParameters(iDimension, parameters);
  QORListValQORUnicodeString numerical, alphanumerical;
  GetStandardToleranceFormats(iDimension, numerical, alphanumerical);

  Drafting drafting;
  drafting.dimension = QORQuery<QORIDrwDimDimension>(iDimension);
  if (!drafting.dimension) return E_FAIL;
  QORIAnnDimension_var annDimension = QORQuery<QORIAnnDimension>(iDimension);
  drafting.annDimension = static_cast<bool>(annDimension);
  drafting.value = drafting.dimension->GetValue();
  if (!drafting.value) return E_FAIL;
  drafting.main = drafting.value->GetMainComponent();
  if (!drafting.main) return E_FAIL;
  bool diameter = parameters.subType == 1;

  // Tolerance.
  drafting.tolerance = drafting.main->GetTolerance();
  drafting.substitute = drafting.value->GetSubstitute();
  // WriteTolerance uses both objects without testing them, so the tests must stand in front of the
  // call.
  if (drafting.tolerance && drafting.substitute &&
      WriteTolerance(iDimension, drafting, parameters, numerical, alphanumerical))
    result = S_OK;
  // Only value type 5 has mode 2, which changes how the prefix of a block value is written below.
  const int mode = parameters.valueType == 5 ? 2 : 0;

  QORIDrwDimTexts_var texts = drafting.main->GetTexts();
  if (!texts) return result;

  // Texts before and after the value.
  const bool asme = QORZEKComputeServerServices::IsAsmeOrAnsiStandard(iDimension);
  // Decides for the rest of the method which of the two ways of writing applies.
  const bool blockValue = static_cast<bool>(QORQuery<QORIAnnBlockValueElement>(texts.get()));
  QORUnicodeString before, after, upper, lower;
  texts->GetTexts(before, after, upper, lower);
  // Copies of the texts as read are taken here, because the services below change the originals
  // and the later decisions compare with the old state.
  const QORUnicodeString firstBefore = blockValue ? before : QORUnicodeString();
  const QORUnicodeString afterAsRead = after;
  QORUnicodeString beforeKept = before;
  // Only a text without any of these marks is kept as a fallback: "TYP" is kept, "2x" and "(A" are
  // not.
  for (const char* mark : {"X", "x", " S", " ", "("})
    if (Contains(beforeKept, QORUnicodeString(mark))) {
      beforeKept = QORUnicodeString();
      break;
    }
  QORTPSSemanticDimBAULTextServices services(iDimension);
  QORUnicodeString user, extraBefore, extraAfter;
  // The user text is taken while the after text is still as read; the next call may empty it.
  services.GetUserTextFromAfterText(after, user);
  services.GetUpdatedTextComponents(before, after, extraBefore, extraAfter);
  // When the services emptied the after text, the user's part is put back behind the new part:
  // user text "A" and extra text "B" give "BA". An after text that was not emptied gets no user
  // text added, which would otherwise stand there twice.
  const bool afterEmptied = after.GetLengthInChar() == 0 && afterAsRead.GetLengthInChar() > 0;
  after = extraAfter + after;
  if (user.GetLengthInChar() > 0 && afterEmptied) after = after + user;
  before = before + extraBefore;
  // The kept text returns only when the services left nothing in front of the value.
  if (before.GetLengthInChar() == 0 && beforeKept.GetLengthInChar() > 0) before = before + beforeKept;
  // A block value is not written here: its leading text follows with the prefix, and its after
  // text is handed to the trailing semantic at the end.
  if (!blockValue) texts->SetTexts(before, after, upper, lower);

  // The prefix in front of the value.
  QORUnicodeString front, behind;
  texts->GetValueTexts(front, behind);
  const bool iso = QORZEKComputeServerServices::Is_ISO_14405_2016_Supported(iDimension);
  // Value type 6 shows its value without a prefix, and clearing the flag also keeps the diameter
  // symbol out of the block value's leading text.
  if (parameters.valueType == 6) {
    front = QORUnicodeString();
    diameter = false;
  } else {
    // Only an empty prefix is filled in; one that is already there is kept. A block value gets its
    // symbol later, through the diameter flag.
    if (front.GetLengthInChar() == 0 && parameters.subType == 1) {
      if (iso && !blockValue) front = QORUnicodeString("<DIAMETER>");
    } else if (parameters.subType == 2) {
      // "CR" needs both the control radius and an ASME or ANSI standard. When either is gone, an
      // old "CR" goes back to "R", and any other prefix stays.
      if (parameters.controlRadius && asme)
        front = QORUnicodeString("CR");
      else if (front == QORUnicodeString("CR"))
        front = QORUnicodeString("R");
    }
    if ((parameters.mainType == 1 || parameters.mainType == 5) && parameters.subType == 3 &&
        parameters.threadText.GetLengthInChar() > 0)
      front = QORUnicodeString();
  }
  // Replaces the prefix chosen above, so it must come after it. A radius gives "SR" and a diameter
  // "S" with the diameter sign; a block value gets only "S" for a diameter, because its symbol is
  // inserted separately.
  if (iso && !asme && (parameters.mainType == 1 || parameters.mainType == 5) &&
      (parameters.subType == 1 || parameters.subType == 2) && services.IsDimensionOnSphere()) {
    QORUnicodeString mark;
    if (parameters.subType == 1 && !blockValue) mark = QORUnicodeString(std::u16string(1, kDiameterSign));
    if (parameters.subType == 2) mark = QORUnicodeString("R");
    if (parameters.valueType != 6) front = QORUnicodeString("S") + mark;
    if (!blockValue) {
      if (QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(iDimension))
        properties->Operation17(QORUnicodeString("VQ ISO 1 (OpenType)"));
    }
  }

  // Writing the prefix.
  if (!blockValue) {
    texts->SetValueTexts(front, behind);
  } else if (annDimension) {
    // For value type 5 a new prefix that already contains the old leading text is not written; at
    // most the diameter symbol is inserted.
    if (mode == 2 && Contains(front, firstBefore)) {
      if (diameter) InsertDiameterSymbol(iDimension, front);
    } else if (!(!diameter && firstBefore.GetLengthInChar() > 0 && firstBefore == front)) {
      QORUnicodeString leading = firstBefore;
      // The prefix is appended once: "2x" and "R" give "2xR", while a leading text that already
      // contains "R" is not extended again.
      if (parameters.valueType != 6 && front.GetLengthInChar() > 0 && !Contains(leading, front))
        leading = leading + front;
      // Only after the leading text was really written is the text in front of the value emptied,
      // because its content now stands in the leading text. The user's text is kept behind the
      // value.
      if (WriteLeadingText(iDimension, diameter, leading) == 0 &&
          (user.GetLengthInChar() > 0 || firstBefore.GetLengthInChar() > 0))
        texts->SetTexts(QORUnicodeString(), user, upper, lower);
    }
    if (mode == 2) annDimension->Operation33(2);
  }

  // The one-time drafting step of oriented dimensions.
  if ((parameters.mainType == 5 || parameters.mainType == 6) && !parameters.updated) {
    if (QORIDrwDimLine_var line = drafting.dimension->Operation19()) {
      // The preset applies when no setting controller can be created, so the step is then carried
      // out.
      bool setting = true;
      QORITPSEditorUIZEKSettingAtt_var controller;
      QORInstantiateComponent(QORTPSEditorUIZEKSettingCtrl::Name, IID_QORITPSEditorUIZEKSettingAtt,
                              controller.OutPointer());
      if (controller) controller->Operation45(&setting);
      if (setting) line->Operation32(parameters.valueType == 5 ? 1 : 8, 1);
    }
  }

  // The trailing semantic.
  if (QORITPSDimensionTrailingSemantic_var trailing = QORQuery<QORITPSDimensionTrailingSemantic>(iDimension))
    trailing->UpdateTrailingSemantic(blockValue ? &after : nullptr);
  return result;
}
