// What the source files of the annotation services share: the source path
// their assertions name, the symbol code of a new leader and the refresh of a
// drafting link.
#pragma once

#include "QORBaseUnknown.h"

inline constexpr const char* kAnnotationServicesSource = "QORTPSModel\\QORTPSOperator.m\\src\\QORTPSAnnotationServices";

// The symbol code a new leader's end gets from the element it is added to:
// 0 for a drafting text or roughness, 9 for a datum feature or target, 5 for
// a GDT, 1 otherwise (tested in that order).
int QORTPSAnnotationServicesLeaderSymbolCode(QORBaseUnknown* iElement);

// Refreshes what a drafting link designates (ZEK 23's RefreshLinkedObject)
// with the subscriber candidate's subscriptions off around it (when it
// answers QORITPSSubscriber). Results are not looked at.
void QORTPSAnnotationServicesRefreshLink(QORBaseUnknown* iSubscriber, QORBaseUnknown* iLink);
