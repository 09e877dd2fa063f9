/*
 * Lists the work of a bake without baking yet: each job gets a name, a hash of its inputs and a
 * function that makes its files later. Atlases, the icon and the tables start their hash from the
 * baker's own sources, so a change there runs them again. Sounds hash their script in its place,
 * and copies hash only paths and contents.
 */
#include "bake/plan.h"

#include <set>

#include "bake/atlas.h"
#include "bake/sound.h"
#include "bake/tables.h"
#include "platform/storage/files.h"

namespace bake {
namespace {

using platform::ReadFile;

constexpr const char* MAIN_FONT = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
constexpr const char* FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The desktop's icon also gets a picture of its own, at a size where icon themes look for it.
constexpr const char* APP_ICON = "app_icon";
constexpr int ICON_PIXELS = 256;

// Takes the hash by value, so that one `baker` can start the hashes of many jobs and stay as it
// is. The file's own name goes in beside its content, so a rename counts as a change, but its
// folder does not.
Hash HashFiles(const std::vector<fs::path>& files, Hash hash = {}) {
    for (const fs::path& file : files) hash.Add(file.filename().string()).Add(ReadFile(file));
    return hash;
}

using Art = std::map<std::string, std::vector<Drawing>>;

void PlanAtlases(const Art& art, Hash baker, std::vector<Job>& jobs) {
    for (const auto& [name, drawings] : art) {
        Hash inputs = baker;
        for (const Drawing& drawing : drawings) {
            inputs.Add(drawing.name).Add(std::to_string(drawing.density)).Add(*drawing.library);
        }
        // The job runs after PlanJobs has returned and its `art` is gone, so it must hold the name
        // and the drawings by value.
        jobs.push_back({"atlases/" + name, inputs, [name, drawings] { return BakeAtlas(name, drawings); }});
    }
}

void PlanIcon(const Art& art, Hash baker, std::vector<Job>& jobs) {
    for (const auto& [atlas, drawings] : art) {
        for (const Drawing& drawing : drawings) {
            // The icon is looked for in every atlas, and is still baked into that atlas as well.
            // Without a drawing of this name there is no icon job.
            if (drawing.name != APP_ICON) continue;
            const std::string name = "icons/pawline.png";
            const auto bake = [name, drawing] {
                return Outputs{{name, EncodePng(Straighten(drawing.Render(ICON_PIXELS, ICON_PIXELS)))}};
            };
            Hash inputs = baker;
            jobs.push_back({name, inputs.Add(*drawing.library), bake});
        }
    }
}

void PlanSounds(const fs::path& folder, const fs::path& script, std::vector<Job>& jobs) {
    std::set<std::string> names;
    for (const char* extension : {".abc", ".sox"}) {
        for (const fs::path& source : FilesBelow(folder, extension)) {
            const std::string name = "audio/" + source.stem().string() + ".ogg";
            // Only the stem is kept, so cat.abc and cat.sox, or two files called cat.abc in
            // different subfolders, would all become audio/cat.ogg. Stopping here keeps job names
            // unique and one sound from replacing another.
            if (!names.insert(name).second) throw platform::FileError(source, "another sound has the same name");
            jobs.push_back(
                {name, HashFiles({script, source}), [=] { return Outputs{{name, BakeSound(script, source)}}; }});
        }
    }
}

// All sheets go into one document, so they share one job: a change to any sheet bakes them all
// again.
Job TablesJob(const fs::path& folder, Hash baker) {
    const std::string name = "tables/GameData.json";
    const std::vector<fs::path> sheets = FilesBelow(folder, ".csv");
    return {name, HashFiles(sheets, baker), [=] { return Outputs{{name, BakeTables(sheets)}}; }};
}

// The contents are read while planning and kept in the job, so what is written is exactly what was
// hashed. The files may be moved into the function only after the loop has hashed them.
Job CopyJob(std::string name, Outputs files) {
    Hash inputs;
    for (const auto& [path, content] : files) inputs.Add(path).Add(content);
    return {std::move(name), inputs, [files = std::move(files)] { return files; }};
}

void PlanCopies(const fs::path& assets, std::vector<Job>& jobs) {
    for (const char* folder : {"scenes", "templates", "anim", "text", "waves"}) {
        Outputs files;
        // Paths are kept relative to assets/, so assets/scenes/a/b.json is written as
        // scenes/a/b.json.
        for (const fs::path& file : FilesBelow(assets / folder))
            files[file.lexically_relative(assets)] = ReadFile(file);
        // A folder that is absent or has no files gets no job.
        if (!files.empty()) jobs.push_back(CopyJob(folder, std::move(files)));
    }
    jobs.push_back(CopyJob("settings.json", {{"settings.json", ReadFile(assets / "settings.json")}}));
    jobs.push_back(
        CopyJob("fonts", {{"fonts/main.ttf", ReadFile(MAIN_FONT)}, {"fonts/fallback.ttf", ReadFile(FALLBACK_FONT)}}));
}

}  // namespace

std::vector<Job> PlanJobs(const fs::path& project) {
    const fs::path assets = project / "assets";
    const fs::path tool = project / "tools/bake";
    // The baker's sources stand for its version: its binary differs from preset to preset.
    const Hash baker = HashFiles(FilesBelow(tool, ".cpp"));

    std::vector<Job> jobs;
    const Art art = ReadArt(assets / "art");
    PlanAtlases(art, baker, jobs);
    PlanIcon(art, baker, jobs);
    PlanSounds(assets / "audio", tool / "audio", jobs);
    jobs.push_back(TablesJob(assets / "tables", baker));
    PlanCopies(assets, jobs);
    return jobs;
}

}  // namespace bake
