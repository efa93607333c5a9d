#include "QORError.h"

#include <memory>

#include "QORBaseUnknown.h"
#include "QORLog.h"

namespace {
struct ErrorState {
  std::unique_ptr<QORError> last;
  std::vector<std::string> flushed;
};
ErrorState& State() {
  static ErrorState state;
  return state;
}
const char* OrEmpty(const char* iText) { return iText ? iText : ""; }
}  // namespace

QORError::QORError(const char* iIdentifier, const char* iMessage, const char* iCatalog)
    : identifier_(OrEmpty(iIdentifier)), message_(OrEmpty(iMessage)), catalog_(OrEmpty(iCatalog)) {}

QORError::~QORError() = default;

QORError* QORError::Clone() const { return new (std::nothrow) QORError(*this); }

void QORError::SetNLSParameters(int iCount, const QORUnicodeString* iParameters) {
  parameters_.clear();
  if (!iParameters) return;
  for (int i = 0; i < iCount; ++i) parameters_.push_back(iParameters[i]);
}

void QORError::Flush() {
  flushed_ = true;
  State().flushed.push_back(identifier_);
  QORLog::Write(QORLogKind::Error, "Error flushed: " + identifier_ + ": " + message_);
}

void QORError::QORSetLastError(const QORError* iError) { State().last.reset(iError ? iError->Clone() : nullptr); }

void QORError::QORCleanLastError() { State().last.reset(); }

const QORError* QORError::QORGetLastError() { return State().last.get(); }

int QORError::FlushCount() { return static_cast<int>(State().flushed.size()); }

std::vector<std::string> QORError::FlushedIdentifiers() { return State().flushed; }

void QORError::ClearFlushes() { State().flushed.clear(); }

void* QORError::operator new(std::size_t iSize) {
  void* memory = QORBaseUnknown::Allocate(iSize);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void* QORError::operator new(std::size_t iSize, const std::nothrow_t&) noexcept {
  return QORBaseUnknown::Allocate(iSize);
}

void QORError::operator delete(void* iMemory) noexcept { QORBaseUnknown::Free(iMemory); }
