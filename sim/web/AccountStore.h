#pragma once
// The accounts of the service's users, the verification codes it "sends",
// and what a passed code check allows: a password recovery, or unbinding
// the phone, for that one account, once.
//
// "accounts.json": {"accounts": [{"email", "password", "userName",
//   "countryAreaCode" (without "+"), "mobileNumber", "locked", "picture"}]}

#include "web/Fixture.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vorn::websim {

struct Account {
    QString email;
    QString password;
    QString userName;
    QString countryAreaCode;
    QString mobileNumber;
    bool locked = false;
    QByteArray picture;      // empty: none
    QString pictureSuffix;   // "png", "jpg", "svg"
};

// A code as the service sent it, for tests to read as a user reads a message.
struct SentCode {
    QString channel;           // "email" or "sms"
    QString target;            // the address, or area code + " " + number
    QString verificationType;  // "register_email", "recover_pw_sms", ...
    QString email;             // the account the request named (may be empty)
    QString code;
};

class AccountStore {
public:
    enum class Grant { RecoverPassword, UnbindPhone };

    void load(const Fixture& fixture);

    Account* byEmail(const QString& email);
    Account* byPhone(const QString& countryAreaCode, const QString& mobileNumber);
    void add(const Account& account) { m_accounts.append(account); }

    static QString phoneTarget(const QString& countryAreaCode, const QString& mobileNumber);

    // Records a new code for the target and returns it.
    QString send(const QString& channel, const QString& target, const QString& verificationType,
                 const QString& email);
    // Whether the code is one not yet used that was sent to the target; a
    // match is used up and its sending returned.
    bool useCode(const QString& target, const QString& code, SentCode* matched);
    QList<SentCode> sent() const { return m_sent; }
    // The code the next sending gives instead of a random one, so that a
    // test can pick one that no other number of what it watches could match.
    void setNextCode(const QString& code) { m_nextCode = code; }

    void grant(const QString& email, Grant grant);
    // Whether a passed check allowed this for the account; used up when so.
    bool takeGrant(const QString& email, Grant grant);

private:
    struct Allowed {
        QString email;
        Grant grant;
    };
    struct Issued {
        SentCode sent;
        bool used = false;
    };

    QList<Account> m_accounts;
    QList<SentCode> m_sent;
    QList<Issued> m_issued;
    QList<Allowed> m_allowed;
    QString m_nextCode;
};

} // namespace vorn::websim
