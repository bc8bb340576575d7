#include "core/AllergenFile.h"
