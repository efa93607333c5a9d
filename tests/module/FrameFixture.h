// The fixture of the advisor engine's tests against a reference frame: the
// toleranced surface set, datum surface sets of given geometry and feature
// type, datums and frames of the platform's stand-ins, and the computation
// against a frame. Every element, table entry and module object handed out
// must be freed by the end of each test; the platform's codes, conversions
// and calls are put back by the module fixture's platform reset.
#pragma once

#include <vector>

#include "AdvisorFixture.h"
#include "QORMathComputeRGE.h"
#include "QORPLMRepReferenceObject.h"
#include "QORTPSDRFHashComp.h"
#include "QORTPSDRFServices.h"
#include "QORTPSDatumObject.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORTPSSetObject.h"

class FrameTest : public AdvisorTest {
 protected:
  void SetUp() override {
    AdvisorTest::SetUp();
    liveElements_ = QORMathRGE::LiveCount();
    liveEntries_ = QORTPSDRFHashComp::LiveCount();
  }
  void TearDown() override {
    AdvisorTest::TearDown();
    EXPECT_EQ(QORMathRGE::LiveCount(), liveElements_) << "every element handed out is deleted";
    EXPECT_EQ(QORTPSDRFHashComp::LiveCount(), liveEntries_) << "every table entry handed out is freed";
  }

  // A surface set of the class with the given geometry and feature type (in
  // both readings).
  QORMmrTTRSObject* SetOf(int iClass, const QORMathRGE& iGeometry, int iFeatureType) {
    QORMmrTTRSObject* set = NewSet(iClass);
    set->SetGeometry(iGeometry);
    if (iFeatureType) {
      set->SetFeatureTypes(0, {iFeatureType});
      set->SetFeatureTypes(1, {iFeatureType});
    }
    return set;
  }
  QORMmrTTRSObject* PointSet(const QORMathPoint& iPoint, int iFeatureType = 21) {
    QORMathRGE geometry;
    geometry.SetTTRSclass(0);
    geometry.SetPoint(iPoint);
    return SetOf(0, geometry, iFeatureType);
  }
  QORMmrTTRSObject* LineSet(const QORMathPoint& iOrigin, const QORMathVector& iDirection, int iFeatureType = 24,
                            int iClass = 1) {
    QORMathRGE geometry;
    geometry.SetTTRSclass(iClass);
    geometry.SetPoint(iOrigin);
    geometry.SetLine(QORMathLine(iOrigin, iDirection));
    geometry.SetPlane(QORMathPlane(iOrigin, iDirection));
    return SetOf(iClass, geometry, iFeatureType);
  }
  QORMmrTTRSObject* PlaneSet(const QORMathPoint& iOrigin, const QORMathVector& iNormal, int iFeatureType = 22) {
    QORMathRGE geometry;
    geometry.SetTTRSclass(2);
    geometry.SetPoint(iOrigin);
    geometry.SetLine(QORMathLine(iOrigin, iNormal));
    geometry.SetPlane(QORMathPlane(iOrigin, iNormal));
    return SetOf(2, geometry, iFeatureType);
  }
  // The toleranced set T: cylindrical, axis (0,0,0) + t(0,0,1), of the
  // feature type, with the characteristic bits.
  QORMmrTTRSObject* Toleranced(int iFeatureType, int iBits = 0x4000) {
    QORMmrTTRSObject* set = LineSet(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), iFeatureType);
    set->SetCharacteristics(0, iBits, 0);
    return set;
  }
  // The surface set lies in a document whose one annotation set has the
  // standard and revision (the set is the document's).
  QORTPSSetObject* InDocument(QORMmrTTRSObject* iSet, const char* iStandard, int iYear) {
    auto* part = new QORPLMRepReferenceObject();
    auto* annotationSet = new QORTPSSetObject();
    annotationSet->SetStandardName(iStandard);
    annotationSet->SetRevisionYear(iYear);
    part->AddAnnotationSet(annotationSet);
    annotationSet->Release();
    iSet->SetPLMObject(part);
    part->Release();
    return annotationSet;
  }

  QORTPSDatumObject* NewDatum(QORMmrTTRSObject* iSet) { return model_->AddDatum(iSet); }
  // A frame whose own surface set is given, with a datum on each set (in order).
  QORTPSReferenceFrameObject* NewFrame(QORMmrTTRSObject* iOwnSet,
                                       std::initializer_list<QORMmrTTRSObject*> iDatums = {}) {
    QORTPSReferenceFrameObject* frame = model_->AddReferenceFrame(iOwnSet);
    for (QORMmrTTRSObject* set : iDatums) frame->AddDatum(NewDatum(set));
    return frame;
  }

  // Computes the feature types of the set against the frame in the mode.
  QORETPSAdvTolerancingEngine* RunAgainst(QORMmrTTRSObject* iSet, QORBaseUnknown* iFrame,
                                          std::initializer_list<int> iTypes, int iMode = 0) {
    QORETPSAdvTolerancingEngine* engine = EngineOf(iSet);
    EXPECT_NE(engine, nullptr);
    if (!engine) return nullptr;
    EXPECT_EQ(engine->SetStandardMode(iMode), S_OK);
    engine->SetContext(iFrame);
    QORRawCollint types;
    for (int type : iTypes) types.Append(type);
    EXPECT_EQ(engine->ComputeTolerances(&types), S_OK);
    return engine;
  }

  int liveElements_ = 0;
  int liveEntries_ = 0;
};
