/*
 * Defines the class support that QORSettingNotif declares, with QORNotification as base.
 */
#include "QORSettingNotif.h"

QOR_VISU_DEFINE_CLASS(QORSettingNotif, QORNotification)
