#include "core/Allergens.h"
