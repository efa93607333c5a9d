#include "QOREDrwTextComponent.h"

#include "QORExtensionMacros.h"
#include "QORIDrwSimpleText.h"
#include "QORITPSDrawable.h"
#include "QORTPSReturnBodies.h"

QOREDrwTextComponent::QOREDrwTextComponent() noexcept = default;

QOREDrwTextComponent::~QOREDrwTextComponent() = default;

// Strings passed by value reach the component as copies of the member's own
// parameters, which go when the member returns, with or without component.
HRESULT QOREDrwTextComponent::SetString(QORUnicodeString iString, int iFirst, int iSecond) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->SetString(iString, iFirst, iSecond); });
}

HRESULT QOREDrwTextComponent::GetString(QORUnicodeString* oString, int iFirst, int iSecond) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->GetString(oString, iFirst, iSecond); });
}

HRESULT QOREDrwTextComponent::Operation52(void* iArgument) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation52(iArgument); });
}

HRESULT QOREDrwTextComponent::Operation53(int iIndex, double iValue) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation53(iIndex, iValue); });
}

HRESULT QOREDrwTextComponent::Operation54(void* iArgument) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation54(iArgument); });
}

HRESULT QOREDrwTextComponent::Operation55(int iIndex, double iValue) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation55(iIndex, iValue); });
}

HRESULT QOREDrwTextComponent::Operation56(int iFirst, int iSecond) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation56(iFirst, iSecond); });
}

HRESULT QOREDrwTextComponent::Operation57(int iIndex, void* iArgument) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation57(iIndex, iArgument); });
}

HRESULT QOREDrwTextComponent::Operation58(int iIndex, void* iArgument) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation58(iIndex, iArgument); });
}

HRESULT QOREDrwTextComponent::Operation59(int iFirst, int iSecond, int iThird, QORUnicodeString iString) {
  return ForwardTo<QORIDrwText>(
      [&](QORIDrwText* iText) { return iText->Operation59(iFirst, iSecond, iThird, iString); });
}

HRESULT QOREDrwTextComponent::Operation60(void* iFirst, void* iSecond, void* iThird, void* iFourth) {
  return ForwardTo<QORIDrwText>(
      [&](QORIDrwText* iText) { return iText->Operation60(iFirst, iSecond, iThird, iFourth); });
}

HRESULT QOREDrwTextComponent::Operation61(int iFirst, int iSecond, int iThird, int iFourth) {
  return ForwardTo<QORIDrwText>(
      [&](QORIDrwText* iText) { return iText->Operation61(iFirst, iSecond, iThird, iFourth); });
}

HRESULT QOREDrwTextComponent::Operation62(int iFirst, int iSecond, int iThird, void* iFourth, void* iFifth) {
  return ForwardTo<QORIDrwText>(
      [&](QORIDrwText* iText) { return iText->Operation62(iFirst, iSecond, iThird, iFourth, iFifth); });
}

HRESULT QOREDrwTextComponent::Operation63(int iFirst, int iSecond, int iThird, void* iFourth, void* iFifth) {
  return ForwardTo<QORIDrwText>(
      [&](QORIDrwText* iText) { return iText->Operation63(iFirst, iSecond, iThird, iFourth, iFifth); });
}

HRESULT QOREDrwTextComponent::Operation64(int iFirst, int iSecond, int iThird, void* iFourth, void* iFifth) {
  return ForwardTo<QORIDrwText>(
      [&](QORIDrwText* iText) { return iText->Operation64(iFirst, iSecond, iThird, iFourth, iFifth); });
}

HRESULT QOREDrwTextComponent::Operation65(int iIndex, void* iFirst, void* iSecond) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation65(iIndex, iFirst, iSecond); });
}

HRESULT QOREDrwTextComponent::Operation66(void* iArgument) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation66(iArgument); });
}

HRESULT QOREDrwTextComponent::Operation67(void* iFirst, void* iSecond) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation67(iFirst, iSecond); });
}

HRESULT QOREDrwTextComponent::Operation68(void* iArgument) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation68(iArgument); });
}

HRESULT QOREDrwTextComponent::Operation69(int iValue) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation69(iValue); });
}

HRESULT QOREDrwTextComponent::Operation70(void* iArgument) {
  return ForwardTo<QORIDrwText>([&](QORIDrwText* iText) { return iText->Operation70(iArgument); });
}

HRESULT QOREDrwTextComponent::Operation71(QORUnicodeString iFirst, int iSecond, int iThird, QORUnicodeString iFourth) {
  return ForwardTo<QORIDrwText>(
      [&](QORIDrwText* iText) { return iText->Operation71(iFirst, iSecond, iThird, iFourth); });
}

HRESULT QOREDrwTextComponent::Operation16(QORDrwPrivateTextData* iData) {
  return ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->Operation16(iData); });
}

HRESULT QOREDrwTextComponent::Operation17(QORDrwPrivateTextData* iData) {
  return ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->Operation17(iData); });
}

HRESULT QOREDrwTextComponent::Operation18(QORDrwPrivateTextData* iData, int iFirst, int iSecond) {
  return ForwardTo<QORIDrwPrivateText>(
      [&](QORIDrwPrivateText* iText) { return iText->Operation18(iData, iFirst, iSecond); });
}

HRESULT QOREDrwTextComponent::Operation19(QORDrwPrivateTextData* iData) {
  return ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->Operation19(iData); });
}

HRESULT QOREDrwTextComponent::Operation20() {
  return ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->Operation20(); });
}

HRESULT QOREDrwTextComponent::Operation21(QORDrwPrivateTextData* iFirst, QORDrwPrivateTextData* iSecond) {
  return ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->Operation21(iFirst, iSecond); });
}

HRESULT QOREDrwTextComponent::Operation22(QORDrwPrivateTextData* iData) {
  return ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->Operation22(iData); });
}

HRESULT QOREDrwTextComponent::Operation23(QORDrwPrivateTextData* iData) {
  return ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->Operation23(iData); });
}

HRESULT QOREDrwTextComponent::Operation24(QORDrwPrivateTextData* iData, int iFirst, int iSecond) {
  return ForwardTo<QORIDrwPrivateText>(
      [&](QORIDrwPrivateText* iText) { return iText->Operation24(iData, iFirst, iSecond); });
}

HRESULT QOREDrwTextComponent::Operation27(QORDrwPrivateTextData* iFirst, QORDrwPrivateTextData* iSecond) {
  return ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->Operation27(iFirst, iSecond); });
}

HRESULT QOREDrwTextComponent::GetTextVersion(int* oVersion) {
  return ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->GetTextVersion(oVersion); });
}

HRESULT QOREDrwTextComponent::Operation25() { return ReturnNotImplemented(); }

HRESULT QOREDrwTextComponent::Operation26(QORBaseUnknown_var iHandle) {
  // The component gets its own reference; the caller's handle goes on every path.
  const HRESULT result =
      ForwardTo<QORIDrwPrivateText>([&](QORIDrwPrivateText* iText) { return iText->Operation26(iHandle); });
  iHandle = nullptr;
  return result;
}

QORIDrwText_var QOREDrwTextComponent::ReadSimpleText() {
  QORIDrwText_var result;
  if (QORIDrwSimpleText_var simple = QueryDrawingComponent<QORIDrwSimpleText>(this)) result = simple.get()->GetText();
  return result;
}

QORIDrwText_var QOREDrwTextComponent::ReadSimpleTextAt(int iIndex) {
  QORIDrwText_var result;
  if (QORIDrwSimpleText_var simple = QueryDrawingComponent<QORIDrwSimpleText>(this))
    result = simple.get()->GetTextAt(iIndex);
  return result;
}

double QOREDrwTextComponent::ReturnZeroDouble() { return 0.0; }

void QOREDrwTextComponent::ReleaseHandleArgument(int, int, QORIDrwSubText_var iHandle) { iHandle = nullptr; }

int QOREDrwTextComponent::GetIntegerValue() { return ReturnOk(); }

double QOREDrwTextComponent::GetRealValue() { return ReturnZeroDouble(); }

QORIDrwText_var QOREDrwTextComponent::GetText() { return ReadSimpleText(); }

int QOREDrwTextComponent::GetSecondIntegerValue() { return ReturnOk(); }

QORIDrwText_var QOREDrwTextComponent::GetTextAt(int iIndex) { return ReadSimpleTextAt(iIndex); }

void QOREDrwTextComponent::SetIntegerValue(int iValue) { DoNothing(iValue); }

void QOREDrwTextComponent::SetRealValue(double iValue) { DoNothing(iValue); }

void QOREDrwTextComponent::SetSubText(int iFirst, int iSecond, QORIDrwSubText_var iSubText) {
  ReleaseHandleArgument(iFirst, iSecond, std::move(iSubText));
}

void QOREDrwTextComponent::SetSecondSubText(int iFirst, int iSecond, QORIDrwSubText_var iSubText) {
  ReleaseHandleArgument(iFirst, iSecond, std::move(iSubText));
}

void QOREDrwTextComponent::SetIntegerPair(int iFirst, int iSecond) { DoNothing(iFirst, iSecond); }

// Whether an annotation may be given the drafting-text extension: its drawing
// component must answer QORIDrwText.
extern "C" QOR_MODULE_EXPORT int QORTPSConditionQORIDrwText(QORBaseUnknown* iObject) {
  if (!iObject) return 0;
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(iObject);
  if (!drawable) return 0;
  QORBaseUnknown* component = nullptr;
  if (FAILED(drawable.get()->GetDrawingComponent(&component))) {
    if (component) component->Release();
    return 0;
  }
  if (!component) return 0;
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(component);
  component->Release();
  return QORQuery<QORIDrwText>(identity) ? 1 : 0;
}
