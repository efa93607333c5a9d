// Delegation generated from an interface's operation list, and the choice of
// a class's implementation for each interface a tie forwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORInterface.h"

#define QORITestDelegated_OPERATIONS(OP)     \
  OP(HRESULT, Read, (int* oValue), (oValue)) \
  OP(HRESULT, Write, (int iValue), (iValue)) \
  OP(int, Count, (), ())                     \
  OP(double, Ratio, (), ())                  \
  OP(unsigned char, Flag, (), ())            \
  OP(void, Touch, (int* ioTouches), (ioTouches))
QOR_DECLARE_INTERFACE(QORITestDelegated, QORBaseUnknown, "QORTestFramework", QORITestDelegated_OPERATIONS)

// The operation names an interface declares, for the policy tables.
inline constexpr std::string_view kMisspelt[] = {"Read", "Reed"};
inline constexpr std::string_view kDeclared[] = {"Read", "Touch"};
static_assert(QOROperationsOf<QORITestDelegated>(kDeclared));
static_assert(!QOROperationsOf<QORITestDelegated>(kMisspelt));
inline constexpr std::string_view kResults[] = {"Read", "Write"};
inline constexpr std::string_view kValues[] = {"Count", "Ratio", "Flag", "Touch"};
inline constexpr std::string_view kSomeValues[] = {"Count", "Ratio", "Flag"};
static_assert(QOREachOperationInOneTable<QORITestDelegated>(kResults, kValues));
static_assert(!QOREachOperationInOneTable<QORITestDelegated>(kResults, kSomeValues));         // Touch in none
static_assert(!QOREachOperationInOneTable<QORITestDelegated>(kResults, kValues, kDeclared));  // Read twice
static_assert(!QOREachOperationInOneTable<QORITestDelegated>(kResults, kValues, kMisspelt));

namespace {

// The object calls are forwarded to: records them.
class Target : public QORITestDelegated {
 public:
  HRESULT Read(int* oValue) override {
    calls.push_back("Read");
    *oValue = value;
    return S_OK;
  }
  HRESULT Write(int iValue) override {
    calls.push_back("Write");
    value = iValue;
    return 7;
  }
  int Count() override { return 3; }
  double Ratio() override { return 0.5; }
  unsigned char Flag() override { return 1; }
  void Touch(int* ioTouches) override { ++*ioTouches; }
  std::vector<std::string> calls;
  int value = 0;
};

// Every operation to the target when there is one, E_NOTIMPL otherwise.
class Forwarder : public QORDelegation<QORITestDelegated, Forwarder> {
 public:
  explicit Forwarder(QORITestDelegated* iTarget) : target_(iTarget) {}
  QOR_DELEGATE_TO(target_, E_NOTIMPL)

 private:
  QORITestDelegated* target_;
};

// The same through a handle, and with one operation of its own.
class HandleForwarder : public QORDelegation<QORITestDelegated, HandleForwarder> {
 public:
  explicit HandleForwarder(QORITestDelegated* iTarget) : target_(iTarget) {}
  QOR_DELEGATE_TO(QORITestDelegated_var(target_), E_FAIL)
  HRESULT Write(int) { return S_FALSE; }

 private:
  QORITestDelegated* target_;
};

}  // namespace

TEST(Delegation, ForwardsEveryOperationWithItsArgumentsToWhatTheLookupGives) {
  Target target;
  Forwarder forwarder(&target);
  int value = -1;
  EXPECT_EQ(forwarder.Write(42), 7);
  EXPECT_EQ(forwarder.Read(&value), S_OK);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(forwarder.Count(), 3);
  EXPECT_EQ(forwarder.Ratio(), 0.5);
  EXPECT_EQ(forwarder.Flag(), 1);
  int touches = 0;
  forwarder.Touch(&touches);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(target.calls, (std::vector<std::string>{"Write", "Read"}));
}

TEST(Delegation, WithoutTargetAnswersTheFallbackAZeroValueOrNothing) {
  Forwarder forwarder(nullptr);
  int value = -1;
  EXPECT_EQ(forwarder.Read(&value), E_NOTIMPL);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(forwarder.Write(1), E_NOTIMPL);
  EXPECT_EQ(forwarder.Count(), 0);  // an int result, not a result code
  EXPECT_EQ(forwarder.Ratio(), 0.0);
  EXPECT_EQ(forwarder.Flag(), 0);
  int touches = 0;
  forwarder.Touch(&touches);
  EXPECT_EQ(touches, 0);
}

TEST(Delegation, AHandleLookupHoldsItsReferenceForTheCallAndOwnOperationsWin) {
  auto* target = new Target();
  {
    HandleForwarder forwarder(target);
    EXPECT_EQ(forwarder.Write(5), S_FALSE);  // its own operation
    int value = -1;
    EXPECT_EQ(forwarder.Read(&value), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(target->calls, std::vector<std::string>{"Read"});
    EXPECT_EQ(target->RefCount(), 1);  // the lookup's handle is gone
    HandleForwarder without(nullptr);
    EXPECT_EQ(without.Read(&value), E_FAIL);
  }
  target->Release();
}

namespace {

inline constexpr std::string_view kForwardedByBase[] = {"Read", "Count"};

// A base that derives the interface: Read and Count to the target, the other
// operations refused or zero.
class DelegatingBase : public QORDelegation<QORITestDelegated, DelegatingBase, QORITestDelegated> {
 public:
  explicit DelegatingBase(QORITestDelegated* iTarget) : target_(iTarget) {}
  template <class Ret, bool IsResult, QOROperationName Name, class Call, class CallBase>
  Ret QORDelegate(Call&& iCall, CallBase&&) {
    if constexpr (QOROperationIn(Name.View(), kForwardedByBase))
      return QORForwardOrAnswer<Ret, IsResult>(target_, iCall, E_FAIL);
    else
      return QORForwardOrAnswer<Ret, IsResult>(static_cast<QORITestDelegated*>(nullptr), iCall, E_NOTIMPL);
  }

 private:
  QORITestDelegated* target_;
};

inline constexpr std::string_view kGated[] = {"Read", "Write"};

// Derives the base: the gated operations refused while closed, the base's
// answer otherwise; the others always the base's.
class Gate : public QORDelegation<QORITestDelegated, Gate, DelegatingBase> {
 public:
  explicit Gate(QORITestDelegated* iTarget) : QORDelegation<QORITestDelegated, Gate, DelegatingBase>(iTarget) {}
  template <class Ret, bool IsResult, QOROperationName Name, class Call, class CallBase>
  Ret QORDelegate(Call&&, CallBase&& iCallBase) {
    if constexpr (QOROperationIn(Name.View(), kGated))
      return closed ? E_NOTIMPL : iCallBase();
    else
      return iCallBase();
  }
  bool closed = false;
};

}  // namespace

TEST(Delegation, ADerivedClassReachesItsBasesAnswerThroughTheInterface) {
  Target target;
  target.value = 9;
  auto* gate = new Gate(&target);
  QORITestDelegated* itf = gate;
  int value = 0;
  EXPECT_EQ(itf->Read(&value), S_OK);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(itf->Write(1), E_NOTIMPL);  // the base refuses it
  EXPECT_EQ(itf->Count(), 3);
  EXPECT_EQ(itf->Ratio(), 0.0);
  gate->closed = true;
  value = 0;
  EXPECT_EQ(itf->Read(&value), E_NOTIMPL);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(itf->Count(), 3);
  EXPECT_EQ(target.calls, std::vector<std::string>{"Read"});
  gate->Release();
}

// Two interfaces with an operation of the same name and other signatures.
#define QORITestFirstShared_OPERATIONS(OP) OP(HRESULT, Put, (int iValue), (iValue))
QOR_DECLARE_INTERFACE(QORITestFirstShared, QORBaseUnknown, "QORTestFramework", QORITestFirstShared_OPERATIONS)
#define QORITestSecondShared_OPERATIONS(OP) OP(double, Put, (), ())
QOR_DECLARE_INTERFACE(QORITestSecondShared, QORBaseUnknown, "QORTestFramework", QORITestSecondShared_OPERATIONS)

namespace {

class Answering : public QORBaseUnknown {
 public:
  // Its own Put answers the first interface; the second has its own implementation.
  HRESULT Put(int iValue) {
    put = iValue;
    return S_OK;
  }
  class Second {
   public:
    explicit Second(Answering& iOwner) : owner_(iOwner) {}
    double Put() { return owner_.put * 2.0; }

   private:
    Answering& owner_;
  };
  QOR_IMPLEMENTATION_FOR(Answering, QORITestSecondShared, Second)
  int put = 0;
};

class DerivedAnswering : public Answering {};

}  // namespace

TEST(ImplementationFor, IsTheNamedImplementationElseTheClassItselfAndDerivedClassesKeepIt) {
  DerivedAnswering* object = new DerivedAnswering();
  EXPECT_EQ(&QORImplementationOf<QORITestFirstShared>(*object), object);
  EXPECT_EQ(QORImplementationOf<QORITestFirstShared>(*object).Put(4), S_OK);
  EXPECT_EQ(QORImplementationOf<QORITestSecondShared>(*object).Put(), 8.0);
  Answering& base = *object;
  EXPECT_EQ(QORImplementationOf<QORITestSecondShared>(base).Put(), 8.0);
  object->Release();
}
