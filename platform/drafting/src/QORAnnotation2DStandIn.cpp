/*
 * Implements a two-dimensional annotation object whose interfaces are switched on by role bits.
 * QueryOwnInterface matches the requested identifier and its role, then provides a facet. Facets
 * act on the owner's fields, so calls made through different interfaces end up in the same calls_
 * record. Representations come either from the builder_ callback or from kept_, which is held by
 * reference count until it is replaced or the object dies.
 */
#include "QORAnnotation2DStandIn.h"

#include "QOR2DGeometricTextGP.h"
#include "QOR2DLineRep.h"
#include "QOR2DRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwCpxText2DBagRep.h"
#include "QORI2DGeoVisu.h"
#include "QORIAnnEltWith3DLeader.h"
#include "QORIAnnVisuServices.h"

class QORAnnotation2DStandIn::LeadersFacet : public QORFacet<QORIAnnEltWith3DLeader, QORAnnotation2DStandIn> {
 public:
  using QORFacet::QORFacet;
  // Answers an empty handle for every index, whatever count Operation17 reports, so a caller
  // looping over the count must accept empty leaders.
  QORBaseUnknown_var Operation16(int iIndex) override {
    owner().calls_.Record("QORIAnnEltWith3DLeader", "Operation16", iIndex);
    return QORBaseUnknown_var();
  }
  int Operation17() override {
    owner().calls_.Record("QORIAnnEltWith3DLeader", "Operation17");
    return owner().leaderCount_;
  }
  HRESULT AddLeader(int iMode, const double* iPoint, QORBaseUnknown** oLeader, int iFlag) override {
    owner().calls_.Record("QORIAnnEltWith3DLeader", "AddLeader", iMode, iPoint, oLeader, iFlag);
    // The output is cleared although the call succeeds, so S_OK here does not mean that a leader
    // exists. leaderCount_ does not change either.
    if (oLeader) *oLeader = nullptr;
    return S_OK;
  }
  void Operation19(int iIndex) override { owner().calls_.Record("QORIAnnEltWith3DLeader", "Operation19", iIndex); }
};

class QORAnnotation2DStandIn::VisuFacet : public QORFacet<QORI2DGeoVisu, QORAnnotation2DStandIn> {
 public:
  using QORFacet::QORFacet;
  QORRep* BuildRep() override {
    owner().calls_.Record("QORI2DGeoVisu", "BuildRep");
    // The constructor sets builder_ for the Visu2D role; while no builder is set the answer is
    // null.
    return owner().builder_ ? owner().builder_() : nullptr;
  }
  // The drafting object keeps no representation of its own here: the
  // operations over a kept representation answer none.
  QORRep* GiveRep() override { return owner().kept_; }
  QORRep* GiveContextualRep() override { return nullptr; }
  int ModifyRep(QORNotification*) override { return 0; }
  HRESULT UnreferenceRep() override { return S_OK; }
  HRESULT BuildRepPath(const QORPathElement&, QORRepPath&) override { return E_FAIL; }
  HRESULT BuildHighlightLook(const QORPathElement&, QORRepPath&) override { return E_FAIL; }
  HRESULT DecodeGraphic(QORPickPath&, QORPathElement&) override { return S_OK; }
  QORRep* GetRep() override { return nullptr; }
  HRESULT IsHighlightValid(int* oValid) override {
    if (!oValid) return E_POINTER;
    *oValid = 0;
    return S_OK;
  }
  HRESULT SetVisuRep(QORRep*) override { return E_NOTIMPL; }
  HRESULT SetRepNotUpToDate() override { return S_OK; }
  HRESULT IsRepUpToDate(int* oUpToDate) override {
    if (!oUpToDate) return E_POINTER;
    *oUpToDate = 0;
    return S_OK;
  }
};

class QORAnnotation2DStandIn::VisuServicesFacet : public QORFacet<QORIAnnVisuServices, QORAnnotation2DStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT BuildHighlightLook(QORRep* iTextBag, int iMode, const QORPathElement&, QORRepPath&,
                             QORRep* ioHighlight) override {
    owner().calls_.Record("QORIAnnVisuServices", "BuildHighlightLook", iTextBag, iMode, ioHighlight);
    auto* text = dynamic_cast<QOR2DRep*>(iTextBag);
    if (!text || !ioHighlight) return E_INVALIDARG;
    // Compute first, then read: the box taken below has to reflect the text as it is now.
    text->ComputeBoundingElement(1);
    const QOR2DBoundingBox& box = text->GetBoundingElement();
    if (box.IsEmpty()) return S_OK;
    float xMin, xMax, yMin, yMax;
    box.GetParameter(xMin, xMax, yMin, yMax);
    // The corners run round the box, so that consecutive points share an edge. A box of 0 to 10 by
    // 0 to 5 gives (0,0), (0,5), (10,5), (10,0); swapping two neighbours would make the outline
    // cross itself.
    const float corners[8] = {xMin, yMin, xMin, yMax, xMax, yMax, xMax, yMin};
    QOR2DLineRep* outline = QOR2DLineRep::CreateRep(corners, 4, 1);
    if (!outline) return E_OUTOFMEMORY;
    // When the highlight does not take the outline, nothing else owns it, so it is destroyed here.
    if (FAILED(ioHighlight->AddChild(outline))) outline->Destroy();
    return S_OK;
  }
};

QORAnnotation2DStandIn::QORAnnotation2DStandIn(unsigned iRoles, const char* iLateType)
    : QORObject(iLateType), roles_(iRoles) {
  if (roles_ & QORAnnotation2DRole::Visu2D) builder_ = [] { return BuildDefaultRep(); };
}

// Passing null drops the kept representation through the same path as a replacement.
QORAnnotation2DStandIn::~QORAnnotation2DStandIn() { SetKeptRep(nullptr); }

void QORAnnotation2DStandIn::SetKeptRep(QORRep* iRep) {
  Give(QORAnnotation2DRole::Visu2D);
  // The new reference is taken before the old one is dropped. If iRep is already kept_ and this is
  // its last reference, releasing first could delete it before it is stored again.
  if (iRep) iRep->AddRef();
  if (kept_) kept_->Release();
  kept_ = iRep;
}

// The width follows the byte count of iText: "ABC" gives 2.5 * 3 = 7.5. An empty text is measured
// as one character, 2.5, so the rectangle still has an area.
QORRep* QORAnnotation2DStandIn::BuildDefaultRep(const std::string& iText) {
  QORDrwCpxText2DBagRep* bag = QORDrwCpxText2DBagRep::CreateRep();
  if (!bag) return nullptr;
  // Characters 2.5 wide and 5 high, on one line from the origin.
  const float width = 2.5f * static_cast<float>(iText.empty() ? 1 : iText.size());
  auto* text =
      new QORDrwComplexTextRep(new QOR2DGeometricTextGP(0.0f, 0.0f, width, 5.0f, iText), QORGraphicAttributeSet());
  bag->AddChild(text);
  return bag;
}

// iObject may point to a facet, so its QORBaseUnknown identity is fetched first and the cast is
// made on that. The result carries no reference of its own, and the caller must keep the object
// alive while using it.
QORAnnotation2DStandIn* QORAnnotation2DStandIn::From(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORAnnotation2DStandIn*>(identity.get());
}

// A known identifier without its role bit is treated like an unknown one and falls through to
// QORObject.
HRESULT QORAnnotation2DStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIAnnEltWith3DLeader && Has(QORAnnotation2DRole::Leaders3D))
    return ProvideFacet<LeadersFacet>(oObject);
  if (iid == IID_QORI2DGeoVisu && Has(QORAnnotation2DRole::Visu2D)) return ProvideFacet<VisuFacet>(oObject);
  if (iid == IID_QORIAnnVisuServices && Has(QORAnnotation2DRole::VisuServices))
    return ProvideFacet<VisuServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
