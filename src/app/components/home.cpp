#include "app/components/components.h"

namespace app {

void AddHomeComponents(platform::ComponentTypes&) {}

}  // namespace app
