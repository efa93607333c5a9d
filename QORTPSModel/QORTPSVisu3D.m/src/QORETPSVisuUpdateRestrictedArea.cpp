#include "QORETPSVisuUpdateRestrictedArea.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateRestrictedArea, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSRestrictedArea")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateRestrictedArea, QORTieNew)

QORETPSVisuUpdateRestrictedArea::QORETPSVisuUpdateRestrictedArea() = default;
QORETPSVisuUpdateRestrictedArea::~QORETPSVisuUpdateRestrictedArea() = default;
