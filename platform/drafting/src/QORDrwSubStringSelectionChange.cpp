#include "QORDrwSubStringSelectionChange.h"

QOR_VISU_DEFINE_CLASS(QORDrwSubStringSelectionChange, QORNotification)
