#include "app/components/components.h"

namespace app {

void AddSkillComponents(platform::ComponentTypes&) {}

}  // namespace app
