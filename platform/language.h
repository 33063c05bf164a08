#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class QTranslator;

// The player's language: Japanese for a Japanese locale, English for every other, unless the
// command line says `--lang ja` or `--lang en`.

// The languages the game ships a catalogue for; the first is the game's own.
inline const QStringList kShippedLanguages = {QStringLiteral("ja"), QStringLiteral("en")};

// What the command line (without the program's name) asked for: nothing, a shipped language, or
// a word the game does not know (returned as given, for the message); and the arguments left
// once `--lang` and its value are taken out.
struct LanguageRequest {
    std::optional<std::string> asked;
    bool known = true;
    std::vector<std::string> rest;
};
LanguageRequest languageFromArguments(const std::vector<std::string>& arguments);

// A language the game does not know, refused in the language the program already speaks:
// "PROGRAM: --lang takes ja or en, not "xx"" on `err` and the exit status 2; nothing for a
// known one.
std::optional<int> refuseUnknownLanguage(const LanguageRequest& request, std::string_view program,
                                         std::ostream& err);

// The language for the locale's preferred languages (as Qt reads LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG): the first one the game ships, English when none is.
QString languageForLocale(const QStringList& uiLanguages);

// The language a program speaks: the one `--lang` asked for, else the locale's.
QString chosenLanguage(const LanguageRequest& request);

// The folder of the catalogues: beside the shipped content, in `translations/`.
std::filesystem::path catalogueFolder(const std::filesystem::path& contentFolder);

// The catalogues of a program other than the game (the editor, the stage tool): beside the
// installed game's content, else in the build's game folder next to the program's folder.
std::filesystem::path catalogueFolderOfTool(const std::filesystem::path& programFolder);

// Loads the language's catalogue and makes every text go through it: the game's (translate() in
// the handlers and the command lines) at once, Qt's own (tr() in the window and the editor) once
// there is an application. A program that speaks before its application exists (--help, a
// usage error) calls teachTheApplication() once it has one. A catalogue that cannot be read
// leaves the game's own texts; the returned text says why, empty when all went well.
std::string installLanguage(const QString& language, const std::filesystem::path& folder);
void teachTheApplication();

// A program other than the game (the editor, the stage tool) takes `--lang` from its command line
// and speaks the language chosen, from the catalogues beside its folder; an unknown language is
// left to refuseUnknownLanguage, told in the locale's. Returns what the command line asked.
LanguageRequest speakTheToolsLanguage(int argc, char** argv);
