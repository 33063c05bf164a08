// Which language the game speaks: the command line first, then the locale's preferences.
#include <gtest/gtest.h>

#include "platform/language.h"

namespace {

struct Asked {
    std::vector<std::string> arguments;
    std::optional<std::string> language;
    bool known;
    std::vector<std::string> rest;
};

TEST(LanguageFromArguments, ReadsLangInEitherSpellingRefusesOthersAndLeavesTheRest) {
    const Asked cases[] = {
        {{}, std::nullopt, true, {}},
        {{"--lang", "en"}, "en", true, {}},
        {{"--lang=ja"}, "ja", true, {}},
        {{"--lang", "ja", "--lang", "en"}, "en", true, {}},  // the last one wins
        {{"--lang", "fr"}, "fr", false, {}},
        {{"--lang", "EN"}, "EN", false, {}},
        {{"--lang"}, "", false, {}},
        {{"course.stages"}, std::nullopt, true, {"course.stages"}},
        {{"a.stages", "--lang", "en", "b.stages"}, "en", true, {"a.stages", "b.stages"}},
    };
    for (const Asked& c : cases) {
        LanguageRequest request = languageFromArguments(c.arguments);
        std::string shown;
        for (const std::string& a : c.arguments) shown += a + " ";
        EXPECT_EQ(request.asked, c.language) << shown;
        EXPECT_EQ(request.known, c.known) << shown;
        EXPECT_EQ(request.rest, c.rest) << shown;
    }
}

struct Preferred {
    QStringList ui_languages;
    const char* language;
};

// Japanese for ja, English for every other locale; a list of preferences (LANGUAGE) is read in
// order, so a first choice the game lacks gives way to the next one it has.
TEST(LanguageForLocale, TakesTheFirstShippedLanguageElseEnglish) {
    const Preferred cases[] = {
        {{"ja-JP", "ja"}, "ja"},
        {{"ja"}, "ja"},
        {{"en-US", "en"}, "en"},
        {{"de-DE", "de"}, "en"},
        {{"C"}, "en"},
        {{}, "en"},
        {{"fr-FR", "ja-JP"}, "ja"},
        {{"en-GB", "ja-JP"}, "en"},
        {{"jam"}, "en"},
    };
    for (const Preferred& c : cases) {
        EXPECT_EQ(languageForLocale(c.ui_languages), QLatin1String(c.language))
            << c.ui_languages.join(',').toStdString();
    }
}

}  // namespace
