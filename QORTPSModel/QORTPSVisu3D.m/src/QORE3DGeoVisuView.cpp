/*
 * Builds the bag that displays an annotation view and computes the boxes of its annotations.
 * BuildRep connects the view for updates, leaves the bag empty for a broken view, and otherwise
 * collects sub-node representations, sizes the frame, hands bag and frame to the view service and
 * switches the grid. The box functions are layered: ComputeViewFrameAnnotationsBox unites the
 * annotation boxes, ComputeViewFrameBox widens and scales that union for the frame, and
 * ComputeViewAnnotationsBox returns the union of the shown ones alone. Measuring an annotation can
 * build its representation for a moment, because the box is read from its visu.
 */
#include "QORE3DGeoVisuView.h"

#include <new>

#include "CORBAAny.h"
#include "QOR3DBagRep.h"
#include "QOR3x3Matrix.h"
#include "QORComponentFactory.h"
#include "QORDbuViewFrameRep.h"
#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORI3DGeoVisu.h"
#include "QORIProperty.h"
#include "QORITPSEditorUIZEKInfraSettingAtt.h"
#include "QORITPSList.h"
#include "QORITPSSemanticValidity.h"
#include "QORITPSSetVisu.h"
#include "QORITPSSubNodeManager.h"
#include "QORITPSView.h"
#include "QORITPSViewRepServices.h"
#include "QORITPSVisuUpdate.h"
#include "QORIUnknownList.h"
#include "QORIVisProperties.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKBrokenEntity.h"
#include "QORIZEKModelServices.h"
#include "QORIZEKSetVisuManagement.h"
#include "QORIZEKView3DGrid.h"
#include "QORMathBox2D.h"
#include "QOROwnedRep.h"
#include "QORSysSettingRepository.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuView, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSView")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuView, QORTieReuse)

namespace {
constexpr int ViewRepresentationService = 26;
constexpr int ModelService = 23;
// The validity status of an annotation that is not measured in its view.
constexpr int UnmeasuredStatus = 7;
// The margin of a frame around the annotations' box, before scaling.
constexpr float FrameMargin = 5.0f;

bool IsBroken(QORBaseUnknown* iObject) {
  QORIZEKBrokenEntity_var broken = QORQuery<QORIZEKBrokenEntity>(iObject);
  int value = 0;
  // An object without the interface, or whose state cannot be read, counts as not broken.
  return broken && SUCCEEDED(broken->IsBroken(&value)) && value == 1;
}

unsigned char IsToolboxPresentation(QORBaseUnknown* iView) {
  QORIZEKModelServices_var service;
  QORZEKInstantiateComponent(ModelService, IID_QORIZEKModelServices, service.OutPointer());
  return service ? service->IsToolboxPresentation(iView) : 0;
}

// Whether the frame is drawn, from the view's property "FrameTPSVisu".
bool IsFrameDrawn(QORBaseUnknown* iView, unsigned char iGate) {
  QORIProperty_var property = QORQuery<QORIProperty>(iView);
  if (!property) return false;
  unsigned char has = 0;
  // A view that does not carry the property has a frame unless it is a toolbox presentation. The
  // other failures, no property access or an unreadable value, mean no frame whatever the gate.
  if (FAILED(property->HasProperty("FrameTPSVisu", &has)) || !has) return iGate == 0;
  CORBAAny value;
  if (FAILED(property->GetValue("FrameTPSVisu", value))) return false;
  short frame = 1;
  if (!(value >>= frame)) return false;
  return frame != 0;
}

struct InfraSettings {
  // These defaults hold when the controller cannot be made, and they switch both options off in
  // BuildRep: the origin mark needs viewOrigin 1, and the sub-nodes need viewSubNode non-zero
  // together with setSubNode 0.
  unsigned char viewOrigin = 2;
  unsigned char viewSubNode = 0;
  unsigned char setSubNode = 1;
};

InfraSettings ReadInfraSettings() {
  InfraSettings settings;
  QORVar<QORITPSEditorUIZEKInfraSettingAtt> controller;
  QORInstantiateComponent("QORTPSEditorUIZEKInfraSettingCtrl", IID_QORITPSEditorUIZEKInfraSettingAtt,
                          controller.OutPointer());
  if (controller) {
    controller->GetViewOriginSetting(&settings.viewOrigin);
    controller->GetViewSubNodeSetting(&settings.viewSubNode);
    controller->GetSetSubNodeSetting(&settings.setSubNode);
  }
  return settings;
}

// The colour type of a frame: projection views 1, section views 2, others 0;
// 3 more for a view that is not the active one.
QORDbuViewRepType FrameColour(int iKind, bool iViewFlag) {
  // A section view (kind 2) gives 2 when active and 5 when not; a view of kind 7 gives 0 or 3.
  const int base = iKind == 1 ? 1 : iKind == 2 ? 2 : 0;
  return iViewFlag ? base : base + 3;
}

bool IsHidden(QORBaseUnknown* iAnnotation) {
  QORIVisProperties_var properties = QORQuery<QORIVisProperties>(iAnnotation);
  // An annotation counts as shown unless its show attribute can be read and equals 1.
  if (!properties) return false;
  QORVisPropertiesValues values;
  if (FAILED(properties->GetPropertiesAtt(values, QORVPShow, 0, 0, 0))) return false;
  return values.GetShowAttr() == 1;
}

// Adds the annotation's kept box to ioBox; its visu builds (and then drops)
// a representation when it holds none.
void AddAnnotationBox(QORBaseUnknown* iAnnotation, QOR2DBoundingBox& ioBox) {
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iAnnotation);
  if (!visu) return;
  // Declared outside the branch so that a representation built only for measuring lives until the
  // box has been read, and is dropped on return.
  QOROwnedRep<> built;
  if (!visu->GiveRep()) {
    built.Reset(visu->BuildRep());
    if (!built) return;
  }
  QORE3DGeoVisuTPSAdapt* impl = QORE3DGeoVisuTPSAdapt::FromVisu(visu.get());
  if (impl)
    if (QOR2DBoundingBox* box = impl->GetAnnotationBox()) ioBox.AddBox(*box);
}
}  // namespace

QORE3DGeoVisuView::QORE3DGeoVisuView() = default;
QORE3DGeoVisuView::~QORE3DGeoVisuView() = default;

HRESULT QORE3DGeoVisuView::ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) {
  // Has to precede the base call, which lets the kept representation go; afterwards there would be
  // nothing left to empty.
  if (iToState == 2) QORE3DGeoVisuTPSAdapt::EmptyKeptRep(GiveRep());
  return QORExtIVisu::ChangeComponentState(iFromState, iToState, iContext);
}

QORRep* QORE3DGeoVisuView::BuildRep() {
  QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
  if (!bag) return nullptr;
  QORBaseUnknown* view = GetImpl();
  // Done before the broken test, so a broken view is connected for updates as well, although its
  // bag stays empty.
  if (QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(view)) update->Connect(nullptr);
  if (IsBroken(view)) return bag.Release();

  QORVar<QORITPSViewRepServices> service;
  QORTPSInstantiateComponentBase(ViewRepresentationService, IID_QORITPSViewRepServices, service.OutPointer());
  QORITPSView_var tpsView = QORQuery<QORITPSView>(view);
  if (service && tpsView) {
    const unsigned char gate = IsToolboxPresentation(view);
    QORBaseUnknown_var set;
    if (SUCCEEDED(tpsView->GetSet(set.Out()))) {
      unsigned char shown = 1;
      if (QORITPSSetVisu_var setVisu = QORQuery<QORITPSSetVisu>(set)) setVisu->IsVisualized(&shown);
      int state = 1;
      if (QORIZEKSetVisuManagement_var management = QORQuery<QORIZEKSetVisuManagement>(set))
        management->GetVisuState(&state);
      // The view is left out only when its set is both not visualized and in state 0; a set with
      // shown 0 and state 1 still gets its views drawn. Both values start at 1, so a set without
      // these interfaces counts as shown.
      if (shown != 0 || static_cast<unsigned char>(state) != 0) {
        unsigned char viewFlag = 1;
        tpsView->IsActiveView(&viewFlag);
        const bool frameDrawn = IsFrameDrawn(view, gate);
        unsigned char setFlag = 0;
        // GetSet can succeed without giving a set; setFlag then stays 0, which also rules out the
        // origin mark.
        if (set) service->IsSetShown(set.get(), &setFlag);
        const InfraSettings settings = ReadInfraSettings();
        const bool originMark = viewFlag && settings.viewOrigin == 1 && setFlag && !gate;

        if (settings.viewSubNode != 0 && settings.setSubNode == 0) {
          QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(view);
          QORITPSList_var nodes;
          if (manager && SUCCEEDED(manager->GetSubNodes(nodes.Out())) && nodes) {
            int count = 0;
            if (FAILED(nodes->Count(&count))) count = 0;
            // Runs from the last node to the first, so three nodes join the bag in the order 2, 1,
            // 0. A failed count was turned into 0 and adds nothing.
            for (int index = count - 1; index >= 0; --index) {
              QORBaseUnknown_var node;
              if (FAILED(nodes->Item(index, node.Out()))) continue;
              if (QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(node))
                if (QORRep* current = visu->GiveRep()) bag->AddChild(current);
            }
          }
        }

        QOROwnedRep<QORDbuViewFrameRep> frame;
        // When no frame is drawn the owner stays empty, and the service is still called, with a
        // null frame.
        if (frameDrawn) {
          QOR2DBoundingBox box;
          unsigned int annotations = 0;
          ComputeViewFrameBox(this, tpsView.get(), viewFlag != 0, originMark, box, annotations);
          float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
          box.GetParameter(xmin, xmax, ymin, ymax);
          int kind = 0;
          tpsView->GetViewKind(&kind);
          frame.Reset(QORDbuViewFrameRep::CreateRep(0));
          if (frame) {
            frame->SetFrameSize(QORMathPoint2Df(xmin, ymin), QORMathPoint2Df(xmax, ymax), QOR3x3Matrix());
            frame->SetFrameColor(FrameColour(kind, viewFlag != 0));
            frame->SetBoundingElement(box);
          }
        }
        // The service takes the frame in every case.
        service->AddViewRep(view, bag.get(), frame.Release(), 0, viewFlag, setFlag, nullptr);

        if (QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor")) {
          // If no value is written the 0 stands and the grid is hidden; without a repository the
          // grid is left as it is.
          int grid = 0;
          editor->ReadAttr("TPS_GRIDDISPLAY_SETTING", &grid, 1);
          if (QORIZEKView3DGrid_var view3D = QORQuery<QORIZEKView3DGrid>(view)) {
            if (grid == 0)
              view3D->HideGrid();
            else
              view3D->ShowGrid();
          }
        }
      }
    }
  }
  // Comes last, since the bounding element depends on the children added above.
  bag->ComputeBoundingElement(1);
  return bag.Release();
}

HRESULT ComputeViewFrameAnnotationsBox(QORBaseUnknown*, QORITPSView* iView, QOR2DBoundingBox& oBox,
                                       unsigned int& oCount, bool iWithHidden) {
  if (!iView) return E_FAIL;
  // Whatever the caller's box held is discarded, so the result is never united with an earlier
  // one.
  oBox = QOR2DBoundingBox();
  oBox.ClearLowStateFlags();
  QORIUnknownList* raw = nullptr;
  if (FAILED(iView->GetAnnotations(&raw)) || !raw) return E_FAIL;
  QORVar<QORIUnknownList> annotations = QORVar<QORIUnknownList>::Adopt(raw);
  unsigned count = 0;
  if (FAILED(annotations->Count(&count))) count = 0;
  // Counts what the view holds, not what is measured: ten annotations of which four are skipped
  // below still report 10.
  oCount = count;
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var annotation;
    if (FAILED(annotations->Item(index, annotation.Out())) || !annotation) continue;
    // The two interfaces count differently when absent: an annotation without activation is taken
    // as active, whereas one without semantic validity is left out of the box.
    int active = 1;
    if (QORIZEKActivateDeactivate_var activation = QORQuery<QORIZEKActivateDeactivate>(annotation))
      activation->IsActivated(&active);
    if (!iWithHidden && IsHidden(annotation.get())) continue;
    QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(annotation);
    if (!validity || !active) continue;
    int status = 0;
    validity->GetValidityStatus(&status);
    if (status == UnmeasuredStatus) continue;
    AddAnnotationBox(annotation.get(), oBox);
  }
  return S_OK;
}

HRESULT ComputeViewFrameBox(QORBaseUnknown* iObject, QORITPSView* iView, bool iViewFlag, bool iOriginMark,
                            QOR2DBoundingBox& oBox, unsigned int& oCount) {
  // Hidden annotations are included, so hiding one does not resize the frame.
  if (FAILED(ComputeViewFrameAnnotationsBox(iObject, iView, oBox, oCount, true))) return E_FAIL;
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  oBox.GetParameter(xmin, xmax, ymin, ymax);
  double factor = 1.0;
  if (iObject)
    if (QORITPSView_var scaled = QORQuery<QORITPSView>(iObject->GetImpl())) scaled->GetViewScale(&factor);
  const float f = static_cast<float>(factor);
  // The state flags decide what the factor applies to. For bounds 10 to 30 and a factor of 2,
  // clear low bits scale bounds and margin together, (10 - 5) * 2 = 10 to (30 + 5) * 2 = 70. With
  // any of them set only the margin is scaled, 10 - 10 = 0 to 30 + 10 = 40.
  if ((oBox.GetStateFlags() & 0x7u) == 0) {
    oBox.SetParameter(static_cast<float>(xmin - FrameMargin) * f, static_cast<float>(xmax + FrameMargin) * f,
                      static_cast<float>(ymin - FrameMargin) * f, static_cast<float>(ymax + FrameMargin) * f);
  } else {
    oBox.SetParameter(xmin - FrameMargin * f, xmax + FrameMargin * f, ymin - FrameMargin * f, ymax + FrameMargin * f);
  }
  // The rectangle grows with the view's factor too: at 2 it spans -30 to 90 in x and -20 to 80 in
  // y. It comes after the margin, so it is not widened by it.
  if (iViewFlag && iOriginMark) oBox.AddBox(QOR2DBoundingBox(-15.0f * f, 45.0f * f, -10.0f * f, 40.0f * f));
  return S_OK;
}

HRESULT ComputeViewAnnotationsBox(QORBaseUnknown* iView, QORMathBox2D** oBox) {
  if (!oBox) return E_FAIL;
  QORITPSView_var view = QORQuery<QORITPSView>(iView);
  if (!view) return E_FAIL;
  QOR2DBoundingBox box;
  unsigned int count = 0;
  // The failure is kept until the end instead of returned at once, because the caller receives a
  // box in that case too.
  const HRESULT collected = ComputeViewFrameAnnotationsBox(iView, view.get(), box, count, false);
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  box.GetParameter(xmin, xmax, ymin, ymax);
  *oBox = new (std::nothrow) QORMathBox2D(xmin, xmax, ymin, ymax);
  if (!*oBox) return E_OUTOFMEMORY;
  return SUCCEEDED(collected) ? S_OK : E_FAIL;
}
