#include "QORStackContext.h"

namespace {
thread_local int depth = 0;
int opened = 0;
}  // namespace

QORCodeExtensionStackContext::QORCodeExtensionStackContext() {
  ++depth;
  ++opened;
}

QORCodeExtensionStackContext::~QORCodeExtensionStackContext() { --depth; }

int QORCodeExtensionStackContext::Depth() { return depth; }
int QORCodeExtensionStackContext::Opened() { return opened; }
void QORCodeExtensionStackContext::ResetCount() { opened = 0; }
