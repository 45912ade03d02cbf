// The bodies as the service receives them: sorted indented JSON, and form
// values that keep every character through the service's form decoding.

#include "web/frame/RequestBody.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// What a server does with a form body: "+" is a blank, "%XX" a byte.
QString formValue(const QByteArray& body, const QString& field)
{
    QByteArray spaced = body;
    spaced.replace('+', ' ');
    return QUrlQuery(QString::fromLatin1(spaced)).queryItemValue(field, QUrl::FullyDecoded);
}

TEST(RequestBodyTest, JsonIsIndentedWithKeysSorted)
{
    QJsonObject body;
    body.insert(QStringLiteral("snCode"), QStringLiteral("SN1"));
    body.insert(QStringLiteral("appVersion"), QStringLiteral("1.60"));
    body.insert(QStringLiteral("hostProductModel"), QStringLiteral("M1"));
    EXPECT_EQ(vorn::web::jsonBody(body),
              QByteArray("{\n    \"appVersion\": \"1.60\",\n    \"hostProductModel\": \"M1\",\n"
                         "    \"snCode\": \"SN1\"\n}\n"));
}

TEST(RequestBodyTest, FormValuesSurviveTheServersDecoding)
{
    const QStringList values{QStringLiteral("a+b@x.com"), QStringLiteral("p&ss=word"), QStringLiteral("two words"),
                             QStringLiteral("密码-ü"), QStringLiteral("100%")};
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        const QByteArray form = vorn::web::formBody({{QStringLiteral("email"), value}});
        ASSERT_TRUE(form.startsWith("data="));
        // One field only, in plain ASCII.
        EXPECT_EQ(form.count('&'), 0);
        EXPECT_EQ(form.count('='), 1);
        EXPECT_EQ(form.count('+'), 0);
        EXPECT_TRUE(QString::fromLatin1(form).toLatin1() == form && !form.contains(' '));
        const QJsonDocument data = QJsonDocument::fromJson(formValue(form, QStringLiteral("data")).toUtf8());
        EXPECT_EQ(data.object().value(QStringLiteral("email")).toString(), value);
        // Compact JSON inside the field.
        EXPECT_FALSE(formValue(form, QStringLiteral("data")).contains(u'\n'));
    }
}

TEST(RequestBodyTest, LoginFormKeepsNameAndPassword)
{
    const QByteArray form = vorn::web::loginFormBody(QStringLiteral("svc+1@x"), QStringLiteral("a&b=c d+é"));
    EXPECT_EQ(form, QByteArray("username=svc%2B1%40x&password=a%26b%3Dc%20d%2B%C3%A9"));
    EXPECT_EQ(formValue(form, QStringLiteral("username")), QStringLiteral("svc+1@x"));
    EXPECT_EQ(formValue(form, QStringLiteral("password")), QStringLiteral("a&b=c d+é"));
}

} // namespace
