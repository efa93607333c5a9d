// The reference frame of the sample part (QORTTRSSampleModel): datum A on the
// part's plane, and a frame on datum A alone, its own surface set the plane.
// The frame names datum A in its first compartment (label "A", value 0),
// references it without material modifier, and its table of datums and
// modifiers holds the one entry ("1", datum A, no modifier).
//
// The sample frame holds a reference on the datum and the frame and releases
// them when it goes; the part must outlive it.
#pragma once

#include "QORTPSDatumObject.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORTTRSSampleModel.h"

class QORTPSSampleFrame {
 public:
  explicit QORTPSSampleFrame(const QORTTRSSampleModel& iPart);
  ~QORTPSSampleFrame();
  QORTPSSampleFrame(const QORTPSSampleFrame&) = delete;
  QORTPSSampleFrame& operator=(const QORTPSSampleFrame&) = delete;

  QORTPSDatumObject* DatumA() const { return datumA_; }
  QORTPSReferenceFrameObject* Frame() const { return frame_; }

 private:
  QORTPSDatumObject* datumA_;
  QORTPSReferenceFrameObject* frame_;
};
