/*
 * Names QORNotification as the parent class of QORModelEntityNotification through the class macro.
 */
#include "QORModelEntityNotification.h"

QOR_VISU_DEFINE_CLASS(QORModelEntityNotification, QORNotification)
