// The platform's hash of a pointer, for the hash functions of
// QORSysSimpleHashTable: a 32-bit mix of the address (null hashes to 0).
#pragma once

unsigned QORSimpleHashIt(const void* iPointer);
