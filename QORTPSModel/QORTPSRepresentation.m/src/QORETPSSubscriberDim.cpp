/*
 * Ties a dimension to the parameter behind its generative dimension. Subscribe registers two
 * subscriptions that differ in event name and client data, and Callback uses the client data to
 * choose the handler. The parameter is looked up anew by Subscribe and Unsubscribe instead of
 * being stored, so subscribed_ is the one piece of state kept between calls.
 */
#include "QORETPSSubscriberDim.h"

#include "QORIJvdParm.h"
#include "QORISpecEvents.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSSubscriber.h"
#include "QORITTRSWorkModeStatus.h"
#include "QORKweInterfaces.h"
#include "QORRawCollPV.h"
#include "QORTPSPurify.h"

QOR_DEFINE_CLASS(QORETPSSubscriberDim, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSNonSemanticDimension", "QORTPSDimension")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSSubscriberDim, QORTieReuse)

namespace {
const char* const kInterfaceName = "QORITPSSubscriber";
// These are not addresses but the integers 1 and 2 carried in the client data pointer, so that one
// callback can tell the two events apart.
void* const kFirstEvent = reinterpret_cast<void*>(1);
void* const kSecondEvent = reinterpret_cast<void*>(2);
}  // namespace

QORETPSSubscriberDim::QORETPSSubscriberDim() {
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

// The subscriptions made through the dimension's specification events are
// held weakly by the event system and go with the dimension: there is
// nothing to remove here (the dimension is being destroyed and is not asked
// for anything).
QORETPSSubscriberDim::~QORETPSSubscriberDim() {
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
}

// GetParameters hands out a collection and a second object that are disposed of here. The
// collection is indexed from 1, so the first parameter is at [1] and the release loop runs up to
// and including Size().
QORBaseUnknown_var QORETPSSubscriberDim::Parameter() {
  QORITPSGenerativeDimension_var generative = QORQuery<QORITPSGenerativeDimension>(this);
  if (!generative) return QORBaseUnknown_var();
  QORRawCollPV* parameters = nullptr;
  QORBaseUnknown* second = nullptr;
  QORBaseUnknown_var parameter;
  if (SUCCEEDED(generative->GetParameters(&parameters, &second)) && parameters && parameters->Size() > 0)
    parameter = QORQuery<QORIJvdParm>(static_cast<QORBaseUnknown*>((*parameters)[1]));
  // Runs also when the call failed or the collection is empty, so that whatever was handed out is
  // freed. The wanted parameter has been queried by now, because its element is released here with
  // the others.
  if (parameters) {
    for (int index = 1; index <= parameters->Size(); ++index)
      if (auto* element = static_cast<QORBaseUnknown*>((*parameters)[index])) element->Release();
    delete parameters;
  }
  if (second) second->Release();
  return parameter;
}

HRESULT QORETPSSubscriberDim::Subscribe() {
  // Once the parameter is followed, a repeated call ends here and does not add the dimension to
  // the support plane's observers again.
  if (subscribed_) return S_OK;
  HRESULT result = S_OK;
  QORITTRSWorkModeStatus_var workMode = QORQuery<QORITTRSWorkModeStatus>(this);
  int status = 0;
  if (workMode) workMode->GetWorkModeStatus(&status);
  QORBaseUnknown_var parameter = status == 1 ? Parameter() : QORBaseUnknown_var();
  if (parameter) {
    // Failure is assumed until both event interfaces are found. A work mode other than 1, or no
    // parameter, leaves S_OK, because there is then nothing to follow.
    result = E_FAIL;
    QORISpecEvents_var events = QORQuery<QORISpecEvents>(this);
    QORIParmEvents_var parameterEvents = QORQuery<QORIParmEvents>(parameter);
    if (events && parameterEvents) {
      result = S_OK;
      subscribed_ = true;
      const QORCallbackFunction callback = QORCallbackOf(&QORITPSSubscriber::Callback);
      events->AddSubscription(parameterEvents.get(), parameterEvents->GetEventNameB(), callback, kInterfaceName,
                              kFirstEvent);
      events->AddSubscription(parameterEvents.get(), parameterEvents->GetEventNameC(), callback, kInterfaceName,
                              kSecondEvent);
      if (QORITPSGenerativeDimension_var generative = QORQuery<QORITPSGenerativeDimension>(this)) {
        int first = 0;
        int second = 0;
        unsigned char flag = 0;
        QORBaseUnknown_var state;
        generative->ReadState(&first, &second, &flag, state.Out());
      }
    }
  }
  QORETPSSubscriberBase::Subscribe();
  return result;
}

HRESULT QORETPSSubscriberDim::Unsubscribe() {
  HRESULT result = S_OK;
  if (subscribed_) {
    // The work mode is not tested here, so a dimension whose mode has left 1 since Subscribe still
    // gives up its subscriptions.
    QORBaseUnknown_var parameter = Parameter();
    if (!parameter) {
      // The parameter went: what was subscribed on its events cannot be
      // reached any more, and keeping the flag would stop the dimension from
      // ever following a new parameter.
      subscribed_ = false;
    } else {
      // If an event interface is missing, E_FAIL is returned with subscribed_ still true, so a
      // later Unsubscribe can try again.
      result = E_FAIL;
      QORISpecEvents_var events = QORQuery<QORISpecEvents>(this);
      QORIParmEvents_var parameterEvents = QORQuery<QORIParmEvents>(parameter);
      if (events && parameterEvents) {
        result = S_OK;
        subscribed_ = false;
        // The two events subscribed, whatever their client data.
        events->RemoveSubscription(parameterEvents.get(), parameterEvents->GetEventNameB(), kInterfaceName, nullptr);
        events->RemoveSubscription(parameterEvents.get(), parameterEvents->GetEventNameC(), kInterfaceName, nullptr);
      }
    }
  }
  // Subscribe always follows the support plane: Unsubscribe always leaves it.
  QORETPSSubscriberBase::Unsubscribe();
  return result;
}

void QORETPSSubscriberDim::Callback(const char*, void*, QORNotification*, void* iClientData, int) {
  if (!subscribed_) return;
  // With other client data turned away here, the else branch below stands for the second event and
  // nothing else.
  if (iClientData != kFirstEvent && iClientData != kSecondEvent) return;
  QORITPSGenerativeDimension_var generative = QORQuery<QORITPSGenerativeDimension>(this);
  if (!generative) return;
  if (iClientData == kFirstEvent)
    generative->HandleParmEvent1();
  else
    generative->HandleParmEvent2();
}
