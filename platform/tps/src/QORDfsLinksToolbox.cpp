#include "QORDfsLinksToolbox.h"

#include <new>

#include "QORDftLinkOccurrence.h"

HRESULT QORDfsLinksToolbox::BuildDftLinkOcc(QORIDftLinkableObject** oLink, QORILinkableObject* iSource,
                                            QORBaseUnknown* iRootProduct,
                                            const QORListValQORBaseUnknown_var& iInstancePath,
                                            QORIPLMNavRepOccurrence* iOccurrence) {
  if (!oLink) return E_POINTER;
  *oLink = nullptr;
  if (!iSource || !iOccurrence) return E_INVALIDARG;
  auto* link = new (std::nothrow) QORDftLinkOccurrence(iSource, iRootProduct, iInstancePath, iOccurrence);
  if (!link) return E_OUTOFMEMORY;
  HRESULT result = link->QueryInterface(IID_QORIDftLinkableObject, reinterpret_cast<void**>(oLink));
  link->Release();
  return result;
}
