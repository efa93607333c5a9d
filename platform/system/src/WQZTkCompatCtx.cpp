/*
 * Rethrows the exception currently being handled and tallies the attempts in one process-wide
 * counter.
 */
#include "WQZTkCompatCtx.h"

#include <exception>

namespace {
int& Rethrows() {
  static int rethrows = 0;
  return rethrows;
}
}  // namespace

void WQZTkCompatCtx::Rethrow() {
  // Counted first because both paths below throw; a call outside a handler counts too.
  ++Rethrows();
  if (std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
  throw QORError(ContextName(), "Rethrow called outside an error handler");
}

int WQZTkCompatCtx::RethrowCount() { return Rethrows(); }

void WQZTkCompatCtx::ResetRethrowCount() { Rethrows() = 0; }
