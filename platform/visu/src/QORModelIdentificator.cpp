#include "QORModelIdentificator.h"

QORModelIdentificator::QORModelIdentificator(int iId) : id_(iId) {}
