/*
 * Makes one drawing component answer many interfaces, each through a facet provided when its role
 * bit is set. Generated facet operations take one path: Receive builds a Receiver, which logs the
 * call, lets a Keep overload store inputs or fill outputs, and has Answer look up the return
 * value. Hand-written operations log themselves and work directly on the owner's leaders, links
 * and position. State lives in the component, so what one facet sets another can read. Answers are
 * configured by operation name, optionally qualified by interface.
 */
#include "QORDrwComponent.h"

#include <algorithm>
#include <string_view>

#include "QORAnnLeaderInterfaces.h"
#include "QORDrwLeaderStandIn.h"
#include "QORDftKindInterfaces.h"
#include "QORError.h"
#include "QORIAnnDimension.h"
#include "QORIAnnDimensionTexts.h"
#include "QORIAnnEltWith3DLeader.h"
#include "QORIDftAnnotation.h"
#include "QORIDftComplexText.h"
#include "QORIDftDimCumulate.h"
#include "QORIDftDitto.h"
#include "QORIDftElementWithLeader.h"
#include "QORIDrwAnnotation.h"
#include "QORIDrwAssociativeReference.h"
#include "QORIDrwDatumFeature.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwDimDimensionMdl.h"
#include "QORIDrwDrwDimMdl.h"
#include "QORIDrwEltWithLeader.h"
#include "QORIDrwPrivateText.h"
#include "QORIDrwSimpleText.h"
#include "QORIDrwSubString.h"
#include "QORIDrwSubText.h"
#include "QORIDrwTable.h"
#include "QORIDrwTableModel.h"
#include "QORIDrwTextProperties.h"
#include "QORISpecObject.h"
#include "QORSpecObjectData.h"

// A call arriving at a facet: recorded, what it sets kept, then answered.
template <class Ret>
class QORDrwComponent::Receiver {
 public:
  // Holds the names as bare pointers, and the interface name also ends up in receiving_, so they
  // must outlive the call. The facets pass static constants and stringized operation names, which
  // live as long as the program.
  Receiver(QORDrwComponent& iOwner, const char* iInterface, const char* iOperation)
      : owner_(iOwner), interface_(iInterface), operation_(iOperation) {}

  // Arguments are taken as lvalue references so that Keep can write through to the caller's
  // variables; a temporary would not bind. The call is logged before Keep can change anything that
  // the arguments refer to, and the return value is looked up last.
  template <class... Args>
  Ret operator()(Args&... iArguments) {
    owner_.calls_.Record(interface_, operation_, iArguments...);
    // Keep is given just the operation name. The overloads for selection and private text read
    // receiving_ to tell apart equal names on different interfaces, so it must be set before Keep
    // runs.
    owner_.receiving_ = interface_;
    owner_.Keep(operation_, iArguments...);
    return owner_.Answer<Ret>(interface_, operation_, iArguments...);
  }

 private:
  QORDrwComponent& owner_;
  const char* interface_;
  const char* operation_;
};

template <class Ret>
QORDrwComponent::Receiver<Ret> QORDrwComponent::Receive(const char* iInterface, const char* iOperation) {
  return Receiver<Ret>(*this, iInterface, iOperation);
}

// Every operation of a facet is received by its component.
#define QOR_DRW_RECEIVE(Ret, Op, Params, Args) \
  Ret Op Params override { return owner().Receive<Ret>(kInterface, #Op) Args; }

// The interface's _OPERATIONS macro applies QOR_DRW_RECEIVE to the operations it lists, which
// produces the overrides. An operation whose parameters match no specific Keep overload goes to
// the generic Keep, which stores handles and leaves outputs alone.
class QORDrwComponent::AnnotationComponentFacet : public QORFacet<QORIDrwAnnotationComponent, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwAnnotationComponent";
  QORIDrwAnnotationComponent_OPERATIONS(QOR_DRW_RECEIVE)
};

// The annotation operations are expanded again here under this class's kInterface. The same
// operation is thus logged as QORIDrwText when called through this facet, and an answer configured
// with the prefix QORIDrwAnnotationComponent:: does not apply to it.
class QORDrwComponent::TextFacet : public QORFacet<QORIDrwText, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwText";
  QORIDrwAnnotationComponent_OPERATIONS(QOR_DRW_RECEIVE) QORIDrwText_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::PrivateTextFacet : public QORFacet<QORIDrwPrivateText, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwPrivateText";
  QORIDrwPrivateText_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::SimpleTextFacet : public QORFacet<QORIDrwSimpleText, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwSimpleText";
  QORIDrwSimpleText_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::DatumFeatureFacet : public QORFacet<QORIDrwDatumFeature, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwDatumFeature";
  QORIDrwDatumFeature_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::ComplexTextFacet : public QORFacet<QORIDftComplexText, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDftComplexText";
  QORIDftComplexText_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::DftAnnotationFacet : public QORFacet<QORIDftAnnotation, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDftAnnotation";
  QORIDftAnnotation_OPERATIONS(QOR_DRW_RECEIVE)
};

// Overrides nothing, so having the role shows in the query succeeding and not in the call log.
class QORDrwComponent::TextStyleFacet : public QORFacet<QORIDrwTextStyle, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
};

class QORDrwComponent::AnnFrameFacet : public QORFacet<QORIDrwAnnFrame, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
};

class QORDrwComponent::SubTextFacet : public QORFacet<QORIDrwSubText, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
};

class QORDrwComponent::DimDimensionFacet : public QORFacet<QORIDrwDimDimension, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwDimDimension";
  QORIDrwDimDimension_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::AnnDimensionFacet : public QORFacet<QORIAnnDimension, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIAnnDimension";
  QORIAnnDimension_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::AnnDimensionTextsFacet : public QORFacet<QORIAnnDimensionTexts, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIAnnDimensionTexts";
  QORIAnnDimensionTexts_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::DimCumulateFacet : public QORFacet<QORIDftDimCumulate, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDftDimCumulate";
  QORIDftDimCumulate_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::SpecObjectFacet : public QORFacet<QORISpecObject, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORISpecObject";
  QOR_DRW_RECEIVE(HRESULT, GetContainer, (QORBaseUnknown * *oContainer), (oContainer))
  QOR_DRW_RECEIVE(HRESULT, SetUpToDate, (int iUpToDate), (iUpToDate))
  HRESULT Update(QORBaseUnknown* iContext) override {
    // The call is received in the normal way before updateError_ is tested, so an update that ends
    // in an exception is still in the log. The exception replaces the configured result.
    const HRESULT result = owner().Receive<HRESULT>(kInterface, "Update")(iContext);
    if (!owner().updateError_.empty()) throw QORError(owner().updateError_.c_str());
    return result;
  }
  QOR_DRW_RECEIVE(HRESULT, IsUpToDate, (int* oUpToDate), (oUpToDate))
  QOR_DRW_RECEIVE(HRESULT, GetStampForView, (int* oStamp), (oStamp))
  HRESULT GetFather(QORBaseUnknown** oFather) override {
    owner().calls_.Record(kInterface, "GetFather");
    return QORHandOut(owner().father_, oFather);
  }
  bool IsOfType(const char* iType) override {
    // A std::string cannot be built from a null pointer, so null is logged as empty text; the type
    // test below still gets the original pointer.
    owner().calls_.Record(kInterface, "IsOfType", std::string(iType ? iType : ""));
    return QORSpecObjectData::IsOfType(&owner(), iType);
  }
  int GetTimeStamp() override {
    owner().calls_.Record(kInterface, "GetTimeStamp");
    return QORSpecObjectData::TimeStamp(&owner());
  }
};

class QORDrwComponent::SubStringFacet : public QORFacet<QORIDrwSubString, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwSubString";
  QORIDrwSubString_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::TextPropertiesFacet : public QORFacet<QORIDrwTextProperties, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwTextProperties";
  QORIDrwTextProperties_OPERATIONS(QOR_DRW_RECEIVE)
};

QORDrwComponent::QORDrwComponent(unsigned iRoles, const char* iLateType) : QORObject(iLateType), roles_(iRoles) {}

QORDrwComponent::~QORDrwComponent() = default;

void QORDrwComponent::SetBoxCorners(const QORMathPoint2D& iFirst, const QORMathPoint2D& iSecond,
                                    const QORMathPoint2D& iThird, const QORMathPoint2D& iFourth) {
  corners_[0] = iFirst;
  corners_[1] = iSecond;
  corners_[2] = iThird;
  corners_[3] = iFourth;
  // Until this is set, GetBoxCorners leaves the caller's points unchanged.
  hasCorners_ = true;
}

// kept_ is keyed by the operation name alone: equal names on two interfaces share one entry, and
// the latest call wins. An operation that stored no handle gives an empty one.
QORBaseUnknown_var QORDrwComponent::KeptHandle(const std::string& iOperation) const {
  auto found = kept_.find(iOperation);
  return found == kept_.end() ? QORBaseUnknown_var() : found->second;
}

// The object passed may be a facet, which is not a QORDrwComponent, so the cast is made on the
// QORBaseUnknown identity. An object of another class gives null. The pointer returned carries no
// reference; the caller's own hold on iObject has to cover its use.
QORDrwComponent* QORDrwComponent::From(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORDrwComponent*>(identity.get());
}

// The drawing component's visual properties: the platform's adapter on the
// component's own store.
class QORDrwComponent::VisPropertiesFacet : public QORExtIVisProperties {
 public:
  using QORFacetInterface = QORIVisProperties;
  // The cast to QORDrwComponent is unchecked, so this facet must be provided by such a component,
  // as QueryOwnInterface below does.
  explicit VisPropertiesFacet(QORObject& iOwner)
      : QORExtIVisProperties(static_cast<QORDrwComponent&>(iOwner).visProperties_) {}
};

class QORDrwComponent::DittoFacet : public QORFacet<QORIDftDitto, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
};

// Each direct test needs both the identifier and the role bit. With Text but not TextStyle, a
// query for QORIDrwTextStyle passes every test here and ends in QORObject, like an unknown
// interface.
HRESULT QORDrwComponent::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIVisProperties && Has(QORDrwRole::VisProperties)) return ProvideFacet<VisPropertiesFacet>(oObject);
  if (iid == IID_QORIDftDitto && Has(QORDrwRole::Ditto)) return ProvideFacet<DittoFacet>(oObject);
  if (iid == IID_QORIDrwAnnotationComponent && Has(QORDrwRole::AnnotationComponent))
    return ProvideFacet<AnnotationComponentFacet>(oObject);
  if (iid == IID_QORIDrwText && Has(QORDrwRole::Text)) return ProvideFacet<TextFacet>(oObject);
  if (iid == IID_QORIDrwPrivateText && Has(QORDrwRole::PrivateText)) return ProvideFacet<PrivateTextFacet>(oObject);
  if (iid == IID_QORIDrwSimpleText && Has(QORDrwRole::SimpleText)) return ProvideFacet<SimpleTextFacet>(oObject);
  if (iid == IID_QORIDrwDatumFeature && Has(QORDrwRole::DatumFeature)) return ProvideFacet<DatumFeatureFacet>(oObject);
  if (iid == IID_QORIDftComplexText && Has(QORDrwRole::ComplexText)) return ProvideFacet<ComplexTextFacet>(oObject);
  if (iid == IID_QORIDftAnnotation && Has(QORDrwRole::DftAnnotation)) return ProvideFacet<DftAnnotationFacet>(oObject);
  if (iid == IID_QORIDrwTextStyle && Has(QORDrwRole::TextStyle)) return ProvideFacet<TextStyleFacet>(oObject);
  if (iid == IID_QORIDrwAnnFrame && Has(QORDrwRole::AnnFrame)) return ProvideFacet<AnnFrameFacet>(oObject);
  if (iid == IID_QORIDrwSubText && Has(QORDrwRole::SubText)) return ProvideFacet<SubTextFacet>(oObject);
  // These helpers answer E_NOINTERFACE for what they do not handle, so a result other than S_OK
  // means going on with the tests below rather than giving up.
  if (QueryTableInterface(iid, oObject) == S_OK) return S_OK;
  if (QueryDimensionModelInterface(iid, oObject) == S_OK) return S_OK;
  if (iid == IID_QORIDrwDimDimension && Has(QORDrwRole::DimDimension)) return ProvideFacet<DimDimensionFacet>(oObject);
  if (iid == IID_QORIAnnDimension && Has(QORDrwRole::AnnDimension)) return ProvideFacet<AnnDimensionFacet>(oObject);
  if (iid == IID_QORIAnnDimensionTexts && Has(QORDrwRole::AnnDimensionTexts))
    return ProvideFacet<AnnDimensionTextsFacet>(oObject);
  if (iid == IID_QORIDftDimCumulate && Has(QORDrwRole::DimCumulate)) return ProvideFacet<DimCumulateFacet>(oObject);
  if (iid == IID_QORISpecObject && Has(QORDrwRole::SpecObject)) return ProvideFacet<SpecObjectFacet>(oObject);
  if (iid == IID_QORIDrwSubString && Has(QORDrwRole::SubString)) return ProvideFacet<SubStringFacet>(oObject);
  if (iid == IID_QORIDrwTextProperties && Has(QORDrwRole::TextProperties))
    return ProvideFacet<TextPropertiesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}

// What is kept: by default, the handles given by value.
template <class... Args>
void QORDrwComponent::Keep(const char* iOperation, const Args&... iArguments) {
  // The non-template overloads below win when their parameter types match exactly; any other
  // argument list lands here. A single int comes here, for instance, and is not converted for the
  // double overload. For an operation without arguments the lambda goes unused, hence
  // maybe_unused.
  [[maybe_unused]] auto keepHandle = [&](const auto& iArgument) {
    using Argument = std::remove_cvref_t<decltype(iArgument)>;
    // The constexpr test drops the assignment for types that are not handles, which need not
    // convert to one. Of several handle arguments the last one remains, as they share the
    // operation's key.
    if constexpr (QORIsHandle<Argument>::value) kept_[iOperation] = QORBaseUnknown_var(iArgument);
  };
  (keepHandle(iArguments), ...);
}

// Serves any operation with two doubles; names other than these two change nothing. position_ is
// what GetPosition and Operation10 answer later.
void QORDrwComponent::Keep(const char* iOperation, double iX, double iY) {
  const std::string_view operation(iOperation);
  if (operation == "SetPosition") position_ = QORMathPoint2D(iX, iY);
  if (operation == "SetOffset") offset_ = QORMathPoint2D(iX, iY);
}

void QORDrwComponent::Keep(const char* iOperation, double iValue) {
  const std::string_view operation(iOperation);
  if (operation == "SetAngle") angle_ = iValue;
  // The height is filed under the getter's name. After SetTextHeight(3.5), a GetTextHeight call
  // with a double pointer finds 3.5 in outReals_ and writes it out.
  if (operation == "SetTextHeight") outReals_["GetTextHeight"] = iValue;
}

void QORDrwComponent::Keep(const char* iOperation, double* const& oValue) {
  if (!oValue) return;
  // With no stored value the caller's variable keeps its content, so callers should initialise it.
  auto found = outReals_.find(iOperation);
  if (found != outReals_.end()) *oValue = found->second;
}

void QORDrwComponent::Keep(const char* iOperation, int iMode, double iValue) {
  // One setter feeds two getters: mode 1 with 40.0 is filed as GetWidthMode = 1 in the integer
  // table and GetWidthValue = 40.0 in the real one.
  if (std::string_view(iOperation) != "SetWidthModeAndValue") return;
  outValues_["GetWidthMode"] = iMode;
  outReals_["GetWidthValue"] = iValue;
}

void QORDrwComponent::Keep(const char* iOperation, int* const& ioRed, int* const& ioGreen, int* const& ioBlue,
                           int* const& ioAlpha) {
  const std::string_view operation(iOperation);
  // Setter and getter have the same four-pointer shape, so the name decides the direction. One
  // missing pointer cancels the whole step, which avoids a partly written colour.
  if (!ioRed || !ioGreen || !ioBlue || !ioAlpha) return;
  if (operation == "SetTextColor") SetTextColour(*ioRed, *ioGreen, *ioBlue, *ioAlpha);
  if (operation == "GetTextColor" && hasColour_) {
    *ioRed = colour_[0];
    *ioGreen = colour_[1];
    *ioBlue = colour_[2];
    *ioAlpha = colour_[3];
  }
}

void QORDrwComponent::Keep(const char* iOperation, int iStart, int iEnd, int iMode) {
  if (!keepsSelection_ || std::string_view(receiving_) != "QORIDrwSubString" ||
      std::string_view(iOperation) != "Select")
    return;
  const int length = string_.GetLengthInChar();
  // Mode 0 selects the whole text and ignores the two positions.
  if (iMode == 0) {
    selectionStart_ = 0;
    selectionEnd_ = length;
    return;
  }
  // Positions are forced into 0..length, and the end may not come before the start. For a text of
  // 5 characters, Select(2, 9, 1) gives 2 to 5, and Select(4, 1, 1) gives the empty range 4 to 4.
  // Clamping the start first also ensures that the lower bound passed for the end does not exceed
  // the upper one, as std::clamp requires.
  selectionStart_ = std::clamp(iStart, 0, length);
  selectionEnd_ = std::clamp(iEnd, selectionStart_, length);
}

void QORDrwComponent::ReplaceSelection(const QORUnicodeString& iText) {
  // The range is clamped again because SetString can shorten string_ without moving the selection.
  const int length = string_.GetLengthInChar();
  const int start = std::clamp(selectionStart_, 0, length);
  const int end = std::clamp(selectionEnd_, start, length);
  // With ABCDEF and the range 1 to 3, inserting xy gives A + xy + DEF = AxyDEF, and the selection
  // collapses to 3, just after the insertion. A second insertion then follows the first. An empty
  // range makes this a plain insertion.
  string_ = string_.SubString(0, start) + iText + string_.SubString(end, length - end);
  selectionStart_ = selectionEnd_ = start + iText.GetLengthInChar();
}

void QORDrwComponent::Keep(const char* iOperation, const QORUnicodeString& iText) {
  if (!keepsSelection_) return;
  const std::string_view operation(iOperation), interface(receiving_);
  // Operation25 and InsertSymbol edit the same text through two interfaces. The interface is
  // checked as well as the name, since a numbered name such as Operation17 can occur on several
  // interfaces.
  if ((interface == "QORIDrwSubString" && operation == "Operation25") ||
      (interface == "QORIDrwTextProperties" && operation == "InsertSymbol"))
    ReplaceSelection(iText);
}

void QORDrwComponent::Keep(const char* iOperation, QORDrwPrivateTextData* const& iData, int, int) {
  if (!keepsSelection_ || !iData || std::string_view(receiving_) != "QORIDrwPrivateText" ||
      std::string_view(iOperation) != "Operation24")
    return;
  // Appends at the end of the text whatever is selected, and leaves the selection where it was.
  string_ += iData->text;
}

void QORDrwComponent::Keep(const char* iOperation, const QORUnicodeString& iString, int, int) {
  // The two integers are ignored: the whole text is replaced. This happens with or without
  // keepsSelection_, unlike the editing operations above.
  if (std::string_view(iOperation) == "SetString") string_ = iString;
}

void QORDrwComponent::Keep(const char* iOperation, QORUnicodeString* const& oString, int, int) {
  if (std::string_view(iOperation) == "GetString" && oString) *oString = string_;
}

void QORDrwComponent::Keep(const char* iOperation, int* const& oValue) {
  if (!oValue) return;
  // What the pointer held on entry is saved first, because the next step may overwrite it. If the
  // caller passes 7 and 3 is configured, pointed_ keeps 7 and the caller reads 3.
  pointed_[iOperation] = *oValue;
  auto found = outValues_.find(iOperation);
  if (found != outValues_.end()) *oValue = found->second;
}

void QORDrwComponent::Keep(const char* iOperation, QORUnicodeString* const& oText) {
  if (!oText) return;
  // With the selection kept, Operation26 reads the selected part of string_ and outTexts_ is not
  // consulted. For ABCDEF and the range 1 to 3 it gives BC.
  if (keepsSelection_ && std::string_view(receiving_) == "QORIDrwSubString" &&
      std::string_view(iOperation) == "Operation26") {
    const int start = std::clamp(selectionStart_, 0, string_.GetLengthInChar());
    const int end = std::clamp(selectionEnd_, start, string_.GetLengthInChar());
    *oText = string_.SubString(start, end - start);
    return;
  }
  auto found = outTexts_.find(iOperation);
  if (found != outTexts_.end()) *oText = QORUnicodeString(found->second);
}

// The pointer is borrowed from dimensionTexts_; whoever passes it on adds the reference, as Keep
// does below.
QORBaseUnknown* QORDrwComponent::DimensionText(int iPosition, int iKind) const {
  auto found = dimensionTexts_.find({iPosition, iKind});
  return found == dimensionTexts_.end() ? nullptr : found->second.get();
}

// GetText hands out the text at the position and kind; CreateText places the
// creatable text there first (when there is none yet) and hands it out.
void QORDrwComponent::Keep(const char* iOperation, const int& iPosition, const int& iKind,
                           QORBaseUnknown** const& oText) {
  if (!oText) return;
  *oText = nullptr;
  const std::string_view operation(iOperation);
  if (operation == "CreateText" && creatable_ && !DimensionText(iPosition, iKind))
    dimensionTexts_[{iPosition, iKind}] = creatable_;
  // An operation of the same shape but another name leaves here with its output set to null.
  if (operation != "GetText" && operation != "CreateText") return;
  if (QORBaseUnknown* text = DimensionText(iPosition, iKind)) {
    text->AddRef();
    *oText = text;
  }
}

void QORDrwComponent::Keep(const char* iOperation, QORMathPoint2D& oFirst, QORMathPoint2D& oSecond,
                           QORMathPoint2D& oThird, QORMathPoint2D& oFourth) {
  if (std::string_view(iOperation) != "GetBoxCorners" || !hasCorners_) return;
  oFirst = corners_[0];
  oSecond = corners_[1];
  oThird = corners_[2];
  oFourth = corners_[3];
}

template <class Map>
const typename Map::mapped_type* QORDrwComponent::Find(const Map& iMap, const char* iInterface,
                                                       const char* iOperation) {
  // The qualified name is tried before the bare one. With 5 stored for Operation7 and 7 for
  // QORIDrwEltWithLeader::Operation7, a call through that interface finds 7 and a call through
  // another one finds 5. The result points into the map, so it is valid while that entry stays.
  auto found = iMap.find(std::string(iInterface) + "::" + iOperation);
  if (found == iMap.end()) found = iMap.find(iOperation);
  return found == iMap.end() ? nullptr : &found->second;
}

template <class Ret, class... Args>
Ret QORDrwComponent::Answer(const char* iInterface, const char* iOperation, const Args&... iArguments) {
  // The return type picks the branch at compile time. Each branch has a neutral value for when
  // nothing is configured: zero, empty text, null or an empty handle.
  if constexpr (std::is_void_v<Ret>) {
    return;
  } else if constexpr (std::is_floating_point_v<Ret>) {
    if (const double* real = Find(reals_, iInterface, iOperation)) return static_cast<Ret>(*real);
    // Integer answers serve as a fallback, so a configured 3 comes back as 3.0 from an operation
    // that returns a real.
    const long long* integer = Find(integers_, iInterface, iOperation);
    return integer ? static_cast<Ret>(*integer) : Ret(0);
  } else if constexpr (std::is_arithmetic_v<Ret>) {
    // HRESULT and bool results come through here too, so an unconfigured operation answers 0,
    // which for an HRESULT is S_OK.
    const long long* integer = Find(integers_, iInterface, iOperation);
    return integer ? static_cast<Ret>(*integer) : Ret(0);
  } else if constexpr (std::is_same_v<Ret, QORString> || std::is_same_v<Ret, QORUnicodeString>) {
    const std::string* text = Find(texts_, iInterface, iOperation);
    return text ? Ret(*text) : Ret();
  } else if constexpr (std::is_pointer_v<Ret>) {
    // An object returned directly carries a reference for the caller.
    const QORBaseUnknown_var* handle = Find(handles_, iInterface, iOperation);
    if (!handle || !*handle) return nullptr;
    (*handle)->AddRef();
    // static_cast makes no run-time check: the configured object must really derive from the
    // returned type.
    return static_cast<Ret>(handle->get());
  } else {
    static_assert(QORIsHandle<Ret>::value, "a stand-in component answers numbers, strings and handles");
    const std::string_view operation(iOperation);
    // GetText and GetTextAt are served from their own fields before the handle table, so a handle
    // configured under either name is not reached in this branch.
    if (operation == "GetText") return Ret(simpleText_);
    // This block is compiled for each handle-returning operation with one argument, so that
    // argument must be castable to int even if the operation is not GetTextAt. The parentheses
    // fold the pack to its single value.
    if constexpr (sizeof...(Args) == 1) {
      if (operation == "GetTextAt") {
        const int index = static_cast<int>((iArguments, ...));
        auto found = simpleTexts_.find(index);
        return found == simpleTexts_.end() ? Ret() : Ret(found->second);
      }
    }
    const QORBaseUnknown_var* handle = Find(handles_, iInterface, iOperation);
    return handle ? Ret(*handle) : Ret();
  }
}

// ---- Tables: QORIDrwTable and QORIDrwTableModel ----

class QORDrwComponent::TableFacet : public QORFacet<QORIDrwTable, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwTable";
  QORIDrwAnnotationComponent_OPERATIONS(QOR_DRW_RECEIVE) QORIDrwTable_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::TableModelFacet : public QORFacet<QORIDrwTableModel, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwTableModel";
  // Every operation is received as the others are, but GetCells, which
  // gives the cells a test set.
  template <class Ret>
  struct Call {
    TableModelFacet& facet;
    const char* operation;
    template <class... Args>
    Ret operator()(Args... iArguments) {
      return facet.owner().template Receive<Ret>(kInterface, operation)(iArguments...);
    }
    // Overload resolution picks this form by argument type, since it matches a list pointer
    // exactly and is not a template. GetCells therefore bypasses Keep and Answer: a configured
    // result has no effect, and the caller's list is replaced.
    Ret operator()(QORListValQORBaseUnknown_var* oCells) {
      facet.owner().calls_.Record(kInterface, operation);
      if (!oCells) return E_POINTER;
      *oCells = facet.owner().cells_;
      return S_OK;
    }
  };
#define QOR_DRW_TABLE_MODEL_RECEIVE(Ret, Op, Params, Args) \
  Ret Op Params override { return Call<Ret>{*this, #Op} Args; }
  QORIDrwTableModel_OPERATIONS(QOR_DRW_TABLE_MODEL_RECEIVE)
#undef QOR_DRW_TABLE_MODEL_RECEIVE
};

HRESULT QORDrwComponent::QueryTableInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwTable && Has(QORDrwRole::Table)) return ProvideFacet<TableFacet>(oObject);
  if (iid == IID_QORIDrwTableModel && Has(QORDrwRole::TableModel)) return ProvideFacet<TableModelFacet>(oObject);
  return E_NOINTERFACE;
}

// ---- End of tables ----

// ---- Dimension models: QORIDrwDimDimensionMdl, QORIDrwDrwDimMdl, references ----

class QORDrwComponent::DimDimensionMdlFacet : public QORFacet<QORIDrwDimDimensionMdl, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwDimDimensionMdl";
  QORIDrwDimDimensionMdl_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::DrwDimMdlFacet : public QORFacet<QORIDrwDrwDimMdl, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwDrwDimMdl";
  QORIDrwDrwDimMdl_OPERATIONS(QOR_DRW_RECEIVE)
};

class QORDrwComponent::AssociativeReferenceFacet : public QORFacet<QORIDrwAssociativeReference, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
};

namespace {
// The list without its item at iIndex (from 1).
QORListValQORBaseUnknown_var Without(const QORListValQORBaseUnknown_var& iList, int iIndex) {
  // With the list A, B, C and iIndex 2 the result is A, C. An index of 0 or 4 matches nothing and
  // gives a full copy, so an index out of range removes nothing.
  QORListValQORBaseUnknown_var kept;
  for (int position = 1; position <= iList.Size(); ++position)
    if (position != iIndex) kept.Append(iList[position]);
  return kept;
}
}  // namespace

class QORDrwComponent::EltWithLeaderFacet : public QORFacet<QORIDrwEltWithLeader, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwEltWithLeader";
  QORIDrwLeader_var GetLeader(int iIndex) override {
    owner().calls_.Record(kInterface, "GetLeader", iIndex);
    const QORListValQORBaseUnknown_var& leaders = owner().leaders_;
    // Index 0 is already out of range: leaders are counted from 1 to GetLeaderCount.
    if (iIndex < 1 || iIndex > leaders.Size()) return QORIDrwLeader_var();
    return QORQuery<QORIDrwLeader>(leaders[iIndex].get());
  }
  int GetLeaderCount() override {
    owner().calls_.Record(kInterface, "GetLeaderCount");
    return owner().leaders_.Size();
  }
  QOR_DRW_RECEIVE(void, Operation3, (QORBaseUnknown_var iLeader), (iLeader))
  // Creates a leader (the host's CreateLeader) once a test said so
  // (SetCreatesLeaders): the fourth argument is then the address of a
  // QORBaseUnknown_var that receives a new leader (a QORDrwLeaderStandIn of
  // the given kind, anchored at the point of two doubles behind the second
  // argument), also appended to the leaders; the answer set for "Operation4"
  // decides (a failure makes none).
  HRESULT Operation4(int iFirst, void* iSecond, int iThird, void* iFourth) override {
    owner().calls_.Record(kInterface, "Operation4", iFirst, iSecond, iThird, iFourth);
    const HRESULT result = owner().Answer<HRESULT>(kInterface, "Operation4");
    // The configured result is returned unchanged in either case, so success alone does not show
    // whether a leader was made; createsLeaders_ and the fourth argument decide that.
    if (FAILED(result) || !iFourth || !owner().createsLeaders_) return result;
    auto* leader = new QORDrwLeaderStandIn();
    leader->SetKind(iThird);
    if (iSecond) leader->AddPoint(static_cast<const double*>(iSecond)[0], static_cast<const double*>(iSecond)[1]);
    QORBaseUnknown_var created = QORBaseUnknown_var::Adopt(leader);
    owner().leaders_.Append(created);
    *static_cast<QORBaseUnknown_var*>(iFourth) = created;
    return result;
  }
  void RemoveLeaderAt(int iIndex) override {
    owner().calls_.Record(kInterface, "RemoveLeaderAt", iIndex);
    owner().leaders_ = Without(owner().leaders_, iIndex);
  }
  void RemoveLeader(QORBaseUnknown_var iLeader) override {
    owner().calls_.Record(kInterface, "RemoveLeader", iLeader);
    // Leaders are matched by identity, so any interface pointer of the leader will do. A null
    // identity removes nothing, because the test on removed then keeps each entry.
    const void* removed = QORIdentityOf(iLeader.get());
    QORListValQORBaseUnknown_var kept;
    for (const QORBaseUnknown_var& leader : owner().leaders_)
      if (!removed || QORIdentityOf(leader.get()) != removed) kept.Append(leader);
    owner().leaders_ = kept;
  }
  QOR_DRW_RECEIVE(HRESULT, Operation7, (unsigned char iFlag), (iFlag))
  QOR_DRW_RECEIVE(HRESULT, Operation8, (void* iArgument), (iArgument))
  QOR_DRW_RECEIVE(void, Operation9, (void* iFirst, void* iSecond), (iFirst, iSecond))
  QORMathPoint2D Operation10(int iIndex) override {
    owner().calls_.Record(kInterface, "Operation10", iIndex);
    // The index is logged but does not influence the answer, which is the component's own
    // position.
    return owner().Position();
  }
  QOR_DRW_RECEIVE(HRESULT, Operation11, (void* iArgument), (iArgument))
  QOR_DRW_RECEIVE(HRESULT, Operation12, (void* iFirst, void* iSecond), (iFirst, iSecond))
  QOR_DRW_RECEIVE(HRESULT, Operation13, (void* iArgument), (iArgument))
  QOR_DRW_RECEIVE(HRESULT, Operation14, (unsigned char iFlag), (iFlag))
};

// As a leader the component has no links of its own; it is linked to the
// object a test sets with SetHandleAnswer("GetLinkedObject", object).
class QORDrwComponent::DrwLeaderFacet : public QORFacet<QORIDrwLeader, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwLeader";
  QOR_DRW_RECEIVE(int, GetLeaderKind, (), ())
  QOR_DRW_RECEIVE(HRESULT, SetSymbolCode, (int* iCode), (iCode))
  QOR_DRW_RECEIVE(int, GetSymbolCode, (), ())
  QOR_DRW_RECEIVE(int, GetPointCount, (), ())
  HRESULT GetPoint(double* oPoint, int iIndex) override {
    owner().calls_.Record(kInterface, "GetPoint", iIndex);
    // This leader offers no points: the call fails with or without an output, and oPoint is not
    // written. GetLeaderPoint reports that failure as E_FAIL.
    return oPoint ? E_FAIL : E_POINTER;
  }
  QOR_DRW_RECEIVE(HRESULT, SetPoint, (int iIndex, double iX, double iY), (iIndex, iX, iY))
  HRESULT GetFirstLink(DrwLinkA** oLink) override {
    owner().calls_.Record(kInterface, "GetFirstLink");
    if (!oLink) return E_POINTER;
    *oLink = nullptr;
    // S_FALSE counts as success for SUCCEEDED, so callers have to test the pointer to learn that
    // there is no link.
    return S_FALSE;
  }
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    owner().calls_.Record(kInterface, "GetSecondLink");
    if (!oLink) return E_POINTER;
    *oLink = nullptr;
    return S_FALSE;
  }
  HRESULT GetLinkedObject(QORBaseUnknown** oObject) override {
    owner().calls_.Record(kInterface, "GetLinkedObject");
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    // The handle table is read directly, since this operation returns an HRESULT and Answer would
    // look that up among the integers instead of finding the object.
    const QORBaseUnknown_var* linked = Find(owner().handles_, kInterface, "GetLinkedObject");
    if (!linked || !*linked) return S_FALSE;
    *oObject = linked->get();
    (*oObject)->AddRef();
    return S_OK;
  }
};

class QORDrwComponent::ZEKDrwAnnLeaderFacet : public QORFacet<QORIZEKDrwAnnLeader, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
};

class QORDrwComponent::Ann3DLeaderFacet : public QORFacet<QORIAnn3DLeader, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIAnn3DLeader";
  QOR_DRW_RECEIVE(HRESULT, SetSymbolCode, (int* iCode), (iCode))
  HRESULT GetFirstLink(DrwLinkA** oLink) override {
    owner().calls_.Record(kInterface, "GetFirstLink");
    if (!oLink) return E_POINTER;
    *oLink = nullptr;
    return S_FALSE;
  }
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    owner().calls_.Record(kInterface, "GetSecondLink");
    if (!oLink) return E_POINTER;
    *oLink = nullptr;
    return S_FALSE;
  }
};

class QORDrwComponent::EltWith3DLeaderFacet : public QORFacet<QORIAnnEltWith3DLeader, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIAnnEltWith3DLeader";
  QORBaseUnknown_var Operation16(int iIndex) override {
    owner().calls_.Record(kInterface, "Operation16", iIndex);
    const QORListValQORBaseUnknown_var& leaders = owner().leaders3D_;
    return iIndex >= 1 && iIndex <= leaders.Size() ? leaders[iIndex] : QORBaseUnknown_var();
  }
  int Operation17() override {
    owner().calls_.Record(kInterface, "Operation17");
    return owner().leaders3D_.Size();
  }
  // A new 3D leader (a QORDrwLeaderStandIn answering QORIAnn3DLeader only),
  // appended to the 3D leaders and handed out; the answer set for
  // "AddLeader" decides (a failure adds none).
  HRESULT AddLeader(int iMode, const double* iPoint, QORBaseUnknown** oLeader, int iFlag) override {
    // The coordinates are logged instead of the pointer, whose array may be gone when the log is
    // read; a null point is logged as zeros. A non-null iPoint must hold three doubles here,
    // against two in QORIDftElementWithLeader.
    owner().calls_.Record(kInterface, "AddLeader", iMode, iPoint ? iPoint[0] : 0.0, iPoint ? iPoint[1] : 0.0,
                          iPoint ? iPoint[2] : 0.0, iFlag);
    if (oLeader) *oLeader = nullptr;
    const HRESULT result = owner().Answer<HRESULT>(kInterface, "AddLeader");
    if (FAILED(result)) return result;
    auto* leader = new QORDrwLeaderStandIn();
    leader->SetAnswersDrwLeader(false);
    leader->SetAnswers3DLeader(true);
    QORBaseUnknown_var created = QORBaseUnknown_var::Adopt(leader);
    owner().leaders3D_.Append(created);
    if (oLeader) {
      // This reference is for the caller. The one in leaders3D_ is separate, so taking the leader
      // off the list does not end the caller's hold.
      created->AddRef();
      *oLeader = created.get();
    }
    return result;
  }
  void Operation19(int iIndex) override {
    owner().calls_.Record(kInterface, "Operation19", iIndex);
    owner().leaders3D_ = Without(owner().leaders3D_, iIndex);
  }
};

class QORDrwComponent::AnnLinksFacet : public QORFacet<QORIAnnLinks, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetLinks(QOROmxBaseVector& oLinks) override {
    owner().calls_.Record("QORIAnnLinks", "GetLinks");
    // Cleared first so that repeated calls with one vector give the links once instead of piling
    // them up.
    oLinks.Clear();
    for (const QORBaseUnknown_var& link : owner().links_) oLinks.Append(link);
    return S_OK;
  }
};

class QORDrwComponent::DrwAnnotationFacet : public QORFacet<QORIDrwAnnotation, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwAnnotation";
  HRESULT GetPosition(double* oX, double* oY) override {
    owner().calls_.Record(kInterface, "GetPosition");
    // Both outputs are required, and neither is written when one is null.
    if (!oX || !oY) return E_POINTER;
    *oX = owner().position_.GetX();
    *oY = owner().position_.GetY();
    return S_OK;
  }
  HRESULT GetFirstLink(DrwLinkA** oLink) override {
    owner().calls_.Record(kInterface, "GetFirstLink");
    if (!oLink) return E_POINTER;
    *oLink = owner().firstLink_.get();
    if (!*oLink) return S_FALSE;
    (*oLink)->AddRef();
    return S_OK;
  }
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    owner().calls_.Record(kInterface, "GetSecondLink");
    if (!oLink) return E_POINTER;
    *oLink = owner().secondLink_.get();
    if (!*oLink) return S_FALSE;
    (*oLink)->AddRef();
    return S_OK;
  }
};

// The element's leaders are those of QORIDrwEltWithLeader (the same list).
class QORDrwComponent::DftElementWithLeaderFacet : public QORFacet<QORIDftElementWithLeader, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDftElementWithLeader";
  HRESULT GetLeaderCount(int* oCount) override {
    owner().calls_.Record(kInterface, "GetLeaderCount");
    return QORHandOutValue(owner().leaders_.Size(), oCount);
  }
  HRESULT GetLeader(int iIndex, QORBaseUnknown** oLeader) override {
    owner().calls_.Record(kInterface, "GetLeader", iIndex);
    if (!oLeader) return E_POINTER;
    *oLeader = nullptr;
    if (iIndex < 1 || iIndex > owner().leaders_.Size()) return E_FAIL;
    return QORHandOut(owner().leaders_[iIndex], oLeader);
  }
  HRESULT AddLeader(int iMode, const double* iPoint, QORBaseUnknown** oLeader, int iFlag) override {
    owner().calls_.Record(kInterface, "AddLeader", iMode, iPoint ? iPoint[0] : 0.0, iPoint ? iPoint[1] : 0.0,
                          iFlag);
    if (oLeader) *oLeader = nullptr;
    // The result is looked up before leaderToAdd_ is touched, so a failing call leaves the
    // prepared leader for the next successful one.
    const HRESULT result = owner().Answer<HRESULT>(kInterface, "AddLeader");
    if (FAILED(result)) return result;
    QORBaseUnknown_var added = owner().leaderToAdd_;
    // The prepared leader is used once. Clearing it makes the following call create a new leader
    // rather than append the same object twice.
    owner().leaderToAdd_ = QORBaseUnknown_var();
    if (!added) {
      auto* leader = new QORDrwLeaderStandIn();
      if (iPoint) leader->AddPoint(iPoint[0], iPoint[1]);
      added = QORBaseUnknown_var::Adopt(leader);
    }
    owner().leaders_.Append(added);
    if (oLeader) {
      added->AddRef();
      *oLeader = added.get();
    }
    return result;
  }
  HRESULT RemoveLeader(int iIndex) override {
    owner().calls_.Record(kInterface, "RemoveLeader", iIndex);
    // Checked here because Without accepts any index silently; RemoveLeaderAt works on the same
    // list but has no result to report.
    if (iIndex < 1 || iIndex > owner().leaders_.Size()) return E_FAIL;
    owner().leaders_ = Without(owner().leaders_, iIndex);
    return S_OK;
  }
  HRESULT GetLeaderPoint(int iIndex, QORMathPoint2D* oPoint) override {
    owner().calls_.Record(kInterface, "GetLeaderPoint", iIndex);
    if (!oPoint) return E_POINTER;
    if (iIndex < 1 || iIndex > owner().leaders_.Size()) return E_FAIL;
    QORIDrwLeader_var leader = QORQuery<QORIDrwLeader>(owner().leaders_[iIndex].get());
    double point[2] = {0.0, 0.0};
    // Asks the leader for its point 1. The starting values of 0.0 are not handed out on failure,
    // as oPoint is written after a successful read.
    if (!leader || FAILED(leader->GetPoint(point, 1))) return E_FAIL;
    *oPoint = QORMathPoint2D(point[0], point[1]);
    return S_OK;
  }
  HRESULT GetLeaderMode(unsigned char* oMode) override {
    owner().calls_.Record(kInterface, "GetLeaderMode");
    return QORHandOutValue(owner().leaderMode_, oMode);
  }
  HRESULT GetLeaderValue(int iCode, double* oValue) override {
    owner().calls_.Record(kInterface, "GetLeaderValue", iCode);
    if (!oValue) return E_POINTER;
    auto found = owner().leaderValues_.find(iCode);
    // A code without a value fails and leaves oValue unchanged, in contrast to the generated
    // operations, which answer 0 when nothing is configured.
    if (found == owner().leaderValues_.end()) return E_FAIL;
    *oValue = found->second;
    return S_OK;
  }
  HRESULT SetExtensionVector(double iX, double iY) override {
    owner().calls_.Record(kInterface, "SetExtensionVector", iX, iY);
    owner().extensionVector_ = QORMathPoint2D(iX, iY);
    return S_OK;
  }
};

HRESULT QORDrwComponent::QueryDimensionModelInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwLeader && Has(QORDrwRole::DrwLeader)) return ProvideFacet<DrwLeaderFacet>(oObject);
  if (iid == IID_QORIDrwAnnotation && Has(QORDrwRole::DrwAnnotation)) return ProvideFacet<DrwAnnotationFacet>(oObject);
  if (iid == IID_QORIDftElementWithLeader && Has(QORDrwRole::DftElementWithLeader))
    return ProvideFacet<DftElementWithLeaderFacet>(oObject);
  if (iid == IID_QORIZEKDrwAnnLeader && Has(QORDrwRole::ZEKDrwAnnLeader))
    return ProvideFacet<ZEKDrwAnnLeaderFacet>(oObject);
  if (iid == IID_QORIAnn3DLeader && Has(QORDrwRole::Ann3DLeader)) return ProvideFacet<Ann3DLeaderFacet>(oObject);
  if (iid == IID_QORIAnnEltWith3DLeader && Has(QORDrwRole::EltWith3DLeader))
    return ProvideFacet<EltWith3DLeaderFacet>(oObject);
  if (iid == IID_QORIAnnLinks && Has(QORDrwRole::AnnLinks)) return ProvideFacet<AnnLinksFacet>(oObject);
  if (iid == IID_QORIDrwEltWithLeader && Has(QORDrwRole::EltWithLeader))
    return ProvideFacet<EltWithLeaderFacet>(oObject);
  if (iid == IID_QORIDrwDimDimensionMdl && Has(QORDrwRole::DimDimensionMdl))
    return ProvideFacet<DimDimensionMdlFacet>(oObject);
  if (iid == IID_QORIDrwDrwDimMdl && Has(QORDrwRole::DrwDimMdl)) return ProvideFacet<DrwDimMdlFacet>(oObject);
  if (iid == IID_QORIDrwAssociativeReference && Has(QORDrwRole::AssociativeReference))
    return ProvideFacet<AssociativeReferenceFacet>(oObject);
  // Not the final answer to the caller: QueryOwnInterface takes it as a sign to go on with its
  // remaining tests and then the base class.
  return E_NOINTERFACE;
}

// ---- End of dimension models ----

#undef QOR_DRW_RECEIVE
