/*
 * Holds the accounts read from the fixture, and the short-lived state around them: codes sent,
 * codes still open, and permissions granted. A code made by send is logged in m_sent and put in
 * m_issued, where useCode finds it by target and marks it used. A permission left by grant is
 * removed by the takeGrant that finds it. Calling load starts over, dropping codes, permissions
 * and a preset next code along with the accounts.
 */
#include "web/AccountStore.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRandomGenerator>
#include <utility>

namespace vorn::websim {

namespace {

bool sameEmail(const QString& a, const QString& b)
{
    // An empty address matches nothing, not even another empty one, so an account without an email
    // can't be found by a blank request.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void AccountStore::load(const Fixture& fixture)
{
    m_accounts.clear();
    m_sent.clear();
    m_issued.clear();
    m_allowed.clear();
    m_nextCode.clear();
    const QJsonArray accounts = fixture.document(QStringLiteral("accounts")).value(QStringLiteral("accounts")).toArray();
    for (const QJsonValue& value : accounts) {
        const QJsonObject entry = value.toObject();
        Account account;
        account.email = entry.value(QStringLiteral("email")).toString();
        account.password = entry.value(QStringLiteral("password")).toString();
        account.userName = entry.value(QStringLiteral("userName")).toString();
        account.countryAreaCode = entry.value(QStringLiteral("countryAreaCode")).toString().remove(QLatin1Char('+'));
        account.mobileNumber = entry.value(QStringLiteral("mobileNumber")).toString();
        account.locked = entry.value(QStringLiteral("locked")).toBool();
        // A missing or refused path comes back empty, which leaves both the picture and its suffix
        // empty.
        const QString picture = fixture.filePath(entry.value(QStringLiteral("picture")).toString());
        account.picture = readFile(picture);
        account.pictureSuffix = QFileInfo(picture).suffix().toLower();
        m_accounts.append(account);
    }
}

Account* AccountStore::byEmail(const QString& email)
{
    // The pointer returned leads into m_accounts, so it must not be kept across add or load, which
    // can move or drop the entries.
    for (Account& account : m_accounts)
        if (sameEmail(account.email, email))
            return &account;
    return nullptr;
}

Account* AccountStore::byPhone(const QString& countryAreaCode, const QString& mobileNumber)
{
    // Both sides go through phoneTarget, so "+49" with "123" and "49" with "123" both become "49
    // 123" and match.
    const QString target = phoneTarget(countryAreaCode, mobileNumber);
    for (Account& account : m_accounts)
        if (!account.mobileNumber.isEmpty() && phoneTarget(account.countryAreaCode, account.mobileNumber) == target)
            return &account;
    return nullptr;
}

QString AccountStore::phoneTarget(const QString& countryAreaCode, const QString& mobileNumber)
{
    return QString(countryAreaCode).remove(QLatin1Char('+')) + QLatin1Char(' ') + mobileNumber;
}

QString AccountStore::send(const QString& channel, const QString& target, const QString& verificationType,
                           const QString& email)
{
    // Four digits, as the code screens take them.
    const QString code = m_nextCode.isEmpty()
        ? QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10, QLatin1Char('0'))
        : std::exchange(m_nextCode, QString());
    // A preset code has been swapped out for an empty string by now, so it serves one sending; a
    // random draw of 42 is padded to "0042".
    const SentCode sent{channel, target, verificationType, email, code};
    m_sent.append(sent);
    m_issued.append({sent, false});
    return code;
}

bool AccountStore::useCode(const QString& target, const QString& code, SentCode* matched)
{
    for (Issued& issued : m_issued) {
        // Earlier codes for a target stay valid when a new one is sent; if two are equal, the
        // older is used up first.
        if (issued.used || issued.sent.target != target || code.isEmpty() || issued.sent.code != code)
            continue;
        issued.used = true;
        *matched = issued.sent;
        return true;
    }
    return false;
}

void AccountStore::grant(const QString& email, Grant grant)
{
    m_allowed.append({email, grant});
}

bool AccountStore::takeGrant(const QString& email, Grant grant)
{
    for (qsizetype i = 0; i < m_allowed.size(); ++i) {
        if (m_allowed[i].grant == grant && sameEmail(m_allowed[i].email, email)) {
            // One entry goes per call, so a permission granted twice can be taken twice.
            m_allowed.removeAt(i);
            return true;
        }
    }
    return false;
}

} // namespace vorn::websim
