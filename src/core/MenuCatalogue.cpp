#include "core/MenuCatalogue.h"
