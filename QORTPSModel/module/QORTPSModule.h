// The module's load-time state: its module object and the environment
// switches read once at load (only whether a variable is defined counts).
#pragma once

class QOROMModule;

QOROMModule& QORModuleObject();

// 1 when QOR_834572_LA is defined at load, else 0.
extern int QOR834572LA;
// The values of QOR_ZEK_RVQ_SLIDE, QOR_ZEK_NO_COLOR_ON_DITTO and QOR_DTLDL_LA
// at load; null when undefined.
extern const char* QORZEKRVQSlide;
extern const char* QORZEKNoColorOnDitto;
extern const char* QORDTLDLLA;
