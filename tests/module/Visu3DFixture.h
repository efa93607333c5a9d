// Fixture of the annotation 3D visu tests: a clean platform state for each
// test (ModuleTest), the annotation model of
// the platform's stand-ins, and the check that every representation and
// primitive made during a test is given back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORAnn3DLeaderToolbox.h"
#include "QORAnnotation2DStandIn.h"
#include "QORAnnotation3DVisuToolbox.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORDrwTextPropertiesStandIn.h"
#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORGraphicPrimitive.h"
#include "QORI3DGeoVisu.h"
#include "QORIVisProperties.h"
#include "QORRep.h"
#include "QORSysSettingRepository.h"
#include "QORTPSModelToolBox.h"
#include "QORTPSSampleModel.h"
#include "QORZEKModelServices.h"

class Visu3DTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    reps_ = QORRep::GetLiveRepCount();
    primitives_ = QORGraphicPrimitive::GetLivePrimitiveCount();
  }
  void TearDown() override {
    delete model_;
    model_ = nullptr;
    for (const char* name : {"QORNZEKCheckLoad", "QOR_ZEK_NO_IR-518665"}) unsetenv(name);
    EXPECT_EQ(QORRep::GetLiveRepCount(), reps_) << "representations left alive";
    EXPECT_EQ(QORGraphicPrimitive::GetLivePrimitiveCount(), primitives_) << "primitives left alive";
    ModuleTest::TearDown();
  }

  QORTPSSampleModel& Model() {
    if (!model_) model_ = new QORTPSSampleModel();
    return *model_;
  }
  // Releases the model and everything it made (the annotations' visus with them).
  void DropModel() {
    delete model_;
    model_ = nullptr;
  }

  // The annotation's 3D visu (one reference for the caller).
  static QORI3DGeoVisu_var VisuOf(QORBaseUnknown* iAnnotation) { return QORQuery<QORI3DGeoVisu>(iAnnotation); }
  static QORE3DGeoVisuTPSAdapt* ImplOf(const QORI3DGeoVisu_var& iVisu) {
    return QORE3DGeoVisuTPSAdapt::FromVisu(iVisu.get());
  }

  // The text properties of an annotation's drafting text, as its drawing component.
  QORDrwTextPropertiesStandIn* GiveTextProperties(QORTPSAnnotation* iAnnotation, int iBlankingMode,
                                                  int iTextInFront = 1) {
    QORDrwTextPropertiesStandIn* properties = Model().AddTextProperties(iAnnotation);
    properties->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetBlankingMode"), {double(iBlankingMode)});
    properties->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetTextInFront"), {double(iTextInFront)});
    return properties;
  }
  // The annotation's own colour of its lines (its visual property of line
  // geometry); false when it has no visual properties.
  static bool SetOwnLineColour(QORBaseUnknown* iAnnotation, int iRed, int iGreen, int iBlue) {
    QORIVisProperties_var properties = QORQuery<QORIVisProperties>(iAnnotation);
    if (!properties) return false;
    QORVisPropertiesValues own;
    own.SetColor(iRed, iGreen, iBlue, 255);
    return SUCCEEDED(properties->SetPropertiesAtt(own, QORVPColor, QORVPLine, 4, 0));
  }
  static void SetAnnotationBlanking(int iValue) {
    QORSysSettingRepository::CreateRepository("QORTPSCheckHdr")->WriteAttr("AnnotationBlanking", iValue);
  }

  template <class Rep>
  static Rep* ChildAs(const QORRep* iRep, int iIndex) {
    return dynamic_cast<Rep*>(iRep ? iRep->GetChild(iIndex) : nullptr);
  }
  static std::vector<std::string> KindsOf(const QORRep* iRep) {
    std::vector<std::string> kinds;
    for (int index = 0; iRep && index < iRep->GetChildCount(); ++index)
      kinds.emplace_back(iRep->GetChild(index)->GetMetaObject()->GetClassName());
    return kinds;
  }

 private:
  QORTPSSampleModel* model_ = nullptr;
  long reps_ = 0;
  long primitives_ = 0;
};
