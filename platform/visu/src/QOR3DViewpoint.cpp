#include "QOR3DViewpoint.h"
