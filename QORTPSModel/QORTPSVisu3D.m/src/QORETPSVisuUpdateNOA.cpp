/*
 * Ties the frame content of a note to its drawing component while the note is connected. In mode
 * 2, Connect hands the note's QORIAnnFrameContent to the component's manager and Deconnect clears
 * it, both before the base class does its part. QueryDrawingComponent finds the manager, and when
 * it fails the base call is still made.
 */
#include "QORETPSVisuUpdateNOA.h"

#include "QORAssertion.h"
#include "QORGetEnv.h"
#include "QORIAnnFrameContentManager.h"
#include "QORITPSDrawable.h"
#include "QORITPSNoaRepresentation.h"
#include "QORITTRSVersionningServices.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateNOA, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSNoa")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateNOA, QORTieNew)

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORETPSVisuUpdateNOA";
// The last versioning level at which notes show their ditto the older way.
constexpr int LastOlderDittoLevel = 51803;
// The representation mode of a note shown by its ditto.
constexpr int DittoMode = 2;

void Assert(const char* iKind, const char* iMessage, int iLine) {
  QORAssertionReport(iKind, iMessage, kSourceFile, iLine);
}

}  // namespace

int QORETPSVisuUpdateNOA::GetRepresentationMode() {
  QORITPSNoaRepresentation* representation = nullptr;
  if (FAILED(GetImpl()->QueryInterface(IID_QORITPSNoaRepresentation, reinterpret_cast<void**>(&representation)))) {
    Assert(QORAssertKindBool, "", 139);
    // 0 differs from DittoMode, so a note whose mode cannot be read is connected and disconnected
    // by the base class alone.
    return 0;
  }
  if (!representation) {
    Assert(QORAssertKindPointer, "", 140);
    return 0;
  }
  int mode = 0;
  representation->GetRepresentationMode(&mode);
  representation->Release();
  return mode;
}

HRESULT QORETPSVisuUpdateNOA::QueryDrawingComponent(const QORIID& iid, void** oObject) {
  QORBaseUnknown* note = GetImpl();
  QORITTRSVersionningServices_var services;
  // The level counts only when the environment variable is set and the services exist. Level 51803
  // is then refused with E_FAIL and 51804 goes on; level starts at 0, so a version that is not
  // written is refused too.
  if (QORGetEnv("QOR_ZEK_OLD_NoaDitto_Visu") && SUCCEEDED(CreateQORITTRSVersionningServices(services.Out())) &&
      services) {
    int level = 0;
    services->GetVersion(note, &level, nullptr);
    if (level <= LastOlderDittoLevel) return E_FAIL;
  }
  QORITPSDrawable* drawable = nullptr;
  if (FAILED(note->QueryInterface(IID_QORITPSDrawable, reinterpret_cast<void**>(&drawable)))) {
    Assert(QORAssertKindBool, "", 118);
    return E_UNEXPECTED;
  }
  if (!drawable) {
    Assert(QORAssertKindPointer, "", 119);
    return E_UNEXPECTED;
  }
  QORBaseUnknown_var component;
  // The result is not tested; a component left null stands for the failure.
  drawable->GetDrawingComponent(component.Out());
  drawable->Release();
  if (!component) return E_FAIL;
  return component->QueryInterface(iid, oObject);
}

HRESULT QORETPSVisuUpdateNOA::Connect(QORBaseUnknown* iObject) {
  if (GetRepresentationMode() == DittoMode) {
    QORIAnnFrameContentManager_var manager;
    if (SUCCEEDED(QueryDrawingComponent(IID_QORIAnnFrameContentManager, manager.OutPointer())) && manager)
      manager->SetFrameContent(QORQuery<QORIAnnFrameContent>(GetImpl()));
  }
  return QORETPSVisuUpdateTPS::Connect(iObject);
}

HRESULT QORETPSVisuUpdateNOA::Deconnect(QORBaseUnknown* iObject) {
  if (GetRepresentationMode() == DittoMode) {
    QORIAnnFrameContentManager_var manager;
    if (SUCCEEDED(QueryDrawingComponent(IID_QORIAnnFrameContentManager, manager.OutPointer())) && manager) {
      QORIAnnFrameContent_var content;
      manager->GetFrameContent(&content);
      QORBaseUnknown* holder = content ? content->GetImpl() : nullptr;
      // A content that is missing or belongs to another object is only reported; the manager's
      // content is cleared in either case.
      if (!holder || !holder->IsEqual(GetImpl())) Assert("", "Unexpected Frame content in NOA Text", 77);
      manager->SetFrameContent(QORIAnnFrameContent_var());
    }
  }
  return QORETPSVisuUpdateTPS::Deconnect(iObject);
}
