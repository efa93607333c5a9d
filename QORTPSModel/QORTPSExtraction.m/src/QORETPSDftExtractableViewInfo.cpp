/*
 * Answers two integers for a view, both 0 unless a chain of conditions holds to the end. Offline,
 * it takes the favourite component from the view's document and the product from the generation
 * context through ContextProduct, and the two must be the same object. Each missing link in the
 * chain leaves the zeros in place.
 */
#include "QORETPSDftExtractableViewInfo.h"

#include "QORDftGenContextObject.h"
#include "QORIDftFavoriteContextAccess.h"
#include "QORIDftLinkableObject.h"
#include "QORILinkableObject.h"
#include "QORIPrdObject.h"
#include "QOROmyOnlineOfflineSwitch.h"

QOR_DEFINE_CLASS(QORETPSDftExtractableViewInfo, QORCacheExtension, QORIDftExtractableViewInfo::MetaObject(),
                 QORUntracked, "QORTPSView", "QORTPSExtractionView")
QOR_DEFINE_BOA(QORIDftExtractableViewInfo, QORETPSDftExtractableViewInfo)

namespace {

// The product the generation context generates: its product when its first
// operation gives an object, else the product of its first element's link.
QORBaseUnknown_var ContextProduct(QORDftGenContextObject& iContext) {
  QORBaseUnknown* first = nullptr;
  iContext.GetFirst(&first);
  if (first) {
    // Only the presence of a first object matters, so its reference is dropped before the product
    // is read.
    first->Release();
    QORBaseUnknown* product = nullptr;
    iContext.GetProduct(&product);
    QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(product);
    return QORBaseUnknown_var(QORQuery<QORIPrdObject>(held.get()));
  }
  QORListValQORBaseUnknown_var elements;
  iContext.GetElements(elements);
  // Value lists count from 1, so elements[1] is the first element.
  if (elements.Size() < 1 || !elements[1]) return QORBaseUnknown_var();
  QORIDftLinkableObject_var link = QORQuery<QORIDftLinkableObject>(QORQuery<QORBaseUnknown>(elements[1].get()).get());
  if (!link) return QORBaseUnknown_var();
  QORBaseUnknown* product = nullptr;
  link->GetProduct(&product);
  return QORBaseUnknown_var::Adopt(product);
}

}  // namespace

void QORETPSDftExtractableViewInfo::GetExtractableInfo(QORBaseUnknown_var& ioContext, int* oFirst, int* oSecond) {
  int first = 0, second = 0;
  // A null out-parameter is replaced by a local, so the code below can write both values without
  // testing again.
  int& outFirst = oFirst ? *oFirst : first;
  int& outSecond = oSecond ? *oSecond : second;
  // The zeros are written before the first condition, so every early return leaves defined values.
  outFirst = 0;
  outSecond = 0;
  if (!QOROmyOnlineOfflineSwitch::IsOffline() || !ioContext) return;
  QORILinkableObject_var linkable = QORQuery<QORILinkableObject>(GetImpl());
  if (!linkable) return;
  QORIDftFavoriteContextAccess_var favourites = QORQuery<QORIDftFavoriteContextAccess>(linkable->GetDocument().get());
  if (!favourites || favourites->TestFavoriteContext() != 0) return;
  QORListValQORBaseUnknown_var contexts;
  favourites->GetFavoriteObjects(contexts);
  // The favourite context must also hold objects; a component alone is not enough.
  if (contexts.Size() == 0) return;
  QORBaseUnknown* current = nullptr;
  favourites->GetFavoriteComponent(&current);
  QORBaseUnknown_var favourite = QORBaseUnknown_var::Adopt(current);
  auto* context = dynamic_cast<QORDftGenContextObject*>(QORQuery<QORBaseUnknown>(ioContext.get()).get());
  if (!favourite || !context) return;
  QORBaseUnknown_var product = ContextProduct(*context);
  if (product && QORComCmp(product.get(), favourite.get())) {
    outFirst = 3;
    outSecond = 3;
  }
}
