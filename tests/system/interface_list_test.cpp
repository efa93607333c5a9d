// The host's interface lists: indexes from 0, references held and handed out,
// defined failures for bad indexes and null pointers.
#include <gtest/gtest.h>

#include "QORITPSList.h"
#include "QORITTRSList.h"
#include "QORIUnknownListImpl.h"

namespace {

// An object that answers one interface identifier besides QORBaseUnknown.
class Answering : public QORBaseUnknown {
 public:
  explicit Answering(const QORIID& iid) : iid_(iid) {}

 protected:
  // Adds the reference before the pointer goes out, as COM asks: whoever gets the object owns one
  // reference and has to release it.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid != iid_) return E_NOINTERFACE;
    AddRef();
    *oObject = this;
    return S_OK;
  }

 private:
  QORIID iid_;
};

// The element interfaces are only named here: what a list hands out for them
// is the answering object itself.
QORBaseUnknown* AsObject(void* iInterface) { return static_cast<QORBaseUnknown*>(iInterface); }

// The three lists seen through one shape: Create, Count, Get (the typed query
// of the element interface), Add.
struct UnknownListShape {
  using List = QORIUnknownList;
  // The element interface is the base interface itself, so a typed query on this list cannot fail
  // for lack of an interface.
  static constexpr QORIID kElement = IID_QORBaseUnknown;
  // The new object starts with one reference and the query adds a second. Releasing the first
  // leaves the caller as the sole owner, as with the creation functions of the other two lists.
  static List* Create() {
    auto* impl = new QORIUnknownListImpl();
    List* list = nullptr;
    EXPECT_EQ(impl->QueryInterface(IID_QORIUnknownList, reinterpret_cast<void**>(&list)), S_OK);
    impl->Release();
    return list;
  }
  // Turns the unsigned count into the int of the common shape. A null oCount is passed on as null,
  // so that the list itself has to answer E_POINTER.
  static HRESULT Count(List* l, int* oCount) {
    unsigned count = 0;
    const HRESULT hr = l->Count(oCount ? &count : nullptr);
    if (oCount) *oCount = static_cast<int>(count);
    return hr;
  }
  // An index of -1 turns into the largest unsigned value, far beyond the list, so the same
  // E_INVALIDARG is expected as from the lists that take an int.
  static HRESULT Get(List* l, int i, void** o) {
    return l->Item(static_cast<unsigned>(i), reinterpret_cast<QORBaseUnknown**>(o));
  }
  static HRESULT Add(List* l, int i, QORBaseUnknown* item) { return l->Add(static_cast<unsigned>(i), item); }
};
struct TPSListShape {
  using List = QORITPSList;
  static constexpr QORIID kElement = QORMakeIID("QORITPS");
  static List* Create() {
    List* list = nullptr;
    EXPECT_EQ(QORCreateQORITPSList(&list), S_OK);
    return list;
  }
  static HRESULT Count(List* l, int* oCount) { return l->Count(oCount); }
  // GetTPS and not Item, because this list's Item hands out an object without asking for its
  // element interface.
  static HRESULT Get(List* l, int i, void** o) { return l->GetTPS(i, reinterpret_cast<QORITPS**>(o)); }
  static HRESULT Add(List* l, int i, QORBaseUnknown* item) { return l->AddTPS(i, item); }
};
struct TTRSListShape {
  using List = QORITTRSList;
  static constexpr QORIID kElement = QORMakeIID("QORITTRS");
  static List* Create() {
    List* list = nullptr;
    // The first argument is a list to copy from; null gives an empty one.
    EXPECT_EQ(QORCreateQORITTRSList(nullptr, &list), S_OK);
    return list;
  }
  static HRESULT Count(List* l, int* oCount) { return l->Count(oCount); }
  static HRESULT Get(List* l, int i, void** o) { return l->Item(i, reinterpret_cast<QORITTRS**>(o)); }
  static HRESULT Add(List* l, int i, QORBaseUnknown* item) { return l->AddTTRS(i, item); }
};

template <class Shape>
class InterfaceList : public ::testing::Test {
 protected:
  void SetUp() override {
    list_ = Shape::Create();
    ASSERT_NE(list_, nullptr);
    // Each item answers the element interface of the list under test, so typed queries on it
    // succeed. The fixture keeps the first reference to each.
    for (auto*& item : items_) item = new Answering(Shape::kElement);
  }
  void TearDown() override {
    // The list goes first, so that its references are back when the items are checked. A test that
    // releases the list itself must set list_ to null, or it would be released twice.
    if (list_) list_->Release();
    for (auto* item : items_) {
      EXPECT_EQ(item->RefCount(), 1);  // the list gave back every reference it took
      item->Release();
    }
  }
  int Count() {
    // Starts at a value that is no count, so that a call which writes nothing shows up.
    int count = -1;
    EXPECT_EQ(Shape::Count(list_, &count), S_OK);
    return count;
  }
  // The item at an index, or null; the reference taken is given back.
  void* At(int index) {
    void* item = nullptr;
    if (FAILED(Shape::Get(list_, index, &item))) return nullptr;
    // The pointer stays good after this release because the list and the fixture each still hold a
    // reference.
    AsObject(item)->Release();
    return item;
  }

  typename Shape::List* list_ = nullptr;
  QORBaseUnknown* items_[3] = {};
};
using Shapes = ::testing::Types<UnknownListShape, TPSListShape, TTRSListShape>;
TYPED_TEST_SUITE(InterfaceList, Shapes);

TYPED_TEST(InterfaceList, AddInsertsAtItsIndexFromZero) {
  // The fixture is a template, so its members depend on the type parameter and have to be reached
  // through this->.
  auto* list = this->list_;
  EXPECT_EQ(this->Count(), 0);
  // Item 1 goes in first, item 0 at index 0 then pushes it to index 1, and item 2 at index 2, the
  // Count at that time, goes to the end. The result is the order 0, 1, 2.
  EXPECT_EQ(TypeParam::Add(list, 0, this->items_[1]), S_OK);
  EXPECT_EQ(TypeParam::Add(list, 0, this->items_[0]), S_OK);  // at the front
  EXPECT_EQ(TypeParam::Add(list, 2, this->items_[2]), S_OK);  // at Count: appended
  ASSERT_EQ(this->Count(), 3);
  EXPECT_EQ(this->At(0), this->items_[0]);
  EXPECT_EQ(this->At(1), this->items_[1]);
  EXPECT_EQ(this->At(2), this->items_[2]);
  // One reference is the fixture's and one the list's.
  EXPECT_EQ(this->items_[0]->RefCount(), 2);

  // Beyond Count, a negative index, a null item: refused, nothing changes.
  EXPECT_EQ(TypeParam::Add(list, 4, this->items_[0]), E_INVALIDARG);
  EXPECT_EQ(TypeParam::Add(list, -1, this->items_[0]), E_INVALIDARG);
  EXPECT_EQ(TypeParam::Add(list, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(this->Count(), 3);
  EXPECT_EQ(this->items_[0]->RefCount(), 2);
}

TYPED_TEST(InterfaceList, ItemHandsOutANewReferenceAndFailsCleanlyOutsideTheList) {
  auto* list = this->list_;
  ASSERT_EQ(TypeParam::Add(list, 0, this->items_[0]), S_OK);
  void* item = nullptr;
  ASSERT_EQ(TypeParam::Get(list, 0, &item), S_OK);
  // Fixture, list and the pointer just handed out: three references.
  EXPECT_EQ(this->items_[0]->RefCount(), 3);
  AsObject(item)->Release();

  // The list holds one item. Index 1 equals Count, which Add would accept but reading does not; 2
  // lies beyond it and -1 before the start.
  for (int index : {1, 2, -1}) {
    SCOPED_TRACE(index);
    void* out = this->items_[2];  // must be cleared
    EXPECT_EQ(TypeParam::Get(list, index, &out), E_INVALIDARG);
    EXPECT_EQ(out, nullptr);
  }
  EXPECT_EQ(TypeParam::Get(list, 0, nullptr), E_POINTER);
  EXPECT_EQ(TypeParam::Count(list, nullptr), E_POINTER);
}

TYPED_TEST(InterfaceList, ReleasingTheListReleasesItsItems) {
  for (int i = 0; i < 3; ++i) ASSERT_EQ(TypeParam::Add(this->list_, i, this->items_[i]), S_OK);
  EXPECT_EQ(this->items_[2]->RefCount(), 2);
  this->list_->Release();
  // Keeps TearDown from releasing the list a second time.
  this->list_ = nullptr;
  EXPECT_EQ(this->items_[2]->RefCount(), 1);
}

TEST(TPSList, ItemGivesAnyItemWhileGetTPSAsksForTheInterface) {
  QORITPSList* list = nullptr;
  ASSERT_EQ(QORCreateQORITPSList(&list), S_OK);
  // This object does not answer QORITPS, yet AddTPS takes it. The interface is asked for on
  // reading, not on adding.
  QORBaseUnknown* component = new Answering(QORMakeIID("QORIDrwAnnotationComponent"));
  ASSERT_EQ(list->AddTPS(0, component), S_OK);

  QORBaseUnknown* item = nullptr;
  ASSERT_EQ(list->Item(0, &item), S_OK);
  EXPECT_EQ(item, component);
  item->Release();
  QORITPS* tps = reinterpret_cast<QORITPS*>(component);  // must be cleared
  EXPECT_EQ(list->GetTPS(0, &tps), E_NOINTERFACE);
  EXPECT_EQ(tps, nullptr);
  // The failed query left no reference behind: the two are the test's own and the list's.
  EXPECT_EQ(component->RefCount(), 2);

  list->Release();
  component->Release();
}

TEST(TTRSList, ItemOfAnObjectThatIsNoTTRSIsRefused) {
  QORITTRSList* list = nullptr;
  ASSERT_EQ(QORCreateQORITTRSList(&list), S_OK);
  QORBaseUnknown* notTTRS = new Answering(QORMakeIID("QORITPS"));
  // Adding works as in the other list; the missing interface shows only in GetTTRS.
  ASSERT_EQ(list->AddTTRS(0, notTTRS), S_OK);
  QORITTRS* ttrs = reinterpret_cast<QORITTRS*>(notTTRS);
  EXPECT_EQ(list->GetTTRS(0, &ttrs), E_NOINTERFACE);
  EXPECT_EQ(ttrs, nullptr);
  list->Release();
  EXPECT_EQ(notTTRS->RefCount(), 1);
  notTTRS->Release();
}

class ForeignTTRSList : public QORITTRSList {
 public:
  // Another implementation of the interface, with no contents to give. It stands for a list that
  // the copying creation cannot take over.
  HRESULT Count(int*) override { return E_NOTIMPL; }
  HRESULT Item(int, QORITTRS**) override { return E_NOTIMPL; }
  HRESULT GetTTRS(int, QORITTRS**) override { return E_NOTIMPL; }
  HRESULT AddTTRS(int, QORBaseUnknown*) override { return E_NOTIMPL; }
};

TEST(ListCreation, CopiesAndFailures) {
  QORBaseUnknown* tps = new Answering(QORMakeIID("QORITPS"));
  QORBaseUnknown* ttrs = new Answering(QORMakeIID("QORITTRS"));

  QORITPSList* tpsSource = nullptr;
  ASSERT_EQ(QORCreateQORITPSList(&tpsSource), S_OK);
  tpsSource->AddTPS(0, tps);
  // An object without QORITPS is put in on purpose: the copy has to take over every item, whatever
  // interfaces it answers.
  tpsSource->AddTPS(1, ttrs);
  QORITPSList* tpsCopy = nullptr;
  ASSERT_EQ(QORCreateQORITPSList(tpsSource, &tpsCopy), S_OK);
  // The source goes before the copy is read, so the copy must hold its own references to the
  // items.
  tpsSource->Release();
  int count = 0;
  tpsCopy->Count(&count);
  EXPECT_EQ(count, 2);
  QORBaseUnknown* second = nullptr;
  ASSERT_EQ(tpsCopy->Item(1, &second), S_OK);
  EXPECT_EQ(second, ttrs);
  second->Release();
  tpsCopy->Release();

  QORITTRSList* ttrsSource = nullptr;
  ASSERT_EQ(QORCreateQORITTRSList(&ttrsSource), S_OK);
  ttrsSource->AddTTRS(0, ttrs);
  QORITTRSList* ttrsCopy = nullptr;
  ASSERT_EQ(QORCreateQORITTRSList(ttrsSource, &ttrsCopy), S_OK);
  ttrsSource->Release();
  ttrsCopy->Count(&count);
  EXPECT_EQ(count, 1);
  ttrsCopy->Release();

  ForeignTTRSList foreign;
  QORITTRSList* notCopied = nullptr;
  EXPECT_EQ(QORCreateQORITTRSList(&foreign, &notCopied), E_INVALIDARG);
  EXPECT_EQ(notCopied, nullptr);

  EXPECT_EQ(QORCreateQORITPSList(nullptr), E_POINTER);
  EXPECT_EQ(QORCreateQORITTRSList(nullptr, nullptr), E_POINTER);

  // Arms one failing allocation. The first creation uses it up, so it is armed again for the
  // second list.
  QORAllocationFailures(1);
  QORITPSList* none = tpsCopy;  // must be cleared
  EXPECT_EQ(QORCreateQORITPSList(&none), E_OUTOFMEMORY);
  EXPECT_EQ(none, nullptr);
  QORAllocationFailures(1);
  QORITTRSList* noTTRSList = nullptr;
  EXPECT_EQ(QORCreateQORITTRSList(&noTTRSList), E_OUTOFMEMORY);
  EXPECT_EQ(noTTRSList, nullptr);
  QORAllocationFailuresReset();

  // Sources and copies are all gone by now, so only the test's own references may be left.
  EXPECT_EQ(tps->RefCount(), 1);
  EXPECT_EQ(ttrs->RefCount(), 1);
  tps->Release();
  ttrs->Release();
}

TEST(ListCreation, ListsAnswerTheirOwnInterfaceOnly) {
  QORITPSList* list = nullptr;
  ASSERT_EQ(QORCreateQORITPSList(&list), S_OK);
  void* same = nullptr;
  ASSERT_EQ(list->QueryInterface(IID_QORITPSList, &same), S_OK);
  EXPECT_EQ(same, list);
  // The query added a reference; without this release the count checked below would be 2.
  static_cast<QORITPSList*>(same)->Release();
  void* other = nullptr;
  EXPECT_EQ(list->QueryInterface(IID_QORITTRSList, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(list->RefCount(), 1);
  list->Release();
}

}  // namespace
