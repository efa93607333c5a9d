/*
 * Answers a generation context's queries from preset fields, logging each call before checking
 * anything, so failed calls appear too. Objects handed out carry a reference that the caller must
 * release.
 */
#include "QORDftGenContext.h"

HRESULT QORDftGenContext::CheckMode(const char* iMode) const {
  calls_.Record("QORDftGenContext", "CheckMode", std::string(iMode ? iMode : ""));
  return iMode && modes_.count(iMode) ? S_OK : E_FAIL;
}

HRESULT QORDftGenContext::GetView(QORBaseUnknown** oView) const {
  calls_.Record("QORDftGenContext", "GetView");
  if (!oView) return E_POINTER;
  *oView = view_.get();
  if (!*oView) return E_FAIL;
  (*oView)->AddRef();
  return S_OK;
}

HRESULT QORDftGenContext::GetProductPath(QORListValQORBaseUnknown_var& oPath) const {
  calls_.Record("QORDftGenContext", "GetProductPath");
  // hasPath_ decides rather than the size of path_, so an empty path can still be answered with
  // S_OK. On failure oPath stays untouched.
  if (!hasPath_) return E_FAIL;
  oPath = path_;
  return S_OK;
}

HRESULT QORDftGenContext::GetRootObject(QORBaseUnknown** oRoot) const {
  calls_.Record("QORDftGenContext", "GetRootObject");
  if (!oRoot) return E_POINTER;
  *oRoot = root_.get();
  if (!*oRoot) return E_FAIL;
  (*oRoot)->AddRef();
  return S_OK;
}
