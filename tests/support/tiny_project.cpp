#include "support/tiny_project.h"

#include <fmt/core.h>

#include <sstream>

#include "bake/plan.h"
#include "platform/storage/files.h"

TinyProject::TinyProject() {
    Write("assets/settings.json", "{}");
    Write("assets/art/style.css", ".red { fill: #f00 }");
    WriteArt("common", R"(<defs><rect id="square" width="40" height="40"/></defs>)");
}

void TinyProject::Write(const std::string& file, std::string_view content) const {
    platform::WriteFileAtomically(Path(file), content);
}

void TinyProject::WriteArt(const std::string& atlas, std::string_view symbols) const {
    Write("assets/art/" + atlas + ".svg",
          fmt::format("<svg xmlns='http://www.w3.org/2000/svg' data-atlas='{}'>\n{}</svg>", atlas, symbols));
}

std::string TinyProject::Bake() const {
    std::ostringstream progress;
    bake::Bake(bake::PlanJobs(_folder.Path()), Baked(), progress);
    return progress.str();
}
