// The subscribers scenario of the host program: the sample annotation set
// (two notes, a construction point and a grid, in a part shown by the
// current editor) is subscribed through the module's set subscriber. A
// change of the "DimDesignMode" setting then reaches it: the visu-update
// requests its annotations and geometry receive are printed. The part sends
// a warning of type 2, which the set's part listener turns into a view-profile
// update. Last, after Unsubscribe, the callbacks left in the event system and
// the listeners left on the part's dispatcher.
#include <cstdio>
#include <map>
#include <string>

#include "QORETPSVisuUpdateAdapt.h"
#include "QOREventSubscriber.h"
#include "QORFrmEditor.h"
#include "QORFrmLayout.h"
#include "QORITPSSubscriber.h"
#include "QORSysSettingRepository.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSModelNode.h"
#include "QORTPSModelToolBox.h"
#include "QORTPSPartObject.h"
#include "QORTPSSampleModel.h"
#include "Scenarios.h"

namespace {

class Names {
 public:
  void Add(QORBaseUnknown* iObject, const std::string& iName) { names_[Identity(iObject)] = iName; }
  void Add(const void* iPublisher, const std::string& iName) { names_[iPublisher] = iName; }
  std::string Of(const void* iIdentity) const {
    auto found = names_.find(iIdentity);
    return found == names_.end() ? std::string("?") : found->second;
  }
  static const void* Identity(QORBaseUnknown* iObject) { return QORQuery<QORBaseUnknown>(iObject).get(); }

 private:
  std::map<const void*, std::string> names_;
};

void PrintCallbacks(const Names& iNames) {
  const std::vector<QOREventSystem::Callback> callbacks = QOREventSystem::Callbacks();
  if (callbacks.empty()) std::printf("  none\n");
  for (const QOREventSystem::Callback& callback : callbacks)
    std::printf("  #%d %-30s on %-22s by %s\n", callback.id, callback.event, iNames.Of(callback.publisher).c_str(),
                iNames.Of(callback.identity).c_str());
}

void PrintVisuUpdates(const Names& iNames, QORTPSModelNode* iPoint, QORTPSModelNode* iGrid) {
  int count = 0;
  for (const QORVisuUpdateRequest& request : QORETPSVisuUpdateAdapt::Requests()) {
    if (request.kind != QORVisuUpdateRequest::Modify) continue;
    std::printf("  modify visu: %s (%s)\n", iNames.Of(request.object).c_str(), request.lateType.c_str());
    ++count;
  }
  for (QORTPSModelNode* node : {iPoint, iGrid}) {
    for (int index = 0; index < node->Calls().Count("ModifyVisu"); ++index) {
      std::printf("  modify visu: %s\n", iNames.Of(Names::Identity(node)).c_str());
      ++count;
    }
  }
  if (count == 0) std::printf("  none\n");
  QORETPSVisuUpdateAdapt::ClearRequests();
  iPoint->ClearCalls();
  iGrid->ClearCalls();
}

}  // namespace

void RunSubscribersScenario() {
  std::printf("== Subscribers scenario\n");
  QOREventSystem::Reset();
  QORETPSVisuUpdateAdapt::ClearRequests();
  QORTPSModelToolBox::ClearCalls();
  Names names;
  {
    QORTPSSampleModel model;
    auto keep = [&](auto* iObject, const char* iName) {
      model.Keep(iObject);
      iObject->Release();
      names.Add(iObject, iName);
      return iObject;
    };
    QORTPSAnnotationSet* set =
        keep(new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet | QORTPSSetRole::SpecObject |
                                                      QORTPSSetRole::Linkable | QORTPSSetRole::StdModifObserver),
             "Annotation Set.1");
    QORTPSPartObject* document =
        keep(new QORTPSPartObject("QORPartDocument", QORTPSPartRole::StdModifObservable), "Part1.pqdoc");
    QORTPSPartObject* part =
        keep(new QORTPSPartObject(
                 "QORPart", QORTPSPartRole::PrtPart | QORTPSPartRole::GlobalDispatcher | QORTPSPartRole::Linkable),
             "Part1");
    part->SetGlobalDispatcher(part);  // the part dispatches its own warnings
    part->SetDocument(document);
    QORTPSPartObject* container = keep(new QORTPSPartObject("QORPartContainer", 0), "feature container");
    container->SetPart(part);
    QORTPSPartObject* owner = keep(new QORTPSPartObject("QORTPSFeature", 0), "Annotation Set.1 owner");
    owner->SetDocument(document);
    set->SetOwner(owner);
    set->SetContainer(container);
    set->SetDocument(document);
    set->SetLinkMode(1);

    const QORMathPlane front(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    QORTPSAnnotation* note = model.AddDrawnAnnotation("QORTPSText", "DEBURR", 0, front);
    QORTPSAnnotation* flag = model.AddDrawnAnnotation("QORTPSFlagNote", "F1", 0, front);
    names.Add(note, "note DEBURR");
    names.Add(flag, "flag note F1");
    for (QORTPSAnnotation* annotation : {note, flag}) {
      annotation->SetSet(set);
      set->AddAnnotation(annotation);
    }
    // Construction geometry and the grid of this sample are the platform's
    // tree stand-ins, which record the requests they receive.
    QORTPSModelNode* point =
        keep(new QORTPSModelNode("QORSamplePoint", QORTPSNodeRole::VisuUpdate | QORTPSNodeRole::TPSGeometry),
             "construction point");
    QORTPSModelNode* grid = keep(new QORTPSModelNode("QORSampleGrid", QORTPSNodeRole::VisuUpdate), "grid");
    set->AddGeometry(point);
    set->SetGrid(grid);

    QORSysSettingRepository* editorSettings = QORSysSettingRepository::CreateRepository("QORTPSEditor");
    QORSysSettingRepository* checkSettings = QORSysSettingRepository::CreateRepository("QORTPSCheckHdr");
    names.Add(editorSettings, "\"QORTPSEditor\"");
    names.Add(checkSettings, "\"QORTPSCheckHdr\"");
    QORFrmLayout* layout = QORFrmLayout::CreateCurrentLayout();
    QORFrmWindow* window = layout->AddWindow();
    window->SetKind("QORFrmNavigGraphicWindow");
    names.Add(static_cast<const void*>(layout), "layout");
    names.Add(static_cast<const void*>(window->CreateViewer()), "viewer");
    QORFrmEditor* editor = keep(new QORFrmEditor(), "editor of Part1");
    window->SetEditor(editor);
    editor->SetUIActiveObject(QORPathElement(part));
    QORFrmEditor::SetCurrentEditor(editor);

    QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(set);
    if (!subscriber) {
      std::printf("  no subscriber answered for the set\n");
      return;
    }
    const HRESULT subscribed = subscriber->Subscribe();
    std::printf("-- the set is subscribed: Subscribe -> 0x%08X, IsSubscribed %d (the editor of Part1 is followed)\n",
                static_cast<unsigned>(subscribed), subscriber->IsSubscribed());
    PrintCallbacks(names);
    std::printf("  listeners on the part's global dispatcher: %zu\n", part->Held().size());

    std::printf("-- \"DimDesignMode\" is written in \"QORTPSEditor\"\n");
    editorSettings->WriteAttr("DimDesignMode", 1);
    PrintVisuUpdates(names, point, grid);
    std::printf("-- \"TPS_GRIDDISPLAY_SETTING\" is written in \"QORTPSEditor\"\n");
    editorSettings->WriteAttr("TPS_GRIDDISPLAY_SETTING", 1);
    PrintVisuUpdates(names, point, grid);

    std::printf("-- the part sends a part warning of type 2\n");
    QORTPSModelToolBox::ClearCalls();
    for (HRESULT result : part->SendWarning(2))
      std::printf("  ReceiveWarning -> 0x%08X\n", static_cast<unsigned>(result));
    std::printf("  view-profile updates of the set: %d\n", QORTPSModelToolBox::Calls().Count("UpdateViewProfil"));

    const HRESULT unsubscribed = subscriber->Unsubscribe();
    std::printf("-- the set is unsubscribed: Unsubscribe -> 0x%08X, IsSubscribed %d\n",
                static_cast<unsigned>(unsubscribed), subscriber->IsSubscribed());
    std::printf("  callbacks left:\n");
    PrintCallbacks(names);
    std::printf("  listeners left on the part's global dispatcher: %zu (the part listener stays attached)\n",
                part->Held().size());
    subscriber = nullptr;
    QOREventSystem::Reset();
    QORFrmEditor::SetCurrentEditor(nullptr);
    QORFrmLayout::RemoveCurrentLayout();
    QORSysSettingRepository::RemoveAll();
  }
  QORETPSVisuUpdateAdapt::ClearRequests();
}
