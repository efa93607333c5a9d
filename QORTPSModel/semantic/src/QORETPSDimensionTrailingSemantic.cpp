/*
 * Rebuilds the tags shown after a dimension's value, choosing between an older layout and the ASME
 * one by the standard that applies to the dimension. Both roads query the dimension for its state,
 * decide which tags are due and only then write them. The older layout writes to the associated
 * text alone, while the ASME road can also write into the dimension's own text. FindAssociatedText
 * empties a text that answers QORITPSText, so looking one up is already a change to it, and tags
 * appended afterwards do not pile up from one update to the next.
 */
#include "QORETPSDimensionTrailingSemantic.h"

#include "QORComponentFactory.h"
#include "QORDrwPrivateTextData.h"
#include "QORIAnnDimension.h"
#include "QORIAnnDimensionTexts.h"
#include "QORIDrwText.h"
#include "QORIDrwTextProperties.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSAssociatedTextVisu.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSDrawable.h"
#include "QORIZEKISOSizesModifiers.h"
#include "QORIZEKModelServices.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSTrailingModifierInterfaces.h"
#include "QORTPSTypeInterfaces.h"
#include "QORZEKComputeServerServices.h"

QOR_DEFINE_CLASS(QORETPSDimensionTrailingSemantic, QORCacheExtension, QORITPSDimensionTrailingSemantic::MetaObject(),
                 QORUntracked, "QORTPSDimension")
QOR_DEFINE_BOA(QORITPSDimensionTrailingSemantic, QORETPSDimensionTrailingSemantic)

namespace {

const QORUnicodeString kContinuousFeature("<CF>");
const QORUnicodeString kIndependency("<Independency>");
const QORUnicodeString kFreeState("<FREESTATE>");
const QORUnicodeString kStatistical("<ST>");

// Limits kinds and dimension modes read here.
constexpr int kLimitsInParentheses = 6;
constexpr int kParenthesesMode = 2;

// Answering the interface is the whole test. It decides where tags go: FindAssociatedText refuses
// a dimension that answers.
bool IsAnnDimension(QORBaseUnknown* iDimension) { return static_cast<bool>(QORQuery<QORIAnnDimension>(iDimension)); }

// Appends a tag to a drafting text through its private text.
void AppendTag(QORIDrwPrivateText* iPrivateText, const QORUnicodeString& iTag) {
  QORDrwPrivateTextData data{iTag};
  iPrivateText->Operation24(&data, 0, 0);
}

// The attribute of the dimension, when it has one; the preset else.
void ReadInteger(QORISpecAttrAccess* iAccess, const char* iName, int& ioValue) {
  // Only a positive key counts as present. With key 0 the caller's preset stays, even though the
  // lookup itself succeeded.
  int key = 0;
  if (SUCCEEDED(iAccess->GetAttrKey(iName, &key)) && key > 0) iAccess->GetIntegerByKey(key, &ioValue);
}
void ReadBoolean(QORISpecAttrAccess* iAccess, const char* iName, bool& ioValue) {
  // The access works with int, so the preset passes through one. A failed read leaves ioValue as
  // it was, and a nonzero value reads as true.
  int key = 0;
  if (FAILED(iAccess->GetAttrKey(iName, &key)) || key <= 0) return;
  int value = ioValue ? 1 : 0;
  if (SUCCEEDED(iAccess->GetBooleanByKey(key, &value))) ioValue = value != 0;
}

}  // namespace

// The result is S_OK whatever the roads below manage to do, so a caller cannot learn from it
// whether a tag was written. iAfterText reaches the ASME road only.
HRESULT QORETPSDimensionTrailingSemantic::UpdateTrailingSemantic(const QORUnicodeString* iAfterText) {
  QORBaseUnknown* dimension = GetImpl();
  // This test comes first, so without the 2016 support the older layout is taken even under an
  // ASME or ANSI standard.
  if (!QORZEKComputeServerServices::Is_ISO_14405_2016_Supported(dimension)) {
    UpdateOlderLayoutTrailingTexts();
  } else if (QORZEKComputeServerServices::IsAsmeOrAnsiStandard(dimension)) {
    // A note left as associated text by the ISO reading is dropped first.
    QORBaseUnknown_var text;
    QORIDrwPrivateText_var privateText;
    // The result is not looked at, because text can be filled even when no private text was
    // reached, and text alone decides the removal.
    FindAssociatedText(text, privateText);
    if (text && QORQuery<QORITPSNoa>(text.get())) RemoveAssociatedText();
    // Both handles are emptied so that nothing here still refers to a removed text when the ASME
    // road searches again.
    text = QORBaseUnknown_var();
    privateText = QORIDrwPrivateText_var();
    UpdateAsmeTrailingTexts(iAfterText);
  }
  // The ISO 14405 indications are not rebuilt here.
  return S_OK;
}

// Goes from the dimension to its associated text, then through the text's drawable to the drafting
// component and its private text. E_FAIL says only that the private text was not reached: oText
// may still hold a text, possibly emptied already. oPrivateText is null on each failure, whereas
// oText keeps the caller's value when the dimension answers QORIAnnDimension or has no visu.
HRESULT QORETPSDimensionTrailingSemantic::FindAssociatedText(QORBaseUnknown_var& oText,
                                                             QORIDrwPrivateText_var& oPrivateText) {
  oPrivateText = QORIDrwPrivateText_var();
  QORBaseUnknown* dimension = GetImpl();
  if (IsAnnDimension(dimension)) return E_FAIL;
  QORITPSAssociatedTextVisu_var visu = QORQuery<QORITPSAssociatedTextVisu>(dimension);
  if (!visu) return E_FAIL;
  QORBaseUnknown_var text;
  QORUnicodeString unused;
  const HRESULT found = visu->GetAssociatedText(text.Out(), &unused);
  visu = QORITPSAssociatedTextVisu_var();
  // Set before the failure check, so callers get whatever text was handed out even if a later step
  // fails.
  oText = text;
  if (FAILED(found) || !text) return E_FAIL;
  if (QORITPSText_var plain = QORQuery<QORITPSText>(text.get())) plain->SetText(u"");
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(text.get());
  if (!drawable) return E_FAIL;
  QORBaseUnknown_var component;
  if (FAILED(drawable->GetDrawingComponent(component.Out())) || !component) return E_FAIL;
  QORIDrwText_var drafting = QORQuery<QORIDrwText>(component.get());
  if (!drafting) return E_FAIL;
  oPrivateText = QORQuery<QORIDrwPrivateText>(drafting.get());
  return oPrivateText ? S_OK : E_FAIL;
}

// The set's factory, the drafting placement and the model's placement
// service are not part of this platform yet: no text is created.
void QORETPSDimensionTrailingSemantic::CreateAssociatedText() {}

// Asks the visu for the text directly instead of using FindAssociatedText, so a text whose private
// text cannot be reached is handed over too. Without a model service, a visu or a text nothing
// happens.
void QORETPSDimensionTrailingSemantic::RemoveAssociatedText() {
  QORIZEKModelServices_var model;
  if (FAILED(QORZEKInstantiateComponent(23, IID_QORIZEKModelServices, model.OutPointer())) || !model) return;
  QORITPSAssociatedTextVisu_var visu = QORQuery<QORITPSAssociatedTextVisu>(GetImpl());
  if (!visu) return;
  QORBaseUnknown_var text;
  QORUnicodeString unused;
  visu->GetAssociatedText(text.Out(), &unused);
  if (text) model->Operation41(text.get());
}

// Each state has to be readable: a missing interface or a failed read returns before this method
// writes a tag.
void QORETPSDimensionTrailingSemantic::UpdateAsmeTrailingTexts(const QORUnicodeString* iAfterText) {
  QORBaseUnknown* dimension = GetImpl();
  int envelope = -1, kind = 0, mode = 0, freeState = -1, continuousFeature = -1;
  unsigned char statistical = 0;
  QORIZEKEnvelopConditionDataAccess_var envelopeAccess = QORQuery<QORIZEKEnvelopConditionDataAccess>(dimension);
  if (!envelopeAccess || FAILED(envelopeAccess->GetEnvelopCondition(&envelope))) return;
  QORITPSAdvDim_var advanced = QORQuery<QORITPSAdvDim>(dimension);
  if (!advanced || FAILED(advanced->GetKind(&kind)) || FAILED(advanced->GetMode(&mode))) return;
  QORITPSStatisticalTolerancing_var statisticalAccess = QORQuery<QORITPSStatisticalTolerancing>(dimension);
  if (!statisticalAccess || FAILED(statisticalAccess->GetStatisticalTolerancing(&statistical))) return;
  QORITPSFreeState_var freeStateAccess = QORQuery<QORITPSFreeState>(dimension);
  if (!freeStateAccess || FAILED(freeStateAccess->GetFreeState(&freeState))) return;
  QORIZEKISOSizesModifiers_var modifiers = QORQuery<QORIZEKISOSizesModifiers>(dimension);
  if (!modifiers || FAILED(modifiers->GetModifierState(&continuousFeature))) return;
  // Independency holds unless one of the four conditions rules it out. Envelope 0, mode 1 and kind
  // 1 give true; the same values with envelope 1 give false.
  const bool independency = envelope != 1 && mode != 2 && mode != 3 && kind != 2;

  // Called even when no tag is due, because this road also writes the after-text. The low byte of
  // the free state keeps 0 as 0 and turns -1 into 255, which does not count as set.
  if (IsAnnDimension(dimension)) {
    WriteTrailingTextsInDimension(iAfterText, continuousFeature, independency,
                                  static_cast<unsigned char>(freeState & 0xFF), statistical);
    return;
  }
  QORBaseUnknown_var text;
  QORIDrwPrivateText_var privateText;
  FindAssociatedText(text, privateText);
  const bool wanted = independency || statistical == 1 || freeState == 0 || continuousFeature == 1;
  if (!wanted) {
    if (privateText) RemoveAssociatedText();
    return;
  }
  // The lookup is repeated after the creation because only FindAssociatedText fills the two
  // handles. Without a private text there is nothing to append to.
  if (!privateText) {
    CreateAssociatedText();
    FindAssociatedText(text, privateText);
    if (!privateText) return;
  }
  if (text) PlaceAssociatedText(text.get(), privateText.get(), false);
  // The order of the calls is the order of the tags: continuous feature and statistical alone give
  // "<CF>" and then "<ST>".
  if (continuousFeature == 1) AppendTag(privateText.get(), kContinuousFeature);
  if (independency) AppendTag(privateText.get(), kIndependency);
  if (freeState == 0) AppendTag(privateText.get(), kFreeState);
  if (statistical == 1) AppendTag(privateText.get(), kStatistical);
}

// S_FALSE is the normal end and also the answer for a dimension without QORIAnnDimension; E_FAIL
// means that an interface needed for writing was missing. The ASME road ignores both.
HRESULT QORETPSDimensionTrailingSemantic::WriteTrailingTextsInDimension(const QORUnicodeString* iAfterText,
                                                                        int iContinuousFeature, bool iIndependency,
                                                                        unsigned char iFreeState,
                                                                        unsigned char iStatistical) {
  QORBaseUnknown* dimension = GetImpl();
  QORIAnnDimension_var annDimension = QORQuery<QORIAnnDimension>(dimension);
  if (!annDimension) return S_FALSE;
  QORIAnnDimensionTexts_var texts = QORQuery<QORIAnnDimensionTexts>(dimension);
  if (!texts) return E_FAIL;
  const int position = 1, kind = 6;
  QORBaseUnknown_var text;
  // A text already at this position is reused, so one is created only when none can be read.
  if (FAILED(texts->GetText(position, kind, text.Out())) || !text) {
    text = QORBaseUnknown_var();
    texts->CreateText(position, kind, text.Out());
  }
  texts = QORIAnnDimensionTexts_var();
  QORIDrwSubString_var subString = QORQuery<QORIDrwSubString>(text.get());
  if (!subString) return E_FAIL;
  // A null after-text counts as empty, which makes the insert position 0.
  const QORUnicodeString after = iAfterText ? *iAfterText : QORUnicodeString();
  // The after-text has to be written before the tags, because its length is the position at which
  // they are inserted.
  if (QORIDrwText_var drafting = QORQuery<QORIDrwText>(text.get())) drafting->SetString(after, 0, 1);
  QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(text.get());
  if (!properties) return E_FAIL;

  // Each tag goes in at the end of the after-text, in front of those set
  // before it: the after-text ends up followed by "<CF>", "<Independency>",
  // "<FREESTATE>", "<ST>" (those that are set).
  const int length = after.GetLengthInChar();
  // With the after-text "mm" the position is 2 for each tag: "<ST>" first gives "mm<ST>", then
  // "<CF>" gives "mm<CF><ST>". Reordering the rows would reorder the display.
  const struct {
    // A reference is enough, since the tags are constants of this file and outlive the table.
    const QORUnicodeString& tag;
    bool set;
  } tags[] = {{kStatistical, iStatistical == 1},
              {kFreeState, iFreeState == 0},
              {kIndependency, iIndependency},
              {kContinuousFeature, iContinuousFeature == 1}};
  for (const auto& tag : tags) {
    subString->Operation18();
    subString->Select(length, length, 1);
    if (tag.set) properties->InsertSymbol(tag.tag);
  }

  // Stays 0 when the dimension has no limits interface, and then no parenthesis is added.
  int limitsKind = 0;
  if (QORITPSDimensionLimits_var limits = QORQuery<QORITPSDimensionLimits>(dimension)) limits->GetLimitsKind(&limitsKind);
  // Limits kinds 3 and 5 would rewrite the first value element of the value
  // list; that element's model is not part of this platform.
  if (limitsKind == kLimitsInParentheses) AppendClosingParenthesis(subString);
  return S_FALSE;
}

// Adds ")" only for a dimension in mode 2 whose text, as read back, does not contain one at any
// position, so a second call adds nothing.
void QORETPSDimensionTrailingSemantic::AppendClosingParenthesis(const QORIDrwSubString_var& iSubString) {
  QORIAnnDimension_var annDimension = QORQuery<QORIAnnDimension>(GetImpl());
  if (!iSubString || !annDimension) return;
  int mode = -1;
  annDimension->Operation32(&mode);
  if (mode != kParenthesesMode) return;
  iSubString->Operation18();
  iSubString->Select(0, 0, 0);
  QORUnicodeString text;
  iSubString->Operation26(&text);
  const QORUnicodeString closing(")");
  if (text.SearchSubString(closing) >= 0) return;
  // Measured on the text read back, not on the after-text: if "mm<ST>" was read, the position is
  // 6, behind the tag.
  const int length = text.GetLengthInChar();
  iSubString->Operation18();
  iSubString->Select(length, length, 1);
  iSubString->Operation25(closing);
}

// Settles first whether a text is wanted at all, then fills it or removes it. A first value of 0
// ends the method early, and only a second value of 0 lets the independency and continuous feature
// tags in.
void QORETPSDimensionTrailingSemantic::UpdateOlderLayoutTrailingTexts() {
  QORBaseUnknown* dimension = GetImpl();
  QORITPS_var tps = QORQuery<QORITPS>(dimension);
  if (!tps) return;
  unsigned char first = 0, second = 0;
  QORZEKComputeServerServices services;
  if (FAILED(services.GetStandardandSetInfo(tps.get(), &first, &second, nullptr)) || first == 0) return;

  QORBaseUnknown_var text;
  QORIDrwPrivateText_var privateText;
  FindAssociatedText(text, privateText);
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(dimension);
  if (!access) return;
  // The presets stand in for absent attributes. A dimension without an envelope attribute
  // therefore counts as having no envelope condition, which asks for independency when second is
  // 0.
  int mainType = 1;
  bool envelope = false, statistical = false, continuousFeature = false;
  ReadInteger(access.get(), TPSAttrModelCste_DimensionMainType, mainType);
  ReadBoolean(access.get(), TPSAttrModelCste_EnvelopConditionDimension, envelope);
  ReadBoolean(access.get(), TPSAttrModelCste_StatisticalDimension, statistical);
  if (second == 0) continuousFeature = static_cast<bool>(QORQuery<QORITPSContinuousFeature>(dimension));

  // Main types 4, 5 and 6 get a text only through the free state below. For other types with
  // second 0, an envelope condition without continuous feature or statistical wants none, while a
  // missing envelope condition is enough to want one.
  bool wanted = false;
  if (mainType != 4 && mainType != 5 && mainType != 6)
    wanted = (second == 0 && (!envelope || continuousFeature)) || statistical;
  // The preset 1 keeps the tag away from a dimension that does not answer QORITPSFreeState. A free
  // state of 0 wants a text by itself, so this follows the main type test.
  int freeState = 1;
  if (QORITPSFreeState_var access17 = QORQuery<QORITPSFreeState>(dimension)) access17->GetFreeState(&freeState);
  if (freeState == 0) wanted = true;

  // A dimension answering QORIAnnDimension has no associated text: one made
  // for it would only be dropped again at once.
  if (wanted && !privateText && !IsAnnDimension(dimension)) {
    CreateAssociatedText();
    text = QORBaseUnknown_var();
    FindAssociatedText(text, privateText);
  }
  // A text that is wanted but has no private text is dropped as well, since it could not take the
  // tags.
  if (!wanted || !privateText) {
    RemoveAssociatedText();
    return;
  }
  PlaceAssociatedText(text.get(), privateText.get(), second != 0);
  // Unlike on the ASME road, "<Independency>" comes before "<CF>" here, and "<ST>" before
  // "<FREESTATE>".
  if (second == 0) {
    if (!envelope) AppendTag(privateText.get(), kIndependency);
    if (continuousFeature) AppendTag(privateText.get(), kContinuousFeature);
  }
  if (statistical) AppendTag(privateText.get(), kStatistical);
  if (freeState == 0) AppendTag(privateText.get(), kFreeState);
}

// The placement of the associated text next to the dimension needs the
// dimension's markupable and the model's placement service, which this
// platform does not have yet: the text stays where it is.
void QORETPSDimensionTrailingSemantic::PlaceAssociatedText(QORBaseUnknown*, QORIDrwPrivateText*, bool) {}
