#include "core/Compatibility.h"

namespace brisella {

} // namespace brisella
