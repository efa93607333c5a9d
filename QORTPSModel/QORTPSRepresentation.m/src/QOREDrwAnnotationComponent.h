// QORIDrwAnnotationComponent on welds, dimensions and the other annotation
// types whose drafting adapter is nothing but the drafting-component base.
#pragma once

#include "QOREDrwComponent.h"
#include "QORExtensionMacros.h"

class QOREDrwAnnotationComponent : public QOREDrwComponent {
  QOR_DECLARE_CLASS(QOREDrwAnnotationComponent)
};
