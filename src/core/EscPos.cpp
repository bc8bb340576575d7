#include "core/EscPos.h"
