// The annotation-services scenario of the host program: leaders added to the
// sample text and datum with the symbol code of each, a datum's size
// dimension created through the dimension service and placed, and the
// refresh of a note's drafting properties with its calls in order.
#include <cstdio>

#include "DrwLinkB.h"
#include "QORComponentFactory.h"
#include "QORDrwComponent.h"
#include "QORDrwDimensionPart.h"
#include "QORDrwLeaderStandIn.h"
#include "QORIDrwProperties.h"
#include "QORITPSAnnotationServices.h"
#include "QORMathRGE.h"
#include "QORMmrTTRSObject.h"
#include "QORSketchStandIn.h"
#include "QORStandInCalls.h"
#include "QORTPSDatumObject.h"
#include "QORTPSDimensionCreationServices.h"
#include "QORTPSLeaderServices.h"
#include "QORTPSSampleModel.h"
#include "Scenarios.h"

namespace {

// Prints the recorded operations on one line in the order the list holds them, so a change of call
// order shows up directly in the output.
void PrintCalls(const char* iTitle, const QORStandInCalls& iCalls) {
  std::printf("%s:", iTitle);
  for (const QORStandInCall& call : iCalls.All()) {
    std::printf(" %s", call.operation.c_str());
    // Just these two operations show an argument, and only the first one; a call recorded with no
    // arguments prints empty brackets instead of indexing an empty list.
    if (call.operation == "BeginModification" || call.operation == "SetClashPoints")
      std::printf("(%s)", call.arguments.empty() ? "" : call.arguments[0].c_str());
  }
  std::printf("\n");
}

// Runs the same AddLeader call on three targets that differ in type and roles, then reads the
// outcome from the drawing component and not from the services, because AddLeader hands back only
// a status here.
void AddLeaders(QORITPSAnnotationServices* iServices, QORTPSSampleModel& ioModel) {
  struct {
    const char* name;
    const char* lateType;
    unsigned roles;
  } elements[] = {
      {"text", "QORTPSText", QORDrwRole::DraftingText},
      {"datum", "QORTPSNonSemanticDatum", QORDrwRole::DraftingDatum},
      {"plain component", nullptr, 0},
  };
  for (const auto& element : elements) {
    // The two leader roles go to every element. The plain component, whose own roles are 0,
    // therefore carries nothing but these two.
    const unsigned roles = element.roles | QORDrwRole::DftElementWithLeader | QORDrwRole::EltWithLeader;
    QORBaseUnknown* target = nullptr;
    QORDrwComponent* component = nullptr;
    // A null type name selects the plain component, which is then itself the target. For the other
    // two the target is the annotation, while the leader mode is set on, and the leaders are read
    // from, the component behind it.
    if (element.lateType) {
      QORTPSAnnotation* annotation = ioModel.AddAnnotation(element.lateType, roles, QORTPSRole::TPS);
      component = QORTPSSampleModel::ComponentOf(annotation);
      target = annotation;
    } else {
      component = ioModel.AddComponent(roles);
      target = component;
    }
    component->SetLeaderMode(1);
    const double anchor[2] = {5.0, 2.0};
    const HRESULT added = iServices->AddLeader(target, anchor, 0);
    // The leader list counts from 1, so the size test has to come before the [1] access. A missing
    // leader, or one of another class, gives null and prints as symbol code -1.
    auto* leader = component->Leaders().Size() ? dynamic_cast<QORDrwLeaderStandIn*>(component->Leaders()[1].get())
                                                : nullptr;
    std::printf("AddLeader on the %s: 0x%08X, symbol code %d\n", element.name, static_cast<unsigned>(added),
                leader ? leader->SymbolCode() : -1);
  }
}

// Builds a datum with everything set up beforehand (surface set, sketch, component with box and
// leader), gives the dimension service a dimension, and only then asks for the size dimension. The
// parts that receive results are kept in local pointers so they can be read afterwards.
void CreateSizeDimension(QORITPSAnnotationServices* iServices, QORTPSSampleModel& ioModel) {
  QORMmrTTRSObject* set = ioModel.AddSurfaceSet(4);
  set->SetGeometry(
      QORMathRGE(1, QORMathPoint(), QORMathLine(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)), QORMathPlane()));
  QORTPSDatumObject* datum = ioModel.AddDatum(set, QORUnicodeString("A"));
  datum->SetAnswersZEKDatum(true);
  datum->Geometry().sizeDimensionMode = 1;
  auto* sketch = new QORSketchStandIn();
  sketch->SetAxis(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  // Keep has to come before Release: the sketch is used again below, when it lives on the model's
  // hold alone.
  ioModel.Keep(sketch);
  sketch->Release();
  datum->SetSketch(sketch);
  datum->Give(QORTPSRole::AssociativeVisu);
  QORDrwComponent* component = ioModel.AddComponent(QORDrwRole::AnnotationComponent | QORDrwRole::TextProperties |
                                                    QORDrwRole::EltWithLeader | QORDrwRole::DftAnnotation);
  // The four corners describe a box 8 wide and 4 high with its lower left corner at the origin.
  component->SetBoxCorners(QORMathPoint2D(0, 0), QORMathPoint2D(8, 0), QORMathPoint2D(0, 4), QORMathPoint2D(8, 4));
  // One component serves as both the drawing component and the drafting annotation, so the leader
  // added below is reached by either way.
  datum->SetDrawingComponent(component);
  datum->SetDraftingAnnotation(component);
  auto* link = new DrwLinkB();
  auto* leader = new QORDrwLeaderStandIn();
  leader->SetSecondLink(link);
  component->AddLeader(leader);

  QORTPSAnnotation* dimension = ioModel.AddAnnotation("QORTPSDimension", QORDrwRole::DimDimension,
                                                      QORTPSRole::TPS | QORTPSRole::SpecObject);
  auto* line = new QORDrwDimensionPart(QORDrwDimPartRole::DimLine);
  line->ends_[1] = QORMathPoint2D(10, 0);
  auto* value = new QORDrwDimensionPart(QORDrwDimPartRole::Value);
  // The dimension's component answers these two calls with the line and value made above, so the
  // figures printed at the end are read from the very objects it hands out.
  QORTPSSampleModel::ComponentOf(dimension)->SetHandleAnswer("QORIDrwDimDimension::Operation19", line);
  QORTPSSampleModel::ComponentOf(dimension)->SetHandleAnswer("QORIDrwDimDimension::GetValue", value);
  // The service is used through static calls, so this dimension is state shared beyond this
  // function. It must be set before CreateSizeDimension runs, and Reset ends its use once the
  // calls are printed.
  QORTPSDimensionCreationServices::SetDimension(dimension);

  QORITPS* made = nullptr;
  const HRESULT created = iServices->CreateSizeDimension(datum, set, nullptr, &made, nullptr);
  std::printf("CreateSizeDimension of datum A: 0x%08X (the datum has no size-dimension display advice yet: %s)\n",
              static_cast<unsigned>(created), made ? "made" : "nothing made");
  PrintCalls("dimension service calls", QORTPSDimensionCreationServices::Calls());
  // The positions are printed only when a dimension came back. That pointer carries a hold which
  // is released here, separately from the one on the dimension added to the model.
  if (made) {
    std::printf("dimension line at %g, placement values (%g, %g), leader distance %g\n", line->positionValue_,
                value->placement_[0], value->placement_[1], link->LeaderDistance());
    made->Release();
  }
  QORTPSDimensionCreationServices::Reset();
  // These four were created here and never given to Keep, so the creator's holds are dropped by
  // hand, after the last read of line, value and link above.
  line->Release();
  value->Release();
  leader->Release();
  link->Release();
}

// Refreshes a note that has one leader and prints the calls received by the note and by that
// leader as two lists. Order can be read within each list, not between them.
void RefreshNote(QORTPSSampleModel& ioModel) {
  QORTPSAnnotation* note = ioModel.AddAnnotation(
      "QORTPSText",
      QORDrwRole::TextProperties | QORDrwRole::DftAnnotation | QORDrwRole::EltWithLeader | QORDrwRole::DrwAnnotation,
      QORTPSRole::AssociativeVisu | QORTPSRole::TPS | QORTPSRole::ZEKDrawable);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(note);
  QORDrwComponent* linked = ioModel.AddComponent(QORDrwRole::DrwLeader | QORDrwRole::SpecObject, "QORDrwLeader");
  // The leader's linked object is a component with no roles at all, so it is present but offers
  // nothing more.
  linked->SetHandleAnswer("QORIDrwLeader::GetLinkedObject", ioModel.AddComponent(0));
  component->AddLeader(linked);
  QORIDrwProperties_var properties = QORQuery<QORIDrwProperties>(note);
  if (!properties) {
    std::printf("the note has no drafting properties\n");
    return;
  }
  int zero = 0;
  const HRESULT refreshed = properties->Refresh(zero);
  std::printf("Refresh of the note: 0x%08X\n", static_cast<unsigned>(refreshed));
  PrintCalls("the note's calls", note->Calls());
  PrintCalls("the linked leader's calls", linked->Calls());
}

}  // namespace

void RunAnnotationServicesScenario() {
  std::printf("== Annotation services scenario\n");
  QORITPSAnnotationServices* services = nullptr;
  // Both the status and the pointer are tested, so the scenario goes on only with a usable
  // services object.
  if (FAILED(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services))) ||
      !services) {
    std::printf("the annotation services are missing\n");
    return;
  }
  {
    // The inner block destroys the model, and with it the objects it keeps, before the services
    // are released.
    QORTPSSampleModel model;
    AddLeaders(services, model);
    CreateSizeDimension(services, model);
    RefreshNote(model);
  }
  services->Release();
}
