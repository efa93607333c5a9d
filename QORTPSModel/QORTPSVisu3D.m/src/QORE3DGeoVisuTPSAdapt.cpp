/*
 * Builds an annotation's 3D representation, keeps its colours current and takes it apart again.
 * BuildRep first settles whether the toolbox presents the annotation; if not, it draws the 2D
 * annotation, reorders the content of its bag, places it in the annotation's plane and adds
 * leaders, related annotations and components. Until a parent takes them, representations built
 * here are held by QOROwnedRep, so that early returns do not leak them. The box measured while
 * drawing is kept for GetAnnotationBox, and the answer of IsPresentedByToolbox steers building,
 * GetRep and the clean-up of highlights alike.
 */
#include "QORE3DGeoVisuTPSAdapt.h"

#include <new>

#include "QOR2DBagRep.h"
#include "QOR2DLineRep.h"
#include "QOR2DPerforatedPolygonRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORAnn3DLeaderToolbox.h"
#include "QORAnnotation3DVisuToolbox.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORDbuDittoRep.h"
#include "QORDrwColoringRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwCpxText2DBagRep.h"
#include "QORDrwDottingRep.h"
#include "QORDrwHatchingRep.h"
#include "QORGetEnv.h"
#include "QORI2DGeoVisu.h"
#include "QORIAnnEltWith3DLeader.h"
#include "QORIDibSettingsProvider.h"
#include "QORIDrwTextProperties.h"
#include "QORISpecObject.h"
#include "QORITPS.h"
#include "QORITPSDrawableAdvanced.h"
#include "QORITPSList.h"
#include "QORITPSNoaRepresentation.h"
#include "QORITPSSemanticValidity.h"
#include "QORITPSVisuUpdate.h"
#include "QORITTRSWorkModeStatus.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKBrokenEntity.h"
#include "QORIZEKCapture.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKModelServices.h"
#include "QORIZEKPMIPresentationRep.h"
#include "QORIZEKPrincipalFeature.h"
#include "QORIZEKReqIdentifier.h"
#include "QOROwnedRep.h"
#include "QORSysSettingRepository.h"
#include "QORTPSModelToolBox.h"

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSAdapt";
// The host's model service, component 23 of the ZEK factory.
constexpr int kModelServiceComponent = 23;

// A null pointer is of no kind, because dynamic_cast of null gives null; callers can pass child
// pointers without testing them.
template <class Rep>
bool IsKind(const QORRep* iRep) {
  return dynamic_cast<const Rep*>(iRep) != nullptr;
}

bool IsPatternRep(const QORRep* iRep) {
  return IsKind<QORDrwColoringRep>(iRep) || IsKind<QORDrwHatchingRep>(iRep) || IsKind<QORDrwDottingRep>(iRep) ||
         IsKind<QOR2DPerforatedPolygonRep>(iRep);
}

bool IsBagOrDitto(const QORRep* iRep) { return IsKind<QOR2DBagRep>(iRep) || IsKind<QORDbuDittoRep>(iRep); }

std::vector<QORRep*> ChildrenOf(const QORRep* iRep) { return QORE3DGeoVisuTPSAdapt::ChildrenOf(iRep); }

// Moves a child to the end of its parent's children. A temporary bag holds
// the child while it is out, so that it is not freed between the two steps.
void MoveToEnd(QORRep* iParent, QORRep* iChild, const QORModelIdentificator* iDittoId) {
  QOROwnedRep<QOR2DBagRep> keeper(QOR2DBagRep::CreateRep());
  // Without a temporary bag the child is left where it is, since taking it out unheld could free
  // it.
  if (!keeper) return;
  keeper->AddChild(iChild);
  iParent->RemoveChild(iChild);
  if (iDittoId)
    static_cast<QORDbuDittoRep*>(iParent)->AddIdentifiedChild(iChild, *iDittoId);
  else
    iParent->AddChild(iChild);
}

// The first attribute word of a pattern in the text's blanking mode: mode 2
// draws the pattern behind the blanked text, mode 1 in the ordinary way.
std::uint32_t PatternWord(std::uint32_t iWord, int iBlankingMode) {
  // Only bits 8 to 11 change. For the word 0x1B07, mode 2 gives 0x1C07 and mode 1 gives 0x1407;
  // the other bits keep their values.
  if (iBlankingMode == 2) return (iWord & ~0x300u) | 0xC00u;
  return (iWord & ~0xB00u) | 0x400u;
}

// S_OK means that the parent has at least one child, not that a pattern was found. The results of
// the nested calls are not looked at.
HRESULT ChangePatternWords(QORRep* iParent, int iBlankingMode) {
  HRESULT result = E_FAIL;
  for (QORRep* child : ChildrenOf(iParent)) {
    if (!child) continue;
    result = S_OK;
    if (IsKind<QORDrwColoringRep>(child) || IsKind<QORDrwHatchingRep>(child) || IsKind<QORDrwDottingRep>(child)) {
      auto* custom = static_cast<QOR2DCustomRep*>(child);
      // These kinds carry one attribute set per primitive, so each is read into a local copy,
      // changed and written back. A perforated polygon has a single set on the representation
      // itself.
      for (int index = custom->GetGPSize() - 1; index >= 0; --index) {
        QORGraphicAttributeSet set;
        custom->GetAttribut(index, set);
        set.SetFirstWord(PatternWord(set.GetFirstWord(), iBlankingMode));
        custom->SetAttribut(index, set);
      }
    } else if (IsKind<QOR2DPerforatedPolygonRep>(child)) {
      QORGraphicAttributeSet set = child->GetGraphicAttributeSet();
      set.SetFirstWord(PatternWord(set.GetFirstWord(), iBlankingMode));
      child->SetGraphicAttributeSet(set);
    } else if (IsBagOrDitto(child)) {
      ChangePatternWords(child, iBlankingMode);
    }
  }
  return result;
}

// Texts of dittos met after a pattern go to the end of their ditto, so that
// they are drawn over the pattern.
void WalkDittoTexts(QORRep* iParent, bool& ioPatternSeen) {
  const bool parentIsDitto = IsKind<QORDbuDittoRep>(iParent);
  const std::vector<QORRep*> children = ChildrenOf(iParent);
  // The walk goes from the last child to the first. In a ditto holding text A, a hatching and text
  // B, B is met before the pattern and stays, while A, met after it, moves to the end: hatching,
  // B, A. The flag is shared with nested calls, so a pattern found in one ditto also counts for
  // texts met later in another.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!*child) continue;
    const QORModelIdentificator* id = (*child)->GetIdentificator();
    if (parentIsDitto && ioPatternSeen && IsKind<QORDrwCpxText2DBagRep>(*child) && id && id->GetId() != 0) {
      // The identifier is copied by value, so that putting the child back does not depend on a
      // pointer obtained before it was taken out.
      const QORModelIdentificator dittoId = *id;
      MoveToEnd(iParent, *child, &dittoId);
    } else if (!IsBagOrDitto(*child)) {
      if (IsPatternRep(*child)) ioPatternSeen = true;
    } else {
      // The walk advances two levels at a time: the children of a bag or ditto are examined for
      // patterns, and only the dittos among them become parents of a further walk.
      const std::vector<QORRep*> grandChildren = ChildrenOf(*child);
      for (auto grandChild = grandChildren.rbegin(); grandChild != grandChildren.rend(); ++grandChild) {
        if (IsPatternRep(*grandChild)) ioPatternSeen = true;
        if (IsKind<QORDbuDittoRep>(*grandChild)) WalkDittoTexts(*grandChild, ioPatternSeen);
      }
    }
  }
}

// Each text found goes to the end in turn, so several texts end up in reverse order: T1, line, T2
// becomes line, T2, T1. The walk uses a copy of the child list, which the moves do not disturb.
void MoveComplexTexts(QORRep* iBag) {
  const std::vector<QORRep*> children = ChildrenOf(iBag);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (IsKind<QORDrwComplexTextRep>(*child)) {
      MoveToEnd(iBag, *child, nullptr);
    } else if (IsKind<QOR2DBagRep>(*child)) {
      // Nested texts are looked for two levels down, in a text bag inside an ordinary bag; other
      // bags are not entered.
      const std::vector<QORRep*> grandChildren = ChildrenOf(*child);
      for (auto grandChild = grandChildren.rbegin(); grandChild != grandChildren.rend(); ++grandChild)
        if (IsKind<QORDrwCpxText2DBagRep>(*grandChild)) MoveComplexTexts(*grandChild);
    }
  }
}

bool IsBroken(QORBaseUnknown* iObject, bool* oAnswers = nullptr) {
  QORIZEKBrokenEntity_var broken = QORQuery<QORIZEKBrokenEntity>(iObject);
  // This separates "not broken" from "cannot tell". It is true as soon as the interface exists,
  // even if the call below then fails.
  if (oAnswers) *oAnswers = static_cast<bool>(broken);
  int isBroken = 0;
  return broken && SUCCEEDED(broken->IsBroken(&isBroken)) && isBroken == 1;
}

// The annotation is not loaded in one of its work modes, in a container whose
// settings are not loaded either: the host shows nothing for it.
bool IsUnloadedForCheckLoad(QORBaseUnknown* iObject) {
  // The whole check is off unless this environment variable is set.
  if (!QORGetEnv("QORNZEKCheckLoad")) return false;
  QORISpecObject_var spec = QORQuery<QORISpecObject>(iObject);
  if (!spec) return false;
  QORBaseUnknown_var container;
  spec->GetContainer(container.Out());
  QORIDibSettingsProvider_var provider = QORQuery<QORIDibSettingsProvider>(container);
  // Starting at -1 keeps a status that was not filled in from being read as 0, the value tested
  // for below.
  int status = -1;
  if (!provider || FAILED(provider->GetProviderStatus(&status)) || status != 0) return false;
  QORITTRSWorkModeStatus_var workModes = QORQuery<QORITTRSWorkModeStatus>(iObject);
  if (!workModes) return false;
  QORRawCollint statuses;
  if (FAILED(workModes->GetWorkModeStatusList(&statuses))) return false;
  // Positions start at 1, and a single entry of 1 is enough: the statuses 0, 1, 0 give true, while
  // 0, 0 gives false.
  for (int position = 1; position <= statuses.Size(); ++position)
    if (statuses[position] == 1) return true;
  return false;
}

}  // namespace

QORE3DGeoVisuTPSAdapt::QORE3DGeoVisuTPSAdapt() = default;

// The highlights need their content dealt with before they are freed, which destroying the members
// alone would not do.
QORE3DGeoVisuTPSAdapt::~QORE3DGeoVisuTPSAdapt() { DestroyHighlightReps(); }

// Gives a copy of the list, so that callers can move, remove or destroy children while they loop
// over it. A null representation or one without children gives an empty list.
std::vector<QORRep*> QORE3DGeoVisuTPSAdapt::ChildrenOf(const QORRep* iRep) {
  const std::vector<QORRep*>* children = iRep ? iRep->GetChildren() : nullptr;
  return children ? *children : std::vector<QORRep*>();
}

// Goes from the interface pointer to the extension object behind it; a visu of another class gives
// null.
QORE3DGeoVisuTPSAdapt* QORE3DGeoVisuTPSAdapt::FromVisu(QORBaseUnknown* iVisu) {
  return dynamic_cast<QORE3DGeoVisuTPSAdapt*>(QORObjectModeler::TieExtension(iVisu));
}

void QORE3DGeoVisuTPSAdapt::ConnectVisuUpdate() {
  QORITPSVisuUpdate_var visuUpdate = QORQuery<QORITPSVisuUpdate>(GetImpl());
  if (visuUpdate) visuUpdate->Connect(nullptr);
}

// Without the service the gate stays 0 and BuildRep gives null. A negative answer also leaves it
// 0, so BuildRep asks again at the next build; only a positive answer is remembered.
HRESULT QORE3DGeoVisuTPSAdapt::DecidePresentationGate(bool iAssertWithoutService) {
  presentationGate_ = 0;
  QORIZEKModelServices_var service;
  QORZEKInstantiateComponent(kModelServiceComponent, IID_QORIZEKModelServices, service.OutPointer());
  if (!service) {
    if (iAssertWithoutService)
      QORAssertionReport(QORAssertKindPointer, "model service (component 23)", kSourceFile, __LINE__);
    return E_FAIL;
  }
  if (service->IsToolboxPresentation(GetImpl()) == 1) presentationGate_ = 1;
  return S_OK;
}

QORRep* QORE3DGeoVisuTPSAdapt::BuildRep() {
  ConnectVisuUpdate();
  QORBaseUnknown_var object = GetImpl();

  // Who presents the annotation is decided once, at the first build.
  if (object && !presentationGate_ && FAILED(DecidePresentationGate(true))) return nullptr;

  if (IsPresentedByToolbox()) {
    // An empty bag, unlike null, is a usable representation that shows nothing.
    if (IsUnloadedForCheckLoad(object.get())) return QOR3DBagRep::CreateRep();
    // The toolbox's representation is returned as it is, without the colouring and filtering done
    // at the end of this method. GetRep colours it later if it is a 3D bag.
    QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(object);
    QORIDftAnnotation_var drafting;
    if (drawable) drawable->GetDraftingAnnotation(drafting.Out());
    return drafting ? QORAnnotation3DVisuToolbox::BuildRep(drafting.get()) : nullptr;
  }

  QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
  if (!bag) return nullptr;

  // A broken annotation shows nothing, whatever its state.
  if (IsBroken(object.get())) return bag.Release();

  // An annotation with a presentation representation of its own.
  if (QORIZEKPMIPresentationRep_var presentation = QORQuery<QORIZEKPMIPresentationRep>(object)) {
    int hasPresentation = 0;
    QORRep* presentationRep = nullptr;
    if (SUCCEEDED(presentation->HasPresentationRep(&hasPresentation)) && hasPresentation &&
        SUCCEEDED(presentation->GetPresentationRep(&presentationRep)) && presentationRep) {
      QOROwnedRep<>(presentationRep).GiveTo(bag.get());
      bag->ComputeBoundingElement(1);
      int mode = 0;
      presentation->GetPresentationMode(&mode);
      // Mode 2 shows the presentation together with the annotation drawn below. In any other mode,
      // including one that could not be read and stays 0, the presentation stands alone.
      if (mode != 2) return bag.Release();
    }
  }

  QORMathPlane plane;
  // The flag starts at 1, so only an object that is a capture can turn its drawing off.
  int displayFlag = 1;
  HRESULT status = S_OK;
  if (QORIZEKCapture_var capture = QORQuery<QORIZEKCapture>(object)) status = capture->GetDisplayFlag(&displayFlag);

  if (QORITPS_var annotation = QORQuery<QORITPS>(object))
    QORTPSModelToolBox::AddDelegationBetweenTPSDFT(annotation.get());

  std::vector<QORRep*> built;
  QOR2DBagRep* built2D = nullptr;
  // With the display flag at 0 nothing is drawn and the status keeps its value. The 2D bag is then
  // null, which the steps below accept, and the related and component representations are still
  // added.
  if (displayFlag) status = Build3DLeaderRep(&built2D, built, plane);
  // Leaders and the 2D bag that do not go into the bag are not kept.
  std::vector<QOROwnedRep<>> leaders;
  for (QORRep* leader : built)
    if (leader) leaders.emplace_back(leader);
  QOROwnedRep<QOR2DBagRep> twoDBag(built2D);

  if (SUCCEEDED(status)) {
    ApplyPatternDrawMode(twoDBag.get());
    OrderDittoTexts(twoDBag.get());
    int blanking = 0;
    IsAnnotationBlankingOn(&blanking);
    // With blanking on, the texts keep their place in the bag and are not brought to the front.
    if (!blanking) MoveTextsToFront(twoDBag.get());
    if (twoDBag) {
      AddNonSemanticMarking(twoDBag.get());
      QORRep* outputs[4] = {nullptr, nullptr, nullptr, nullptr};
      // The assembly takes the 2D bag over.
      AssembleTwoDInThreeD(plane, twoDBag.Release(), &outputs[0], &outputs[1], &outputs[2], &outputs[3]);
      AddAssemblyOutputs(bag.get(), outputs, blanking);
      for (QOROwnedRep<>& leader : leaders) {
        // The placed parts of a leader get the same depth setting as the assembled drawing, so
        // that both are ordered by the same rule under blanking.
        if (blanking && IsKind<QOR3DBagRep>(leader.get()))
          for (QORRep* child : ChildrenOf(leader.get()))
            if (auto* placed = dynamic_cast<QOR2DTo3DRep*>(child)) placed->Set2DPriorityAsZ(1);
        leader.GiveTo(bag.get());
      }
    }
  }
  leaders.clear();
  twoDBag.Reset();

  // These steps run even when the drawing failed, so an annotation without a plane can still show
  // the annotations related to it.
  AddRelatedElementReps(bag.get());
  QORRep* components = nullptr;
  if (SUCCEEDED(BuildComponentReps(plane, &components))) QOROwnedRep<>(components).GiveTo(bag.get());
  // Colouring waits until the bag has its full content. A deactivated annotation is built and
  // coloured like an active one; only the filter differs.
  ApplyStatusColours(bag.get());
  QORRep::SetFiltered(bag.get(), IsAnnotationActive() ? 0 : 1);
  return bag.Release();
}

void QORE3DGeoVisuTPSAdapt::AddAssemblyOutputs(QORRep* iBag, QORRep* const iOutputs[4], int iBlanking) {
  if (!iBag || !iOutputs) return;
  // Main part, frame symbol, screen part, plane part; the screen part keeps
  // its depth even with blanking.
  static constexpr int kOrder[4] = {1, 2, 3, 0};
  // A missing output does not disturb the order of the others: with only 0 and 3 present, 3 goes
  // in first and then 0.
  for (int index : kOrder) {
    QOROwnedRep<> output(iOutputs[index]);
    if (!output) continue;
    if (iBlanking && index != 3)
      if (auto* placed = dynamic_cast<QOR2DTo3DRep*>(output.get())) placed->Set2DPriorityAsZ(1);
    output.GiveTo(iBag);
  }
}

HRESULT QORE3DGeoVisuTPSAdapt::Build3DLeaderRep(QOR2DBagRep** o2DBag, std::vector<QORRep*>& ioReps,
                                                QORMathPlane& oPlane) {
  if (!o2DBag) return E_FAIL;
  *o2DBag = nullptr;
  // The box is emptied before the drawing starts, so a build that draws nothing does not leave the
  // box of the previous one behind.
  annotationBox_.SetEmpty();
  annotationBox_.ClearLowStateFlags();

  bool hasPlane = false;
  QOROwnedRep<QOR2DBagRep> bag2D;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(GetImpl());
  QORBaseUnknown_var annotation2D;
  if (drawable) drawable->GetAnnotation2D(annotation2D.Out());
  if (annotation2D) {
    QORIAnnEltWith3DLeader_var element = QORQuery<QORIAnnEltWith3DLeader>(annotation2D);
    if (element && element->Operation17() != 0) QORAnn3DLeaderToolbox::BuildAnn3DLeaderRep(element.get(), ioReps);

    if (QORI2DGeoVisu_var visu = QORQuery<QORI2DGeoVisu>(annotation2D)) {
      QOROwnedRep<> rep(visu->BuildRep());
      // A representation that is not 2D is dropped by its holder, and the method then fails for
      // want of a bag.
      if (auto* rep2D = dynamic_cast<QOR2DRep*>(rep.get())) {
        rep2D->SetNewId(QORModelIdentificator(0));
        // The box must be computed before it is read. It is measured on the drawing itself, before
        // any new bag is put around it.
        rep2D->ComputeBoundingElement(1);
        annotationBox_ = rep2D->GetBoundingElement();
        if (auto* bag = dynamic_cast<QOR2DBagRep*>(rep2D)) {
          // Both names refer to the same object, so the first holder lets go before the second
          // takes it; otherwise it would be freed twice.
          rep.Release();
          bag2D.Reset(bag);
        } else {
          // A drawing that is not a bag is held by a new one.
          bag2D.Reset(QOR2DBagRep::CreateRep());
          rep.GiveTo(bag2D.get());
        }
      }
    }

    double* block = nullptr;
    if (SUCCEEDED(drawable->GetPlane(&block)) && block) {
      // The block holds nine doubles: 0 to 2 the origin, 3 to 5 the first direction, 6 to 8 the
      // second. It is an array that this caller must delete.
      oPlane = QORMathPlane(QORMathPoint(block[0], block[1], block[2]), QORMathVector(block[3], block[4], block[5]),
                            QORMathVector(block[6], block[7], block[8]));
      delete[] block;
      hasPlane = true;
    }
  }

  // A drawing without a plane cannot be placed, so it is dropped. Leaders already built stay in
  // the caller's list, and the caller has to free them.
  if (!bag2D || !hasPlane) return E_FAIL;
  *o2DBag = bag2D.Release();
  return S_OK;
}

HRESULT QORE3DGeoVisuTPSAdapt::ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) {
  if (iToState == 2) {
    if (QORRep* rep = GiveRep()) {
      // Highlights are emptied first: a child still held by one would count a further parent, and
      // EmptyKeptRep would then only detach it instead of destroying it.
      DestroyHighlightReps();
      EmptyKeptRep(rep);
    }
  }
  return QORExtIVisu::ChangeComponentState(iFromState, iToState, iContext);
}

void QORE3DGeoVisuTPSAdapt::EmptyKeptRep(QORRep* iRep) {
  if (!iRep) return;
  // The list is read again at each pass because every pass takes away its last child. The loop
  // ends when the representation gives no list any more.
  while (const std::vector<QORRep*>* children = iRep->GetChildren()) {
    QORRep* last = children->back();
    const QORModelIdentificator* id = last->GetIdentificator();
    // Only a child with identifier 0 and no second parent is destroyed. One that is shared, or
    // whose identifier is missing or not 0, may still be needed elsewhere and is just detached.
    if (last->GetNbParents() < 2 && id && id->GetId() == 0) {
      last->Destroy();
    } else {
      iRep->RemoveChild(last);
      // A child that nobody else holds came back to us: it is not kept.
      if (last->GetNbParents() == 0 && last->IsHeldByCreator() && last->GetReferenceCount() == 1) last->Destroy();
    }
  }
}

QORRep* QORE3DGeoVisuTPSAdapt::GetRep() {
  // A toolbox presentation already kept is used directly; the base class is asked when there is
  // none, or when the toolbox does not present the annotation.
  QORRep* rep = IsPresentedByToolbox() ? GiveRep() : nullptr;
  if (!rep) rep = QORExtIVisu::GetRep();
  // Colours are applied at each call, so that a changed status shows without a rebuild.
  if (IsKind<QOR3DBagRep>(rep)) ApplyStatusColours(rep);
  return rep;
}

QOR2DBoundingBox* QORE3DGeoVisuTPSAdapt::GetAnnotationBox() {
  bool answers = false;
  // There are three outcomes: a broken annotation gets a separate box, one known to be sound drops
  // that box, and one that cannot tell keeps the earlier situation. The pointer returned refers to
  // a member, so it stays owned here and may become invalid once the annotation is no longer
  // broken.
  const bool broken = IsBroken(GetImpl(), &answers);
  if (broken) {
    if (!brokenBox_) brokenBox_.emplace();
  } else if (answers) {
    brokenBox_.reset();
  }
  return brokenBox_ ? &*brokenBox_ : &annotationBox_;
}

bool QORE3DGeoVisuTPSAdapt::IsAnnotationActive() {
  QORIZEKActivateDeactivate_var activation = QORQuery<QORIZEKActivateDeactivate>(GetImpl());
  // An annotation without the activation interface counts as active, and so does one whose state
  // is not filled in.
  int active = 1;
  if (activation) activation->IsActivated(&active);
  return active != 0;
}

// On failure the 2D representation still belongs to the caller, so an owning holder must let go of
// it only after success.
HRESULT QORE3DGeoVisuTPSAdapt::MakeRepInPlane(const QORMathPlane& iPlane, QORRep* i2DRep, QORRep** oRep) {
  if (!i2DRep || !oRep) return E_FAIL;
  float origin[3], first[3], second[3];
  PlaneToFloats(iPlane, origin, first, second);
  *oRep = QOR2DTo3DRep::CreateRep(i2DRep, origin, first, second, QOR2DTo3DRep::InPlane);
  return *oRep ? S_OK : E_FAIL;
}

HRESULT QORE3DGeoVisuTPSAdapt::BuildComponentReps(const QORMathPlane& iPlane, QORRep** oRep) {
  if (!oRep) return E_FAIL;
  *oRep = nullptr;
  QORITPSDrawableAdvanced_var drawable = QORQuery<QORITPSDrawableAdvanced>(GetImpl());
  if (!drawable) return E_FAIL;
  QORITPSList_var components;
  if (FAILED(drawable->GetDrawingComponents(components.Out())) || !components) return E_FAIL;
  int count = 0;
  if (FAILED(components->Count(&count)) || count <= 0) return E_FAIL;

  // A single component is placed directly, while several share one placement: three components
  // give one placed bag with three children. A component without a representation is skipped; if
  // it was the only one, the result is E_FAIL.
  QOROwnedRep<QOR2DBagRep> collector;
  if (count > 1) {
    collector.Reset(QOR2DBagRep::CreateRep());
    if (!collector) return E_OUTOFMEMORY;
  }
  // Placed in the plane, a rep is held by its placement.
  auto place = [&](auto& ioRep) {
    const HRESULT placed = MakeRepInPlane(iPlane, ioRep.get(), oRep);
    if (SUCCEEDED(placed)) ioRep.Release();
    return placed;
  };
  HRESULT result = E_FAIL;
  for (int index = 0; index < count; ++index) {
    QORBaseUnknown_var component;
    components->Item(index, component.Out());
    QORI2DGeoVisu_var visu = QORQuery<QORI2DGeoVisu>(component);
    QOROwnedRep<> rep(visu ? visu->BuildRep() : nullptr);
    if (!rep) continue;
    rep->SetNewId(QORModelIdentificator(0));
    if (collector)
      rep.GiveTo(collector.get());
    else
      result = place(rep);
  }
  if (collector) result = place(collector);
  return result;
}

HRESULT QORE3DGeoVisuTPSAdapt::AddRelatedElementReps(QORRep* iBag) {
  if (!iBag) return S_OK;
  QORBaseUnknown* object = GetImpl();
  // The current representation of a related annotation, as its visu keeps
  // it: nothing is built for it here.
  auto addCurrentRep = [iBag](QORBaseUnknown* iRelated) {
    QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iRelated);
    if (!visu) return;
    // The representation stays the one kept by the related visu, with this bag as a further
    // parent. It must therefore not be destroyed through this bag while it is shared.
    if (QORRep* rep = visu->GiveRep()) iBag->AddChild(rep);
  };

  QORIZEKPrincipalFeature_var principal = QORQuery<QORIZEKPrincipalFeature>(object);
  int isPrincipal = 0;
  // Complementary features appear only under an active principal annotation. The annotation of a
  // requirement identifier, further down, is added whatever the activation.
  if (principal && SUCCEEDED(principal->IsPrincipal(&isPrincipal)) && isPrincipal && IsAnnotationActive()) {
    QORListValQORBaseUnknown_var features;
    if (SUCCEEDED(principal->GetComplementaryFeatures(&features)))
      for (int position = 1; position <= features.Size(); ++position) addCurrentRep(features[position].get());
  }

  if (QORIZEKReqIdentifier_var identifier = QORQuery<QORIZEKReqIdentifier>(object)) {
    QORBaseUnknown_var annotation;
    if (SUCCEEDED(identifier->GetAnnotation(annotation.Out())) && annotation) addCurrentRep(annotation.get());
  }
  return S_OK;
}

HRESULT QORE3DGeoVisuTPSAdapt::ApplyPatternDrawMode(QOR2DBagRep* ioBag) {
  if (!ioBag) return E_FAIL;
  QORBaseUnknown* object = GetImpl();
  if (QORITPSNoaRepresentation_var note = QORQuery<QORITPSNoaRepresentation>(object)) {
    int mode = 0;
    note->GetRepresentationMode(&mode);
    // An object with this interface is left alone unless its mode is 2 or 3; a mode that cannot be
    // read stays 0 and counts as neither. Objects without the interface go on to the blanking
    // mode.
    if (mode != 2 && mode != 3) return S_OK;
  }
  QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(object);
  if (ioBag->GetChildCount() == 0 || !properties) return E_FAIL;
  int blankingMode = 0;
  properties->GetBlankingMode(&blankingMode);
  // E_FAIL here means that there is nothing to change. BuildRep does not look at the result and
  // goes on.
  if (blankingMode != 1 && blankingMode != 2) return E_FAIL;
  return ChangePatternWords(ioBag, blankingMode);
}

HRESULT QORE3DGeoVisuTPSAdapt::OrderDittoTexts(QOR2DBagRep* ioBag) {
  // Setting this environment variable turns the reordering off.
  if (!ioBag || QORGetEnv("QOR_ZEK_NO_IR-518665")) return E_FAIL;
  if (QORITPSNoaRepresentation_var note = QORQuery<QORITPSNoaRepresentation>(GetImpl())) {
    int mode = 0;
    note->GetRepresentationMode(&mode);
    if (mode != 2 && mode != 3) return S_OK;
  }
  // Null entries do not count, so a list holding nothing else is treated like an empty bag.
  bool anyChild = false;
  for (QORRep* child : ChildrenOf(ioBag)) anyChild = anyChild || child;
  if (!anyChild) return E_FAIL;
  bool patternSeen = false;
  WalkDittoTexts(ioBag, patternSeen);
  return S_OK;
}

HRESULT QORE3DGeoVisuTPSAdapt::MoveTextsToFront(QOR2DBagRep* ioBag) {
  if (!ioBag || ioBag->GetChildCount() == 0) return E_FAIL;
  if (QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(GetImpl())) {
    // Texts go to the front by default; only a property that is read successfully and is 0 keeps
    // them in place.
    int inFront = 1;
    if (SUCCEEDED(properties->GetTextInFront(&inFront)) && inFront == 0) return E_FAIL;
  }
  MoveComplexTexts(ioBag);
  return S_OK;
}

void QORE3DGeoVisuTPSAdapt::CleanHighlightRep(QORRep* iRep) {
  if (IsPresentedByToolbox()) {
    QORAnnotation3DVisuToolbox::CleanAnnHLLookRep(iRep);
    return;
  }
  if (!iRep) return;
  // The outlines drawn for the highlight are the highlight's own.
  for (QORRep* child : ChildrenOf(iRep))
    if (IsKind<QOR2DLineRep>(child)) child->Destroy();
  // The outlines have to be destroyed before this call, because afterwards they can no longer be
  // reached through the children.
  iRep->Empty();
}

void QORE3DGeoVisuTPSAdapt::DestroyHighlightReps() {
  for (QOROwnedRep<>* highlight : {&firstHighlight_, &secondHighlight_}) {
    if (!*highlight) continue;
    // The content is cleaned while the holder still has the representation, and Reset then leaves
    // the holder empty, so a second call finds nothing to do.
    CleanHighlightRep(highlight->get());
    highlight->Reset();
  }
}

HRESULT QORE3DGeoVisuTPSAdapt::IsAnnotationBlankingOn(int* oBlanking) {
  if (!oBlanking) return E_POINTER;
  *oBlanking = 0;
  QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(GetImpl());
  int mode = 0;
  // Blanking needs both the text's own mode, 1 or 2, and the setting read below. If either is
  // missing the answer is 0 with S_OK; only a null output pointer is an error.
  if (!properties || FAILED(properties->GetBlankingMode(&mode)) || (mode != 1 && mode != 2)) return S_OK;
  QORSysSettingRepository* repository = QORSysSettingRepository::GetRepository("QORTPSCheckHdr");
  int blanking = 0;
  if (repository && SUCCEEDED(repository->ReadAttr("AnnotationBlanking", &blanking, 1)) && blanking != 0)
    *oBlanking = 1;
  return S_OK;
}

void QORE3DGeoVisuTPSAdapt::PlaneToFloats(const QORMathPlane& iPlane, float oOrigin[3], float oFirst[3],
                                          float oSecond[3]) {
  double origin[3], first[3], second[3];
  iPlane.GetOrigin().GetCoord(origin);
  iPlane.GetFirstDirection().GetCoord(first);
  iPlane.GetSecondDirection().GetCoord(second);
  // The placement takes floats, so large coordinates lose precision: near 100000 neighbouring
  // float values are about 0.008 apart.
  for (int i = 0; i < 3; ++i) {
    oOrigin[i] = static_cast<float>(origin[i]);
    oFirst[i] = static_cast<float>(first[i]);
    oSecond[i] = static_cast<float>(second[i]);
  }
}
