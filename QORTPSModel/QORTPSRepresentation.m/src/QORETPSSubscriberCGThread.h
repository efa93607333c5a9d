// The subscriber of construction threads: as the bending line's, with the
// feature found through the thread's drafting connector (type 5, a thread
// result); on a grown stamp each element of the thread is rebuilt and its
// semantic status cache cleared, then the thread itself, then the set and
// the part are updated.
#pragma once

#include "QORETPSSubscriberCGBendingLine.h"

class QORETPSSubscriberCGThread : public QORETPSSubscriberCGBendingLine {
  QOR_DECLARE_CLASS(QORETPSSubscriberCGThread)
 public:
  HRESULT Subscribe() override;
  void Callback(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                int iCallbackId) override;
};
