#include "core/KitchenTicket.h"
