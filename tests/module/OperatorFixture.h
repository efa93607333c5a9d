// Fixture of the operator tests: the linked module, the platform's clash
// counter and default tolerance reset, and leak checks of representations
// and surface-set stand-ins. Builds the surface sets the tests cut: a box
// 10 x 10 x 10 (class 3) and the square [0, 10] x [0, 10] at z = 0 (class 2).
#pragma once

#include <vector>

#include "ModuleFixture.h"
#include "QOR3DBagRep.h"
#include "QORComponentFactory.h"
#include "QORGeomShape.h"
#include "QORITTRS.h"
#include "QORMmrTTRSObject.h"
#include "QORPolyVisuSimpleClashOper.h"
#include "QORRep.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTolerance.h"

class OperatorTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    QORResetDefaultTolerance();
    QORPolyVisuSimpleClashOper::ResetRunCount();
    QORTPSTTRSElementsService::Reset();
    liveReps_ = QORRep::GetLiveRepCount();
  }
  void TearDown() override {
    for (QORBaseUnknown* object : owned_) object->Release();
    owned_.clear();
    QORResetDefaultTolerance();
    EXPECT_EQ(QORRep::GetLiveRepCount(), liveReps_);
    ModuleTest::TearDown();
  }

  // Kept until the end of the test.
  template <class T>
  T* Keep(T* iObject) {
    owned_.push_back(iObject);
    return iObject;
  }
  QORMmrTTRSObject* Box() {
    return Keep(QORMmrTTRSObject::CreateOnShape(QORGeomShape::MakeBox(QORMathPoint(0, 0, 0), 10, 10, 10), 3));
  }
  QORMmrTTRSObject* Square() {
    return Keep(
        QORMmrTTRSObject::CreateOnShape(QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0),
                                                                    QORMathVector(0, 1, 0), 0, 10, 0, 10),
                                        2));
  }
  static QORITTRS_var TTRS(QORBaseUnknown* iSet) { return QORQuery<QORITTRS>(iSet); }

 private:
  long liveReps_ = 0;
  std::vector<QORBaseUnknown*> owned_;
};
