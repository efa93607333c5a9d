// The extractable-view information of annotation views and extraction views:
// offline, a view of the favourite context of its document's drafting
// favourites that the generation context designates is answered 3 and 3.
#pragma once

#include "QORExtensionMacros.h"
#include "QORIDftExtractableViewInfo.h"

class QORETPSDftExtractableViewInfo : public QORIDftExtractableViewInfo {
  QOR_DECLARE_CLASS(QORETPSDftExtractableViewInfo)
 public:
  void GetExtractableInfo(QORBaseUnknown_var& ioContext, int* oFirst, int* oSecond) override;
};
