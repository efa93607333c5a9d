// The fixture of the tolerance dialogs' advices: a tolerance of a type on a
// first surface set, in an annotation set under a standard whose levels are
// the tolerance's, and the advice interface it answers (kept by the fixture).
#pragma once

#include "DiagnosisFixture.h"
#include "QORTPSToleranceObject.h"

class ToleranceAdviceTest : public DiagnosisTest {
 protected:
  // A tolerance of the late type and type on a first surface set of the
  // class, size kind and flags, in a new set under the standard.
  QORTPSToleranceObject* NewToleranceOf(const char* iLateType, int iType, int iClass, int iSizeKind, int iFlags,
                                        const char* iStandard) {
    set_ = NewSet(iStandard);
    QORTPSToleranceObject* tolerance = Keep(new QORTPSToleranceObject(iLateType));
    tolerance->Give(QORTPSRole::TPS);
    tolerance->SetIntegerAttribute("ToleranceType", iType);
    tolerance->SetSet(set_);
    set_->AddVersionedObject(tolerance);
    ttrs_ = PlanarSet(iClass);
    ttrs_->SetSizeKind(iSizeKind);
    ttrs_->SetFeatureBits(iFlags);
    tolerance->AddTTRS(ttrs_);
    return tolerance;
  }
  // The advice interface Itf of a tolerance (null when it answers none).
  template <class Itf>
  Itf* AdviceOf(QORBaseUnknown* iTolerance) {
    Itf* advice = nullptr;
    iTolerance->QueryInterface(Itf::ClassIID(), reinterpret_cast<void**>(&advice));
    if (advice) Keep(advice);
    return advice;
  }

  QORTPSAnnotationSet* set_ = nullptr;
  QORMmrTTRSObject* ttrs_ = nullptr;
};
