/*
 * Holds a graphic representation for an object, together with the display values set on it. GetRep
 * calls BuildRep when no rep is held or the held one was marked stale, and Keep takes the
 * reference; SetVisuRep goes through the same Keep, and UnreferenceRep lets the rep go. Path and
 * highlight requests use only a rep already held and fail without one, so GetRep or SetVisuRep has
 * to come first. Attribute setters store their values by kind, and those that also draw go through
 * ApplyVisProperties.
 */
#include "QORExtIVisu.h"

#include <functional>

#include "QOR2DCustomRep.h"
#include "QORObjectModeler.h"
#include "QORVisuClass.h"

QORMetaClass* QORExtIVisu::MetaObject() {
  static QORMetaClass* const meta =
      vbr::internal::fct_RetrieveMetaObject("QORExtIVisu", QORImplementation, QORBaseUnknown::MetaObject(), nullptr,
                                            QORVisualizationFramework, sizeof(QORExtIVisu));
  return meta;
}

QORExtIVisu::QORExtIVisu() = default;

QORExtIVisu::~QORExtIVisu() { UnreferenceRep(); }

QORMetaClass* QORExtIVisu::GetMetaObject() const { return MetaObject(); }

HRESULT QORExtIVisu::ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) {
  // The rep goes before the base class handles the change, so the base call already finds the
  // object without it.
  if (iToState == 2) UnreferenceRep();
  return QORBaseUnknown::ChangeComponentState(iFromState, iToState, iContext);
}

// Makes iRep the held rep. Passing the rep already held adds no second reference and only marks it
// up to date, as when BuildRep refreshes and returns the same rep.
void QORExtIVisu::Keep(QORRep* iRep) {
  if (iRep == rep_) {
    upToDate_ = iRep != nullptr;
    return;
  }
  QORRep* former = rep_;
  rep_ = iRep;
  if (rep_) {
    // The own reference comes before the creator's hold is given up; in the other order the rep
    // could lose its last holder in between.
    rep_->AddRef();
    rep_->ReleaseCreatorHold();
  }
  upToDate_ = rep_ != nullptr;
  // The former rep is released last, once rep_ and upToDate_ describe the new one, so anything its
  // release sets off finds a consistent state.
  if (former) former->Release();
}

QORRep* QORExtIVisu::BuildRep() { return nullptr; }

QORRep* QORExtIVisu::GiveRep() { return rep_; }

int QORExtIVisu::ModifyRep(QORNotification*) {
  ++notifications_;
  return rep_ ? 1 : 0;
}

HRESULT QORExtIVisu::UnreferenceRep() {
  if (QORRep* rep = rep_) {
    // The members are cleared before Release, so a call coming back during it finds no rep and
    // cannot release it twice.
    rep_ = nullptr;
    upToDate_ = false;
    rep->Release();
  }
  return S_OK;
}

// Keeps the identities of the latest path only. Callers run it before they test for a rep, so
// pathRequests_ also counts requests that fail.
void QORExtIVisu::NotePath(const QORPathElement& iPath) {
  lastPath_.clear();
  for (int index = 0; index < iPath.GetSize(); ++index) lastPath_.push_back(QORIdentityOf(iPath[index]));
  ++pathRequests_;
}

HRESULT QORExtIVisu::BuildRepPath(const QORPathElement& iPath, QORRepPath& oRepPath) {
  NotePath(iPath);
  if (!rep_) return E_FAIL;
  oRepPath.AddRep(rep_);
  return S_OK;
}

HRESULT QORExtIVisu::BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) {
  NotePath(iPathElement);
  if (!rep_) return E_FAIL;
  ioRepPath.AddRep(rep_);
  return S_OK;
}

HRESULT QORExtIVisu::DecodeGraphic(QORPickPath&, QORPathElement&) { return S_OK; }

HRESULT QORExtIVisu::SetGraphicAttribut(const QORGraphicAttributeSet& iAttributes) {
  if (!rep_) return E_FAIL;
  rep_->SetGraphicAttributeSet(iAttributes);
  return S_OK;
}

HRESULT QORExtIVisu::SetGraphicMaterial(QORBaseUnknown* iMaterial) {
  material_ = iMaterial;
  return S_OK;
}

// No reference is added for the caller. When BuildRep gives null, the stale rep is returned and
// upToDate_ stays false, so the next call tries again and builds_ counts that attempt too.
QORRep* QORExtIVisu::GetRep() {
  if (!rep_ || !upToDate_) {
    ++builds_;
    if (QORRep* built = BuildRep()) Keep(built);
  }
  return rep_;
}

HRESULT QORExtIVisu::GetChildrenList(std::vector<QORBaseUnknown_var>* oChildren) {
  if (!oChildren) return E_POINTER;
  oChildren->clear();
  return S_OK;
}

HRESULT QORExtIVisu::IsHighlightValid(int* oValid) {
  if (!oValid) return E_POINTER;
  *oValid = rep_ ? 1 : 0;
  return S_OK;
}

QORRep* QORExtIVisu::GiveContextualRep() { return GiveRep(); }

// Null drops the held rep. A rep given here counts as up to date, so GetRep does not rebuild it
// until SetRepNotUpToDate is called.
HRESULT QORExtIVisu::SetVisuRep(QORRep* iRep) {
  if (!iRep) return UnreferenceRep();
  Keep(iRep);
  return S_OK;
}

HRESULT QORExtIVisu::SetRepNotUpToDate() {
  upToDate_ = false;
  return S_OK;
}

HRESULT QORExtIVisu::IsRepUpToDate(int* oUpToDate) {
  if (!oUpToDate) return E_POINTER;
  *oUpToDate = rep_ && upToDate_ ? 1 : 0;
  return S_OK;
}

HRESULT QORExtIVisu::PreProcess(QORNotification*) {
  ++notifications_;
  return S_OK;
}

HRESULT QORExtIVisu::IsRepOK(int* oOK) { return IsRepUpToDate(oOK); }

// Applies one property to iRep and then, depth first, to everything below it. The result is that
// of iRep alone; what the children return is dropped.
HRESULT QORExtIVisu::PropagateAttribut(QORRep* iRep, QORVisPropertyType iPropertyType,
                                       const QORVisPropertiesValues& iValues) {
  if (!iRep) return E_INVALIDARG;
  HRESULT result = ApplyVisProperties(iRep, iPropertyType, iValues);
  if (const std::vector<QORRep*>* children = iRep->GetChildren()) {
    // The recursion walks a copy, so a change to the child list during the calls cannot invalidate
    // the loop.
    const std::vector<QORRep*> copy = *children;
    for (QORRep* child : copy) PropagateAttribut(child, iPropertyType, iValues);
  }
  return result;
}

// Uses the same Global slot as SetGlobalGraphicAttribute, so each overwrites the other's kept
// values, but this one also reaches the children of the rep.
HRESULT QORExtIVisu::ModifyAttribute(QORVisPropertyType iPropertyType, const QORVisPropertiesValues& iValues) {
  KeepValues(Global, iValues, iPropertyType);
  return rep_ ? PropagateAttribut(rep_, iPropertyType, iValues) : S_OK;
}

// There is one slot per kind and it holds the last call only: a colour kept for Mesh is gone once
// a width is kept for Mesh.
HRESULT QORExtIVisu::KeepValues(Kind iKind, const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType) {
  kept_[iKind] = Kept{true, iPropertyType, iValues};
  return S_OK;
}

HRESULT QORExtIVisu::GiveValues(Kind iKind, QORVisPropertiesValues& oValues) const {
  if (!kept_[iKind].set) return E_FAIL;
  oValues = kept_[iKind].values;
  return S_OK;
}

// Reads the rep's attribute set, alters just the fields that iPropertyType selects and writes the
// set back, so the other fields survive. A 2D custom rep also has one set per primitive, and each
// gets the same change.
HRESULT QORExtIVisu::ApplyVisProperties(QORRep* iRep, QORVisPropertyType iPropertyType,
                                        const QORVisPropertiesValues& iValues) {
  if (!iRep) return E_INVALIDARG;
  std::function<void(QORGraphicAttributeSet&)> change;
  int red = 0, green = 0, blue = 0, alpha = 255;
  iValues.GetColor(red, green, blue, alpha);
  switch (iPropertyType) {
    case QORVPColor:
      change = [&](QORGraphicAttributeSet& set) { set.SetColorRGBA(red, green, blue, alpha); };
      break;
    case QORVPOpacity:
      change = [&](QORGraphicAttributeSet& set) { set.SetAlpha(iValues.GetOpacity()); };
      break;
    case QORVPLineType:
      change = [&](QORGraphicAttributeSet& set) { set.SetLineType(iValues.GetLineType()); };
      break;
    case QORVPWidth:
      change = [&](QORGraphicAttributeSet& set) { set.SetLineWidth(iValues.GetWidth()); };
      break;
    // Sets colour, line type and width in one go; the alpha comes from GetOpacity here, not from
    // GetColor as in the QORVPColor case.
    case QORVPColorToWidth:
      change = [&](QORGraphicAttributeSet& set) {
        set.SetColorRGBA(red, green, blue, iValues.GetOpacity());
        set.SetLineType(iValues.GetLineType());
        set.SetLineWidth(iValues.GetWidth());
      };
      break;
    // Inheritance is set on the rep itself, so this case returns early; calling the still empty
    // change would throw.
    case QORVPInheritance:
      iRep->SetInheritanceMode(iValues.GetInheritance());
      return S_OK;
    // S_FALSE passes a SUCCEEDED test, so a caller must compare with S_OK to learn that nothing
    // was applied.
    default:
      return S_FALSE;
  }
  QORGraphicAttributeSet own = iRep->GetGraphicAttributeSet();
  change(own);
  iRep->SetGraphicAttributeSet(own);
  if (auto* custom = dynamic_cast<QOR2DCustomRep*>(iRep)) {
    for (int i = 0; i < custom->GetGPSize(); ++i) {
      QORGraphicAttributeSet set;
      custom->GetAttribut(i, set);
      change(set);
      custom->SetAttribut(i, set);
    }
  }
  return S_OK;
}

// The values forms keep the values and apply them to the kept representation
// through the rep form; the rep forms apply them to the rep given.
#define QOR_EXTIVISU_ATTRIBUTE(Name, KindName)                                                            \
  HRESULT QORExtIVisu::Set##Name##GraphicAttribute(const QORVisPropertiesValues& iValues,                 \
                                                   QORVisPropertyType iPropertyType) {                    \
    KeepValues(KindName, iValues, iPropertyType);                                                         \
    return rep_ ? Set##Name##GraphicAttribute(rep_, iPropertyType, iValues) : S_OK;                       \
  }                                                                                                       \
  HRESULT QORExtIVisu::Set##Name##GraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,        \
                                                   const QORVisPropertiesValues& iValues) {               \
    return ApplyVisProperties(iRep, iPropertyType, iValues);                                              \
  }                                                                                                       \
  HRESULT QORExtIVisu::Get##Name##GraphicAttribute(QORVisPropertiesValues& oValues, QORVisPropertyType) { \
    return GiveValues(KindName, oValues);                                                                 \
  }

// Each expansion defines a values setter, a setter for a given rep and a getter. The getter
// ignores its property type and returns whatever was last kept for the kind.
QOR_EXTIVISU_ATTRIBUTE(Mesh, Mesh)
QOR_EXTIVISU_ATTRIBUTE(Point, Point)
QOR_EXTIVISU_ATTRIBUTE(Line, Line)
QOR_EXTIVISU_ATTRIBUTE(Edge, Edge)
QOR_EXTIVISU_ATTRIBUTE(Asm, Asm)
QOR_EXTIVISU_ATTRIBUTE(Global, Global)
#undef QOR_EXTIVISU_ATTRIBUTE

// Show, layer, pick, low intensity and rendering are not attribute words:
// the values are kept for whoever asks.
HRESULT QORExtIVisu::SetShowGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iType) {
  return KeepValues(Show, iValues, iType);
}
HRESULT QORExtIVisu::SetLayerGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iType) {
  return KeepValues(Layer, iValues, iType);
}
HRESULT QORExtIVisu::SetPickGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iType) {
  return KeepValues(Pick, iValues, iType);
}
HRESULT QORExtIVisu::SetLowIntGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iType) {
  return KeepValues(LowInt, iValues, iType);
}
HRESULT QORExtIVisu::SetRenderingGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iType) {
  return KeepValues(Rendering, iValues, iType);
}

HRESULT QORExtIVisu::SetOtherGeomTypeGraphicAttribute(const QORVisPropertiesValues& iValues,
                                                      QORVisPropertyType iPropertyType, QORVisGeomType iGeomType) {
  KeepValues(Other, iValues, iPropertyType);
  return rep_ ? SetOtherGeomTypeGraphicAttribute(rep_, iPropertyType, iValues, iGeomType) : S_OK;
}

HRESULT QORExtIVisu::SetOtherGeomTypeGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                      const QORVisPropertiesValues& iValues, QORVisGeomType) {
  return ApplyVisProperties(iRep, iPropertyType, iValues);
}
