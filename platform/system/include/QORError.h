// Host error objects. Platform services that may throw (the geometric
// modeler, specification updates) throw a QORError by value; callers catch it
// by reference in the platform's exception frame and flush it, which logs it
// and ends its handling. Nothing is thrown across an interface: the frame
// stands inside the operation that calls the service.
//
//   try {
//     specObject->Update(nullptr);
//   } catch (QORError& error) {
//     error.Flush();
//     return E_FAIL;
//   }
//
// QORRunInErrorFrame (QORErrorFrame.h) is the same frame around a callable.
//
// Error objects are also built by module code to report a message (a message
// key as identifier, a catalog, parameters, an error type and a return code)
// and set as the last error; the platform keeps its own copy of the last
// error, so the builder deletes its object afterwards. Objects made with new
// come from the platform's object allocator (QORAllocationFailures applies).
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "QORUnicodeString.h"

class QORError {
 public:
  // Null texts are taken as empty ones.
  explicit QORError(const char* iIdentifier = "", const char* iMessage = "", const char* iCatalog = "");
  QORError(const QORError&) = default;
  QORError& operator=(const QORError&) = default;
  virtual ~QORError();

  // A copy of the same class (subclasses with data of their own override it).
  virtual QORError* Clone() const;
  virtual const char* IsA() const { return "QORError"; }

  const std::string& GetIdentifier() const { return identifier_; }
  const std::string& GetMessageText() const { return message_; }
  const std::string& GetCatalog() const { return catalog_; }

  // Replaces the message parameters by iCount texts (none for a null array).
  void SetNLSParameters(int iCount, const QORUnicodeString* iParameters);
  const std::vector<QORUnicodeString>& GetNLSParameters() const { return parameters_; }
  void SetInformationOnErrorType(int iType) { errorType_ = iType; }
  int GetInformationOnErrorType() const { return errorType_; }
  void SetReturnCode(int iCode) { returnCode_ = iCode; }
  int GetReturnCode() const { return returnCode_; }

  // Ends the handling of a caught error: logs it as an error
  // ("Error flushed: <identifier>: <message>") and counts the flush.
  void Flush();
  bool IsFlushed() const { return flushed_; }

  // The last error: the platform keeps a copy of iError (null clears it).
  static void QORSetLastError(const QORError* iError);
  static void QORCleanLastError();
  // The kept copy, or null; valid until the last error changes.
  static const QORError* QORGetLastError();

  // Read-back for tests: the flushes since the last ClearFlushes, in order.
  static int FlushCount();
  static std::vector<std::string> FlushedIdentifiers();
  static void ClearFlushes();

  static void* operator new(std::size_t iSize);
  static void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept;
  static void operator delete(void* iMemory) noexcept;

 private:
  std::string identifier_;
  std::string message_;
  std::string catalog_;
  std::vector<QORUnicodeString> parameters_;
  int errorType_ = 0;
  int returnCode_ = 0;
  bool flushed_ = false;
};
