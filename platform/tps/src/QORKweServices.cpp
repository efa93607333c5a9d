#include "QORKweServices.h"

namespace {
int& Stage() {
  static int stage = -1;
  return stage;
}
}  // namespace

int QORKweServices::IsTemplateInstantiating() { return Stage(); }
void QORKweServices::SetTemplateInstantiating(int iStage) { Stage() = iStage; }
void QORKweServices::Reset() { Stage() = -1; }
