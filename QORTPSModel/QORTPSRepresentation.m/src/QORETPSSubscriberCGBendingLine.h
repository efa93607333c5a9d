// The subscriber of bending lines (construction lines whose geometry is a
// bend axis, QORTPSConditionBendAxis): it finds the part's feature whose
// bend-line result made the line, remembers its update stamp and follows
// the part's update-stamp event; when the feature's stamp has grown and the
// set allows updates, the line is rebuilt and the set and the part are
// updated. The thread subscriber (QORETPSSubscriberCGThread) derives it and
// finds its feature through the thread's drafting connector.
//
// The stamp is stored only when the rebuild is done: a change made while the
// set forbids updates is rebuilt at the next event once updates are allowed.
#pragma once

#include "QOREventSubscriber.h"
#include "QORExtensionMacros.h"

class QORNotification;

class QORETPSSubscriberCGBendingLine : public QOREventSubscriber {
  QOR_DECLARE_CLASS(QORETPSSubscriberCGBendingLine)
 public:
  ~QORETPSSubscriberCGBendingLine() override;

  // Always S_OK.
  virtual HRESULT Subscribe();
  virtual HRESULT Unsubscribe();
  virtual int IsSubscribed() { return subscribed_ ? 1 : 0; }
  virtual void Callback(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                        int iCallbackId);

 protected:
  // Follows the feature behind a techno result (its father's body's
  // feature) on the part of the geometry's container; true when subscribed.
  bool FollowResult(QORBaseUnknown* iResult);
  // Steps 1 to 3 of a callback: true when the geometry is to be rebuilt
  // (the feature's stamp grew and the set allows updates).
  bool StampGrew();
  // The set and the part updated in the geometric modeler's compatibility
  // context.
  void UpdateSetAndPart();
  // Builds an object through QORIBuild, when it has it.
  static void Build(QORBaseUnknown* iObject);

 private:
  bool subscribed_ = false;
  int callbackId_ = 0;
  QORBaseUnknown_var feature_;
  QORBaseUnknown_var publisher_;
  int stamp_ = 0;
};

extern "C" QOR_MODULE_EXPORT int QORTPSConditionBendAxis(QORBaseUnknown* iObject);
