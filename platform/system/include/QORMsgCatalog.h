// The host's message catalogs: texts by catalog and key, with named
// parameters. The catalogs' texts belong to the host; a test (or the host
// program) gives them (SetText). A key that a catalog does not hold gives the
// key itself as its text. Every build is recorded (Requests); Reset forgets
// texts and requests.
#pragma once

#include <string>
#include <vector>

#include "QORUnicodeString.h"

class QORMsgCatalog {
 public:
  // The text of the key in the catalog, its parameters "/p1", "/p2", ...
  // replaced by the parameters given (in order). Null catalog or key: an
  // empty text.
  static QORUnicodeString BuildMessage(const char* iCatalog, const char* iKey, int iCount = 0,
                                       const QORUnicodeString* iParameters = nullptr);

  static void SetText(const char* iCatalog, const char* iKey, const QORUnicodeString& iText);
  struct Request {
    std::string catalog;
    std::string key;
    int parameters = 0;
  };
  static std::vector<Request> Requests();
  static void Reset();
};
