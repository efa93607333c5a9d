// The point-vector scenario of the host program: on the sample part's kernel
// block, the operator (by name and by number 3) finds a point of the top face
// and of the hole near a given point, and with no point given, and prints
// the point, the kind of direction and the direction.
#include <cstdio>

#include "QORComponentFactory.h"
#include "QORITPSOperatorPtVector.h"
#include "QORTTRSSampleModel.h"
#include "Scenarios.h"

namespace {

void Run(const char* iWhat, QORITPSOperatorPtVector* iOperator, QORBaseUnknown* iTTRS, const double* iPoint) {
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  iOperator->SetTTRS(ttrs.get());
  if (iPoint) {
    iOperator->SetPoint(iPoint);
    std::printf("-- %s from (%g, %g, %g)\n", iWhat, iPoint[0], iPoint[1], iPoint[2]);
  } else {
    iOperator->SetNoPoint();
    std::printf("-- %s without a point\n", iWhat);
  }
  const HRESULT computed = iOperator->Compute();
  double* point = nullptr;
  double* vector = nullptr;
  int kind = -1;
  if (SUCCEEDED(computed) && SUCCEEDED(iOperator->GetPoint(&point)) &&
      SUCCEEDED(iOperator->GetVector(&kind, &vector))) {
    std::printf("  point (%.4f, %.4f, %.4f), kind %d, vector (%.4f, %.4f, %.4f)\n", point[0], point[1], point[2], kind,
                vector[0], vector[1], vector[2]);
  } else {
    std::printf("  Compute 0x%08X\n", static_cast<unsigned>(computed));
  }
  delete[] point;
  delete[] vector;
}

}  // namespace

void RunPointVectorScenario() {
  std::printf("== Point-vector operator on the sample block\n");
  QORTTRSSampleModel model;
  QORITPSOperatorPtVector* byName = nullptr;
  QORITPSOperatorPtVector* byNumber = nullptr;
  if (FAILED(QORInstantiateComponent("QORTPSOperatorPtVector", IID_QORITPSOperatorPtVector,
                                     reinterpret_cast<void**>(&byName))) ||
      FAILED(QORTPSInstantiateComponent(3, IID_QORITPSOperatorPtVector, reinterpret_cast<void**>(&byNumber)))) {
    std::printf("  no point-vector operator\n");
    if (byName) byName->Release();
    return;
  }
  const double aboveTop[3] = {3, 4, 12};
  const double inHole[3] = {0, 5, 4};
  Run("top face (by name)", byName, model.BlockTop(), aboveTop);
  Run("hole (by name)", byName, model.BlockHole(), inHole);
  Run("top face (by number 3)", byNumber, model.BlockTop(), nullptr);
  Run("hole (by number 3)", byNumber, model.BlockHole(), nullptr);
  byName->Release();
  byNumber->Release();
}
