/*
 * Carries a course path over a local socket from one process to another. Both ends derive the same
 * socket name from the records folder, so neither needs to be told where the other is. The
 * listener reacts to Qt signals on its thread's event loop, while the sender blocks through
 * connect, write and answer in turn.
 */
#include "platform/course_channel.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr char kAnswer[] = "ok\n";

// One socket per user and records folder: in the user's runtime folder where there is one, else
// in the temporary folder under the user's number.
QString channelName(const fs::path& recordsFolder) {
    // Different spellings of one folder must lead to one name, so links and dots are resolved
    // first. If that fails, the path is used as given.
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(recordsFolder, error);
    // Sixteen hex digits keep the name short, since a Unix socket path is limited to about a
    // hundred bytes.
    const QByteArray digest =
        QCryptographicHash::hash(
            QByteArray::fromStdString((error ? recordsFolder : folder).string()),
            QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = !runtime.isEmpty() && QDir(runtime).exists() ? runtime : QDir::tempPath();
    return QStringLiteral("%1/zelvon-block-%2-%3")
        .arg(base)
        .arg(::getuid())
        .arg(QString::fromLatin1(digest));
}

}  // namespace

CourseListener::CourseListener(const fs::path& recordsFolder,
                               std::function<void(const fs::path&)> onCourse)
    : server_(std::make_unique<QLocalServer>()), on_course_(std::move(onCourse)) {
    const QString name = channelName(recordsFolder);
    // Must come before listen, which creates the socket with these access rights.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        // A socket left by a game that crashed answers nobody: take its place. One that answers
        // belongs to a game still running, which keeps it.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(500)) return;
        QLocalServer::removeServer(name);
        if (!server_->listen(name)) return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // A path can arrive in pieces; nothing is read until its newline is there.
                if (!socket->canReadLine()) return;
                const QByteArray line = socket->readLine().trimmed();
                // The answer goes out before the callback runs, so a slow callback does not keep
                // the sender waiting.
                socket->write(kAnswer);
                socket->flush();
                if (!line.isEmpty()) on_course_(fs::path(line.toStdString()));
            });
        }
    });
}

// Defined here because unique_ptr needs the complete QLocalServer to delete it, and the header
// merely declares that class.
CourseListener::~CourseListener() = default;

bool CourseListener::listening() const {
    return server_->isListening();
}

bool handCourseToRunningGame(const fs::path& recordsFolder, const fs::path& course, int waitMs) {
    QLocalSocket socket;
    socket.connectToServer(channelName(recordsFolder));
    if (!socket.waitForConnected(waitMs)) return false;
    socket.write(QByteArray::fromStdString(course.string()) + '\n');
    if (!socket.waitForBytesWritten(waitMs)) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(waitMs)) return false;
    }
    // readLine keeps the newline, so it is part of the comparison.
    return socket.readLine() == kAnswer;
}
