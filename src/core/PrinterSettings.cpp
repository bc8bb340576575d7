#include "core/PrinterSettings.h"
