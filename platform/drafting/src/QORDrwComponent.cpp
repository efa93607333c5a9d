#include "QORDrwComponent.h"

#include <algorithm>
#include <string_view>

#include "QORAnnLeaderInterfaces.h"
#include "QORDftKindInterfaces.h"
#include "QORError.h"
#include "QORIAnnDimension.h"
#include "QORIAnnDimensionTexts.h"
#include "QORIAnnEltWith3DLeader.h"
#include "QORIDftAnnotation.h"
#include "QORIDftComplexText.h"
#include "QORIDftDimCumulate.h"
#include "QORIDftDitto.h"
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

// A call arriving at a facet: recorded, what it sets kept, then answered.
template <class Ret>
class QORDrwComponent::Receiver {
 public:
  Receiver(QORDrwComponent& iOwner, const char* iInterface, const char* iOperation)
      : owner_(iOwner), interface_(iInterface), operation_(iOperation) {}

  template <class... Args>
  Ret operator()(Args&... iArguments) {
    owner_.calls_.Record(interface_, operation_, iArguments...);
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

class QORDrwComponent::AnnotationComponentFacet : public QORFacet<QORIDrwAnnotationComponent, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDrwAnnotationComponent";
  QORIDrwAnnotationComponent_OPERATIONS(QOR_DRW_RECEIVE)
};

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
  hasCorners_ = true;
}

QORBaseUnknown_var QORDrwComponent::KeptHandle(const std::string& iOperation) const {
  auto found = kept_.find(iOperation);
  return found == kept_.end() ? QORBaseUnknown_var() : found->second;
}

QORDrwComponent* QORDrwComponent::From(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORDrwComponent*>(identity.get());
}

// The drawing component's visual properties: the platform's adapter on the
// component's own store.
class QORDrwComponent::VisPropertiesFacet : public QORExtIVisProperties {
 public:
  using QORFacetInterface = QORIVisProperties;
  explicit VisPropertiesFacet(QORObject& iOwner)
      : QORExtIVisProperties(static_cast<QORDrwComponent&>(iOwner).visProperties_) {}
};

class QORDrwComponent::DittoFacet : public QORFacet<QORIDftDitto, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
};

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
  [[maybe_unused]] auto keepHandle = [&](const auto& iArgument) {
    using Argument = std::remove_cvref_t<decltype(iArgument)>;
    if constexpr (QORIsHandle<Argument>::value) kept_[iOperation] = QORBaseUnknown_var(iArgument);
  };
  (keepHandle(iArguments), ...);
}

void QORDrwComponent::Keep(const char* iOperation, double iX, double iY) {
  const std::string_view operation(iOperation);
  if (operation == "SetPosition") position_ = QORMathPoint2D(iX, iY);
  if (operation == "SetOffset") offset_ = QORMathPoint2D(iX, iY);
}

void QORDrwComponent::Keep(const char* iOperation, double iValue) {
  if (std::string_view(iOperation) == "SetAngle") angle_ = iValue;
}

void QORDrwComponent::Keep(const char* iOperation, int iStart, int iEnd, int iMode) {
  if (!keepsSelection_ || std::string_view(receiving_) != "QORIDrwSubString" ||
      std::string_view(iOperation) != "Select")
    return;
  const int length = string_.GetLengthInChar();
  if (iMode == 0) {
    selectionStart_ = 0;
    selectionEnd_ = length;
    return;
  }
  selectionStart_ = std::clamp(iStart, 0, length);
  selectionEnd_ = std::clamp(iEnd, selectionStart_, length);
}

void QORDrwComponent::ReplaceSelection(const QORUnicodeString& iText) {
  const int length = string_.GetLengthInChar();
  const int start = std::clamp(selectionStart_, 0, length);
  const int end = std::clamp(selectionEnd_, start, length);
  string_ = string_.SubString(0, start) + iText + string_.SubString(end, length - end);
  selectionStart_ = selectionEnd_ = start + iText.GetLengthInChar();
}

void QORDrwComponent::Keep(const char* iOperation, const QORUnicodeString& iText) {
  if (!keepsSelection_) return;
  const std::string_view operation(iOperation), interface(receiving_);
  if ((interface == "QORIDrwSubString" && operation == "Operation25") ||
      (interface == "QORIDrwTextProperties" && operation == "InsertSymbol"))
    ReplaceSelection(iText);
}

void QORDrwComponent::Keep(const char* iOperation, QORDrwPrivateTextData* const& iData, int, int) {
  if (!keepsSelection_ || !iData || std::string_view(receiving_) != "QORIDrwPrivateText" ||
      std::string_view(iOperation) != "Operation24")
    return;
  string_ += iData->text;
}

void QORDrwComponent::Keep(const char* iOperation, const QORUnicodeString& iString, int, int) {
  if (std::string_view(iOperation) == "SetString") string_ = iString;
}

void QORDrwComponent::Keep(const char* iOperation, QORUnicodeString* const& oString, int, int) {
  if (std::string_view(iOperation) == "GetString" && oString) *oString = string_;
}

void QORDrwComponent::Keep(const char* iOperation, int* const& oValue) {
  if (!oValue) return;
  pointed_[iOperation] = *oValue;
  auto found = outValues_.find(iOperation);
  if (found != outValues_.end()) *oValue = found->second;
}

void QORDrwComponent::Keep(const char* iOperation, QORUnicodeString* const& oText) {
  if (!oText) return;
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
  auto found = iMap.find(std::string(iInterface) + "::" + iOperation);
  if (found == iMap.end()) found = iMap.find(iOperation);
  return found == iMap.end() ? nullptr : &found->second;
}

template <class Ret, class... Args>
Ret QORDrwComponent::Answer(const char* iInterface, const char* iOperation, const Args&... iArguments) {
  if constexpr (std::is_void_v<Ret>) {
    return;
  } else if constexpr (std::is_floating_point_v<Ret>) {
    if (const double* real = Find(reals_, iInterface, iOperation)) return static_cast<Ret>(*real);
    const long long* integer = Find(integers_, iInterface, iOperation);
    return integer ? static_cast<Ret>(*integer) : Ret(0);
  } else if constexpr (std::is_arithmetic_v<Ret>) {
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
    return static_cast<Ret>(handle->get());
  } else {
    static_assert(QORIsHandle<Ret>::value, "a stand-in component answers numbers, strings and handles");
    const std::string_view operation(iOperation);
    if (operation == "GetText") return Ret(simpleText_);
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
  QORIDrwTableModel_OPERATIONS(QOR_DRW_RECEIVE)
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
    if (iIndex < 1 || iIndex > leaders.Size()) return QORIDrwLeader_var();
    return QORQuery<QORIDrwLeader>(leaders[iIndex].get());
  }
  int GetLeaderCount() override {
    owner().calls_.Record(kInterface, "GetLeaderCount");
    return owner().leaders_.Size();
  }
  QOR_DRW_RECEIVE(void, Operation3, (QORBaseUnknown_var iLeader), (iLeader))
  QOR_DRW_RECEIVE(HRESULT, Operation4, (int iFirst, void* iSecond, int iThird, void* iFourth),
                  (iFirst, iSecond, iThird, iFourth))
  void RemoveLeaderAt(int iIndex) override {
    owner().calls_.Record(kInterface, "RemoveLeaderAt", iIndex);
    owner().leaders_ = Without(owner().leaders_, iIndex);
  }
  void RemoveLeader(QORBaseUnknown_var iLeader) override {
    owner().calls_.Record(kInterface, "RemoveLeader", iLeader);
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
    return owner().Position();
  }
  QOR_DRW_RECEIVE(HRESULT, Operation11, (void* iArgument), (iArgument))
  QOR_DRW_RECEIVE(HRESULT, Operation12, (void* iFirst, void* iSecond), (iFirst, iSecond))
  QOR_DRW_RECEIVE(HRESULT, Operation13, (void* iArgument), (iArgument))
  QOR_DRW_RECEIVE(HRESULT, Operation14, (unsigned char iFlag), (iFlag))
};

class QORDrwComponent::DrwLeaderFacet : public QORFacet<QORIDrwLeader, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    owner().calls_.Record("QORIDrwLeader", "GetSecondLink");
    if (!oLink) return E_POINTER;
    *oLink = nullptr;
    return S_FALSE;
  }
};

class QORDrwComponent::ZEKDrwAnnLeaderFacet : public QORFacet<QORIZEKDrwAnnLeader, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
};

class QORDrwComponent::Ann3DLeaderFacet : public QORFacet<QORIAnn3DLeader, QORDrwComponent> {
 public:
  using QORFacet::QORFacet;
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
  QOR_DRW_RECEIVE(HRESULT, Operation18, (int iFirst, void* iSecond, void* iThird, int iFourth),
                  (iFirst, iSecond, iThird, iFourth))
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
    oLinks.Clear();
    for (const QORBaseUnknown_var& link : owner().links_) oLinks.Append(link);
    return S_OK;
  }
};

HRESULT QORDrwComponent::QueryDimensionModelInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwLeader && Has(QORDrwRole::DrwLeader)) return ProvideFacet<DrwLeaderFacet>(oObject);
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
  return E_NOINTERFACE;
}

// ---- End of dimension models ----

#undef QOR_DRW_RECEIVE
