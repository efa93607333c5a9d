// The leaders scenario of the host program: a note with two drafting
// leaders, one linked to a surface set of the note, is asked for its leaders
// (answered by the module) and loses the linked leader with its surface set
// detached; an annotation view's drawing-update stamp is raised around it.
#include <cstdio>

#include "QORITPSExtractedViewUpToDate.h"
#include "QORIZEKEltWithLeader.h"
#include "QORMmrTTRSObject.h"
#include "QORTPSSampleModel.h"
#include "Scenarios.h"

namespace {

// Gives a note two surface sets and two leaders, ties one leader to one set, and removes that
// leader through the note's own interface. The sets are printed before and after, so the output
// shows whether the linked set went with its leader while the other stayed. A separate view node,
// not connected to the note here, then has its stamp updated. Both interfaces must be answered, or
// neither part runs.
void PrintSets(const char* iWhen, QORTPSAnnotation* iNote, QORBaseUnknown* iKept, QORBaseUnknown* iPointed) {
  std::printf("%s:", iWhen);
  for (const QORBaseUnknown_var& set : iNote->TTRS()) {
    // Sets are recognised by object identity; "?" stands for one that is neither of the two.
    const char* name = QORComCmp(set.get(), iKept) ? "kept set" : QORComCmp(set.get(), iPointed) ? "linked set" : "?";
    std::printf(" %s", name);
  }
  std::printf("\n");
}

}  // namespace

void RunLeadersScenario() {
  std::printf("== Leaders scenario\n");
  QORTPSSampleModel model;
  QORTPSAnnotation* note = model.AddAnnotation("QORTPSText", QORDrwRole::EltWithLeader, QORTPSRole::TPS);
  note->SetAcceptsDraftingAnnotation(true);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(note);
  auto* kept = new QORMmrTTRSObject(2);
  auto* linked = new QORMmrTTRSObject(2);
  // The scenario keeps its own reference to both sets besides the note's, so they can still be
  // compared after one is detached.
  for (QORMmrTTRSObject* set : {kept, linked}) {
    set->SetAnswers(QORMmrTTRSObject::RoleTTRS);
    note->AddTTRS(set);
  }
  const unsigned leaderRoles = QORDrwRole::DrwLeader | QORDrwRole::ZEKDrwAnnLeader | QORDrwRole::AnnLinks;
  QORDrwComponent* free = model.AddComponent(leaderRoles, "QORDrwLeader");
  QORDrwComponent* pointing = model.AddComponent(leaderRoles, "QORDrwLeader");
  // This link is all that distinguishes the two leaders, and it is what connects the removed
  // leader with the set.
  pointing->AddLink(linked);
  component->AddLeader(free);
  component->AddLeader(pointing);

  QORIZEKEltWithLeader_var leaders = QORQuery<QORIZEKEltWithLeader>(note);
  QORITPSExtractedViewUpToDate_var mark = QORQuery<QORITPSExtractedViewUpToDate>(
      model.AddNode("QORTPSView", QORTPSNodeRole::TPSView | QORTPSNodeRole::SpecObject | QORTPSNodeRole::EarlySpec |
                                      QORTPSNodeRole::SpecAttrAccess));
  if (!leaders || !mark) {
    std::printf("the module's leader or view-stamp extensions are missing\n");
  } else {
    QOROmxBaseVector gathered;
    leaders->GetLeaders(gathered);
    std::printf("GetLeaders: %d leader(s):", gathered.Size());
    // This vector counts from 0. Only the free leader is tested, so every other one prints as
    // linked.
    for (int index = 0; index < gathered.Size(); ++index)
      std::printf(" %s", QORComCmp(gathered.Item(index), free) ? "free" : "linked to a surface set");
    std::printf("\n");
    QORTPSModelNode* view = QORTPSModelNode::From(mark.get());
    // Puts a known starting stamp on the view, so that the ViewTS value printed after SetUpToDate
    // can be judged against 41.
    view->SetViewStamp(41);
    std::printf("ViewTS before: %s\n", view->HasAttribute("ViewTS") ? "present" : "none");
    PrintSets("surface sets before RemoveLeader", note, kept, linked);
    // Must stand between the two PrintSets calls, which show its effect on the note's sets.
    const HRESULT removed = leaders->RemoveLeader(pointing, 1);
    PrintSets("surface sets after RemoveLeader", note, kept, linked);
    std::printf("RemoveLeader: 0x%08X, leaders left on the component: %d\n", static_cast<unsigned>(removed),
                component->Leaders().Size());
    const HRESULT marked = mark->SetUpToDate(0);
    std::printf("SetUpToDate: 0x%08X, ViewTS after: %d\n", static_cast<unsigned>(marked),
                view->IntegerAttribute("ViewTS"));
  }
  // The interface variables are cleared first, while the model and both sets still exist; then the
  // scenario gives up its own references to the sets.
  leaders = nullptr;
  mark = nullptr;
  kept->Release();
  linked->Release();
}
