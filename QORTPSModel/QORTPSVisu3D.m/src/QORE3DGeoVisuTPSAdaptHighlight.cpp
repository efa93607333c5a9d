// The highlight look of the annotation visu base: what is drawn when the user
// points at or selects an annotation. The own build highlights the text bag
// of the annotation (outlined by the 2D annotation's visu services into one of
// the two highlight representations, one per kind of interactive context), and
// each 3D leader with it; the host's toolbox highlights what it presents.
#include "QOR2DBagRep.h"
#include "QOR2DLineRep.h"
#include "QOR3DBagRep.h"
#include "QORAnn3DLeaderRep.h"
#include "QORAnnotation3DVisuToolbox.h"
#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORI3DGeoVisu.h"
#include "QORIAnnVisuServices.h"
#include "QORIDftAnnotation.h"
#include "QORIZEKCapture.h"
#include "QORIZEKComplementaryFeature.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKParallelOnScreen.h"
#include "QORTransientPathElementRep.h"

namespace {

// The interactive context served by the second highlight representation.
constexpr int kSecondHighlightContext = 1;

// The text bag of an annotation's representation: the 2D bag that its first
// part places in 3D.
QOR2DBagRep* TextBagOf(QORRep* iRep) {
  QORRep* first = QORE3DGeoVisuTPSAdapt::GetChildRepAt(iRep, 0);
  return dynamic_cast<QOR2DBagRep*>(QORE3DGeoVisuTPSAdapt::GetChildRepAt(first, 0));
}

QORIAnnVisuServices_var VisuServicesOf(QORBaseUnknown* iObject) {
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iObject);
  QORBaseUnknown_var annotation2D;
  if (drawable) drawable->GetAnnotation2D(annotation2D.Out());
  return QORQuery<QORIAnnVisuServices>(annotation2D.get());
}

}  // namespace

void QORE3DGeoVisuTPSAdapt::PrepareHighlightReps(QORRepPath& ioRepPath) {
  const int context = ioRepPath.GetInteractiveContext();
  auto drop = [this](QOROwnedRep<>& ioHighlight) {
    if (!ioHighlight) return;
    CleanHighlightRep(ioHighlight.get());
    ioHighlight.Reset();
  };
  if (!firstHighlight_ && context != kSecondHighlightContext) {
    firstHighlight_.Reset(QOR2DBagRep::CreateRep());
    drop(secondHighlight_);
  } else if (firstHighlight_) {
    CleanHighlightRep(firstHighlight_.get());
  }
  if (!secondHighlight_ && context == kSecondHighlightContext) {
    secondHighlight_.Reset(QOR2DBagRep::CreateRep());
    drop(firstHighlight_);
  } else if (secondHighlight_) {
    CleanHighlightRep(secondHighlight_.get());
  }
}

HRESULT QORE3DGeoVisuTPSAdapt::BuildLeaderHighlight(const QORPathElement& iPathElement, QORRepPath& ioRepPath) {
  QORRep* rep = GiveRep();
  bool hasLeader = false;
  for (int index = 0; rep && index < rep->GetChildCount(); ++index)
    hasLeader = hasLeader || dynamic_cast<QORAnn3DLeaderRep*>(rep->GetChild(index));
  if (!hasLeader) return E_FAIL;
  QORBaseUnknown* object = GetImpl();
  if (!QORQuery<QORIZEKDrawable>(object)) return QORExtIVisu::BuildHighlightLook(iPathElement, ioRepPath);
  QOR2DBagRep* textBag = TextBagOf(rep);
  if (!textBag) return QORExtIVisu::BuildHighlightLook(iPathElement, ioRepPath);
  QORIAnnVisuServices_var services = VisuServicesOf(object);

  // The text, with its highlight, as one path.
  QORRepPath textPath(ioRepPath);
  textPath.AddRep(rep);
  textPath.AddRep(rep->GetChild(0));
  textPath.AddRep(textBag);
  for (QORRep* highlight : {firstHighlight_.get(), secondHighlight_.get()}) {
    if (!highlight) continue;
    if (services) services->BuildHighlightLook(textBag, 0, iPathElement, textPath, highlight);
    CopyUnderlineReps(textBag, highlight);
    textPath.AddRep(highlight);
  }

  // The rep path becomes the text's path and one path per 3D leader.
  const QORRepPath former(ioRepPath);
  ioRepPath.Empty();
  ioRepPath.AddOwnedRep(QORTransientPathElementRep::CreateRep(textPath, 1));
  for (int index = 0; index < rep->GetChildCount(); ++index) {
    QORRep* child = rep->GetChild(index);
    if (!dynamic_cast<QORAnn3DLeaderRep*>(child)) continue;
    QORRepPath leaderPath(former);
    leaderPath.AddRep(rep);
    leaderPath.AddRep(child);
    ioRepPath.AddOwnedRep(QORTransientPathElementRep::CreateRep(leaderPath, 1));
  }
  return S_OK;
}

HRESULT QORE3DGeoVisuTPSAdapt::BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) {
  QORBaseUnknown* object = GetImpl();

  // Above a complementary feature, the feature it complements is highlighted
  // by its own visu.
  {
    QORPathElement path(iPathElement);
    path.InitToLeafElement();
    QORBaseUnknown* above = path.NextFatherElement();
    QORIZEKComplementaryFeature_var complementary = QORQuery<QORIZEKComplementaryFeature>(above);
    QORBaseUnknown_var feature;
    if (complementary) complementary->GetFeature(feature.Out());
    if (feature) {
      QORI3DGeoVisu_var featureVisu = QORQuery<QORI3DGeoVisu>(feature.get());
      if (featureVisu && QORComCmp(featureVisu->GetImpl(), object) == 0) {
        if (QORRep* rep = GiveRep()) ioRepPath.AddRep(rep);
        return featureVisu->BuildHighlightLook(iPathElement, ioRepPath);
      }
    }
  }

  if (!presentationGate_) DecidePresentationGate(false);

  if (IsPresentedByToolbox()) {
    PrepareHighlightReps(ioRepPath);
    QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(object);
    QORIDftAnnotation_var drafting;
    if (drawable) drawable->GetDraftingAnnotation(drafting.Out());
    if (!drafting) return E_FAIL;
    for (QORRep* highlight : {firstHighlight_.get(), secondHighlight_.get()})
      if (highlight)
        QORAnnotation3DVisuToolbox::BuildAnnHLLookRep(drafting->GetImpl(), GiveRep(), 1, iPathElement, ioRepPath,
                                                      highlight);
    return S_OK;
  }

  int geometric = 0;
  if (QORIZEKParallelOnScreen_var parallel = QORQuery<QORIZEKParallelOnScreen>(object))
    parallel->IsGeometricDisplay(&geometric);
  int displayFlag = 0;
  if (QORIZEKCapture_var capture = QORQuery<QORIZEKCapture>(object)) capture->GetDisplayFlag(&displayFlag);
  const bool onScreen = IsParallelOnScreenOn();

  if (onScreen && !geometric && !displayFlag) return QORExtIVisu::BuildHighlightLook(iPathElement, ioRepPath);

  // A capture shows its camera symbol in the second part of its representation.
  QORRep* rep = GiveRep();
  if (displayFlag && rep && rep->GetChildCount() >= 2) {
    ioRepPath.AddRep(rep);
    QORRep* second = rep->GetChild(1);
    ioRepPath.AddRep(second);
    if (QORRep* symbol = GetChildRepAt(second, 0)) ioRepPath.AddRep(symbol);
    return S_OK;
  }

  // The annotation: its text bag, outlined.
  if (onScreen && geometric) return QORExtIVisu::BuildHighlightLook(iPathElement, ioRepPath);
  if (!dynamic_cast<QOR3DBagRep*>(rep)) return S_OK;
  PrepareHighlightReps(ioRepPath);
  if (SUCCEEDED(BuildLeaderHighlight(iPathElement, ioRepPath))) return S_OK;
  QOR2DBagRep* textBag = TextBagOf(rep);
  if (!textBag) return S_OK;
  ioRepPath.AddRep(rep);
  ioRepPath.AddRep(rep->GetChild(0));
  QORIAnnVisuServices_var services = VisuServicesOf(object);
  for (QORRep* highlight : {firstHighlight_.get(), secondHighlight_.get()}) {
    if (!highlight) continue;
    ioRepPath.AddRep(textBag);
    if (services) services->BuildHighlightLook(textBag, 0, iPathElement, ioRepPath, highlight);
    CopyUnderlineReps(textBag, highlight);
    ioRepPath.AddRep(highlight);
  }
  return S_OK;
}
