// The notification a setting repository sends with Repository_Modified: the
// names of the attributes that changed, each followed by a tab
// ("DimDesignMode\t", "AnnotationBlanking\tAnnotInvalid\t").
#pragma once

#include <string>

#include "QORNotification.h"

class QORSettingNotif : public QORNotification {
  QOR_VISU_DECLARE_CLASS(QORSettingNotif)
 public:
  explicit QORSettingNotif(std::string iNames = {}) : names_(std::move(iNames)) {}
  // The changed names, each followed by a tab.
  const char* GetChangedAttributes() const { return names_.c_str(); }

 private:
  std::string names_;
};
