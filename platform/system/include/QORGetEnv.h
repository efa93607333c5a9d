// Environment variables of the process.
#pragma once

// The value of an environment variable, or null when it is not defined. The
// pointer stays valid until the variable is changed.
const char* QORGetEnv(const char* iName);
