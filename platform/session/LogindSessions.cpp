/*
 * Answers session questions from text files below m_root: the kernel's audit session number of
 * this process, and logind's file for each session. activeConsoleSession() finds the session's
 * file and turns its name into a number; queryUserToken() turns that number back into the name and
 * reads the user from the same file. The names behind made-up numbers live in m_names, so such a
 * number means something only to the object that gave it out.
 */
#include "session/LogindSessions.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace vorn::session {

namespace {

// The audit session of a process that no login started.
constexpr std::uint32_t kUnsetAuditSession = 0xFFFFFFFF;
// Numbers of sessions whose names are not numbers start here.
constexpr std::uint32_t kFirstNamedSession = 0x80000000;

// A file that cannot be opened gives an empty map, which callers notice as missing keys. Of a key
// that occurs twice, the last value stays.
QHash<QString, QString> readKeyValues(const QString& path)
{
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const int equals = line.indexOf(QLatin1Char('='));
        // Only the first equals sign splits: "A=b=c" gives "b=c" for "A". Lines without one, or
        // with nothing before it, are skipped.
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

} // namespace

LogindSessions::LogindSessions(QString root)
    : m_root(std::move(root))
{
}

std::optional<std::uint32_t> LogindSessions::ownSessionId()
{
    QFile file(m_root + QStringLiteral("/proc/self/sessionid"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qulonglong id = file.readAll().trimmed().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    // The unset value 4294967295 becomes session 0, while a file that is missing or not a number
    // gives no answer at all.
    return id == kUnsetAuditSession ? 0u : static_cast<std::uint32_t>(id);
}

std::uint32_t LogindSessions::activeConsoleSession()
{
    const QDir folder(m_root + QStringLiteral("/run/systemd/sessions"));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        const QHash<QString, QString> values = readKeyValues(folder.filePath(name));
        // Both are needed, as a session can be active on another seat or on none. If several
        // match, the first in name order wins.
        if (values.value("ACTIVE") == QLatin1String("1") && values.value("SEAT") == QLatin1String("seat0"))
            return numberFor(name);
    }
    return kNoActiveSession;
}

std::uint32_t LogindSessions::numberFor(const QString& name)
{
    bool numeric = false;
    const uint number = name.toUInt(&numeric);
    // "7" stays 7. The first other name, say "c1", gets 0x80000000 and the next 0x80000001. A
    // numeric name of 0x80000000 or more is listed as well, so the two ranges cannot collide.
    if (numeric && number < kFirstNamedSession)
        return number;
    const QMutexLocker lock(&m_mutex);
    qsizetype index = m_names.indexOf(name);
    if (index < 0) {
        // Entries are never removed or reordered, because the index is part of a number already
        // handed out.
        m_names.append(name);
        index = m_names.size() - 1;
    }
    return kFirstNamedSession + std::uint32_t(index);
}

QString LogindSessions::nameFor(std::uint32_t number)
{
    if (number < kFirstNamedSession)
        return QString::number(number);
    const QMutexLocker lock(&m_mutex);
    // value() returns an empty string for an index past the end, as for kNoActiveSession, whose
    // index would be 2147483647.
    return m_names.value(qsizetype(number - kFirstNamedSession));
}

std::optional<UserToken> LogindSessions::queryUserToken(std::uint32_t session)
{
    const QString name = nameFor(session);
    if (name.isEmpty())
        return std::nullopt;
    const QHash<QString, QString> values = readKeyValues(m_root + QStringLiteral("/run/systemd/sessions/") + name);
    bool ok = false;
    const uint uid = values.value("UID").toUInt(&ok);
    // The ok flag decides and not the number, since uid 0 is valid. A missing session file ends
    // here too, because an empty text does not convert.
    if (!ok || values.value("USER").isEmpty())
        return std::nullopt;
    return UserToken{values.value("USER"), uid};
}

std::optional<UserToken> LogindSessions::duplicateToken(const UserToken& token)
{
    return token;
}

UserProcessResult LogindSessions::runAsUser(const UserToken&, const QString& program, const QStringList& arguments)
{
    return runAndWait(program, arguments);
}

} // namespace vorn::session
