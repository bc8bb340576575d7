#include "core/Ticket.h"
