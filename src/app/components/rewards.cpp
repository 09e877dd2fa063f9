#include "app/components/components.h"

namespace app {

void AddRewardComponents(platform::ComponentTypes&) {}

}  // namespace app
