#include "platform/language.h"

#include <QCoreApplication>
#include <QTranslator>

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

QString languageForLocale(const QStringList& uiLanguages) {
    for (const QString& ui : uiLanguages) {
        // "ja-JP", "en_GB", "ja": the language is what comes before the region.
        QString language = ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (kShippedLanguages.contains(language)) return language;
    }
    return QStringLiteral("en");
}

std::filesystem::path catalogueFolder(const std::filesystem::path& contentFolder) {
    return contentFolder / "translations";
}

std::string installLanguage(const QString& language, const std::filesystem::path& folder) {
    // Lives as long as the program: Qt keeps a pointer to an installed translator.
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    QString file = QStringLiteral("zelvon-block_") + language;
    if (!translator.load(file, QString::fromStdString(folder.string()))) {
        installCatalogue({});
        return fillPlaces(translate("language", "%1.qm: the catalogue cannot be read in %2"),
                          {file.toStdString(), folder.string()});
    }
    QCoreApplication::installTranslator(&translator);
    installCatalogue([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    return {};
}
