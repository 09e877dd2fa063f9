#include "app/components/components.h"

namespace app {

void AddBattleComponents(platform::ComponentTypes&) {}

}  // namespace app
