/*
 * Defines QORNotification's class data through the shared macro, with QORBaseUnknown as base.
 */
#include "QORNotification.h"

QOR_VISU_DEFINE_CLASS(QORNotification, QORBaseUnknown)
