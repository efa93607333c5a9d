#include "QORDrwExtITextProperties.h"

#include "QORITPSDrawable.h"
#include "QORObjectModeler.h"

QORDrwExtITextProperties::QORDrwExtITextProperties() = default;
QORDrwExtITextProperties::~QORDrwExtITextProperties() = default;

QORMetaClass* QORDrwExtITextProperties::MetaObject() {
  static QORMetaClass* cache = nullptr;
  vbr::internal::om_guard guard;
  if (!cache)
    cache = vbr::internal::fct_RetrieveMetaObject("QORDrwExtITextProperties", QORCacheExtension,
                                                  QORIDrwTextProperties::MetaObject(), nullptr, "QORDraftingInterfaces",
                                                  sizeof(QORDrwExtITextProperties));
  return cache;
}

QORMetaClass* QORDrwExtITextProperties::GetMetaObject() const { return MetaObject(); }
const char* QORDrwExtITextProperties::IsA() const { return MetaObject()->GetClassName(); }
int QORDrwExtITextProperties::IsAKindOf(const char* iClassName) const {
  return QORMetaClass::IsAKindOf(MetaObject(), iClassName);
}

QORIDrwTextProperties_var QORDrwExtITextProperties::DrawingComponentTextProperties() const {
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(GetImpl());
  if (!drawable) return nullptr;
  QORBaseUnknown_var component;
  if (FAILED(drawable->GetDrawingComponent(component.Out())) || !component) return nullptr;
  return QORQuery<QORIDrwTextProperties>(component);
}

HRESULT QORDrwExtITextProperties::GetColor(unsigned int* oColor) {
  QORIDrwTextProperties_var properties = DrawingComponentTextProperties();
  return properties ? properties->GetColor(oColor) : E_FAIL;
}

HRESULT QORDrwExtITextProperties::SetColor(unsigned int iColor) {
  QORIDrwTextProperties_var properties = DrawingComponentTextProperties();
  return properties ? properties->SetColor(iColor) : E_FAIL;
}

HRESULT QORDrwExtITextProperties::GetOrderedSupportedFrameNames(QORListValQORUnicodeString* oNames) {
  QORIDrwTextProperties_var properties = DrawingComponentTextProperties();
  return properties ? properties->GetOrderedSupportedFrameNames(oNames) : E_FAIL;
}

HRESULT QORDrwExtITextProperties::GetFrameFillColor(unsigned int* oColor) {
  QORIDrwTextProperties_var properties = DrawingComponentTextProperties();
  return properties ? properties->GetFrameFillColor(oColor) : E_FAIL;
}

HRESULT QORDrwExtITextProperties::SetFrameFillColor(unsigned int iColor) {
  QORIDrwTextProperties_var properties = DrawingComponentTextProperties();
  return properties ? properties->SetFrameFillColor(iColor) : E_FAIL;
}

HRESULT QORDrwExtITextProperties::SetValue(double iValue) {
  QORIDrwTextProperties_var properties = DrawingComponentTextProperties();
  return properties ? properties->SetValue(iValue) : E_FAIL;
}

// The operations that the deriving extension class answers.
HRESULT QORDrwExtITextProperties::Operation16(QORUnicodeString*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation17(const QORUnicodeString&) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::GetTextHeight(double*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::SetTextHeight(double) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::GetTextColor(int*, int*, int*, int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::SetTextColor(int*, int*, int*, int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::GetAnchorPosition(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation25(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::GetTextInFront(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation27(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::GetBlankingMode(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation29(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation30(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::SetTextMode(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation32(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::SetPlacementCode(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation34(double*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation35(double) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation36(double*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation37(double) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation38(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation39(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation40(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation41(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::GetWidthMode(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::SetWidthModeAndValue(int, double) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::GetWidthValue(double*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation45(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation46(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation47(int*, int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::GetFrameType(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation50(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation51(QORUnicodeString*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation52(const QORUnicodeString&) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation53(int*, int*, int*, int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation54(int*, int*, int*, int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation55(double*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation56(double) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation57(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation58(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation59(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation60(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation63(int, double*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation64(int, double) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation65(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation66(QORUnicodeString*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::InsertSymbol(const QORUnicodeString&) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation68(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation69(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation70(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation71(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation72(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation73(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation74(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation75(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation76(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation77(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation78(double*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation79(double) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation80(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation81(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation82(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation83(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation84(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation85(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation86(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation87(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation88(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation89(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::SetDimensionTextMode(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation91(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation92(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation93(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation94(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation95(double*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation96(double) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation97(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation98(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation99(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation100(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation101(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation102(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation103(int, int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation104(int*, int*, int*, int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation105(int, int, int, int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation106(int*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation107(int) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation108(QORUnicodeString*) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation109(const QORUnicodeString&) { return E_NOTIMPL; }
HRESULT QORDrwExtITextProperties::Operation110(int*) { return E_NOTIMPL; }
