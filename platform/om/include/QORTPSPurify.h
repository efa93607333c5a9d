// The memory-tracking switch and its bookkeeping. When QORTPSPurifyEnv is
// non-zero, tracked objects call QORTPSPurifyPush at construction and
// QORTPSPurifyPop at destruction; the platform keeps the tracked objects,
// one entry per push (a class and its base may both track the object), so
// that a test can see the balance.
#pragma once

// Set at platform start when the environment variable "QORTPSPurifyEnv" is
// defined; tests may change it.
extern int QORTPSPurifyEnv;

void QORTPSPurifyPush(const void* iObject);
void QORTPSPurifyPop(const void* iObject);

// Pushes not yet popped.
long QORTPSPurifyBalance();
bool QORTPSPurifyIsTracked(const void* iObject);
// Pops of objects that were never pushed (a fault of the caller).
long QORTPSPurifyUnmatchedPops();
