#include "app/components/components.h"

namespace app {

void AddInventoryComponents(platform::ComponentTypes&) {}

}  // namespace app
