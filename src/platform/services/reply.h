#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// The one answer that a player gives on a stand-in's screen, which a flow can wait for.
class Reply {
public:
    // Only the first call of the function counts. Its last copy being destroyed uncalled is a no.
    std::function<void(bool)> MakeAnswerer();

    bool HasCome() const { return _answer->has_value() || _answer.use_count() == 1; }
    bool IsYes() const { return _answer->value_or(false); }

private:
    std::shared_ptr<std::optional<bool>> _answer = std::make_shared<std::optional<bool>>();
};

}  // namespace platform
