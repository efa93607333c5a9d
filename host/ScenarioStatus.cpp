// The status scenario of the host program: three notes of the sample model
// shown with their status colours (a valid one, one whose geometry was
// deleted, and a non-semantic one marked with its wavy underline), a
// highlight of the valid note, and a note shown parallel to the screen, whose
// screen part is rendered as a pixel image.
//
// When the environment variable TPSHOST_PNG_DIR names a folder, the screen
// part of the parallel-on-screen note is written there as
// "status_parallel_on_screen.png" (RGBA; transparent where the viewer's
// background shows through).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "QOR3DCustomRep.h"
#include "QOR3DImagePixelGP.h"
#include "QORDumpRep.h"
#include "QORFrmLayout.h"
#include "QORI3DGeoVisu.h"
#include "QORMathPlane.h"
#include "QORPixelImage.h"
#include "QORTPSEditorUIZEKSettingCtrl.h"
#include "QORTPSSampleModel.h"
#include "QORTPSSettingRepositories.h"
#include "QORTPSTypeInterfaces.h"
#include "Scenarios.h"

namespace {

void Print(const char* iWhat, const QORRep* iRep) {
  std::printf("-- %s\n", iWhat);
  const std::string tree = QORDumpRep(iRep);
  for (std::size_t start = 0; start < tree.size();) {
    const std::size_t end = tree.find('\n', start);
    std::printf("  %s\n", tree.substr(start, end - start).c_str());
    start = end == std::string::npos ? tree.size() : end + 1;
  }
}

// The first pixel image shown under the rep.
QORPixelImage* FindImage(const QORRep* iRep) {
  if (!iRep) return nullptr;
  if (auto* custom = dynamic_cast<const QOR3DCustomRep*>(iRep))
    for (int i = 0; i < custom->GetGPSize(); ++i)
      if (auto* image = dynamic_cast<const QOR3DImagePixelGP*>(custom->GetGP(i))) return image->GetImage();
  for (int i = 0; i < iRep->GetChildCount(); ++i)
    if (QORPixelImage* image = FindImage(iRep->GetChild(i))) return image;
  return nullptr;
}

}  // namespace

void RunStatusScenario() {
  std::printf("== status scenario\n");
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Editor);
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::CheckHdr);
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser);
  QORTPSEditorUIZEKSettingCtrl::SetNonSemanticMarking(1);
  QORFrmLayout::CreateCurrentLayout()->AddWindow()->CreateViewer()->SetBackgroundColor(0.2f, 0.2f, 0.3f);
  {
    QORTPSSampleModel model;
    const QORMathPlane front(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    QORTPSAnnotation* valid = model.AddDrawnAnnotation("QORTPSText", "VALID", 0, front);
    valid->SetValidityStatus(1);
    QORTPSAnnotation* invalid = model.AddDrawnAnnotation("QORTPSText", "DELETED GEOMETRY", 0, front);
    invalid->SetValidityStatus(2);
    QORTPSAnnotation* drafting = model.AddDrawnAnnotation("QORTPSText", "DRAFTING ONLY", 0, front);
    drafting->SetSemanticType(IID_QORITPSText);
    QORTPSAnnotation* facing = model.AddDrawnAnnotation("QORTPSText", "FACING THE SCREEN", 0, front);
    facing->SetParallelOnScreen(1, 0);

    for (auto [what, annotation] : {std::pair{"valid note", valid}, std::pair{"note on deleted geometry", invalid},
                                    std::pair{"non-semantic note", drafting}}) {
      QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(annotation);
      QORRep* rep = visu ? visu->BuildRep() : nullptr;
      Print(what, rep);
      if (rep) rep->Destroy();
    }

    // A highlight of the valid note: what the visu puts on the rep path.
    if (QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(valid)) {
      visu->GetRep();
      QORPathElement path;
      path.AddChild(valid);
      QORRepPath reps;
      const HRESULT result = visu->BuildHighlightLook(path, reps);
      std::printf("-- highlight of the valid note: 0x%08X, %d rep(s) on the path\n", static_cast<unsigned>(result),
                  reps.GetSize());
      visu->UnreferenceRep();
    }

    if (QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(facing)) {
      QORRep* rep = visu->BuildRep();
      Print("note parallel to the screen", rep);
      QORPixelImage* image = FindImage(rep);
      if (image) std::printf("  screen part image: %d x %d pixels\n", image->GetWidth(), image->GetHeight());
      if (const char* folder = std::getenv("TPSHOST_PNG_DIR"); folder && image) {
        const std::string path = std::string(folder) + "/status_parallel_on_screen.png";
        const HRESULT written = QORWritePNG(image, path.c_str());
        std::printf("  written to %s: 0x%08X\n", path.c_str(), static_cast<unsigned>(written));
      }
      if (rep) rep->Destroy();
    }
  }
  QORFrmLayout::RemoveCurrentLayout();
  QORTPSEditorUIZEKSettingCtrl::Reset();
  QORSysSettingRepository::RemoveAll();
}
