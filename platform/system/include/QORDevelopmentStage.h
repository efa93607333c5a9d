// The platform's development stage: when on, failed assertions are printed
// to standard error and logged as abends instead of being logged as errors.
// It is on at start when the environment variable "QOR_DEVELOPMENT_STAGE" is
// defined (whatever its value), off otherwise; tests may set it.
#pragma once

bool QORIsDevelopmentStage();
void QORSetDevelopmentStage(bool iOn);
