/*
 * Lets one object stand in for many drawing-dimension and annotation interfaces, with the roles
 * given at construction deciding which of them it answers to. A query lands in QueryOwnInterface,
 * which hands out a facet; the facet's methods read or write fields of the owning part and report
 * the call through Receive. Facets hold no data of their own, so two facets of one part that use
 * the same field see each other's changes. Receive logs the call and supplies the HRESULT, which
 * can be preset per operation name, while the data moves regardless of that result.
 */
#include "QORDrwDimensionPart.h"

#include "QORAnnBlockValueInterfaces.h"
#include "QORDrwDimValueInterfaces.h"

// Roles are stored as given, with no check on the combination, so one part may play several roles
// at once. The late type name goes straight to the base object.
QORDrwDimensionPart::QORDrwDimensionPart(unsigned iRoles, const char* iLateType)
    : QORObject(iLateType), roles_(iRoles) {}

QORDrwDimensionPart::~QORDrwDimensionPart() = default;

// Finds the part behind any of its interface pointers. The returned pointer carries no reference
// of its own, because the local handle gives up its hold on return; the caller must keep the
// object alive by other means.
QORDrwDimensionPart* QORDrwDimensionPart::From(QORBaseUnknown* iObject) {
  // A facet is a separate class that does not derive from the part, so casting the incoming
  // pointer directly would fail. Asking for the base interface first leads back to the object that
  // owns the facet.
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  // Yields nullptr when the identity is null or belongs to an object of another class, so callers
  // have to test the result.
  return dynamic_cast<QORDrwDimensionPart*>(identity.get());
}

// Common end point of the facet methods: records the call, then picks its return code. Input
// values are passed along for the record, whereas output pointers are left out. Being a template
// defined in this source file, it can be instantiated implicitly only from code here.
template <class... Args>
HRESULT QORDrwDimensionPart::Receive(const char* iInterface, const char* iOperation, const Args&... iArguments) {
  calls_.Record(iInterface, iOperation, iArguments...);
  // The lookup uses the operation name without the interface name. A result preset for
  // "GetEndPoints" therefore applies to the dimension line, linear line and extension line facets
  // alike. With no entry the call succeeds with S_OK.
  auto found = results_.find(iOperation);
  return found == results_.end() ? S_OK : found->second;
}

namespace {
// Turns a stored base handle into the typed handle a facet has to return. Related objects can thus
// be kept in the part as plain base handles, whatever interface they are later asked for.
template <class Itf>
QORVar<Itf> HandleOf(const QORBaseUnknown_var& iObject) {
  return QORVar<Itf>(iObject);
}
}  // namespace

// Entry point to the dimension value: substitute, main and second component are separate objects
// held by the part. Methods that return a handle or number have no way to pass on a preset
// HRESULT, so they drop what Receive returns.
class QORDrwDimensionPart::ValueFacet : public QORFacet<QORIDrwDimValue, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  QORIDrwDimSubstituteValue_var GetSubstitute() override {
    owner().Receive("QORIDrwDimValue", "GetSubstitute");
    return HandleOf<QORIDrwDimSubstituteValue>(owner().substitute_);
  }
  QORIDrwDimValueComponent_var GetMainComponent() override {
    owner().Receive("QORIDrwDimValue", "GetMainComponent");
    return HandleOf<QORIDrwDimValueComponent>(owner().main_);
  }
  QORIDrwDimValueComponent_var GetSecondComponent() override {
    owner().Receive("QORIDrwDimValue", "GetSecondComponent");
    return HandleOf<QORIDrwDimValueComponent>(owner().second_);
  }
  double GetNumericValue() override {
    owner().Receive("QORIDrwDimValue", "GetNumericValue");
    return owner().numericValue_;
  }
  HRESULT GetPlacementValues(double* oFirst, double* oSecond) override {
    const HRESULT result = owner().Receive("QORIDrwDimValue", "GetPlacementValues");
    // Both outputs are required, and neither is written if one is missing. The call has already
    // been recorded by then, and E_POINTER takes the place of any preset result.
    if (!oFirst || !oSecond) return E_POINTER;
    *oFirst = owner().placement_[0];
    *oSecond = owner().placement_[1];
    return result;
  }
  HRESULT SetPlacementValues(double iFirst, double iSecond) override {
    // Values are stored before Receive picks the result, so a preset failure is returned although
    // the placement has changed. The other setters that return an HRESULT follow the same order.
    owner().placement_[0] = iFirst;
    owner().placement_[1] = iSecond;
    return owner().Receive("QORIDrwDimValue", "SetPlacementValues", iFirst, iSecond);
  }
};

class QORDrwDimensionPart::ValueComponentFacet : public QORFacet<QORIDrwDimValueComponent, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  QORIDrwDimTexts_var GetTexts() override {
    owner().Receive("QORIDrwDimValueComponent", "GetTexts");
    return HandleOf<QORIDrwDimTexts>(owner().texts_);
  }
  QORIDrwDimTolerance_var GetTolerance() override {
    owner().Receive("QORIDrwDimValueComponent", "GetTolerance");
    return HandleOf<QORIDrwDimTolerance>(owner().tolerance_);
  }
  // Formats are looked up by index. An index without an entry is not an error: if the map holds
  // only index 1 and 2 is requested, the output becomes nullptr and the return is still S_OK
  // unless a result was preset.
  HRESULT GetValueFormat(QORIDrwDimValueFormat** oFormat, int iIndex) override {
    HRESULT result = owner().Receive("QORIDrwDimValueComponent", "GetValueFormat", iIndex);
    if (!oFormat) return E_POINTER;
    // Using find rather than the subscript operator keeps a read from adding an empty entry for an
    // unknown index. Detach then gives the reference to the caller, who must release it; without
    // it the temporary handle would drop that reference at the end of the statement.
    auto found = owner().formats_.find(iIndex);
    *oFormat = found == owner().formats_.end() ? nullptr : HandleOf<QORIDrwDimValueFormat>(found->second).Detach();
    return result;
  }
};

// Plain storage for format settings. The available display factor has a getter but no setter here,
// and changing the display factor leaves it untouched. The format name is shared with
// ToleranceFacet, so on a part with both roles the last SetFormatName wins.
class QORDrwDimensionPart::ValueFormatFacet : public QORFacet<QORIDrwDimValueFormat, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kI = "QORIDrwDimValueFormat";
  HRESULT GetFormatName(QORUnicodeString& oName) override {
    // Outputs are filled even if the preset result is a failure, so a caller can receive both a
    // value and an error code.
    oName = owner().formatName_;
    return owner().Receive(kI, "GetFormatName");
  }
  HRESULT GetPrecision(double& oPrecision) override {
    oPrecision = owner().precision_;
    return owner().Receive(kI, "GetPrecision");
  }
  HRESULT GetDisplayFactor(int& oFactor) override {
    oFactor = owner().displayFactor_;
    return owner().Receive(kI, "GetDisplayFactor");
  }
  HRESULT GetAvailableDisplayFactor(int& oFactor) override {
    oFactor = owner().availableDisplayFactor_;
    return owner().Receive(kI, "GetAvailableDisplayFactor");
  }
  HRESULT SetFormatName(const QORUnicodeString& iName) override {
    owner().formatName_ = iName;
    return owner().Receive(kI, "SetFormatName", iName);
  }
  HRESULT SetPrecision(const double& iPrecision) override {
    owner().precision_ = iPrecision;
    return owner().Receive(kI, "SetPrecision", iPrecision);
  }
  HRESULT SetDisplayFactor(const int& iFactor) override {
    owner().displayFactor_ = iFactor;
    return owner().Receive(kI, "SetDisplayFactor", iFactor);
  }
};

// Mode and text are written through this facet but not read back by it. The kind it reports is the
// same field that the tolerance and value element facets report, so a part with several of these
// roles gives one number for all of them.
class QORDrwDimensionPart::SubstituteFacet : public QORFacet<QORIDrwDimSubstituteValue, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kI = "QORIDrwDimSubstituteValue";
  HRESULT GetSubstituteKind(int* oKind) override {
    // A null output is tolerated here: the call is still recorded and returns its usual result
    // instead of E_POINTER.
    if (oKind) *oKind = owner().kind_;
    return owner().Receive(kI, "GetSubstituteKind");
  }
  HRESULT SetSubstituteMode(int iMode) override {
    owner().substituteMode_ = iMode;
    return owner().Receive(kI, "SetSubstituteMode", iMode);
  }
  HRESULT SetSubstituteText(const QORUnicodeString& iText) override {
    owner().substituteText_ = iText;
    return owner().Receive(kI, "SetSubstituteText", iText);
  }
};

// Numeric tolerance data, shared with ValueElementFacet, which reads the same kind and limits.
class QORDrwDimensionPart::ToleranceFacet : public QORFacet<QORIDrwDimTolerance, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kI = "QORIDrwDimTolerance";
  HRESULT GetToleranceKind(int* oKind) override {
    if (oKind) *oKind = owner().kind_;
    return owner().Receive(kI, "GetToleranceKind");
  }
  // The second limit pairs with Operation24 and the first with Operation25, so the numbering runs
  // opposite to the order of the limits. After Operation24(0.2) and Operation25(-0.1),
  // GetFirstLimit gives -0.1 and GetSecondLimit gives 0.2.
  HRESULT GetSecondLimit(double* oValue) override {
    if (oValue) *oValue = owner().limit24_;
    return owner().Receive(kI, "GetSecondLimit");
  }
  HRESULT GetFirstLimit(double* oValue) override {
    if (oValue) *oValue = owner().limit25_;
    return owner().Receive(kI, "GetFirstLimit");
  }
  HRESULT SetFormatName(const QORUnicodeString& iName) override {
    owner().formatName_ = iName;
    return owner().Receive(kI, "SetFormatName", iName);
  }
  HRESULT Operation24(double iValue) override {
    owner().limit24_ = iValue;
    return owner().Receive(kI, "Operation24", iValue);
  }
  HRESULT Operation25(double iValue) override {
    owner().limit25_ = iValue;
    return owner().Receive(kI, "Operation25", iValue);
  }
};

// Text form of a tolerance. The text set here is also what ValueElementFacet returns as its
// tolerance text.
class QORDrwDimensionPart::ToleranceAlphaNumFacet : public QORFacet<QORIDrwDimToleranceAlphaNum, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kI = "QORIDrwDimToleranceAlphaNum";
  QORUnicodeString GetValueText() override {
    owner().Receive(kI, "GetValueText");
    return owner().valueText_;
  }
  HRESULT SetValueText(const QORUnicodeString& iText) override {
    owner().valueText_ = iText;
    return owner().Receive(kI, "SetValueText", iText);
  }
};

// Keeps two independent groups of strings: four texts around the dimension and two next to the
// value. Setting one group leaves the other as it was.
class QORDrwDimensionPart::TextsFacet : public QORFacet<QORIDrwDimTexts, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kI = "QORIDrwDimTexts";
  QORIDrwDimTextBlock_var GetBlock() override {
    owner().Receive(kI, "GetBlock");
    return HandleOf<QORIDrwDimTextBlock>(owner().block_);
  }
  HRESULT GetTexts(QORUnicodeString& oBefore, QORUnicodeString& oAfter, QORUnicodeString& oUpper,
                   QORUnicodeString& oLower) override {
    oBefore = owner().before_;
    oAfter = owner().after_;
    oUpper = owner().upper_;
    oLower = owner().lower_;
    return owner().Receive(kI, "GetTexts");
  }
  HRESULT GetValueTexts(QORUnicodeString& oFront, QORUnicodeString& oBehind) override {
    oFront = owner().front_;
    oBehind = owner().behind_;
    return owner().Receive(kI, "GetValueTexts");
  }
  HRESULT SetTexts(const QORUnicodeString& iBefore, const QORUnicodeString& iAfter, const QORUnicodeString& iUpper,
                   const QORUnicodeString& iLower) override {
    // The four strings are replaced together, so a caller wanting to change one must first read
    // the others and pass them back.
    owner().before_ = iBefore;
    owner().after_ = iAfter;
    owner().upper_ = iUpper;
    owner().lower_ = iLower;
    return owner().Receive(kI, "SetTexts", iBefore, iAfter, iUpper, iLower);
  }
  HRESULT SetValueTexts(const QORUnicodeString& iFront, const QORUnicodeString& iBehind) override {
    owner().front_ = iFront;
    owner().behind_ = iBehind;
    return owner().Receive(kI, "SetValueTexts", iFront, iBehind);
  }
};

class QORDrwDimensionPart::TextBlockFacet : public QORFacet<QORIDrwDimTextBlock, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation22(int iValue) override {
    owner().blockValue_ = iValue;
    return owner().Receive("QORIDrwDimTextBlock", "Operation22", iValue);
  }
  // Returns the same stored block as TextsFacet's GetBlock, not necessarily this part itself. A
  // part playing both roles hands out one block through either route.
  QORIDrwDimTextBlock_var Operation23() override {
    owner().Receive("QORIDrwDimTextBlock", "Operation23");
    return HandleOf<QORIDrwDimTextBlock>(owner().block_);
  }
};

// Dimension line state: end points, end codes, end mode and several write-only settings. The end
// points are shared with the linear and extension line facets and have no setter in any of the
// three.
class QORDrwDimensionPart::DimLineFacet : public QORFacet<QORIDrwDimLine, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation32(int iCode, int iFlag) override {
    owner().lineCode_ = iCode;
    owner().lineFlag_ = iFlag;
    return owner().Receive("QORIDrwDimLine", "Operation32", iCode, iFlag);
  }
  HRESULT GetEndPoints(QORMathPoint2D* oFirst, QORMathPoint2D* oSecond, QORMathPoint2D* oThird) override {
    const HRESULT result = owner().Receive("QORIDrwDimLine", "GetEndPoints");
    // Each pointer is checked separately, so a caller may pass null for points it does not need
    // and still get the rest.
    if (oFirst) *oFirst = owner().ends_[0];
    if (oSecond) *oSecond = owner().ends_[1];
    if (oThird) *oThird = owner().ends_[2];
    return result;
  }
  HRESULT GetEndCodes(int* oFirst, int* oSecond) override {
    const HRESULT result = owner().Receive("QORIDrwDimLine", "GetEndCodes");
    if (oFirst) *oFirst = owner().endCodes_[0];
    if (oSecond) *oSecond = owner().endCodes_[1];
    return result;
  }
  HRESULT SetEndCodes(int iFirst, int iSecond) override {
    owner().endCodes_[0] = iFirst;
    owner().endCodes_[1] = iSecond;
    return owner().Receive("QORIDrwDimLine", "SetEndCodes", iFirst, iSecond);
  }
  int GetEndMode() override {
    owner().Receive("QORIDrwDimLine", "GetEndMode");
    return owner().endMode_;
  }
  HRESULT SetEndMode(int iMode) override {
    owner().endMode_ = iMode;
    return owner().Receive("QORIDrwDimLine", "SetEndMode", iMode);
  }
  HRESULT SetPositionValue(double iValue) override {
    owner().positionValue_ = iValue;
    // The flag tells a position explicitly set to 0.0 apart from one that was never set, which the
    // number alone could not show.
    owner().hasPositionValue_ = true;
    return owner().Receive("QORIDrwDimLine", "SetPositionValue", iValue);
  }
  HRESULT SetLineOption(int iOption) override {
    owner().lineOption_ = iOption;
    return owner().Receive("QORIDrwDimLine", "SetLineOption", iOption);
  }
};

class QORDrwDimensionPart::LineLinearFacet : public QORFacet<QORIDrwDimDimensionLineLinear, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  // The flag is recorded but does not influence the points: any value gives the first two entries
  // of the shared end points.
  HRESULT GetEndPoints(QORMathPoint2D* oFirst, QORMathPoint2D* oSecond, int iFlag) override {
    const HRESULT result = owner().Receive("QORIDrwDimDimensionLineLinear", "GetEndPoints", iFlag);
    if (oFirst) *oFirst = owner().ends_[0];
    if (oSecond) *oSecond = owner().ends_[1];
    return result;
  }
};

// Reads the same two points as LineLinearFacet; the calls differ in the interface name that is
// recorded.
class QORDrwDimensionPart::ExtensionLineFacet : public QORFacet<QORIDrwDimExtensionLine, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetEndPoints(QORMathPoint2D* oFirst, QORMathPoint2D* oSecond, int iFlag) override {
    const HRESULT result = owner().Receive("QORIDrwDimExtensionLine", "GetEndPoints", iFlag);
    if (oFirst) *oFirst = owner().ends_[0];
    if (oSecond) *oSecond = owner().ends_[1];
    return result;
  }
};

// Adds no methods, so its use lies in making a query for this interface succeed on a part with the
// matching role.
class QORDrwDimensionPart::BlockValueElementFacet : public QORFacet<QORIAnnBlockValueElement, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
};

class QORDrwDimensionPart::DimensionBlockValueFacet : public QORFacet<QORIAnnDimensionBlockValue, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  QORIAnnValueElement_var GetElement(int iIndex) override {
    owner().Receive("QORIAnnDimensionBlockValue", "GetElement", iIndex);
    auto found = owner().elements_.find(iIndex);
    // An unknown index gives an empty handle, so callers must test it before use.
    return found == owner().elements_.end() ? QORIAnnValueElement_var() : HandleOf<QORIAnnValueElement>(found->second);
  }
};

// Annotation-side view of the tolerance fields. Its getters return values directly, so a result
// preset for "GetSecondLimit", for example, is seen through ToleranceFacet but lost here.
class QORDrwDimensionPart::ValueElementFacet : public QORFacet<QORIAnnValueElement, QORDrwDimensionPart> {
 public:
  using QORFacet::QORFacet;
  int GetToleranceKind() override {
    owner().Receive("QORIAnnValueElement", "GetToleranceKind");
    return owner().kind_;
  }
  double GetSecondLimit() override {
    owner().Receive("QORIAnnValueElement", "GetSecondLimit");
    return owner().limit24_;
  }
  double GetFirstLimit() override {
    owner().Receive("QORIAnnValueElement", "GetFirstLimit");
    return owner().limit25_;
  }
  QORUnicodeString GetToleranceText() override {
    owner().Receive("QORIAnnValueElement", "GetToleranceText");
    return owner().valueText_;
  }
  HRESULT SetValue(double iValue) override {
    // Stored apart from the number that ValueFacet returns, so setting an element value does not
    // change GetNumericValue.
    owner().elementValue_ = iValue;
    return owner().Receive("QORIAnnValueElement", "SetValue", iValue);
  }
};

// Needs both a matching interface id and the matching role before a facet is provided. A part
// built with just the Value role answers for QORIDrwDimValue, while a request for QORIDrwDimTexts
// falls through to the base class. A new facet needs its own line here, or it cannot be reached by
// query.
HRESULT QORDrwDimensionPart::QueryOwnInterface(const QORIID& iid, void** oObject) {
  using R = unsigned;
  auto has = [&](R iRole) { return Has(iRole); };
  namespace P = QORDrwDimPartRole;
  if (iid == IID_QORIDrwDimValue && has(P::Value)) return ProvideFacet<ValueFacet>(oObject);
  if (iid == IID_QORIDrwDimValueComponent && has(P::ValueComponent)) return ProvideFacet<ValueComponentFacet>(oObject);
  if (iid == IID_QORIDrwDimValueFormat && has(P::ValueFormat)) return ProvideFacet<ValueFormatFacet>(oObject);
  if (iid == IID_QORIDrwDimSubstituteValue && has(P::Substitute)) return ProvideFacet<SubstituteFacet>(oObject);
  if (iid == IID_QORIDrwDimTolerance && has(P::Tolerance)) return ProvideFacet<ToleranceFacet>(oObject);
  if (iid == IID_QORIDrwDimToleranceAlphaNum && has(P::ToleranceAlphaNum))
    return ProvideFacet<ToleranceAlphaNumFacet>(oObject);
  if (iid == IID_QORIDrwDimTexts && has(P::Texts)) return ProvideFacet<TextsFacet>(oObject);
  if (iid == IID_QORIDrwDimTextBlock && has(P::TextBlock)) return ProvideFacet<TextBlockFacet>(oObject);
  if (iid == IID_QORIDrwDimLine && has(P::DimLine)) return ProvideFacet<DimLineFacet>(oObject);
  if (iid == IID_QORIAnnBlockValueElement && has(P::BlockValueElement))
    return ProvideFacet<BlockValueElementFacet>(oObject);
  if (iid == IID_QORIAnnDimensionBlockValue && has(P::DimensionBlockValue))
    return ProvideFacet<DimensionBlockValueFacet>(oObject);
  if (iid == IID_QORIAnnValueElement && has(P::ValueElement)) return ProvideFacet<ValueElementFacet>(oObject);
  if (iid == IID_QORIDrwDimDimensionLineLinear && has(P::LineLinear)) return ProvideFacet<LineLinearFacet>(oObject);
  if (iid == IID_QORIDrwDimExtensionLine && has(P::ExtensionLine))
    return ProvideFacet<ExtensionLineFacet>(oObject);
  // Handles whatever was not matched above, including a known interface whose role this part
  // lacks.
  return QORObject::QueryOwnInterface(iid, oObject);
}
