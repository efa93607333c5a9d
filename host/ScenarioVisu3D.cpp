// The 3D visualization scenario of the host program: a small annotated part
// (a note, a datum, a tolerance with its reference frame and a dimension) of
// the sample model is asked for the annotations' 3D visus (answered by the
// module's extensions); each builds its representation, and the tree of
// each representation is printed: kinds, children, attribute words,
// filtering and bounding elements.
#include <cstdio>
#include <string>

#include "QORDumpRep.h"
#include "QORI3DGeoVisu.h"
#include "QORMathPlane.h"
#include "QORTPSSampleModel.h"
#include "Scenarios.h"

namespace {

void ShowAnnotation(const char* iWhat, QORTPSAnnotation* iAnnotation) {
  std::printf("-- %s (%s)\n", iWhat, iAnnotation->IsA());
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iAnnotation);
  if (!visu) {
    std::printf("  no 3D visu answered for this type\n");
    return;
  }
  QORRep* rep = visu->BuildRep();
  // As the viewer does before drawing: every bounding element up to date.
  if (rep) rep->ComputeBoundingElement(1);
  std::string tree = QORDumpRep(rep);
  // Indent the tree under its heading.
  for (std::size_t start = 0; start < tree.size();) {
    const std::size_t end = tree.find('\n', start);
    std::printf("  %s\n", tree.substr(start, end - start).c_str());
    start = end == std::string::npos ? tree.size() : end + 1;
  }
  if (rep) rep->Destroy();
}

}  // namespace

void RunVisu3DScenario() {
  std::printf("== 3D visualization scenario\n");
  QORTPSSampleModel model;

  // The part's front face (z = 0) and its top face (y = 40), seen from above.
  const QORMathPlane front(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  const QORMathPlane top(QORMathPoint(0, 40, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, -1));

  QORTPSAnnotation* note = model.AddDrawnAnnotation("QORTPSText", "BREAK ALL SHARP EDGES", 0, front);
  QORTPSAnnotation* datum = model.AddDrawnAnnotation("QORTPSNonSemanticDatum", "A", 1, top);
  QORTPSAnnotation* frame = model.AddAnnotation("QORTPSReferenceFrame", 0, QORTPSRole::TPS);
  QORTPSAnnotation* tolerance = model.AddDrawnAnnotation("QORTPSToleranceWithDRF", "0.05 A", 1, front);
  // The tolerance's surface was deleted from the part: its status colour shows it.
  tolerance->SetValidityStatus(2);
  QORTPSAnnotation* dimension = model.AddDrawnAnnotation("QORTPSBasicDim", "25", 2, top);
  // A dimension kept in the model but deactivated: built, and filtered.
  dimension->SetActivated(0);

  ShowAnnotation("note", note);
  ShowAnnotation("datum", datum);
  ShowAnnotation("reference frame of the tolerance", frame);
  ShowAnnotation("tolerance with a reference frame", tolerance);
  ShowAnnotation("dimension", dimension);
}
