#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/program_folder.h"
#include "platform/translation.h"

LanguageRequest languageFromArguments(const std::vector<std::string>& arguments) {
    LanguageRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--lang" && i + 1 < arguments.size()) {
            request.asked = arguments[++i];
        } else if (a.starts_with("--lang=")) {
            request.asked = a.substr(7);
        } else if (a == "--lang") {
            request.asked = std::string();
        } else {
            request.rest.push_back(a);
        }
    }
    request.known =
        !request.asked || kShippedLanguages.contains(QString::fromStdString(*request.asked));
    return request;
}

std::optional<int> refuseUnknownLanguage(const LanguageRequest& request, std::string_view program,
                                         std::ostream& err) {
    if (request.known) return std::nullopt;
    err << program << ": "
        << fillPlaces(translate("main", "--lang takes ja or en, not \"%1\""),
                      {request.asked.value_or("")})
        << "\n";
    return 2;
}

QString languageForLocale(const QStringList& uiLanguages) {
    for (const QString& ui : uiLanguages) {
        // "ja-JP", "en_GB", "ja": the language is what comes before the region.
        QString language = ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (kShippedLanguages.contains(language)) return language;
    }
    return QStringLiteral("en");
}

QString chosenLanguage(const LanguageRequest& request) {
    return request.asked ? QString::fromStdString(*request.asked)
                         : languageForLocale(QLocale::system().uiLanguages());
}

std::filesystem::path catalogueFolder(const std::filesystem::path& contentFolder) {
    return contentFolder / "translations";
}

std::filesystem::path catalogueFolderOfTool(const std::filesystem::path& programFolder) {
    std::filesystem::path installed = catalogueFolder(installedDataFolder(programFolder));
    std::error_code ignored;
    return std::filesystem::is_directory(installed, ignored)
               ? installed
               : catalogueFolder(programFolder / ".." / "game");
}

namespace {

// Live as long as the program: Qt keeps a pointer to an installed translator.
QTranslator& translator() {
    static QTranslator the;
    return the;
}

// Qt's own texts (the Yes and No of a question, a file dialog's) in the same language, from
// Qt's catalogues where the system has them; without them Qt speaks English.
QTranslator& qtTranslator() {
    static QTranslator the;
    return the;
}

}  // namespace

void teachTheApplication() {
    if (!QCoreApplication::instance()) return;
    for (QTranslator* catalogue : {&qtTranslator(), &translator()}) {
        if (catalogue->isEmpty()) continue;
        QCoreApplication::removeTranslator(catalogue);
        QCoreApplication::installTranslator(catalogue);
    }
}

std::string installLanguage(const QString& language, const std::filesystem::path& folder) {
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&qtTranslator());
        QCoreApplication::removeTranslator(&translator());
    }
    // Loading drops what the translator held before; where the system has no catalogue of Qt's
    // for the language, Qt speaks English.
    static_cast<void>(qtTranslator().load(QStringLiteral("qtbase_") + language,
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QString file = QStringLiteral("zelvon-block_") + language;
    if (!translator().load(file, QString::fromStdString(folder.string()))) {
        installCatalogue({});
        return fillPlaces(translate("language", "%1.qm: the catalogue cannot be read in %2"),
                          {file.toStdString(), folder.string()});
    }
    teachTheApplication();
    // Straight from the catalogue, so that a program speaks before it has an application.
    installCatalogue([](const char* context, const char* source) {
        QString text = translator().translate(context, source);
        return text.isEmpty() ? std::string(source) : text.toStdString();
    });
    return {};
}

LanguageRequest speakTheToolsLanguage(int argc, char** argv) {
    LanguageRequest language =
        languageFromArguments(std::vector<std::string>(argv + 1, argv + argc));
    installLanguage(chosenLanguage(language.known ? language : LanguageRequest{}),
                    catalogueFolderOfTool(programFolder()));
    return language;
}
