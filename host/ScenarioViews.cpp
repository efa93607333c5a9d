// The views scenario of the host program: an annotation view of two notes,
// one of them hidden, shown with its frame and grid; a sub-node of the tree
// hidden and the change undone; a restricted area whose colour reaches the
// faces of its surface set; a slide that captures a note's show state, the
// note hidden, and the slide restored.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "QOR3DBagRep.h"
#include "QORDbuViewFrameRep.h"
#include "QORExtIModelEvents.h"
#include "QORExtIVisProperties.h"
#include "QORGetUniqueIdentifier.h"
#include "QORI3DGeoVisu.h"
#include "QORITTRSVersionningServices.h"
#include "QORIUSMGrabber.h"
#include "QORIUSMUpdater.h"
#include "QORIVisProperties.h"
#include "QORMmrTTRSObject.h"
#include "QOROmbUndoStack.h"
#include "QORRGEObject.h"
#include "QORSysSettingRepository.h"
#include "QORTPSModelNode.h"
#include "QORTPSSampleModel.h"
#include "QORTPSViewRepServices.h"
#include "QORUSMOverload.h"
#include "Scenarios.h"

namespace {

int ShowOf(QORBaseUnknown* iObject) {
  QORIVisProperties_var properties = QORQuery<QORIVisProperties>(iObject);
  QORVisPropertiesValues values;
  if (!properties || FAILED(properties->GetPropertiesAtt(values, QORVPShow, 0, 0, 0))) return -1;
  return values.GetShowAttr();
}

void SetShow(QORBaseUnknown* iObject, int iShow) {
  QORVisPropertiesValues values;
  values.SetShowAttr(iShow);
  if (QORIVisProperties_var properties = QORQuery<QORIVisProperties>(iObject))
    properties->SetPropertiesAtt(values, QORVPShow, 0, 0, 0);
}

const char* ShowName(int iShow) { return iShow == 0 ? "shown" : iShow == 1 ? "hidden" : "unknown"; }

QORTPSModelNode* Node(QORTPSSampleModel& ioModel, const char* iLateType, unsigned iRoles = 0) {
  auto* node = new QORTPSModelNode(iLateType, iRoles);
  ioModel.Keep(node);
  node->Release();
  return node;
}

void RunView(QORTPSSampleModel& ioModel) {
  std::printf("-- a view of two notes, the second hidden\n");
  QORTPSModelNode* set = Node(ioModel, "QORTPSSet");
  QORTPSModelNode* view = Node(ioModel, "QORTPSView", QORTPSNodeRole::Property | QORTPSNodeRole::View3DGrid);
  view->SetSet(set);
  view->SetViewKind(1);
  for (const char* text : {"NOTE", "HIDDEN NOTE"}) {
    QORTPSAnnotation* note = ioModel.AddDrawnAnnotation("QORTPSText", text);
    note->SetValidityStatus(1);
    view->AddAnnotation(note);
    if (std::string(text) == "HIDDEN NOTE") SetShow(note, 1);
  }
  QORSysSettingRepository::CreateRepository("QORTPSEditor")->WriteAttr("TPS_GRIDDISPLAY_SETTING", 1);
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(view);
  QORRep* rep = visu ? visu->BuildRep() : nullptr;
  if (!rep) {
    std::printf("  no representation\n");
    return;
  }
  for (int index = 0; index < rep->GetChildCount(); ++index) {
    QORRep* child = rep->GetChild(index);
    if (auto* frame = dynamic_cast<QORDbuViewFrameRep*>(child)) {
      std::printf("  frame from (%g, %g) to (%g, %g), colour type %d\n", frame->GetLowCorner().GetX(),
                  frame->GetLowCorner().GetY(), frame->GetHighCorner().GetX(), frame->GetHighCorner().GetY(),
                  frame->GetFrameColor());
      float xmin, xmax, ymin, ymax;
      frame->GetBoundingElement().GetParameter(xmin, xmax, ymin, ymax);
      std::printf("  box of the frame (%g, %g, %g, %g): the hidden note widens it\n", xmin, xmax, ymin, ymax);
    } else if (QORTPSViewRepServices::IsMarker(child)) {
      std::printf("  the host's view representation\n");
    }
  }
  std::printf("  grid: %s\n", view->Calls().Count("ShowGrid")   ? "shown"
                              : view->Calls().Count("HideGrid") ? "hidden"
                                                                : "untouched");
  rep->Destroy();
  QORSysSettingRepository::RemoveAll();
}

void RunSubNode(QORTPSSampleModel& ioModel) {
  std::printf("-- a sub-node hidden, then the change undone\n");
  QORTPSModelNode* container = Node(ioModel, "QORTPSContainer");
  QORTPSModelNode* item = Node(ioModel, "QORTPSText");
  item->SetContainer(container);
  QORTPSModelNode* subNode = Node(ioModel, "QORTPSSubNode");
  subNode->AddManagedItem(item);
  SetShow(subNode, 1);
  std::printf("  sub-node %s, %zu undo step(s)\n", ShowName(ShowOf(subNode)),
              QOROmbUndoStack::FactoryNames(container).size());
  QOROmbUndoStack::Undo(container);
  std::printf("  after undo: sub-node %s\n", ShowName(ShowOf(subNode)));
  QOROmbUndoStack::Redo(container);
  std::printf("  after redo: sub-node %s\n", ShowName(ShowOf(subNode)));
  QOROmbUndoStack::Reset();
}

void RunArea(QORTPSSampleModel& ioModel) {
  std::printf("-- a restricted area coloured\n");
  auto* ttrs = new QORMmrTTRSObject();
  ioModel.Keep(ttrs);
  ttrs->Release();
  QORExtIVisProperties* faces[2] = {};
  for (int index = 0; index < 2; ++index) {
    faces[index] = new QORExtIVisProperties();
    auto* events = new QORExtIModelEvents();
    QORRGEObject* element = QORRGEObject::CreateOnSurface(nullptr);
    element->SetVisPropertiesServices(index == 0 ? 1 : 0, faces[index], events);
    ttrs->AddComponent(element);
    for (QORBaseUnknown* object : {static_cast<QORBaseUnknown*>(faces[index]), static_cast<QORBaseUnknown*>(events),
                                   static_cast<QORBaseUnknown*>(element)}) {
      ioModel.Keep(object);
      object->Release();
    }
  }
  QORTPSModelNode* area = Node(ioModel, "QORTPSRestrictedArea");
  area->SetTTRS(ttrs);
  area->SetVersioningLevels(1, 19);
  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  if (QORIVisProperties_var properties = QORQuery<QORIVisProperties>(area))
    properties->SetPropertiesAtt(red, QORVPColor, QORVPLine, 0, 0);
  for (int index = 0; index < 2; ++index) {
    int r = 0, g = 0, b = 0, a = 0;
    auto found = faces[index]->Store().values.find({QORVPColor, QORVPLine});
    if (found != faces[index]->Store().values.end()) {
      found->second.GetColor(r, g, b, a);
      std::printf("  face %d (concerned): colour (%d, %d, %d)\n", index + 1, r, g, b);
    } else {
      std::printf("  face %d (not concerned): unchanged\n", index + 1);
    }
  }
}

void RunSlide(QORTPSSampleModel& ioModel) {
  std::printf("-- a slide captured, the note hidden, the slide restored\n");
  setenv("QOR_ZEK_RVQ_SLIDE", "1", 1);
  QORTPSAnnotation* note = ioModel.AddDrawnAnnotation("QORTPSText", "SLIDE NOTE");
  note->Give(QORTPSRole::SpecObject | QORTPSRole::RedrawEvent);
  note->SetAlias("Note.1");
  QORSetUniqueIdentifier(note, 4711);
  SetShow(note, 0);
  QORUSMOverload slide(note);
  if (QORIUSMGrabber_var grabber = QORQuery<QORIUSMGrabber>(note)) grabber->Grab(&slide);
  if (QORUSMProperty* record = slide.Find("4711"))
    std::printf("  record \"%s\" holds %d\n", record->GetName().c_str(), record->FirstValue());
  SetShow(note, 1);
  std::printf("  note %s\n", ShowName(ShowOf(note)));
  if (QORIUSMUpdater_var updater = QORQuery<QORIUSMUpdater>(note)) updater->Update(&slide);
  std::printf("  restored: note %s\n", ShowName(ShowOf(note)));
  unsetenv("QOR_ZEK_RVQ_SLIDE");
  QORResetUniqueIdentifiers();
}

}  // namespace

void RunViewsScenario() {
  std::printf("== Views scenario\n");
  QORTPSSampleModel model;
  RunView(model);
  RunSubNode(model);
  RunArea(model);
  RunSlide(model);
  QORTPSViewRepServices::Reset();
}
