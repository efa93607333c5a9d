// Text properties of annotations: answers QORIDrwTextProperties on the
// annotation late types by handing each operation to the text properties of
// the annotation's drafting objects. Nothing is kept between calls; three
// roads lead to text properties, each looked up anew in every operation:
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
#pragma once

#include "QORDrwExtITextProperties.h"
#include "QORExtensionMacros.h"

// A success code other than S_OK: the read succeeded but the annotation does
// not allow it to be changed (callers testing for failure see a success).
inline constexpr HRESULT QORTPSNotModifiableResult = static_cast<HRESULT>(0x00040201);

class QOREDrwTextPropertiesTPS : public QORDrwExtITextProperties {
  QOR_DECLARE_CLASS(QOREDrwTextPropertiesTPS)
 public:
  HRESULT Operation16(QORUnicodeString* oFontName) override;
  HRESULT Operation17(const QORUnicodeString& iFontName) override;
  HRESULT GetTextHeight(double* oHeight) override;
  HRESULT SetTextHeight(double iHeight) override;
  HRESULT GetTextColor(int* oRed, int* oGreen, int* oBlue, int* oAlpha) override;
  HRESULT SetTextColor(int* iRed, int* iGreen, int* iBlue, int* iAlpha) override;
  HRESULT GetAnchorPosition(int* oPosition) override;
  HRESULT Operation25(int iPosition) override;
  HRESULT GetTextInFront(int* oInFront) override;
  HRESULT Operation27(int iInFront) override;
  HRESULT GetBlankingMode(int* oMode) override;
  HRESULT Operation29(int iMode) override;
  HRESULT Operation30(int* oMode) override;
  HRESULT SetTextMode(int iMode) override;
  HRESULT Operation32(int* oCode) override;
  HRESULT SetPlacementCode(int* iCode) override;
  HRESULT Operation34(double* oValue) override;
  HRESULT Operation35(double iValue) override;
  HRESULT Operation36(double* oValue) override;
  HRESULT Operation37(double iValue) override;
  HRESULT Operation38(int* oValue) override;
  HRESULT Operation39(int iValue) override;
  HRESULT Operation40(int* oValue) override;
  HRESULT Operation41(int iValue) override;
  HRESULT GetWidthMode(int* oMode) override;
  HRESULT SetWidthModeAndValue(int iMode, double iValue) override;
  HRESULT GetWidthValue(double* oValue) override;
  HRESULT Operation45(int* oValue) override;
  HRESULT Operation46(int iValue) override;
  HRESULT Operation47(int* oFirst, int* oSecond) override;
  HRESULT GetFrameType(int* oFrameType) override;
  HRESULT Operation50(int* iFrameType) override;
  HRESULT Operation51(QORUnicodeString* oFrameName) override;
  HRESULT Operation52(const QORUnicodeString& iFrameName) override;
  HRESULT Operation53(int* oRed, int* oGreen, int* oBlue, int* oAlpha) override;
  HRESULT Operation54(int* iRed, int* iGreen, int* iBlue, int* iAlpha) override;
  HRESULT Operation55(double* oValue) override;
  HRESULT Operation56(double iValue) override;
  HRESULT Operation57(int* oValue) override;
  HRESULT Operation58(int iValue) override;
  HRESULT Operation59(int* oValue) override;
  HRESULT Operation60(int iValue) override;
  HRESULT Operation63(int iIndex, double* oValue) override;
  HRESULT Operation64(int iIndex, double iValue) override;
  HRESULT Operation65(int* oValue) override;
  HRESULT Operation66(QORUnicodeString* ioSymbol) override;
  HRESULT InsertSymbol(const QORUnicodeString& iSymbol) override;
  HRESULT Operation68(int* oValue) override;
  HRESULT Operation69(int iValue) override;
  HRESULT Operation70(int* oValue) override;
  HRESULT Operation71(int iValue) override;
  HRESULT Operation72(int* oValue) override;
  HRESULT Operation73(int iValue) override;
  HRESULT Operation74(int* oValue) override;
  HRESULT Operation75(int iValue) override;
  HRESULT Operation76(int* oValue) override;
  HRESULT Operation77(int iValue) override;
  HRESULT Operation78(double* oValue) override;
  HRESULT Operation79(double iValue) override;
  HRESULT Operation80(int* oValue) override;
  HRESULT Operation81(int iValue) override;
  HRESULT Operation82(int* oValue) override;
  HRESULT Operation83(int iValue) override;
  HRESULT Operation84(int* oValue) override;
  HRESULT Operation85(int iValue) override;
  HRESULT Operation86(int* oValue) override;
  HRESULT Operation87(int iValue) override;
  HRESULT Operation88(int iValue) override;
  HRESULT Operation89(int* oValue) override;
  HRESULT SetDimensionTextMode(int* iMode) override;
  HRESULT Operation91(int* oValue) override;
  HRESULT Operation92(int iValue) override;
  HRESULT Operation93(int* oValue) override;
  HRESULT Operation94(int iValue) override;
  HRESULT Operation95(double* oValue) override;
  HRESULT Operation96(double iValue) override;
  HRESULT Operation97(int* iValue) override;
  HRESULT Operation98(int iValue) override;
  HRESULT Operation99(int* iValue) override;
  HRESULT Operation100(int iValue) override;
  HRESULT Operation101(int* oValue) override;
  HRESULT Operation102(int iValue) override;
  HRESULT Operation103(int iIndex, int* oValue) override;
  HRESULT Operation104(int* oStart, int* oEnd, int* oMode, int* oValue) override;
  HRESULT Operation105(int iStart, int iEnd, int iMode, int iValue) override;
  HRESULT Operation106(int* oValue) override;
  HRESULT Operation107(int iValue) override;
  HRESULT Operation108(QORUnicodeString* oText) override;
  HRESULT Operation109(const QORUnicodeString& iText) override;
  HRESULT Operation110(int* iFlag) override;

 protected:
  // The annotation: the object this extension extends.
  QORBaseUnknown* Annotation() const { return GetImpl(); }

  // The three roads; each gives the text properties with a reference, or null.
  QORIDrwTextProperties_var ComponentProperties() const;
  QORIDrwTextProperties_var FirstComponentProperties() const;
  QORIDrwTextProperties_var AssociatedTextProperties() const;

  // The result of a successful read: unchanged when the annotation declares
  // itself modifiable, QORTPSNotModifiableResult otherwise.
  HRESULT ModifiableResult(HRESULT iReadResult) const;

  // The behaviour groups. Each calls the given operation with the caller's
  // arguments, unchanged.
  template <class Operation, class... Args>
  HRESULT ReadWithModifiableCheck(Operation iOperation, Args&... iArgs);
  template <class Operation, class... Args>
  HRESULT WriteToBothComponents(Operation iOperation, Args&... iArgs);
  template <class Operation, class... Args>
  HRESULT WriteToBothComponentsAndAssociatedText(Operation iOperation, Args&... iArgs);
  template <class Operation, class... Args>
  HRESULT ComponentOnly(Operation iOperation, Args&... iArgs);
  template <class Operation, class... Args>
  HRESULT ComponentOnlyOnSubString(Operation iOperation, Args&... iArgs);

 private:
  bool IsDimension() const;
};

template <class Operation, class... Args>
HRESULT QOREDrwTextPropertiesTPS::ReadWithModifiableCheck(Operation iOperation, Args&... iArgs) {
  QORIDrwTextProperties_var component = ComponentProperties();
  if (!component) return E_FAIL;
  const HRESULT result = (component.get()->*iOperation)(iArgs...);
  component = nullptr;
  if (FAILED(result)) return result;
  return ModifiableResult(result);
}

template <class Operation, class... Args>
HRESULT QOREDrwTextPropertiesTPS::WriteToBothComponents(Operation iOperation, Args&... iArgs) {
  HRESULT result = E_FAIL;
  if (QORIDrwTextProperties_var component = ComponentProperties()) result = (component.get()->*iOperation)(iArgs...);
  if (QORIDrwTextProperties_var first = FirstComponentProperties()) (first.get()->*iOperation)(iArgs...);
  return result;
}

template <class Operation, class... Args>
HRESULT QOREDrwTextPropertiesTPS::WriteToBothComponentsAndAssociatedText(Operation iOperation, Args&... iArgs) {
  const HRESULT result = WriteToBothComponents(iOperation, iArgs...);
  if (QORIDrwTextProperties_var associated = AssociatedTextProperties()) (associated.get()->*iOperation)(iArgs...);
  return result;
}

template <class Operation, class... Args>
HRESULT QOREDrwTextPropertiesTPS::ComponentOnly(Operation iOperation, Args&... iArgs) {
  QORIDrwTextProperties_var component = ComponentProperties();
  return component ? (component.get()->*iOperation)(iArgs...) : E_FAIL;
}
