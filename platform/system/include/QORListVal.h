// The common form of the platform's value lists (QORListValQORBaseUnknown_var,
// QORListValQORUnicodeString, QORRawCollint, QORRawCollPV): an ordered list
// of values whose positions start at 1 and end at Size().
//
// Every operation is defined for any position: reading outside 1..Size()
// gives a default value (a null handle, an empty string, 0, null), and
// changing outside the range changes nothing and answers 0.
//
// Same decides what Locate counts as equal.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

template <class T, class Same = std::equal_to<T>>
class QORListVal {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  QORListVal() = default;
  QORListVal(std::initializer_list<T> iValues) : values_(iValues) {}

  int Size() const { return static_cast<int>(values_.size()); }
  void Append(const T& iValue) { values_.push_back(iValue); }
  void Append(T&& iValue) { values_.push_back(std::move(iValue)); }

  // The value at a position from 1; a default value outside the list.
  const T& operator[](int iPosition) const {
    static const T none{};
    return IsPosition(iPosition) ? values_[Index(iPosition)] : none;
  }

  // The first position from iFrom whose value is the same as iValue; 0 when
  // there is none.
  int Locate(const T& iValue, int iFrom = 1) const {
    for (int position = iFrom < 1 ? 1 : iFrom; position <= Size(); ++position)
      if (Same()(values_[Index(position)], iValue)) return position;
    return 0;
  }

  // 1 when the value at iPosition was removed, 0 outside the list.
  int RemovePosition(int iPosition) {
    if (!IsPosition(iPosition)) return 0;
    // Shifted by hand: vector::erase here trips a false -Wstringop-overflow in GCC 12.
    for (std::size_t index = Index(iPosition); index + 1 < values_.size(); ++index)
      values_[index] = std::move(values_[index + 1]);
    values_.pop_back();
    return 1;
  }
  void RemoveAll() { values_.clear(); }

  // Inserts so that the value stands at iPosition (1 to Size() + 1; Size() + 1
  // appends). 1 when inserted, 0 outside that range.
  int InsertAt(int iPosition, const T& iValue) {
    if (iPosition < 1 || iPosition > Size() + 1) return 0;
    values_.insert(values_.begin() + (iPosition - 1), iValue);
    return 1;
  }
  // Replaces the value at iPosition; 1 when done, 0 outside the list.
  int Replace(int iPosition, const T& iValue) {
    if (!IsPosition(iPosition)) return 0;
    values_[Index(iPosition)] = iValue;
    return 1;
  }
  // New size; new positions hold default values. A negative size empties the list.
  void Resize(int iSize) { values_.resize(iSize < 0 ? 0 : static_cast<std::size_t>(iSize)); }

  const_iterator begin() const { return values_.begin(); }
  const_iterator end() const { return values_.end(); }

  friend bool operator==(const QORListVal& iFirst, const QORListVal& iSecond) {
    return iFirst.values_ == iSecond.values_;
  }

 private:
  bool IsPosition(int iPosition) const { return iPosition >= 1 && iPosition <= Size(); }
  static std::size_t Index(int iPosition) { return static_cast<std::size_t>(iPosition - 1); }

  std::vector<T> values_;
};
