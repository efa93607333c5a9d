#include "QORSimpleHashIt.h"

#include <cstdint>

unsigned QORSimpleHashIt(const void* iPointer) {
  // The address's 64 bits folded by a multiplicative mix (the low bits of an
  // address are mostly alignment).
  auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(iPointer));
  value ^= value >> 33;
  value *= 0xFF51AFD7ED558CCDull;
  value ^= value >> 33;
  return static_cast<unsigned>(value);
}
