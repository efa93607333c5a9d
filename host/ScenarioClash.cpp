// The clash scenario of the host program: the sample part's top face and its
// holes cut by planes with the clash operator (TPS component 5), each
// section printed as its segments and its tree of line representations, then
// a point converted into a plane's 2D frame by the annotation services (TPS
// component 27).
#include <cstdio>
#include <memory>
#include <string>

#include "QORComponentFactory.h"
#include "QORDumpRep.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSOperatorClash.h"
#include "QORTTRSSampleModel.h"
#include "Scenarios.h"

namespace {

// Splits the dump at line ends to indent each line. With "a\nb\n" the start reaches the text's
// size after b, so no empty last line is printed; without a final line end, the rest is taken and
// the loop stops.
void PrintTree(const QORRep* iRep) {
  const std::string tree = QORDumpRep(iRep);
  for (std::size_t start = 0; start < tree.size();) {
    const std::size_t end = tree.find('\n', start);
    std::printf("    %s\n", tree.substr(start, end - start).c_str());
    start = end == std::string::npos ? tree.size() : end + 1;
  }
}

// Makes a fresh operator for each cut, gives it the set and the plane, and only then asks for
// results. Points and lines are fetched independently, so one can be missing while the other
// prints.
void Cut(const char* iWhat, QORBaseUnknown* iTTRS, const QORMathPlane& iPlane) {
  std::printf("-- %s\n", iWhat);
  QORITPSOperatorClash* clash = nullptr;
  if (FAILED(QORTPSInstantiateComponent(5, IID_QORITPSOperatorClash, reinterpret_cast<void**>(&clash))) || !clash) {
    std::printf("  no clash operator\n");
    return;
  }
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  clash->SetTTRS(ttrs.get());
  clash->SetPlane(&iPlane);
  // A printed -1 means the operator wrote no kind.
  int kind = -1;
  clash->ComputePlaneIntersectionKind(&kind);
  const HRESULT computed = clash->Compute();
  std::printf("  plane intersection kind %d, Compute 0x%08X\n", kind, static_cast<unsigned>(computed));
  QORMathSetOfPoints* points = nullptr;
  if (SUCCEEDED(clash->GetPoints(&points)) && points) {
    double length = 0.0;
    std::printf("  %d segments\n", points->GetNumberOfPoints() / 2);
    // Consecutive points form a segment, so the step is 2, and the i + 1 test keeps an unpaired
    // last point from being read past the end.
    for (int i = 0; i + 1 < points->GetNumberOfPoints(); i += 2) {
      const QORMathPoint a = points->GetPoint(i), b = points->GetPoint(i + 1);
      length += a.DistanceTo(b);
      // Points 0 to 7 are listed, which is four segments. With 10 points the fifth segment is
      // replaced by dots but still counts in the total length.
      if (i < 8)
        std::printf("    (%.3f, %.3f, %.3f) - (%.3f, %.3f, %.3f)\n", a.GetX(), a.GetY(), a.GetZ(), b.GetX(), b.GetY(),
                    b.GetZ());
    }
    if (points->GetNumberOfPoints() > 8) std::printf("    ...\n");
    std::printf("  total length %.4f\n", length);
    delete points;
  }
  QOR3DBagRep* lines = nullptr;
  if (SUCCEEDED(clash->GetLineReps(&lines)) && lines) {
    std::printf("  line representations:\n");
    PrintTree(lines);
    // The two results end differently: the point set is deleted, the representation is destroyed
    // through its own method.
    lines->Destroy();
  }
  clash->Release();
}

}  // namespace

void RunClashScenario() {
  std::printf("== clash\n");
  QORTTRSSampleModel model;
  Cut("top face cut by the plane x = 1", model.Plane(),
      QORMathPlane(QORMathPoint(1, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)));
  Cut("holes cut by the plane z = 0.5", model.Holes(),
      QORMathPlane(QORMathPoint(0, 0, 0.5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));

  std::printf("-- annotation services\n");
  QORITPSAnnotationServices* services = nullptr;
  if (FAILED(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services))) ||
      !services) {
    std::printf("  no annotation services\n");
    return;
  }
  // The directions deliberately have lengths other than 1. The point lies (3, 4, 4) from the
  // origin: 3 along the first direction, 4 along the second and 4 off the plane. Measured as
  // lengths that is (3, 4); counted in multiples of the given directions it would be (1.5, 8).
  const QORMathPlane plane(QORMathPoint(1, 2, 3), QORMathVector(2, 0, 0), QORMathVector(0, 0, 0.5));
  const double point[3] = {4, 6, 7};
  double point2D[2] = {0, 0};
  const HRESULT result = services->ComputePoint2DFromPoint3D(point, &plane, point2D);
  std::printf("  (4, 6, 7) in the plane of origin (1, 2, 3), directions (2, 0, 0), (0, 0, 0.5): 0x%08X (%g, %g)\n",
              static_cast<unsigned>(result), point2D[0], point2D[1]);
  services->Release();
}
