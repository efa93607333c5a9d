/*
 * Names QORModelEntityNotification as the parent class of QORDelete through the class macro.
 */
#include "QORDelete.h"

QOR_VISU_DEFINE_CLASS(QORDelete, QORModelEntityNotification)
