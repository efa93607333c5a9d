/*
 * Builds a minimal frame with one datum, labelled A, in compartment 1, registering the datum both
 * frame-wide and per compartment, and releases both objects on destruction.
 */
#include "QORTPSSampleFrame.h"

QORTPSSampleFrame::QORTPSSampleFrame(const QORTTRSSampleModel& iPart)
    : datumA_(new QORTPSDatumObject("A")), frame_(new QORTPSReferenceFrameObject()) {
  datumA_->AddTTRS(iPart.Plane());
  frame_->AddTTRS(iPart.Plane());
  frame_->AddDatum(datumA_);
  frame_->AddCompartmentDatum(1, datumA_);
  frame_->SetCompartmentLabel(1, "A");
  frame_->SetMaterialCondition(1, 1, 0);
  frame_->AddHashEntry("1", datumA_, {});
}

QORTPSSampleFrame::~QORTPSSampleFrame() {
  frame_->Release();
  datumA_->Release();
}
