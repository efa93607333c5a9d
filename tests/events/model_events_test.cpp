// The platform's model events: links made by ConnectTo, notifications sent to
// the objects connected, nothing kept alive, no loop between two objects
// connected to each other. And the last command's name.
#include <gtest/gtest.h>

#include "QORCommandHeader.h"
#include "QORExtIModelEvents.h"
#include "QORModify.h"
#include "QORObject.h"

namespace {

// A model object whose model events are a platform adapter it keeps.
class QORTestEventObject : public QORObject {
 public:
  QORTestEventObject() : QORObject("QORTestEventObject"), events_(new QORExtIModelEvents()) {}
  ~QORTestEventObject() override { events_->Release(); }
  QORExtIModelEvents& Events() { return *events_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIModelEvents) return events_->QueryInterface(iid, oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  QORExtIModelEvents* events_;
};

void Send(QORIModelEvents& iEvents, QORBaseUnknown* iAbout) {
  QORModify* modify = new QORModify(iAbout, IID_QORBaseUnknown, 1);
  iEvents.Dispatch(*modify);
  modify->Release();
}

TEST(ModelEvents, ConnectedObjectsReceiveWhatIsDispatched) {
  QORTestEventObject* source = new QORTestEventObject();
  QORTestEventObject* first = new QORTestEventObject();
  QORTestEventObject* second = new QORTestEventObject();
  first->Events().ConnectTo(source);
  second->Events().ConnectTo(source);
  second->Events().ConnectTo(source);  // two links: received twice
  EXPECT_EQ(second->Events().LinksTo(source), 2);
  EXPECT_EQ(source->Events().GetDispatcher()->ReceiverCount(), 3);
  Send(source->Events(), source);
  ASSERT_EQ(source->Events().Dispatched().size(), 1u);
  EXPECT_EQ(source->Events().Dispatched()[0].kind, "QORModify");
  EXPECT_EQ(first->Events().Received().size(), 1u);
  EXPECT_EQ(second->Events().Received().size(), 2u);
  EXPECT_EQ(first->Events().Received()[0].about, static_cast<const void*>(source));

  second->Events().DeconnectFrom(source);
  EXPECT_EQ(second->Events().LinksTo(source), 1);
  // The receiver is the model-event object (this object keeps one of its own).
  EXPECT_EQ(source->Events().GetDispatcher()->LinksOf(&second->Events()), 1);
  // A receiver that dies drops out; nothing keeps it alive.
  second->Release();
  EXPECT_EQ(source->Events().GetDispatcher()->ReceiverCount(), 1);
  Send(source->Events(), source);
  EXPECT_EQ(first->Events().Received().size(), 2u);
  first->Release();
  source->Release();
}

TEST(ModelEvents, TwoObjectsConnectedToEachOtherDoNotLoop) {
  QORTestEventObject* a = new QORTestEventObject();
  QORTestEventObject* b = new QORTestEventObject();
  a->Events().ConnectTo(b);
  b->Events().ConnectTo(a);
  // B's receive does not dispatch further, so one hop only.
  Send(a->Events(), a);
  EXPECT_EQ(b->Events().Received().size(), 1u);
  EXPECT_TRUE(a->Events().Received().empty());
  // Dispatching from inside a dispatch of the same object is dropped.
  a->Release();
  b->Release();
}

TEST(ModelEvents, BadInputChangesNothing) {
  QORExtIModelEvents* events = new QORExtIModelEvents();
  events->ConnectTo(nullptr);
  events->DeconnectFrom(nullptr);
  QORTestEventObject* object = new QORTestEventObject();
  events->DeconnectFrom(object);  // never connected
  EXPECT_EQ(events->LinkCount(), 0);
  // An object without model events is linked, but has no dispatcher to tell.
  QORObject* plain = new QORObject("QORTestPlain");
  events->ConnectTo(plain);
  EXPECT_EQ(events->LinksTo(plain), 1);
  plain->Release();
  EXPECT_EQ(events->LinkCount(), 0);  // gone with the object
  object->Release();
  events->Release();
}

TEST(CommandHeader, KeepsTheLastCommandsName) {
  QORCommandHeader::SetLastCommandName("TPSFilter");
  EXPECT_EQ(QORCommandHeader::LastCommandName(), QORString("TPSFilter"));
  QORCommandHeader::SetLastCommandName("");
  EXPECT_TRUE(QORCommandHeader::LastCommandName().IsEmpty());
}

}  // namespace
