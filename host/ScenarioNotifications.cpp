// The notifications scenario of the host program: the subscribers of the
// module follow what annotations depend on. A datum that a drafting text
// stands on is moved, and the text's owning annotation takes its Z; a text
// is typed in, and a component listening to the text hears it; a table cell
// changes, and the table's sub-string cells hear a selection change; a
// dimension's knowledge parameter fires, and the generative dimension
// handles it; the part's update stamp grows, and a bending line is rebuilt.
#include <cstdio>
#include <string>
#include <vector>

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORCGUpdateInterfaces.h"
#include "QORDrwComponent.h"
#include "QORDrwTextModelListenerStandIn.h"
#include "QOREventSubscriber.h"
#include "QORIDrwTextModelObservable.h"
#include "QORIModelEvents.h"
#include "QORITPSSubscriber.h"
#include "QORMmrTTRSObject.h"
#include "QORModify.h"
#include "QORSpecNewEvents.h"
#include "QORTPSAnnotation.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSFeatureObject.h"
#include "QORTechnoResultServicesStandIn.h"
#include "Scenarios.h"

namespace {

using namespace QORFeatureRole;

// Holds one reference to each object the steps build and gives them all back when
// RunNotificationsScenario ends. A single instance passes through every step, so the annotations,
// components and listeners of an early step are still alive while later ones fire events. Each
// step therefore ends by unsubscribing what it subscribed.
class Objects {
 public:
  ~Objects() {
    // Reset comes first, while every kept object still has its reference. The loop then releases
    // from the newest object back to the oldest.
    QOREventSystem::Reset();
    for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) (*object)->Release();
  }
  template <class T>
  T* Keep(T* iObject) {
    // No reference is added here: the one the object was created with is taken over and released
    // by the destructor. Pass an object once only, and not null, since the destructor calls
    // Release on every entry.
    objects_.push_back(iObject);
    return iObject;
  }

 private:
  std::vector<QORBaseUnknown*> objects_;
};

// The calls of those operations, up to the first of iLast when given.
void PrintCalls(const char* iWho, const QORStandInCalls& iCalls, std::initializer_list<const char*> iOperations,
                const char* iLast = nullptr) {
  // The output follows the order in which the calls were recorded, not the order of iOperations.
  // The test for iLast sits inside the match, so iLast ends the listing only if it is also one of
  // iOperations; that call is still printed before the return.
  for (const QORStandInCall& call : iCalls.All())
    for (const char* operation : iOperations)
      if (call.operation == operation) {
        std::string arguments;
        for (const std::string& argument : call.arguments) arguments += (arguments.empty() ? "" : ", ") + argument;
        std::printf("  %s: %s(%s)\n", iWho, call.operation.c_str(), arguments.c_str());
        if (iLast && call.operation == iLast) return;
      }
}

void MoveADatum(Objects& iObjects) {
  std::printf("A datum that a drafting text stands on is moved:\n");
  QORTPSAnnotation* datum = iObjects.Keep(
      new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS | QORTPSRole::ZEKDrawable | QORTPSRole::ModelEvents));
  QORTPSFeatureObject* drafting =
      iObjects.Keep(new QORTPSFeatureObject("DrwText", DrwLinks | PointedAt, QORDrwRole::DraftingText));
  auto* link = iObjects.Keep(new DrwLinkB());
  // The wiring is finished before Subscribe: the link leads from the drafting text to the datum,
  // and the pointing object leads from the drafting text to the annotation that owns it.
  link->SetElement(datum);
  drafting->SetDrwLinks(nullptr, link);
  QORTPSAnnotation* owner = iObjects.Keep(new QORTPSAnnotation(
      "QORTPSText", QORTPSRole::TPS | QORTPSRole::SpecObject | QORTPSRole::ZEKDrawable | QORTPSRole::AssociativeVisu));
  owner->SetContainer(iObjects.Keep(new QORTPSAnnotation("QORPart")));
  drafting->AddPointingObject(owner);
  QORQuery<QORITPSSubscriber>(drafting)->Subscribe();
  std::printf("  drafting text subscribed: %d\n", QORQuery<QORITPSSubscriber>(drafting)->IsSubscribed());

  // The new Z is set before the event goes out, so whoever handles the event can already read 2.5
  // from the datum. An owner that followed the datum prints "owner's Z now 2.5" below.
  datum->SetZ(2.5);
  QORModify* moved = new QORModify(datum, IID_QORBaseUnknown, 0);
  QORQuery<QORIModelEvents>(datum)->Dispatch(*moved);
  // The event is not handed to iObjects, so its creation reference is given back here, once the
  // dispatch has returned.
  moved->Release();
  // Naming EndModification as the last call limits the listing to the first modification cycle of
  // the owner, even if more calls were recorded.
  PrintCalls("owner", owner->Calls(), {"SetZ", "BeginModification", "ApplyAssociation", "EndModification"},
             "EndModification");
  std::printf("  owner's Z now %g\n", owner->Z());
  QORQuery<QORITPSSubscriber>(drafting)->Unsubscribe();
}

void TypeInAText(Objects& iObjects) {
  std::printf("A text is typed in:\n");
  QORTPSAnnotation* text =
      iObjects.Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::Drawable | QORTPSRole::SpecObject));
  QORTPSFeatureObject* component =
      iObjects.Keep(new QORTPSFeatureObject("QORDrwComponent", TextModel | DrwSubscriber, QORDrwRole::DraftingText));
  text->SetDrawingComponent(component);
  auto* listener = iObjects.Keep(new QORDrwTextModelListenerStandIn());
  // The listener is registered on the text, whereas the events below are fired on the component.
  // What it hears has therefore passed from the component through the text, and that path is what
  // Subscribe sets up.
  QORQuery<QORIDrwTextModelObservable>(text)->AddListener(listener);
  QORQuery<QORITPSSubscriber>(text)->Subscribe();
  QORIDrwTextModelObservable_var model = QORQuery<QORIDrwTextModelObservable>(component);
  model->FireTextModelEvent5();
  model->FireTextModelEvent8();
  for (int event : listener->Events()) std::printf("  the text's listener heard event %d\n", event);
  PrintCalls("text", text->Calls(), {"SetUpToDate"});
  QORQuery<QORITPSSubscriber>(text)->Unsubscribe();
  // One more event is fired after Unsubscribe. The figure printed next is the total heard since
  // the listener was made, not the number heard after this point, so a total equal to the number
  // of lines printed above means that nothing more arrived.
  model->FireTextModelEvent5();
  std::printf("  after Unsubscribe the listener heard %zu events\n", listener->Events().size());
}

void ChangeATableCell(Objects& iObjects) {
  std::printf("A table cell changes:\n");
  QORTPSAnnotation* table = iObjects.Keep(new QORTPSAnnotation("QORTPSTable", QORTPSRole::Drawable));
  QORTPSFeatureObject* component = iObjects.Keep(new QORTPSFeatureObject(
      "QORDrwComponent", TextModel | DrwSubscriber, QORDrwRole::DraftingText | QORDrwRole::TableModel));
  table->SetDrawingComponent(component);
  QORListValQORBaseUnknown_var cells;
  std::vector<QORTPSFeatureObject*> kept;
  for (int index = 0; index < 3; ++index) {
    // Indexes 0 and 1 get the SubString role and index 2 gets no role at all, so the third cell
    // serves as the counterexample among the cells.
    kept.push_back(iObjects.Keep(
        new QORTPSFeatureObject("QORDrwTableCell", SpecEvents | ModelEvents, index == 2 ? 0u : static_cast<unsigned>(QORDrwRole::SubString))));
    cells.Append(QORBaseUnknown_var(kept.back()));
  }
  component->SetCells(cells);
  QORQuery<QORITPSSubscriber>(table)->Subscribe();
  // The change comes from the middle cell, which is a sub-string itself, so the output shows what
  // happens to the sender as well as to its neighbours.
  QORModify* changed = new QORModify(kept[1], IID_QORBaseUnknown, 0);
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(kept[1]), kept[1]->ChangeEventName(), changed);
  changed->Release();
  // Cells are numbered from 1 in the output, so kept[1] appears as cell 2. A cell that dispatched
  // nothing prints no line.
  for (std::size_t index = 0; index < kept.size(); ++index)
    for (const std::string& notification : kept[index]->Dispatched())
      std::printf("  cell %zu dispatched %s\n", index + 1, notification.c_str());
  QORQuery<QORITPSSubscriber>(table)->Unsubscribe();
}

void FireAParameter(Objects& iObjects) {
  std::printf("A dimension's knowledge parameter fires:\n");
  QORTPSFeatureObject* parameter = iObjects.Keep(new QORTPSFeatureObject("QORKweParameter", Parameter));
  auto* dimension = iObjects.Keep(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::SpecEvents));
  dimension->SetWorkModeStatuses({1});
  QORListValQORBaseUnknown_var parameters;
  parameters.Append(QORBaseUnknown_var(parameter));
  // The parameter list is given to the dimension before Subscribe, and the events below are sent
  // by the parameter, not by the dimension.
  dimension->SetGenerativeParameters(parameters);
  QORQuery<QORITPSSubscriber>(dimension)->Subscribe();
  // Two different events are fired without a notification object. PrintCalls keeps the recorded
  // order, so the listing shows which handler ran first and where the state was read in between.
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(parameter), parameter->EventNameB(), nullptr);
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(parameter), parameter->EventNameC(), nullptr);
  PrintCalls("generative dimension", dimension->Calls(), {"ReadState", "HandleParmEvent1", "HandleParmEvent2"});
  QORQuery<QORITPSSubscriber>(dimension)->Unsubscribe();
}

void GrowAPartStamp(Objects& iObjects) {
  std::printf("The part's update stamp grows:\n");
  QORTPSFeatureObject* part = iObjects.Keep(new QORTPSFeatureObject("QORPart", FeatureSpec));
  QORTPSFeatureObject* set = iObjects.Keep(new QORTPSFeatureObject("QORTPSSet", UpdateBehavior | FeatureSpec));
  QORTPSFeatureObject* feature = iObjects.Keep(new QORTPSFeatureObject("QORBendFeature", FeatureSpec));
  // The feature starts at stamp 7, the same value as the first round of the loop below, so that
  // round brings no growth.
  feature->SetTimeStamp(7);
  QORTPSFeatureObject* body = iObjects.Keep(new QORTPSFeatureObject("QORBody", TerBody));
  body->SetBodyFeature(feature);
  QORTPSFeatureObject* techResBody = iObjects.Keep(new QORTPSFeatureObject("QORTechResBody", TerTechResBody));
  techResBody->SetBody(body);
  QORTPSFeatureObject* result =
      iObjects.Keep(new QORTPSFeatureObject("QORBendLineResult", BendlineInfo | FeatureSpec));
  result->SetSpecFather(techResBody);
  QORTPSFeatureObject* path = iObjects.Keep(new QORTPSFeatureObject("QORPath"));
  // This call ties the result to the path. From the line the chain runs through ttrs, rge, path,
  // result, techResBody and body to the feature that carries the stamp; a missing link would cut
  // the line off from it.
  QORTechnoResultServicesStandIn::AddResult(path, result);
  QORTPSFeatureObject* rge = iObjects.Keep(new QORTPSFeatureObject("QORRGE", RGE | PathAccess));
  rge->SetPath(path);
  auto* ttrs = iObjects.Keep(new QORMmrTTRSObject());
  ttrs->AddComponent(rge);
  QORTPSFeatureObject* line =
      iObjects.Keep(new QORTPSFeatureObject("TPSCGLine", ZEKGeometry | FeatureSpec | TPSLine | Build));
  line->SetGeometryType(32);
  line->SetGeometrySet(set);
  line->AddGeometryElement(ttrs);
  QORTPSFeatureObject* container = iObjects.Keep(new QORTPSFeatureObject("QORPartContainer", PrtContainer));
  container->SetPart(part);
  line->SetContainer(container);
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(line);
  subscriber->Subscribe();
  std::printf("  bending line subscribed: %d\n", subscriber->IsSubscribed());
  // The rounds cover an equal stamp, a grown one and an equal one again. The stamp is set on the
  // bend feature, while the event is sent by the part. The counts are running totals, so a rebuild
  // on growth alone shows as a build count that rises at the first 8 and stays there at the
  // second.
  for (int stamp : {7, 8, 8}) {
    feature->SetTimeStamp(stamp);
    QOREventSystem::Fire(static_cast<QORBaseUnknown*>(part), QORSpecNewEvents::UpdateStampEvent(), nullptr);
    std::printf("  stamp %d: line built %d time(s), set updated %d, part updated %d\n", stamp,
                line->FeatureCalls().Count("Build"), set->FeatureCalls().Count("Update"),
                part->FeatureCalls().Count("Update"));
  }
  subscriber->Unsubscribe();
}

}  // namespace

void RunNotificationsScenario() {
  std::printf("== Notifications: what the subscribers of annotations follow ==\n");
  Objects objects;
  MoveADatum(objects);
  TypeInAText(objects);
  ChangeATableCell(objects);
  FireAParameter(objects);
  GrowAPartStamp(objects);
}
