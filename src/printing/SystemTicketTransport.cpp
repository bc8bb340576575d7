#include "printing/SystemTicketTransport.h"
