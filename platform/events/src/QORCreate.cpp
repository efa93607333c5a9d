/*
 * Builds a notification that carries a child, its father and a mode.
 */
#include "QORCreate.h"

QOR_VISU_DEFINE_CLASS(QORCreate, QORNotification)

QORCreate::QORCreate(QORBaseUnknown* iChild, QORBaseUnknown* iFather, int iMode)
    : child_(iChild), father_(iFather), mode_(iMode) {}
