/*
 * Writes small JSON files to the fixture's temporary folder and builds Settings from each,
 * checking the values read or the exact text of the error. The expected error is the path, a colon
 * and one problem.
 */
#include <gmock/gmock.h>

#include "support/storage_fixture.h"

namespace {

using SettingsTest = StorageFixture;

TEST_F(SettingsTest, OverridesChangeOnlyWhatTheyName) {
    WriteFileAtomically(temp.Path() / "mine.json", R"({"CDN_URL": "http://cdn.invalid", "remotePollSeconds": 2})");
    const Settings mine(temp.Path() / "mine.json");

    EXPECT_EQ(mine.CDN_URL, "http://cdn.invalid");
    EXPECT_EQ(mine.remotePollSeconds, 2);
    // The file leaves this key out, so loading it must not disturb the default.
    EXPECT_EQ(mine.ES3_ENCRYPT_KEY, PASSWORD);
}

TEST_F(SettingsTest, ABadFileIsOneLineThatQuotesNoValue) {
    // Nothing is written here until the loop below, so the first load meets no file at all.
    const std::filesystem::path file = temp.Path() / "mine.json";
    EXPECT_EQ(ErrorOf([&] { Settings{file}; }), file.string() + ": is missing");

    const std::pair<const char*, std::string> cases[] = {
        {"{\n\"ES3_ENCRYPT_KEY\": \"secret", "is not valid JSON (line 2)"},
        {"", "is not valid JSON (line 1)"},
        {"[]", "must hold a JSON object"},
        {R"({"base64": "yes"})", R"("base64" has the wrong type)"},
        {R"({"CDN": ""})", R"("CDN" is not a setting)"},
        {R"({"ES3_ENCRYPT_KEY": "secret"})", R"("ES3_ENCRYPT_KEY" needs at least 16 characters)"},
        {R"({"CDN_URL": "file:///etc"})", R"("CDN_URL" must be an http or https address)"},
        // Polling the site many times a second, and bounds that would be none.
        {R"({"remotePollSeconds": 1e-9})", R"("remotePollSeconds" must be at least 1)"},
        {R"({"remotePollSeconds": 0})", R"("remotePollSeconds" must be at least 1)"},
        {R"({"patchDocumentSeconds": 0.0004})", R"("patchDocumentSeconds" must be from 0.001 to 86400)"},
        {R"({"patchDocumentSeconds": -1})", R"("patchDocumentSeconds" must be from 0.001 to 86400)"},
        {R"({"patchDocumentSeconds": 1e300})", R"("patchDocumentSeconds" must be from 0.001 to 86400)"},
    };
    for (const auto& [text, problem] : cases) {
        WriteFileAtomically(file, text);
        EXPECT_EQ(ErrorOf([&] { Settings{file}; }), file.string() + ": " + problem);
    }
}

}  // namespace
