#include <iostream>

#include "bake/contact_sheet.h"
#include "bake/plan.h"
#include "platform/storage/files.h"

namespace {

constexpr const char* USAGE = R"(Run from the project's folder:
  pawline-bake FOLDER                  bakes what has changed in assets/ into FOLDER
  pawline-bake --sheet ATLAS OUT.png   draws a contact sheet of an atlas
)";

void WriteContactSheet(const std::string& atlas, const bake::fs::path& file) {
    const auto atlases = bake::ReadArt("assets/art");
    if (!atlases.contains(atlas)) throw std::runtime_error("there is no atlas " + atlas);
    platform::WriteFileAtomically(absolute(file), bake::EncodePng(bake::DrawContactSheet(atlases.at(atlas))));
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--sheet") {
        WriteContactSheet(arguments[1], arguments[2]);
    } else if (arguments.size() == 1 && !arguments[0].starts_with('-')) {
        bake::Bake(bake::PlanJobs(""), arguments[0], std::cout);
    } else {
        std::cerr << USAGE;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
