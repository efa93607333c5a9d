/*
 * Defines the destructor and a clone that is null when memory runs out.
 */
#include "QORTPSAnnotPlaneMessage.h"

QORTPSAnnotPlaneMessage::~QORTPSAnnotPlaneMessage() = default;

QORError* QORTPSAnnotPlaneMessage::Clone() const { return new (std::nothrow) QORTPSAnnotPlaneMessage(*this); }
