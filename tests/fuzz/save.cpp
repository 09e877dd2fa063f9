#include "fuzz/fuzz.h"
#include "model/record/record_json.h"
#include "platform/storage/cipher.h"

// No made-up file passes the seal, so the input is also tried as what is sealed.
void Fuzz(const std::string& input) {
    static const platform::Clock clock([] { return platform::UtcTime(); });
    Require(!platform::Unseal("password", input));

    std::optional<model::UserData> record;
    try {
        record = model::RecordFromJson(input);
    } catch (const std::invalid_argument&) {
        return;
    }
    const std::string saved = model::RecordToJson(*record);
    Require(model::RecordToJson(model::RecordFromJson(saved)) == saved);
}
