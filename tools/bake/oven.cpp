#include "bake/oven.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>

#include "platform/core/strings.h"
#include "platform/storage/files.h"

namespace bake {
namespace {

constexpr const char* LEDGER_FILE = ".ledger";

class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (_descriptor < 0 || flock(_descriptor, LOCK_EX) != 0) throw platform::FileError(folder, "cannot be locked");
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(_descriptor); }

private:
    int _descriptor;
};

// What each job made, and from which inputs. Stored as a line for each job, with tabs between the fields.
struct Record {
    std::string inputs;
    std::vector<std::string> outputs;
};
using Ledger = std::map<std::string, Record>;

Ledger ReadLedger(const fs::path& folder) {
    const auto text = platform::ReadFileIfPresent(folder / LEDGER_FILE);
    if (!text && !fs::is_empty(folder)) throw platform::FileError(folder, "holds files that were not baked");
    Ledger ledger;
    if (!text) return ledger;
    for (const std::string_view line : platform::Split(*text, '\n')) {
        const auto fields = platform::Split(line, '\t');
        if (fields.size() < 2) continue;
        ledger[std::string(fields[0])] = {std::string(fields[1]), {fields.begin() + 2, fields.end()}};
    }
    return ledger;
}

void WriteLedger(const fs::path& folder, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, record] : ledger) {
        text += fmt::format("{}\t{}\t{}\n", name, record.inputs, fmt::join(record.outputs, "\t"));
    }
    platform::WriteFileAtomically(folder / LEDGER_FILE, text);
}

bool IsFresh(const Job& job, const Record& record, const fs::path& folder) {
    return record.inputs == std::to_string(job.inputs.Value()) &&
           std::ranges::all_of(record.outputs, [&](const std::string& output) { return exists(folder / output); });
}

Record Run(const Job& job, const fs::path& folder) {
    Record record{.inputs = std::to_string(job.inputs.Value())};
    for (const auto& [path, content] : job.run()) {
        platform::WriteFileAtomically(folder / path, content);
        record.outputs.push_back(path);
    }
    return record;
}

// Adds the jobs that succeed to the ledger, and returns the messages of the others.
std::set<std::string> RunAll(const std::vector<const Job*>& jobs, const fs::path& folder, Ledger& ledger,
                             std::ostream& progress) {
    std::set<std::string> errors;
    std::atomic<size_t> next = 0;
    size_t finished = 0;
    std::mutex mutex;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            const Job& job = *jobs[index];
            try {
                Record record = Run(job, folder);
                const std::lock_guard lock(mutex);
                ledger[job.name] = std::move(record);
                progress << fmt::format("[{}/{}] baked {}\n", ++finished, jobs.size(), job.name) << std::flush;
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                errors.insert(error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    workers.clear();
    return errors;
}

void RemoveStrays(const fs::path& folder, const Ledger& ledger) {
    std::set<fs::path> wanted;
    for (const auto& [name, record] : ledger) {
        for (const std::string& output : record.outputs) wanted.insert(folder / output);
    }
    for (const fs::path& file : FilesBelow(folder)) {
        if (!wanted.contains(file)) fs::remove(file);
    }
}

}  // namespace

Hash& Hash::Add(std::string_view content) {
    constexpr uint64_t PRIME = 0x100000001B3;
    _value = _value * PRIME + std::hash<std::string_view>()(content);
    return *this;
}

void Bake(const std::vector<Job>& jobs, const fs::path& folder, std::ostream& progress) {
    create_directories(folder);
    const FolderLock lock(folder);

    Ledger earlier = ReadLedger(folder);
    Ledger ledger;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (IsFresh(job, earlier[job.name], folder)) {
            ledger.insert(earlier.extract(job.name));
        } else {
            due.push_back(&job);
        }
    }

    if (!due.empty()) {
        // Forgotten first, so that the outputs of an interrupted bake are never taken for fresh.
        WriteLedger(folder, ledger);
        const std::set<std::string> errors = RunAll(due, folder, ledger, progress);
        WriteLedger(folder, ledger);
        if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
    }
    RemoveStrays(folder, ledger);
}

}  // namespace bake
