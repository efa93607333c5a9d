/*
 * Extends an annotation with the interfaces met while walking an annotation tree: datum targets,
 * features, views, dimensions and texts. The tree roles, given to the constructor or by the
 * setters, decide which facets QueryOwnInterface hands out. The facets log to the owner's
 * treeCalls_ and read or change its fields, so two facets can show the same datum or list. Objects
 * are handed out with a reference for the caller, and an object that was not set usually comes
 * back as null with S_OK.
 */
#include "QORTPSTreeAnnotation.h"

#include <new>

#include "QORITPSAssociatedDimVisu.h"
#include "QORITPSAssociatedTextVisu.h"
#include "QORITPSDatumTarget.h"
#include "QORITPSList.h"
#include "QORITPSNavigateExposedModel.h"
#include "QORITPSTextVisu.h"
#include "QORIZEKComplementaryFeature.h"
#include "QORIZEKDatumTarget.h"
#include "QORIZEKDimVisu.h"
#include "QORWideString.h"

namespace {
// Works on a copy of the handle: Detach gives the copy's reference to the caller, while the
// owner's field keeps its own. A null object is no error and gives S_OK with a null output.
HRESULT GiveObject(const QORBaseUnknown_var& iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = QORBaseUnknown_var(iObject).Detach();
  return S_OK;
}
}  // namespace

class QORTPSTreeAnnotation::DatumTargetFacet : public QORFacet<QORITPSDatumTarget, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDatum(QORBaseUnknown** oDatum) override {
    owner().treeCalls_.Record("QORITPSDatumTarget", "GetDatum");
    if (!oDatum) return E_POINTER;
    *oDatum = nullptr;
    // A preset failure comes back after the output has been cleared, so the caller finds null and
    // not a stale pointer.
    if (FAILED(owner().datumResult_)) return owner().datumResult_;
    return GiveObject(owner().datum_, oDatum);
  }
  HRESULT GetLabel(char16_t** oLabel) override {
    owner().treeCalls_.Record("QORITPSDatumTarget", "GetLabel");
    if (!oLabel) return E_POINTER;
    *oLabel = nullptr;
    // A preset failure wins over the label. Otherwise the caller receives a newly allocated
    // string, and a null from the allocation is reported as E_OUTOFMEMORY.
    if (FAILED(owner().labelResult_)) return owner().labelResult_;
    *oLabel = QORAllocWideString(owner().label_);
    return *oLabel ? S_OK : E_OUTOFMEMORY;
  }
};

class QORTPSTreeAnnotation::ZEKDatumTargetFacet : public QORFacet<QORIZEKDatumTarget, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIZEKDatumTarget";
  // Reads the same datum_ as DatumTargetFacet but ignores datumResult_, so a failure preset there
  // does not show here. SetDatum does not give this facet's role; it has to come from the
  // constructor or another setter.
  HRESULT GetDatum(QORBaseUnknown** oDatum) override {
    owner().treeCalls_.Record(kInterface, "GetDatum");
    return GiveObject(owner().datum_, oDatum);
  }
  HRESULT GetForm(int* oForm) override { return Give(owner().form_, oForm, "GetForm"); }
  // Gives the first of the two sizes that GetSizes returns.
  HRESULT GetSize(double* oSize) override { return Give(owner().firstSize_, oSize, "GetSize"); }
  HRESULT GetSizes(double* oFirst, double* oSecond) override {
    owner().treeCalls_.Record(kInterface, "GetSizes");
    // Both pointers are required, and neither is written when one is missing.
    if (!oFirst || !oSecond) return E_POINTER;
    *oFirst = owner().firstSize_;
    *oSecond = owner().secondSize_;
    return S_OK;
  }
  HRESULT GetSizePlacement(int* oPlacement) override {
    return Give(owner().placement_, oPlacement, "GetSizePlacement");
  }
  // Keeps the last text and mark on the owner; a later call replaces both.
  HRESULT SetSizeText(const QORUnicodeString& iText, unsigned char iMark) override {
    owner().treeCalls_.Record(kInterface, "SetSizeText", iText, iMark);
    owner().sizeText_ = iText;
    owner().sizeMark_ = iMark;
    return S_OK;
  }
// Each operation listed below does nothing but log its own name, taken from the macro argument,
// and report success.
#define QOR_TARGET_RECORD(Op)                        \
  HRESULT Op() override {                            \
    owner().treeCalls_.Record(kInterface, #Op);      \
    return S_OK;                                     \
  }
  QOR_TARGET_RECORD(Operation17)
  QOR_TARGET_RECORD(Operation18)
  QOR_TARGET_RECORD(Operation19)
  QOR_TARGET_RECORD(Operation21)
  QOR_TARGET_RECORD(Operation23)
  QOR_TARGET_RECORD(Operation25)
  QOR_TARGET_RECORD(Operation26)
  QOR_TARGET_RECORD(Operation27)
  QOR_TARGET_RECORD(Operation28)
  QOR_TARGET_RECORD(Operation29)
  QOR_TARGET_RECORD(Operation31)
  QOR_TARGET_RECORD(Operation33)
#undef QOR_TARGET_RECORD

 private:
  // T is deduced from both the value and the pointer, so the owner's field must have exactly the
  // output's type or the call does not compile.
  template <class T>
  HRESULT Give(T iValue, T* oValue, const char* iOperation) {
    owner().treeCalls_.Record(kInterface, iOperation);
    if (!oValue) return E_POINTER;
    *oValue = iValue;
    return S_OK;
  }
};

class QORTPSTreeAnnotation::ComplementaryFeatureFacet
    : public QORFacet<QORIZEKComplementaryFeature, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  // Turns the owner's bool into the interface's int, always 1 or 0.
  HRESULT IsComplementary(int* oComplementary) override {
    owner().treeCalls_.Record("QORIZEKComplementaryFeature", "IsComplementary");
    if (!oComplementary) return E_POINTER;
    *oComplementary = owner().complementary_ ? 1 : 0;
    return S_OK;
  }
  HRESULT GetFeature(QORBaseUnknown** oFeature) override {
    owner().treeCalls_.Record("QORIZEKComplementaryFeature", "GetFeature");
    return GiveObject(owner().feature_, oFeature);
  }
};

class QORTPSTreeAnnotation::NavigateExposedModelFacet
    : public QORFacet<QORITPSNavigateExposedModel, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSupplementalGeometry(QORIDifSupplementalGeometry** oGeometry) override {
    owner().treeCalls_.Record("QORITPSNavigateExposedModel", "GetSupplementalGeometry");
    // The stored object is asked for the geometry interface only now. One that does not offer it
    // gives a null output with S_OK, just as if no object had been set.
    if (!oGeometry) return E_POINTER;
    *oGeometry = QORQuery<QORIDifSupplementalGeometry>(owner().supplemental_).Detach();
    return S_OK;
  }
  HRESULT GetView(QORBaseUnknown** oView) override {
    owner().treeCalls_.Record("QORITPSNavigateExposedModel", "GetView");
    return GiveObject(owner().exposedView_, oView);
  }
  HRESULT GetAnnotationSet(QORBaseUnknown** oSet) override {
    owner().treeCalls_.Record("QORITPSNavigateExposedModel", "GetAnnotationSet");
    return GiveObject(owner().annotationSet_, oSet);
  }
};

class QORTPSTreeAnnotation::AssociatedDimVisuFacet : public QORFacet<QORITPSAssociatedDimVisu, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  // There is never an object to give: the output is null and the call still succeeds.
  HRESULT Operation16(QORBaseUnknown** oObject) override {
    owner().treeCalls_.Record("QORITPSAssociatedDimVisu", "Operation16");
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    return S_OK;
  }
  // The list is handed over only once it is filled, so a failed creation leaves the output null.
  // Items are numbered from 0 in the order they were added; with no components the caller gets an
  // empty list, not null.
  HRESULT GetDimensionComponents(QORITPSList** oList) override {
    owner().treeCalls_.Record("QORITPSAssociatedDimVisu", "GetDimensionComponents");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    QORITPSList* list = nullptr;
    HRESULT result = QORCreateQORITPSList(&list);
    if (FAILED(result)) return result;
    int index = 0;
    for (const QORBaseUnknown_var& component : owner().dimensionComponents_) list->AddTPS(index++, component.get());
    *oList = list;
    return S_OK;
  }
  HRESULT GetAssociatedDimensions(QORITPSList** oList) override {
    owner().treeCalls_.Record("QORITPSAssociatedDimVisu", "GetAssociatedDimensions");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    // Unlike the components above, this list can be made to fail by a preset result, which is
    // tested before any list is created.
    if (FAILED(owner().associatedResult_)) return owner().associatedResult_;
    QORITPSList* list = nullptr;
    HRESULT result = QORCreateQORITPSList(&list);
    if (FAILED(result)) return result;
    int index = 0;
    for (const QORBaseUnknown_var& dimension : owner().associatedDimensions_) list->AddTPS(index++, dimension.get());
    *oList = list;
    return S_OK;
  }
  // Appends to the list that AddAssociatedDimension fills, so the dimension appears in the next
  // GetAssociatedDimensions. Neither null nor a repeated dimension is filtered out here.
  HRESULT SetAssociatedDimension(QORITPS* iDimension) override {
    owner().treeCalls_.Record("QORITPSAssociatedDimVisu", "SetAssociatedDimension", QORIdentityOf(iDimension));
    owner().associatedDimensions_.Append(QORBaseUnknown_var(iDimension));
    return S_OK;
  }
};

class QORTPSTreeAnnotation::ZEKDimVisuFacet : public QORFacet<QORIZEKDimVisu, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDimension(QORBaseUnknown** oDimension) override {
    owner().treeCalls_.Record("QORIZEKDimVisu", "GetDimension");
    return GiveObject(owner().dimension_, oDimension);
  }
};

class QORTPSTreeAnnotation::TextVisuFacet : public QORFacet<QORITPSTextVisu, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetText(QORBaseUnknown** oText) override {
    owner().treeCalls_.Record("QORITPSTextVisu", "GetText");
    return GiveObject(owner().text_, oText);
  }
};

class QORTPSTreeAnnotation::AssociatedTextVisuFacet : public QORFacet<QORITPSAssociatedTextVisu, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  // The string is ignored and only the text object is kept, in place of any earlier one.
  HRESULT AttachAssociatedText(const QORUnicodeString&, QORBaseUnknown* iText) override {
    owner().treeCalls_.Record("QORITPSAssociatedTextVisu", "AttachAssociatedText", iText);
    owner().associatedText_ = iText;
    return S_OK;
  }
  HRESULT GetAssociatedText(QORBaseUnknown** oText, QORUnicodeString* oString) override {
    owner().treeCalls_.Record("QORITPSAssociatedTextVisu", "GetAssociatedText");
    // The string output is optional and is emptied even when oText is null and the call ends in
    // E_POINTER.
    if (oString) *oString = QORUnicodeString();
    return GiveObject(owner().associatedText_, oText);
  }
  HRESULT GetAssociatedObject(QORBaseUnknown** oObject) override {
    owner().treeCalls_.Record("QORITPSAssociatedTextVisu", "GetAssociatedObject");
    return GiveObject(owner().associatedObject_, oObject);
  }
};

// Annotation roles go to the base class and tree roles stay here. A role passed in makes its
// interface available before any setter has run, with the fields at their initial values.
QORTPSTreeAnnotation::QORTPSTreeAnnotation(const char* iLateType, unsigned iRoles, unsigned iTreeRoles)
    : QORTPSAnnotation(iLateType, iRoles), treeRoles_(iTreeRoles) {}

QORTPSTreeAnnotation::~QORTPSTreeAnnotation() = default;

// The role is given with the data, as in the setters below, because HasTree must hold before the
// matching facet is handed out.
void QORTPSTreeAnnotation::SetDatum(QORBaseUnknown* iDatum) {
  GiveTree(QORTPSTreeRole::DatumTarget);
  datum_ = iDatum;
}

void QORTPSTreeAnnotation::SetTargetLabel(const QORUnicodeString& iLabel) {
  GiveTree(QORTPSTreeRole::DatumTarget);
  label_ = iLabel;
}

void QORTPSTreeAnnotation::SetTargetForm(int iForm) {
  GiveTree(QORTPSTreeRole::ZEKDatumTarget);
  form_ = iForm;
}

// Replaces both sizes at once. After SetTargetSizes(4, 6), GetSize gives 4 and GetSizes gives 4
// and 6.
void QORTPSTreeAnnotation::SetTargetSizes(double iFirst, double iSecond) {
  GiveTree(QORTPSTreeRole::ZEKDatumTarget);
  firstSize_ = iFirst;
  secondSize_ = iSecond;
}

void QORTPSTreeAnnotation::SetSizePlacement(int iPlacement) {
  GiveTree(QORTPSTreeRole::ZEKDatumTarget);
  placement_ = iPlacement;
}

void QORTPSTreeAnnotation::SetComplementaryFeature(bool iComplementary, QORBaseUnknown* iFeature) {
  GiveTree(QORTPSTreeRole::ComplementaryFeature);
  complementary_ = iComplementary;
  feature_ = iFeature;
}

// Stores the geometry as a plain object without testing its interface; that happens when
// GetSupplementalGeometry is called.
void QORTPSTreeAnnotation::SetExposedModel(QORBaseUnknown* iSupplementalGeometry, QORBaseUnknown* iView) {
  GiveTree(QORTPSTreeRole::NavigateExposedModel);
  supplemental_ = iSupplementalGeometry;
  exposedView_ = iView;
}

// Shares its role with SetExposedModel. After this call alone the whole facet is available, and
// the view and geometry getters succeed with whatever those fields hold.
void QORTPSTreeAnnotation::SetAnnotationSet(QORBaseUnknown* iSet) {
  GiveTree(QORTPSTreeRole::NavigateExposedModel);
  annotationSet_ = iSet;
}

void QORTPSTreeAnnotation::AddAssociatedDimension(QORBaseUnknown* iDimension) {
  GiveTree(QORTPSTreeRole::AssociatedDimVisu);
  associatedDimensions_.Append(QORBaseUnknown_var(iDimension));
}

// Kept apart from the associated dimensions: both lists sit behind the same interface, but each
// has its own getter.
void QORTPSTreeAnnotation::AddDimensionComponent(QORBaseUnknown* iComponent) {
  GiveTree(QORTPSTreeRole::AssociatedDimVisu);
  dimensionComponents_.Append(QORBaseUnknown_var(iComponent));
}

void QORTPSTreeAnnotation::SetDimension(QORBaseUnknown* iDimension) {
  GiveTree(QORTPSTreeRole::ZEKDimVisu);
  dimension_ = iDimension;
}

void QORTPSTreeAnnotation::SetTextObject(QORBaseUnknown* iText) {
  GiveTree(QORTPSTreeRole::TextVisu);
  text_ = iText;
}

// Sets the text and its object together, so a null argument clears that one. AttachAssociatedText
// changes the text alone and leaves the object in place.
void QORTPSTreeAnnotation::SetAssociatedText(QORBaseUnknown* iText, QORBaseUnknown* iObject) {
  GiveTree(QORTPSTreeRole::AssociatedTextVisu);
  associatedText_ = iText;
  associatedObject_ = iObject;
}

// The pointer passed in may belong to a facet, so the cast is made on the object's identity and
// not on the pointer itself. An object of another class gives null. The result carries no
// reference, since the local handle lets go of its own on return; the caller must keep the object
// alive.
QORTPSTreeAnnotation* QORTPSTreeAnnotation::FromTree(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORTPSTreeAnnotation*>(identity.get());
}

// A request needs both the right identifier and the tree role. With only SetDimension called on an
// object created without tree roles, the ZEKDimVisu query succeeds, while one for QORITPSTextVisu
// goes on to QORTPSAnnotation, which decides the answer.
HRESULT QORTPSTreeAnnotation::QueryOwnInterface(const QORIID& iid, void** oObject) {
  using namespace QORTPSTreeRole;
  if (iid == IID_QORITPSDatumTarget && HasTree(DatumTarget)) return ProvideFacet<DatumTargetFacet>(oObject);
  if (iid == IID_QORIZEKDatumTarget && HasTree(ZEKDatumTarget)) return ProvideFacet<ZEKDatumTargetFacet>(oObject);
  if (iid == IID_QORIZEKComplementaryFeature && HasTree(ComplementaryFeature))
    return ProvideFacet<ComplementaryFeatureFacet>(oObject);
  if (iid == IID_QORITPSNavigateExposedModel && HasTree(NavigateExposedModel))
    return ProvideFacet<NavigateExposedModelFacet>(oObject);
  if (iid == IID_QORITPSAssociatedDimVisu && HasTree(AssociatedDimVisu))
    return ProvideFacet<AssociatedDimVisuFacet>(oObject);
  if (iid == IID_QORIZEKDimVisu && HasTree(ZEKDimVisu)) return ProvideFacet<ZEKDimVisuFacet>(oObject);
  if (iid == IID_QORITPSTextVisu && HasTree(TextVisu)) return ProvideFacet<TextVisuFacet>(oObject);
  if (iid == IID_QORITPSAssociatedTextVisu && HasTree(AssociatedTextVisu))
    return ProvideFacet<AssociatedTextVisuFacet>(oObject);
  return QORTPSAnnotation::QueryOwnInterface(iid, oObject);
}
