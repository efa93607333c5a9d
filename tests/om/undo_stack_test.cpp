// The undo stacks of containers and the values of properties: a recorded
// step goes on top, undo and redo apply it, a new step drops what was undone;
// a value is extracted only into a kind that fits it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CORBAAny.h"
#include "QORObject.h"
#include "QOROmbSessionRecorder.h"
#include "QOROmbUndoStack.h"

namespace {

// A step that changes nothing and only writes its name and direction to a log shared with the
// test, so the order of calls can be compared afterwards. The log is held by reference and must
// outlive any undo or redo of the step.
class CountingStep : public QOROmbUndoRedoMemento {
 public:
  CountingStep(std::vector<std::string>& ioLog, std::string iName)
      : QOROmbUndoRedoMemento(1), log_(ioLog), name_(std::move(iName)) {}
  HRESULT ApplyUndo() override {
    log_.push_back("undo " + name_);
    return S_OK;
  }
  HRESULT ApplyRedo() override {
    log_.push_back("redo " + name_);
    return S_OK;
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// Makes one CountingStep for each request, passing on its own log and name. With iFails set it
// returns before touching the out pointer, which lets a test drive the failure path of recording.
class CountingFactory : public QOROmbUndoRedoMementoFactory {
 public:
  CountingFactory(std::vector<std::string>& ioLog, std::string iName, bool iFails = false)
      : QOROmbUndoRedoMementoFactory(1), log_(ioLog), name_(std::move(iName)), fails_(iFails) {}
  const char* GetFactoryName() const override { return "CountingFactory"; }
  HRESULT CreateMemento(QOROmbUndoRedoMemento** oMemento) override {
    if (fails_) return E_FAIL;
    *oMemento = new CountingStep(log_, name_);
    return S_OK;
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  bool fails_;
};

TEST(UndoStack, StepsAreUndoneAndRedoneInOrderAndANewStepDropsTheUndone) {
  std::vector<std::string> log;
  // Adopt takes over the reference the new object starts with and adds none. The same holds for
  // the factories below, which is why their count is 1 after recording.
  QORBaseUnknown_var container = QORBaseUnknown_var::Adopt(new QORObject("QORTestContainer"));
  QOROmbSessionRecorder recorder(container.get());
  for (const char* name : {"a", "b"}) {
    QORVar<CountingFactory> factory = QORVar<CountingFactory>::Adopt(new CountingFactory(log, name));
    QOROmbMementoId id;
    // An identifier not yet filled by a recording has step -1, which no recorded step can be
    // confused with, since steps count from 0.
    EXPECT_EQ(id.step, -1);
    ASSERT_EQ(recorder.RecordMemento(factory.get(), id), S_OK);
    EXPECT_EQ(factory->RefCount(), 1);  // the stack keeps the step, not the factory
  }
  EXPECT_EQ(QOROmbUndoStack::FactoryNames(container.get()),
            (std::vector<std::string>{"CountingFactory", "CountingFactory"}));
  EXPECT_EQ(QOROmbUndoStack::Undo(container.get()), S_OK);
  EXPECT_EQ(QOROmbUndoStack::Undo(container.get()), S_OK);
  // Both steps are undone by now, so the third undo fails and writes nothing to the log.
  EXPECT_EQ(QOROmbUndoStack::Undo(container.get()), E_FAIL);
  EXPECT_EQ(QOROmbUndoStack::Redo(container.get()), S_OK);
  EXPECT_EQ(log, (std::vector<std::string>{"undo b", "undo a", "redo a"}));
  QORVar<CountingFactory> third = QORVar<CountingFactory>::Adopt(new CountingFactory(log, "c"));
  QOROmbMementoId id;
  ASSERT_EQ(recorder.RecordMemento(third.get(), id), S_OK);
  // After the redo, a is the only applied step and b is still undone. Recording c drops b and puts
  // c above a, which has index 0, so c gets index 1.
  EXPECT_EQ(id.step, 1);
  EXPECT_EQ(QOROmbUndoStack::RedoCount(container.get()), 0);
  EXPECT_EQ(QOROmbUndoStack::Redo(container.get()), E_FAIL);

  // Failures record nothing.
  QORVar<CountingFactory> failing = QORVar<CountingFactory>::Adopt(new CountingFactory(log, "x", true));
  EXPECT_EQ(recorder.RecordMemento(failing.get(), id), E_FAIL);
  EXPECT_EQ(recorder.RecordMemento(nullptr, id), E_INVALIDARG);
  QOROmbSessionRecorder nowhere(nullptr);
  EXPECT_EQ(nowhere.RecordMemento(third.get(), id), E_FAIL);
  // The three failed recordings above left the stack as it was, with a and c on it.
  EXPECT_EQ(QOROmbUndoStack::Steps(container.get()).size(), 2u);
  // The stacks are kept outside the container and the recorder, so they are emptied explicitly
  // here.
  QOROmbUndoStack::Reset();
  EXPECT_TRUE(QOROmbUndoStack::Steps(container.get()).empty());
}

TEST(PropertyValues, ExtractionOnlyIntoAFittingKind) {
  short small = 9;
  // The operator returns whether the value fits and writes the target only if it does.
  EXPECT_TRUE(CORBAAny::FromInteger(2) >>= small);
  EXPECT_EQ(small, 2);
  // The kind is right but the value is not: 70000 is above 32767, the largest 16-bit short, so it
  // is refused and not truncated.
  EXPECT_FALSE(CORBAAny::FromInteger(70000) >>= small);
  EXPECT_FALSE(CORBAAny::FromText("1") >>= small);
  EXPECT_FALSE(CORBAAny() >>= small);
  // The value is still the 2 from the first extraction, so none of the three refusals wrote to it.
  EXPECT_EQ(small, 2);
  double real = 0.0;
  // An integer may widen to a double. The opposite direction is refused below, where 0.5 would
  // lose its fraction in a short.
  EXPECT_TRUE(CORBAAny::FromInteger(3) >>= real);
  EXPECT_TRUE(CORBAAny::FromReal(0.5) >>= real);
  EXPECT_EQ(real, 0.5);
  EXPECT_FALSE(CORBAAny::FromReal(0.5) >>= small);
}

}  // namespace
