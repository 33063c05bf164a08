/*
 * Keeps the sound-effects choice in an INI file through QSettings. readPlayerSettings accepts an
 * existing file only when settingsIn can read it and finds a valid value; otherwise it clears the
 * path and writes the defaults through writePlayerSettings. Failures are told on the problems
 * stream, and the caller still gets settings to use.
 */
#include "platform/player_settings_file.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <optional>
#include <system_error>

#include "platform/translation.h"

namespace {

// Qt's INI format turns the part before the slash into a section: effects= under [sound].
const QString kSoundKey = QStringLiteral("sound/effects");

QString qtPath(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

// Qt's reader passes over what it cannot make sense of; a file that is not text at all is
// damaged all the same.
bool readsAsText(const std::filesystem::path& file) {
    QFile in(qtPath(file));
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    if (bytes.contains('\0')) return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(bytes);
    return !utf8.hasError();
}

// The settings the file holds, or nothing when it cannot be read or holds what no setting is.
std::optional<PlayerSettings> settingsIn(const std::filesystem::path& file) {
    if (!readsAsText(file)) return std::nullopt;
    QSettings ini(qtPath(file), QSettings::IniFormat);
    PlayerSettings settings;
    // A setting the file does not name keeps its default.
    const QString sound = ini.value(kSoundKey, settings.sound).toString();
    if (ini.status() != QSettings::NoError) return std::nullopt;
    // Compared as words because QVariant's toBool would take an unknown word such as "maybe" for
    // true. The default passes too, since a bool converts to "true" or "false".
    if (sound != QLatin1String("true") && sound != QLatin1String("false")) return std::nullopt;
    settings.sound = sound == QLatin1String("true");
    return settings;
}

}  // namespace

std::filesystem::path playerSettingsPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(config.toStdString()) / "zelvon-block" / "settings.ini";
}

PlayerSettings readPlayerSettings(const std::filesystem::path& file, std::ostream& problems) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link to nothing counts as existing and is
    // replaced below.
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file, error));
    if (exists) {
        if (std::optional<PlayerSettings> settings = settingsIn(file)) return *settings;
        problems << "zelvon-block: "
                 << fillPlaces(translate("messages",
                                         "the settings file %1 cannot be read; it starts again "
                                         "with the defaults"),
                               {file.string()})
                 << "\n";
        // remove_all also clears a folder of this name. Old content must go, since QSettings
        // merges into the keys a file already holds.
        std::filesystem::remove_all(file, error);
    }
    const PlayerSettings defaults;
    writePlayerSettings(file, defaults, problems);
    return defaults;
}

void writePlayerSettings(const std::filesystem::path& file, const PlayerSettings& settings,
                         std::ostream& problems) {
    QSettings ini(qtPath(file), QSettings::IniFormat);
    ini.setValue(kSoundKey, settings.sound);
    // Without sync the write would wait until after the status check below, and a failure would go
    // untold.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        problems << "zelvon-block: "
                 << fillPlaces(translate("messages", "the settings cannot be saved in %1"),
                               {file.string()})
                 << "\n";
    }
}
