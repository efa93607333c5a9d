// Text properties of annotations: answers QORIDrwTextProperties on the
// annotation late types by handing each operation to the text properties of
// the annotation's drafting objects. Nothing is kept between calls; the text
// properties come from three places, each looked up anew in every operation:
// - the component properties: those of the drawing component that the
//   annotation's QORITPSDrawable gives;
// - the first-component properties: those of the first of the annotation's
//   advanced drawing components (QORITPSDrawableAdvanced);
// - the associated-text properties: those of the text (or, without one, the
//   object) that QORITPSAssociatedTextVisu links to the annotation.
//
// Reads report through their result whether the annotation may be modified
// (QORTPSNotModifiableResult when it does not declare itself modifiable);
// most writes reach the drawing component and the first advanced component,
// a few the associated text as well; Operation110 refreshes everything that
// depends on the text. GetColor, SetColor, GetOrderedSupportedFrameNames,
// GetFrameFillColor, SetFrameFillColor and SetValue are the platform base's.
//
// Every operation belongs to one behaviour group, listed in the tables
// below; only the operations with logic of their own are written out.
#pragma once

#include "QORDrwExtITextProperties.h"
#include "QORExtensionMacros.h"
#include "QORTPSReturnBodies.h"

// A success code other than S_OK: the read succeeded but the annotation does
// not allow it to be changed (callers testing for failure see a success).
inline constexpr HRESULT QORTPSNotModifiableResult = static_cast<HRESULT>(0x00040201);

class QOREDrwTextPropertiesTPS
    : public QORDelegation<QORIDrwTextProperties, QOREDrwTextPropertiesTPS, QORDrwExtITextProperties> {
  QOR_DECLARE_CLASS(QOREDrwTextPropertiesTPS)
 public:
  // Read from the component properties; a successful read reports whether
  // the annotation may be modified.
  static constexpr std::string_view kReadWithModifiableCheck[] = {
      "Operation16", "GetTextHeight", "GetTextColor", "GetAnchorPosition", "GetTextInFront", "GetBlankingMode",
      "Operation30", "Operation32",   "Operation34",  "Operation36",       "Operation38",    "Operation40",
      "Operation45", "Operation47",   "GetFrameType", "Operation51",       "Operation53",    "Operation55",
      "Operation57", "Operation65",   "Operation66",  "Operation70",       "Operation72",    "Operation76",
      "Operation78", "Operation80",   "Operation82"};
  // Written to the component properties (whose result is the answer) and to
  // the first-component properties.
  static constexpr std::string_view kWriteToBothComponents[] = {
      "Operation17",      "Operation25", "Operation27", "Operation29", "SetTextMode",
      "SetPlacementCode", "Operation35", "Operation37", "Operation39", "Operation41",
      "Operation71",      "Operation73", "Operation77", "Operation79", "Operation81"};
  // The same, then to the associated-text properties.
  static constexpr std::string_view kWriteToBothComponentsAndAssociatedText[] = {"SetTextHeight", "Operation54"};
  // The component properties only.
  static constexpr std::string_view kComponentOnly[] = {
      "GetWidthMode", "SetWidthModeAndValue", "GetWidthValue", "Operation52", "Operation56", "Operation58",
      "Operation59",  "Operation60",          "Operation63",   "Operation64", "Operation84", "Operation85",
      "Operation86",  "Operation87",          "Operation89",   "Operation91", "Operation92", "Operation93",
      "Operation94",  "Operation95",          "Operation96",   "Operation97", "Operation98", "Operation99",
      "Operation100", "Operation101",         "Operation102",  "Operation103"};
  // The component properties only, when the annotation answers
  // QORIDrwSubString (E_FAIL otherwise).
  static constexpr std::string_view kComponentOnlyOnSubString[] = {"Operation104", "Operation105", "Operation106",
                                                                   "Operation107", "Operation108", "Operation109"};
  // Answered without work: QORTPSNotModifiableResult, E_FAIL.
  static constexpr std::string_view kAnsweredNotModifiable[] = {"Operation68", "Operation74"};
  static constexpr std::string_view kAnsweredFailure[] = {"Operation69", "Operation75"};
  // The platform base's.
  static constexpr std::string_view kPlatformBase[] = {
      "GetColor", "SetColor", "GetOrderedSupportedFrameNames", "GetFrameFillColor", "SetFrameFillColor", "SetValue"};
  // Logic of their own, written out below.
  static constexpr std::string_view kOwnLogic[] = {"SetTextColor",         "Operation46", "Operation50",
                                                   "InsertSymbol",         "Operation83", "Operation88",
                                                   "SetDimensionTextMode", "Operation110"};

  template <class Ret, bool IsResult, QOROperationName Name, class Call, class CallBase>
  Ret QORDelegate(Call&& iCall, CallBase&& iCallBase);

  HRESULT SetTextColor(int* iRed, int* iGreen, int* iBlue, int* iAlpha) override;
  HRESULT Operation46(int iValue) override;
  HRESULT Operation50(int* iFrameType) override;
  HRESULT InsertSymbol(const QORUnicodeString& iSymbol) override;
  HRESULT Operation83(int iValue) override;
  HRESULT Operation88(int iValue) override;
  HRESULT SetDimensionTextMode(int* iMode) override;
  HRESULT Operation110(int* iFlag) override;

 protected:
  // The annotation: the object this extension extends.
  QORBaseUnknown* Annotation() const { return GetImpl(); }

  // The three places; each gives the text properties with a reference, or null.
  QORIDrwTextProperties_var ComponentProperties() const;
  QORIDrwTextProperties_var FirstComponentProperties() const;
  QORIDrwTextProperties_var AssociatedTextProperties() const;

  // The result of a successful read: unchanged when the annotation declares
  // itself modifiable, QORTPSNotModifiableResult otherwise.
  HRESULT ModifiableResult(HRESULT iReadResult) const;

  // The behaviour groups. Each makes the call (the operation with the
  // caller's arguments, unchanged) on the text properties it reaches.
  template <class Call>
  HRESULT ReadWithModifiableCheck(Call&& iCall);
  template <class Call>
  HRESULT WriteToBothComponents(Call&& iCall);
  template <class Call>
  HRESULT WriteToBothComponentsAndAssociatedText(Call&& iCall);
  template <class Call>
  HRESULT ComponentOnly(Call&& iCall);
  template <class Call>
  HRESULT ComponentOnlyOnSubString(Call&& iCall);

 private:
  bool IsDimension() const;
  bool AnswersSubString() const;
};

static_assert(QOREachOperationInOneTable<QORIDrwTextProperties>(
                  QOREDrwTextPropertiesTPS::kReadWithModifiableCheck, QOREDrwTextPropertiesTPS::kWriteToBothComponents,
                  QOREDrwTextPropertiesTPS::kWriteToBothComponentsAndAssociatedText,
                  QOREDrwTextPropertiesTPS::kComponentOnly, QOREDrwTextPropertiesTPS::kComponentOnlyOnSubString,
                  QOREDrwTextPropertiesTPS::kAnsweredNotModifiable, QOREDrwTextPropertiesTPS::kAnsweredFailure,
                  QOREDrwTextPropertiesTPS::kPlatformBase, QOREDrwTextPropertiesTPS::kOwnLogic),
              "every operation of QORIDrwTextProperties is in exactly one behaviour group");

template <class Ret, bool IsResult, QOROperationName Name, class Call, class CallBase>
Ret QOREDrwTextPropertiesTPS::QORDelegate(Call&& iCall, CallBase&& iCallBase) {
  constexpr std::string_view name = Name.View();
  if constexpr (QOROperationIn(name, kReadWithModifiableCheck))
    return ReadWithModifiableCheck(iCall);
  else if constexpr (QOROperationIn(name, kWriteToBothComponents))
    return WriteToBothComponents(iCall);
  else if constexpr (QOROperationIn(name, kWriteToBothComponentsAndAssociatedText))
    return WriteToBothComponentsAndAssociatedText(iCall);
  else if constexpr (QOROperationIn(name, kComponentOnly))
    return ComponentOnly(iCall);
  else if constexpr (QOROperationIn(name, kComponentOnlyOnSubString))
    return ComponentOnlyOnSubString(iCall);
  else if constexpr (QOROperationIn(name, kAnsweredNotModifiable))
    return QORTPSNotModifiableResult;
  else if constexpr (QOROperationIn(name, kAnsweredFailure))
    return E_FAIL;
  else if constexpr (QOROperationIn(name, kPlatformBase))
    return iCallBase();
  else
    return iCallBase();  // kOwnLogic, never reached: the class's own operation overrides this one
}

template <class Call>
HRESULT QOREDrwTextPropertiesTPS::ReadWithModifiableCheck(Call&& iCall) {
  QORIDrwTextProperties_var component = ComponentProperties();
  if (!component) return E_FAIL;
  const HRESULT result = iCall(component.get());
  component = nullptr;
  if (FAILED(result)) return result;
  return ModifiableResult(result);
}

template <class Call>
HRESULT QOREDrwTextPropertiesTPS::WriteToBothComponents(Call&& iCall) {
  HRESULT result = E_FAIL;
  if (QORIDrwTextProperties_var component = ComponentProperties()) result = iCall(component.get());
  if (QORIDrwTextProperties_var first = FirstComponentProperties()) iCall(first.get());
  return result;
}

template <class Call>
HRESULT QOREDrwTextPropertiesTPS::WriteToBothComponentsAndAssociatedText(Call&& iCall) {
  const HRESULT result = WriteToBothComponents(iCall);
  if (QORIDrwTextProperties_var associated = AssociatedTextProperties()) iCall(associated.get());
  return result;
}

template <class Call>
HRESULT QOREDrwTextPropertiesTPS::ComponentOnly(Call&& iCall) {
  QORIDrwTextProperties_var component = ComponentProperties();
  return component ? iCall(component.get()) : E_FAIL;
}

template <class Call>
HRESULT QOREDrwTextPropertiesTPS::ComponentOnlyOnSubString(Call&& iCall) {
  if (!AnswersSubString()) return E_FAIL;
  return ComponentOnly(iCall);
}
