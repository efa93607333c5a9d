#include "QORDrwTextPropertiesStandIn.h"

#include "QORIDftElementWithStandard.h"

#include <cstring>
#include <iterator>

namespace {

// The operations of QORIDrwTextProperties by their order (index 0 is order 1).
const char* const kOperationNames[] = {"Operation16",          "Operation17",       "GetTextHeight",
                                       "SetTextHeight",        "GetTextColor",      "GetColor",
                                       "SetTextColor",         "SetColor",          "GetAnchorPosition",
                                       "Operation25",          "GetTextInFront",    "Operation27",
                                       "GetBlankingMode",      "Operation29",       "Operation30",
                                       "SetTextMode",          "Operation32",       "SetPlacementCode",
                                       "Operation34",          "Operation35",       "Operation36",
                                       "Operation37",          "Operation38",       "Operation39",
                                       "Operation40",          "Operation41",       "GetWidthMode",
                                       "SetWidthModeAndValue", "GetWidthValue",     "Operation45",
                                       "Operation46",          "Operation47",       "GetOrderedSupportedFrameNames",
                                       "GetFrameType",         "Operation50",       "Operation51",
                                       "Operation52",          "Operation53",       "Operation54",
                                       "Operation55",          "Operation56",       "Operation57",
                                       "Operation58",          "Operation59",       "Operation60",
                                       "GetFrameFillColor",    "SetFrameFillColor", "Operation63",
                                       "Operation64",          "Operation65",       "Operation66",
                                       "InsertSymbol",         "Operation68",       "Operation69",
                                       "Operation70",          "Operation71",       "Operation72",
                                       "Operation73",          "Operation74",       "Operation75",
                                       "Operation76",          "Operation77",       "Operation78",
                                       "Operation79",          "Operation80",       "Operation81",
                                       "Operation82",          "Operation83",       "Operation84",
                                       "Operation85",          "Operation86",       "Operation87",
                                       "Operation88",          "Operation89",       "SetDimensionTextMode",
                                       "Operation91",          "Operation92",       "Operation93",
                                       "Operation94",          "Operation95",       "Operation96",
                                       "Operation97",          "Operation98",       "Operation99",
                                       "Operation100",         "Operation101",      "Operation102",
                                       "Operation103",         "Operation104",      "Operation105",
                                       "Operation106",         "Operation107",      "Operation108",
                                       "Operation109",         "Operation110",      "SetValue"};

// The stand-in's answer to QORIDrwTextProperties: every operation goes to the
// object with its order.
class TextPropertiesFacet : public QORFacet<QORIDrwTextProperties, QORDrwTextPropertiesStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation16(QORUnicodeString* oFontName) override { return owner().Receive(1, oFontName); }
  HRESULT Operation17(const QORUnicodeString& iFontName) override { return owner().Receive(2, iFontName); }
  HRESULT GetTextHeight(double* oHeight) override { return owner().Receive(3, oHeight); }
  HRESULT SetTextHeight(double iHeight) override { return owner().Receive(4, iHeight); }
  HRESULT GetTextColor(int* oRed, int* oGreen, int* oBlue, int* oAlpha) override {
    return owner().Receive(5, oRed, oGreen, oBlue, oAlpha);
  }
  HRESULT GetColor(unsigned int* oColor) override { return owner().Receive(6, oColor); }
  HRESULT SetTextColor(int* iRed, int* iGreen, int* iBlue, int* iAlpha) override {
    return owner().Receive(7, iRed, iGreen, iBlue, iAlpha);
  }
  HRESULT SetColor(unsigned int iColor) override { return owner().Receive(8, iColor); }
  HRESULT GetAnchorPosition(int* oPosition) override { return owner().Receive(9, oPosition); }
  HRESULT Operation25(int iPosition) override { return owner().Receive(10, iPosition); }
  HRESULT GetTextInFront(int* oInFront) override { return owner().Receive(11, oInFront); }
  HRESULT Operation27(int iInFront) override { return owner().Receive(12, iInFront); }
  HRESULT GetBlankingMode(int* oMode) override { return owner().Receive(13, oMode); }
  HRESULT Operation29(int iMode) override { return owner().Receive(14, iMode); }
  HRESULT Operation30(int* oMode) override { return owner().Receive(15, oMode); }
  HRESULT SetTextMode(int iMode) override { return owner().Receive(16, iMode); }
  HRESULT Operation32(int* oCode) override { return owner().Receive(17, oCode); }
  HRESULT SetPlacementCode(int* iCode) override { return owner().Receive(18, iCode); }
  HRESULT Operation34(double* oValue) override { return owner().Receive(19, oValue); }
  HRESULT Operation35(double iValue) override { return owner().Receive(20, iValue); }
  HRESULT Operation36(double* oValue) override { return owner().Receive(21, oValue); }
  HRESULT Operation37(double iValue) override { return owner().Receive(22, iValue); }
  HRESULT Operation38(int* oValue) override { return owner().Receive(23, oValue); }
  HRESULT Operation39(int iValue) override { return owner().Receive(24, iValue); }
  HRESULT Operation40(int* oValue) override { return owner().Receive(25, oValue); }
  HRESULT Operation41(int iValue) override { return owner().Receive(26, iValue); }
  HRESULT GetWidthMode(int* oMode) override { return owner().Receive(27, oMode); }
  HRESULT SetWidthModeAndValue(int iMode, double iValue) override { return owner().Receive(28, iMode, iValue); }
  HRESULT GetWidthValue(double* oValue) override { return owner().Receive(29, oValue); }
  HRESULT Operation45(int* oValue) override { return owner().Receive(30, oValue); }
  HRESULT Operation46(int iValue) override { return owner().Receive(31, iValue); }
  HRESULT Operation47(int* oFirst, int* oSecond) override { return owner().Receive(32, oFirst, oSecond); }
  HRESULT GetOrderedSupportedFrameNames(QORListValQORUnicodeString* oNames) override {
    return owner().Receive(33, oNames);
  }
  HRESULT GetFrameType(int* oFrameType) override { return owner().Receive(34, oFrameType); }
  HRESULT Operation50(int* iFrameType) override { return owner().Receive(35, iFrameType); }
  HRESULT Operation51(QORUnicodeString* oFrameName) override { return owner().Receive(36, oFrameName); }
  HRESULT Operation52(const QORUnicodeString& iFrameName) override { return owner().Receive(37, iFrameName); }
  HRESULT Operation53(int* oRed, int* oGreen, int* oBlue, int* oAlpha) override {
    return owner().Receive(38, oRed, oGreen, oBlue, oAlpha);
  }
  HRESULT Operation54(int* iRed, int* iGreen, int* iBlue, int* iAlpha) override {
    return owner().Receive(39, iRed, iGreen, iBlue, iAlpha);
  }
  HRESULT Operation55(double* oValue) override { return owner().Receive(40, oValue); }
  HRESULT Operation56(double iValue) override { return owner().Receive(41, iValue); }
  HRESULT Operation57(int* oValue) override { return owner().Receive(42, oValue); }
  HRESULT Operation58(int iValue) override { return owner().Receive(43, iValue); }
  HRESULT Operation59(int* oValue) override { return owner().Receive(44, oValue); }
  HRESULT Operation60(int iValue) override { return owner().Receive(45, iValue); }
  HRESULT GetFrameFillColor(unsigned int* oColor) override { return owner().Receive(46, oColor); }
  HRESULT SetFrameFillColor(unsigned int iColor) override { return owner().Receive(47, iColor); }
  HRESULT Operation63(int iIndex, double* oValue) override { return owner().Receive(48, iIndex, oValue); }
  HRESULT Operation64(int iIndex, double iValue) override { return owner().Receive(49, iIndex, iValue); }
  HRESULT Operation65(int* oValue) override { return owner().Receive(50, oValue); }
  HRESULT Operation66(QORUnicodeString* ioSymbol) override { return owner().Receive(51, ioSymbol); }
  HRESULT InsertSymbol(const QORUnicodeString& iSymbol) override { return owner().Receive(52, iSymbol); }
  HRESULT Operation68(int* oValue) override { return owner().Receive(53, oValue); }
  HRESULT Operation69(int iValue) override { return owner().Receive(54, iValue); }
  HRESULT Operation70(int* oValue) override { return owner().Receive(55, oValue); }
  HRESULT Operation71(int iValue) override { return owner().Receive(56, iValue); }
  HRESULT Operation72(int* oValue) override { return owner().Receive(57, oValue); }
  HRESULT Operation73(int iValue) override { return owner().Receive(58, iValue); }
  HRESULT Operation74(int* oValue) override { return owner().Receive(59, oValue); }
  HRESULT Operation75(int iValue) override { return owner().Receive(60, iValue); }
  HRESULT Operation76(int* oValue) override { return owner().Receive(61, oValue); }
  HRESULT Operation77(int iValue) override { return owner().Receive(62, iValue); }
  HRESULT Operation78(double* oValue) override { return owner().Receive(63, oValue); }
  HRESULT Operation79(double iValue) override { return owner().Receive(64, iValue); }
  HRESULT Operation80(int* oValue) override { return owner().Receive(65, oValue); }
  HRESULT Operation81(int iValue) override { return owner().Receive(66, iValue); }
  HRESULT Operation82(int* oValue) override { return owner().Receive(67, oValue); }
  HRESULT Operation83(int iValue) override { return owner().Receive(68, iValue); }
  HRESULT Operation84(int* oValue) override { return owner().Receive(69, oValue); }
  HRESULT Operation85(int iValue) override { return owner().Receive(70, iValue); }
  HRESULT Operation86(int* oValue) override { return owner().Receive(71, oValue); }
  HRESULT Operation87(int iValue) override { return owner().Receive(72, iValue); }
  HRESULT Operation88(int iValue) override { return owner().Receive(73, iValue); }
  HRESULT Operation89(int* oValue) override { return owner().Receive(74, oValue); }
  HRESULT SetDimensionTextMode(int* iMode) override { return owner().Receive(75, iMode); }
  HRESULT Operation91(int* oValue) override { return owner().Receive(76, oValue); }
  HRESULT Operation92(int iValue) override { return owner().Receive(77, iValue); }
  HRESULT Operation93(int* oValue) override { return owner().Receive(78, oValue); }
  HRESULT Operation94(int iValue) override { return owner().Receive(79, iValue); }
  HRESULT Operation95(double* oValue) override { return owner().Receive(80, oValue); }
  HRESULT Operation96(double iValue) override { return owner().Receive(81, iValue); }
  HRESULT Operation97(int* iValue) override { return owner().Receive(82, iValue); }
  HRESULT Operation98(int iValue) override { return owner().Receive(83, iValue); }
  HRESULT Operation99(int* iValue) override { return owner().Receive(84, iValue); }
  HRESULT Operation100(int iValue) override { return owner().Receive(85, iValue); }
  HRESULT Operation101(int* oValue) override { return owner().Receive(86, oValue); }
  HRESULT Operation102(int iValue) override { return owner().Receive(87, iValue); }
  HRESULT Operation103(int iIndex, int* oValue) override { return owner().Receive(88, iIndex, oValue); }
  HRESULT Operation104(int* oStart, int* oEnd, int* oMode, int* oValue) override {
    return owner().Receive(89, oStart, oEnd, oMode, oValue);
  }
  HRESULT Operation105(int iStart, int iEnd, int iMode, int iValue) override {
    return owner().Receive(90, iStart, iEnd, iMode, iValue);
  }
  HRESULT Operation106(int* oValue) override { return owner().Receive(91, oValue); }
  HRESULT Operation107(int iValue) override { return owner().Receive(92, iValue); }
  HRESULT Operation108(QORUnicodeString* oText) override { return owner().Receive(93, oText); }
  HRESULT Operation109(const QORUnicodeString& iText) override { return owner().Receive(94, iText); }
  HRESULT Operation110(int* iFlag) override { return owner().Receive(95, iFlag); }
  HRESULT SetValue(double iValue) override { return owner().Receive(96, iValue); }
};

// The element's drafting standard, when a test gave it one.
class ElementWithStandardFacet : public QORFacet<QORIDftElementWithStandard, QORDrwTextPropertiesStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetStandard(QORBaseUnknown** oStandard) override {
    if (!oStandard) return E_POINTER;
    *oStandard = owner().Standard();
    if (!*oStandard) return E_FAIL;
    (*oStandard)->AddRef();
    return S_OK;
  }
};

}  // namespace

QORDrwTextPropertiesStandIn::QORDrwTextPropertiesStandIn(const char* iLateType) : QORObject(iLateType) {}

QORDrwTextPropertiesStandIn::~QORDrwTextPropertiesStandIn() { SetStandard(nullptr); }

int QORDrwTextPropertiesStandIn::OrderOf(const char* iOperationName) {
  if (!iOperationName) return 0;
  for (int index = 0; index < static_cast<int>(std::size(kOperationNames)); ++index)
    if (std::strcmp(kOperationNames[index], iOperationName) == 0) return index + 1;
  return 0;
}

bool QORDrwTextPropertiesStandIn::TakesValuesByAddress(int iOperation) {
  switch (iOperation) {
    case 7:   // SetTextColor
    case 18:  // SetPlacementCode
    case 35:  // frame code
    case 39:  // frame colour
    case 75:  // SetDimensionTextMode
    case 82:
    case 84:
    case 95:  // refresh
      return true;
    default:
      return false;
  }
}

void QORDrwTextPropertiesStandIn::SetStandard(QORBaseUnknown* iStandard) { QORReplaceHeld(standard_, iStandard); }

std::vector<int> QORDrwTextPropertiesStandIn::Operations() const {
  std::vector<int> operations;
  for (const QORDrwTextPropertiesCall& call : calls_) operations.push_back(call.operation);
  return operations;
}

int QORDrwTextPropertiesStandIn::CallCount(int iOperation) const {
  int count = 0;
  for (const QORDrwTextPropertiesCall& call : calls_) count += call.operation == iOperation;
  return count;
}

const QORDrwTextPropertiesCall* QORDrwTextPropertiesStandIn::LastCall(int iOperation) const {
  for (auto call = calls_.rbegin(); call != calls_.rend(); ++call)
    if (call->operation == iOperation) return &*call;
  return nullptr;
}

std::vector<double> QORDrwTextPropertiesStandIn::Values(int iOperation) const {
  auto found = values_.find(iOperation);
  return found == values_.end() ? std::vector<double>{} : found->second;
}

QORUnicodeString QORDrwTextPropertiesStandIn::Text(int iOperation) const {
  auto found = texts_.find(iOperation);
  return found == texts_.end() ? QORUnicodeString() : found->second;
}

HRESULT QORDrwTextPropertiesStandIn::ResultOf(int iOperation) const {
  auto found = results_.find(iOperation);
  return found == results_.end() ? S_OK : found->second;
}

// A write keeps its values under its own order and under the read it pairs
// with, so that the read gives them back.
void QORDrwTextPropertiesStandIn::Keep(const QORDrwTextPropertiesCall& iCall) {
  const int operation = iCall.operation;
  values_[operation] = iCall.numbers;
  texts_[operation] = iCall.text;
  if (operation == 28) {  // SetWidthModeAndValue: GetWidthMode and GetWidthValue
    if (iCall.numbers.size() == 2) {
      values_[27] = {iCall.numbers[0]};
      values_[29] = {iCall.numbers[1]};
    }
    return;
  }
  int read = 0;
  if (operation == 7)  // SetTextColor: GetTextColor
    read = 5;
  else if (operation > 1 && operation != 95 && operation != 96)
    read = operation - 1;
  if (read) {
    values_[read] = iCall.numbers;
    texts_[read] = iCall.text;
  }
}

void QORDrwTextPropertiesStandIn::Take(QORDrwTextPropertiesCall& ioCall, bool, int iValue) {
  ioCall.numbers.push_back(iValue);
}
void QORDrwTextPropertiesStandIn::Take(QORDrwTextPropertiesCall& ioCall, bool, unsigned int iValue) {
  ioCall.numbers.push_back(iValue);
}
void QORDrwTextPropertiesStandIn::Take(QORDrwTextPropertiesCall& ioCall, bool, double iValue) {
  ioCall.numbers.push_back(iValue);
}
void QORDrwTextPropertiesStandIn::Take(QORDrwTextPropertiesCall& ioCall, bool, const QORUnicodeString& iValue) {
  ioCall.text = iValue;
}
void QORDrwTextPropertiesStandIn::Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, const int* iValue) {
  if (iByAddress && iValue) ioCall.numbers.push_back(*iValue);
}
void QORDrwTextPropertiesStandIn::Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, const unsigned int* iValue) {
  if (iByAddress && iValue) ioCall.numbers.push_back(*iValue);
}
void QORDrwTextPropertiesStandIn::Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, const double* iValue) {
  if (iByAddress && iValue) ioCall.numbers.push_back(*iValue);
}
// A string given by address to a read may carry an input (a symbol read
// starts from the caller's text): it is recorded too.
void QORDrwTextPropertiesStandIn::Take(QORDrwTextPropertiesCall& ioCall, bool, const QORUnicodeString* iValue) {
  if (iValue) ioCall.text = *iValue;
}
void QORDrwTextPropertiesStandIn::Take(QORDrwTextPropertiesCall&, bool, const QORListValQORUnicodeString*) {}

double QORDrwTextPropertiesStandIn::Fill::NextNumber() {
  auto found = standIn.values_.find(operation);
  if (found == standIn.values_.end() || next >= found->second.size()) {
    ++next;
    return 0.0;
  }
  return found->second[next++];
}
void QORDrwTextPropertiesStandIn::Fill::operator()(int* oValue) {
  const double value = NextNumber();
  if (oValue) *oValue = static_cast<int>(value);
}
void QORDrwTextPropertiesStandIn::Fill::operator()(unsigned int* oValue) {
  const double value = NextNumber();
  if (oValue) *oValue = static_cast<unsigned int>(value);
}
void QORDrwTextPropertiesStandIn::Fill::operator()(double* oValue) {
  const double value = NextNumber();
  if (oValue) *oValue = value;
}
void QORDrwTextPropertiesStandIn::Fill::operator()(QORUnicodeString* oValue) {
  if (oValue) *oValue = standIn.Text(operation);
}
void QORDrwTextPropertiesStandIn::Fill::operator()(QORListValQORUnicodeString* oValue) {
  if (oValue) *oValue = standIn.frameNames_;
}

HRESULT QORDrwTextPropertiesStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwTextProperties) return ProvideFacet<TextPropertiesFacet>(oObject);
  if (iid == IID_QORIDftElementWithStandard && standard_) return ProvideFacet<ElementWithStandardFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
