// Basic types of the object modeler: result codes and interface identifiers.
#pragma once

#include <cstdint>
#include <string_view>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// An interface identifier: 128 bits derived from the interface's name, so that
// the platform and every module compute the same identifier without a shared table.
struct QORIID {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  constexpr bool operator==(const QORIID&) const = default;
};

constexpr std::uint64_t QORHashName(std::string_view name, std::uint64_t seed) {
  std::uint64_t hash = seed;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ull;
  }
  return hash;
}

// Two FNV-1a hashes of the name with different offset bases.
constexpr QORIID QORMakeIID(std::string_view name) {
  return QORIID{QORHashName(name, 0xCBF29CE484222325ull), QORHashName(name, 0x84222325CBF29CE4ull)};
}

struct QORIIDHash {
  std::size_t operator()(const QORIID& iid) const noexcept { return static_cast<std::size_t>(iid.high); }
};
