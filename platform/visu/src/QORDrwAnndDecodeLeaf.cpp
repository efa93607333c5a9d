/*
 * Tracks how many leaves exist through an atomic counter that construction raises and destruction
 * lowers.
 */
#include "QORDrwAnndDecodeLeaf.h"

#include <atomic>

namespace {
std::atomic<long> live{0};
}

QORDrwAnndDecodeLeaf::QORDrwAnndDecodeLeaf(int iIdentifier)
    : QORObject("QORDrwAnndDecodeLeaf"), identifier_(iIdentifier) {
  ++live;
}

QORDrwAnndDecodeLeaf::~QORDrwAnndDecodeLeaf() { --live; }

long QORDrwAnndDecodeLeaf::GetLiveCount() { return live; }
