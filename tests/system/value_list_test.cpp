// The value lists: positions from 1, defined answers outside the list.
#include <gtest/gtest.h>

#include "QORIUnknownListImpl.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORListValQORUnicodeString.h"
#include "QORObject.h"
#include "QORRawCollPV.h"
#include "QORRawCollint.h"

namespace {

template <class List>
struct Samples;
template <>
struct Samples<QORRawCollint> {
  static int Value(int i) { return 10 * i; }
};
template <>
struct Samples<QORListValQORUnicodeString> {
  static QORUnicodeString Value(int i) { return QORUnicodeString("label \xC3\xA9").Append(std::to_string(i)); }
};
template <>
struct Samples<QORRawCollPV> {
  static void* Value(int i) {
    static int cells[8];
    return &cells[i];
  }
};

template <class List>
class ValueList : public ::testing::Test {
 protected:
  static auto V(int i) { return Samples<List>::Value(i); }
  List Filled() {
    List list;
    for (int i = 1; i <= 3; ++i) list.Append(V(i));
    return list;
  }
};
using ValueLists = ::testing::Types<QORRawCollint, QORListValQORUnicodeString, QORRawCollPV>;
TYPED_TEST_SUITE(ValueList, ValueLists);

TYPED_TEST(ValueList, PositionsRunFromOneToSize) {
  TypeParam list = this->Filled();
  using T = typename TypeParam::value_type;
  ASSERT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1], this->V(1));
  EXPECT_EQ(list[3], this->V(3));
  EXPECT_EQ(list[0], T{});
  EXPECT_EQ(list[4], T{});
  EXPECT_EQ(list[-1], T{});
  EXPECT_EQ(list.Locate(this->V(1)), 1);
  EXPECT_EQ(list.Locate(this->V(3)), 3);
  EXPECT_EQ(list.Locate(this->V(5)), 0);
  EXPECT_EQ(list.Locate(this->V(1), 2), 0);
}

TYPED_TEST(ValueList, ChangesAtBothEndsAndOutside) {
  TypeParam list = this->Filled();
  EXPECT_EQ(list.InsertAt(1, this->V(0)), 1);  // at the front
  EXPECT_EQ(list.InsertAt(5, this->V(4)), 1);  // Size() + 1 appends
  EXPECT_EQ(list.InsertAt(7, this->V(6)), 0);
  EXPECT_EQ(list.InsertAt(0, this->V(6)), 0);
  ASSERT_EQ(list.Size(), 5);
  for (int position = 1; position <= 5; ++position) EXPECT_EQ(list[position], this->V(position - 1));

  EXPECT_EQ(list.RemovePosition(0), 0);
  EXPECT_EQ(list.RemovePosition(6), 0);
  EXPECT_EQ(list.RemovePosition(5), 1);
  EXPECT_EQ(list.RemovePosition(1), 1);
  ASSERT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1], this->V(1));
  EXPECT_EQ(list[3], this->V(3));
  EXPECT_EQ(list.Replace(2, this->V(7)), 1);
  EXPECT_EQ(list.Replace(4, this->V(7)), 0);
  EXPECT_EQ(list.Locate(this->V(7)), 2);

  list.Resize(5);
  EXPECT_EQ(list.Size(), 5);
  EXPECT_EQ(list[5], typename TypeParam::value_type{});
  list.Resize(2);
  EXPECT_EQ(list.Size(), 2);
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(list.RemovePosition(1), 0);
}

// A host object that answers QORIUnknownList through a facet: the facet's
// pointer differs from the object's, yet both are one identity.
class FacetHost;
class ListFacet : public QORFacet<QORIUnknownList, FacetHost> {
 public:
  using QORFacet::QORFacet;
  HRESULT Count(unsigned* oCount) override { return E_NOTIMPL; }
  HRESULT Item(unsigned, QORBaseUnknown**) override { return E_NOTIMPL; }
  HRESULT Add(unsigned, QORBaseUnknown*) override { return E_NOTIMPL; }
};
class FacetHost : public QORObject {
 public:
  FacetHost() : QORObject("QORTestSystemFacetHost") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    return iid == IID_QORIUnknownList ? ProvideFacet<ListFacet>(oObject) : E_NOINTERFACE;
  }
};

TEST(HandleList, HoldsAReferencePerPositionAndLocatesByIdentity) {
  QORBaseUnknown* host = new FacetHost();
  QORBaseUnknown* other = new QORIUnknownListImpl();
  {
    QORListValQORBaseUnknown_var list;
    list.Append(QORBaseUnknown_var(other));
    list.Append(QORBaseUnknown_var(host));
    list.Append(QORBaseUnknown_var());
    EXPECT_EQ(host->RefCount(), 2);
    EXPECT_EQ(other->RefCount(), 2);

    QORIUnknownList_var facet = QORQuery<QORIUnknownList>(host);
    ASSERT_FALSE(facet.IsNull());
    ASSERT_NE(static_cast<void*>(facet.get()), static_cast<void*>(host));
    EXPECT_EQ(list.Locate(QORBaseUnknown_var(facet)), 2);
    EXPECT_EQ(list.Locate(QORBaseUnknown_var(host)), 2);
    EXPECT_EQ(list.Locate(QORBaseUnknown_var()), 3);
    EXPECT_TRUE(list[0].IsNull());
    EXPECT_TRUE(list[4].IsNull());
    EXPECT_EQ(list[1].get(), other);

    EXPECT_EQ(list.RemovePosition(1), 1);
    EXPECT_EQ(other->RefCount(), 1);
    facet = nullptr;
    list.RemoveAll();
    EXPECT_EQ(host->RefCount(), 1);
  }
  host->Release();
  other->Release();
}

}  // namespace
