// Which language the game speaks: the command line first, then the locale's preferences.
#include <gtest/gtest.h>

#include "app/language.h"

namespace {

struct Asked {
    QStringList arguments;
    std::optional<QString> language;
    bool known;
};

TEST(LanguageFromArguments, ReadsLangInEitherSpellingAndRefusesOthers) {
    const Asked cases[] = {
        {{"zelvon-block"}, std::nullopt, true},
        {{"zelvon-block", "--lang", "en"}, "en", true},
        {{"zelvon-block", "--lang=ja"}, "ja", true},
        {{"zelvon-block", "--lang", "ja", "--lang", "en"}, "en", true},  // the last one wins
        {{"zelvon-block", "--lang", "fr"}, "fr", false},
        {{"zelvon-block", "--lang", "EN"}, "EN", false},
        {{"zelvon-block", "--lang"}, "", false},
        {{"zelvon-block", "course.stages"}, std::nullopt, true},
    };
    for (const Asked& c : cases) {
        LanguageRequest request = languageFromArguments(c.arguments);
        QString shown = c.arguments.join(' ');
        EXPECT_EQ(request.asked, c.language) << shown.toStdString();
        EXPECT_EQ(request.known, c.known) << shown.toStdString();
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
