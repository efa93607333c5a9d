// The text-forwarding base of the text-like drafting adapters (datums, datum
// targets, roughness symbols, coordinate dimensions): besides the 34 shared
// operations of the drafting-component base, it answers the own operations of
// QORIDrwText and of QORIDrwPrivateText by handing each to the drawing
// component's interface of the same kind (E_FAIL when there is none), and the
// simple-text head that opens the adapters' own interfaces.
#pragma once

#include "QOREDrwComponent.h"
#include "QORExtensionMacros.h"
#include "QORIDrwPrivateText.h"
#include "QORIDrwSubText.h"
#include "QORIDrwText.h"
#include "QORVar.h"
#include "QueryDrawingComponentInterface.h"

class QOREDrwTextComponent : public QOREDrwComponent {
 public:
  QOREDrwTextComponent() noexcept;
  ~QOREDrwTextComponent() override;

  // The shared operations keep their names beside the private text's.
  using QOREDrwComponent::Operation16;
  using QOREDrwComponent::Operation17;
  using QOREDrwComponent::Operation18;
  using QOREDrwComponent::Operation19;
  using QOREDrwComponent::Operation20;
  using QOREDrwComponent::Operation21;
  using QOREDrwComponent::Operation22;
  using QOREDrwComponent::Operation23;
  using QOREDrwComponent::Operation26;

  // QORIDrwText's own operations.
  HRESULT SetString(QORUnicodeString iString, int iFirst, int iSecond);
  HRESULT GetString(QORUnicodeString* oString, int iFirst, int iSecond);
  HRESULT Operation52(void* iArgument);
  HRESULT Operation53(int iIndex, double iValue);
  HRESULT Operation54(void* iArgument);
  HRESULT Operation55(int iIndex, double iValue);
  HRESULT Operation56(int iFirst, int iSecond);
  HRESULT Operation57(int iIndex, void* iArgument);
  HRESULT Operation58(int iIndex, void* iArgument);
  HRESULT Operation59(int iFirst, int iSecond, int iThird, QORUnicodeString iString);
  HRESULT Operation60(void* iFirst, void* iSecond, void* iThird, void* iFourth);
  HRESULT Operation61(int iFirst, int iSecond, int iThird, int iFourth);
  HRESULT Operation62(int iFirst, int iSecond, int iThird, void* iFourth, void* iFifth);
  HRESULT Operation63(int iFirst, int iSecond, int iThird, void* iFourth, void* iFifth);
  HRESULT Operation64(int iFirst, int iSecond, int iThird, void* iFourth, void* iFifth);
  HRESULT Operation65(int iIndex, void* iFirst, void* iSecond);
  HRESULT Operation66(void* iArgument);
  HRESULT Operation67(void* iFirst, void* iSecond);
  HRESULT Operation68(void* iArgument);
  HRESULT Operation69(int iValue);
  HRESULT Operation70(void* iArgument);
  HRESULT Operation71(QORUnicodeString iFirst, int iSecond, int iThird, QORUnicodeString iFourth);

  // QORIDrwPrivateText's operations.
  HRESULT Operation16(QORDrwPrivateTextData* iData);
  HRESULT Operation17(QORDrwPrivateTextData* iData);
  HRESULT Operation18(QORDrwPrivateTextData* iData, int iFirst, int iSecond);
  HRESULT Operation19(QORDrwPrivateTextData* iData);
  HRESULT Operation20();
  HRESULT Operation21(QORDrwPrivateTextData* iFirst, QORDrwPrivateTextData* iSecond);
  HRESULT Operation22(QORDrwPrivateTextData* iData);
  HRESULT Operation23(QORDrwPrivateTextData* iData);
  HRESULT Operation24(QORDrwPrivateTextData* iData, int iFirst, int iSecond);
  HRESULT Operation25();
  HRESULT Operation26(QORBaseUnknown_var iHandle);
  HRESULT Operation27(QORDrwPrivateTextData* iFirst, QORDrwPrivateTextData* iSecond);
  HRESULT GetTextVersion(int* oVersion);

  // The simple-text head: reads answered by the drawing component's
  // QORIDrwSimpleText (a null handle without it), and answers of its own.
  int GetIntegerValue();
  double GetRealValue();
  QORIDrwText_var GetText();
  int GetSecondIntegerValue();
  QORIDrwText_var GetTextAt(int iIndex);
  void SetIntegerValue(int iValue);
  void SetRealValue(double iValue);
  void SetSubText(int iFirst, int iSecond, QORIDrwSubText_var iSubText);
  void SetSecondSubText(int iFirst, int iSecond, QORIDrwSubText_var iSubText);
  void SetIntegerPair(int iFirst, int iSecond);

 protected:
  // The bodies the head is made of.
  QORIDrwText_var ReadSimpleText();
  QORIDrwText_var ReadSimpleTextAt(int iIndex);
  double ReturnZeroDouble();
  template <class... Args>
  void DoNothing(const Args&...) {}
  void ReleaseHandleArgument(int iFirst, int iSecond, QORIDrwSubText_var iHandle);

  // The operation on the drawing component's Itf, or E_FAIL without it.
  template <class Itf, class Call>
  HRESULT ForwardTo(Call iCall) {
    QORVar<Itf> component = QueryDrawingComponent<Itf>(this);
    return component ? iCall(component.get()) : E_FAIL;
  }
};

// The condition of conditional drafting-text extensions: 1 when the object's
// drawing component answers QORIDrwText, else 0 (also for a null object, an
// object that is not drawable, or one without drawing component).
extern "C" QOR_MODULE_EXPORT int QORTPSConditionQORIDrwText(QORBaseUnknown* iObject);
