#include "core/BillTicket.h"
