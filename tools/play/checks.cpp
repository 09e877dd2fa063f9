/*
 * Answers one line of a check about the game. The first word picks what to look at, and more words
 * are taken off the front until what is left is the wanted value. An empty result means that the
 * check held, and a string says what was found instead. Events and the saved record can be asked
 * for with no game running; the other checks pass the driver's guard first.
 */
#include "play/checks.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/type_name.h"
#include "play/nodes.h"
#include "shell/dialogs/dialog_manager.h"

namespace play {
namespace {

using Json = nlohmann::json;
using Outcome = std::optional<std::string>;

Outcome Unless(bool holds, std::string found) { return holds ? Outcome() : std::move(found); }

// Large numbers compare by value, wherever they are nested.
Json Plain(const Json& value) {
    // A coefficient of 1.5 with magnitude 2 becomes 1.5 * 1000^2 = 1500000, so it equals a plainly
    // written 1500000. Rounding then takes off the last-digit error of the multiplication.
    if (value.contains("coefficient") && value.contains("magnitude")) {
        const double number = value["coefficient"].get<double>() * std::pow(1000.0, value["magnitude"].get<int>());
        return std::abs(number - std::round(number)) <= std::abs(number) * 1e-15 ? std::round(number) : number;
    }
    Json plain = value;
    if (plain.is_structured()) {
        for (Json& item : plain) item = Plain(item);
    }
    return plain;
}

// Reads a JSON pointer, a comparison and a JSON value, so a wanted string needs its quotes.
Outcome CompareRecord(const std::string& record, std::string_view rest) {
    const Json::json_pointer pointer(TakeWord(rest));
    const std::string comparison = TakeWord(rest);
    const Json wanted = Plain(Json::parse(rest));
    const Json document = Json::parse(record);
    if (!document.contains(pointer)) return "no " + pointer.to_string();

    const Json found = Plain(document[pointer]);
    // The JSON library orders values of different types by their type, so null would count as less
    // than 5. Whole and fractional numbers are different types too, but may be compared.
    const bool areAlike = found.type() == wanted.type() || (found.is_number() && wanted.is_number());
    if (comparison == "==") return Unless(found == wanted, found.dump());
    if (comparison == "!=") return Unless(found != wanted, found.dump());
    if (comparison == "<") return Unless(areAlike && found < wanted, found.dump());
    if (comparison == ">") return Unless(areAlike && found > wanted, found.dump());
    throw Failure("unknown comparison " + comparison);
}

Outcome CheckNode(const std::string& kind, std::string_view rest) {
    const std::string name = TakeWord(rest);
    Node* node = FindShown(name);
    // This has to come before the test for null, because here a missing node is the wanted result.
    if (kind == "hidden") return Unless(!node, "it shown");
    if (!node) return name + " not shown";
    if (kind == "shown") return {};
    if (kind == "text") {
        const std::string text = Replace(TextOf(*node).value_or("(no text)"), "\n", "\\n");
        return Unless(text == rest, "\"" + text + "\"");
    }
    const Button* button = node->FindAbove<Button>();
    if (!button) return name + " to be no button";
    return Unless(button->interactable == (kind == "enabled"), button->interactable ? "it enabled" : "it disabled");
}

}  // namespace

std::string TakeWord(std::string_view& line) {
    // From "text title Hello you" this gives "text" and leaves "title Hello you". An empty line
    // gives an empty word.
    line = Trim(line);
    const std::string word(line.substr(0, line.find(' ')));
    line = Trim(line.substr(word.size()));
    return word;
}

std::string TopDialogClass() {
    const shell::BaseDialog* top = shell::DialogManager::Instance().TopDialog();
    return top ? TypeName(typeid(*top)) : "none";
}

Outcome Mismatch(Driver& driver, std::string_view check) {
    static const std::set<std::string> NODE_CHECKS{"shown", "hidden", "enabled", "disabled", "text"};
    const std::string kind = TakeWord(check);
    if (kind == "event") return Unless(driver.WasSent(std::string(check)), "no such event");
    if (kind == "saved") return CompareRecord(driver.SavedRecord(), check);

    driver.Game();
    if (kind == "record") return CompareRecord(driver.LiveRecord(), check);
    if (kind == "scene") return Unless(Stage::Instance().SceneName() == check, Stage::Instance().SceneName());
    if (kind == "dialog") return Unless(TopDialogClass() == check, TopDialogClass());
    if (NODE_CHECKS.contains(kind)) return CheckNode(kind, check);
    throw Failure("unknown check " + kind);
}

}  // namespace play
