/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "QORETPSExtensionBase.h"

QORETPSExtensionBase::QORETPSExtensionBase() noexcept = default;

QORETPSExtensionBase::~QORETPSExtensionBase() = default;
