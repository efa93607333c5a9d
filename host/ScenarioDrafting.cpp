// The drafting scenario of the host program: a datum and a text of the sample
// model are asked for their drafting interfaces (answered by the module's
// extensions), a few values are changed through them, and what reached each
// annotation's drawing component is printed.
#include <cstdio>
#include <string>

#include "QORIDrwDatumFeature.h"
#include "QORIDrwText.h"
#include "QORTPSSampleModel.h"
#include "Scenarios.h"

namespace {

// Changes a datum and a text through their drafting interfaces, then reads the drawing components
// behind them, so that the output sets what each call returned beside what was passed on. Set-up
// comes first, then the interface queries, the changes, and last the recorded calls and final
// values. The annotations and components come from the sample model and are used only while it is
// in scope; nothing is released by hand.
void PrintCalls(const char* iName, const QORDrwComponent* iComponent) {
  std::printf("  reached the drawing component of the %s:\n", iName);
  for (const QORStandInCall& call : iComponent->Calls().All()) {
    std::string arguments;
    // The separator goes in front of an argument once there is text before it, so "B", "0", "1"
    // become "B, 0, 1".
    for (const std::string& argument : call.arguments) arguments += (arguments.empty() ? "" : ", ") + argument;
    std::printf("    %s::%s(%s)\n", call.interfaceName.c_str(), call.operation.c_str(), arguments.c_str());
  }
}

// Taking const void* lets one function serve every interface type, since only null matters here.
const char* Answered(const void* iInterface) { return iInterface ? "answered" : "not answered"; }

}  // namespace

void RunDraftingScenario() {
  std::printf("== Drafting scenario\n");
  QORTPSSampleModel model;

  // A datum whose drawing component shows its label, and a text that moves
  // inside its associative visualization.
  QORTPSAnnotation* datum = model.AddAnnotation("QORTPSDatum", QORDrwRole::DraftingDatum);
  QORDrwComponent* datumComponent = QORTPSSampleModel::ComponentOf(datum);
  QORDrwComponent* label = model.AddComponent(QORDrwRole::Text);
  label->SetString("A");
  // The label is a component of its own, attached at position 1. GetTextAt(1) below has to lead
  // back to it, so both positions must stay the same.
  datumComponent->SetSimpleTextAt(1, label);
  QORTPSAnnotation* text = model.AddAnnotation("QORTPSText", QORDrwRole::DraftingText, QORTPSRole::AssociativeVisu);
  QORDrwComponent* textComponent = QORTPSSampleModel::ComponentOf(text);

  // A query leaves its variable null when the object does not answer the interface.
  QORIDrwDatumFeature_var feature = QORQuery<QORIDrwDatumFeature>(datum);
  QORIDrwText_var datumText = QORQuery<QORIDrwText>(datum);
  QORIDrwText_var noteText = QORQuery<QORIDrwText>(text);
  // Printed ahead of the check, so that the output tells which of the three interfaces is missing
  // before the scenario stops.
  std::printf("datum QORIDrwDatumFeature: %s, datum QORIDrwText: %s, text QORIDrwText: %s\n", Answered(feature.get()),
              Answered(datumText.get()), Answered(noteText.get()));
  if (!feature || !datumText || !noteText) {
    std::printf("the module's drafting extensions are missing\n");
    return;
  }

  QORIDrwText_var labelText = feature.get()->GetTextAt(1);
  QORUnicodeString labelString;
  // Without a label text the string stays as constructed and the line below prints it empty.
  if (labelText) labelText.get()->GetString(&labelString, 0, 0);
  std::printf("datum label (GetTextAt(1)): \"%s\"\n", labelString.ConvertToChar());
  std::printf("datum GetIntegerValue: %d, GetRealValue: %g\n", feature.get()->GetIntegerValue(),
              feature.get()->GetRealValue());

  // Each change prints its own HRESULT, so a refused call shows up here even if it leaves no entry
  // in the component's log.
  std::printf("datum SetString(\"B\", 0, 1): 0x%08X\n", static_cast<unsigned>(datumText.get()->SetString("B", 0, 1)));
  std::printf("datum SetAngle(15): 0x%08X\n", static_cast<unsigned>(datumText.get()->SetAngle(15.0)));
  std::printf("text SetString(\"Note\", 0, 1): 0x%08X\n",
              static_cast<unsigned>(noteText.get()->SetString("Note", 0, 1)));
  std::printf("text SetPosition(1, 2): 0x%08X\n", static_cast<unsigned>(noteText.get()->SetPosition(1.0, 2.0)));
  std::printf("text Operation29: 0x%08X\n", static_cast<unsigned>(noteText.get()->Operation29()));

  PrintCalls("datum", datumComponent);
  std::printf("  its string is now \"%s\", its angle %g\n", datumComponent->String().ConvertToChar(),
              datumComponent->Angle());
  // The component supplies the string and position, while the bracket count comes from the call
  // log of the annotation itself, where BeginModification is recorded.
  PrintCalls("text", textComponent);
  std::printf("  its string is now \"%s\", its position (%g, %g); the text's modification brackets: %d\n",
              textComponent->String().ConvertToChar(), textComponent->Position().GetX(),
              textComponent->Position().GetY(), text->Calls().Count("BeginModification"));
}
