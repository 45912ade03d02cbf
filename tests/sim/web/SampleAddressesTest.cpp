// Every web address of the sample data, read from its files, as the pages'
// links build it: the service sends addresses without scheme, and a link
// must open the address its page shows, not the fall-back product site.
#include "WebSimTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace vorn::websim::test {
namespace {

struct Address {
    QString where;
    QString text;
};

// Every text under a member whose name ends in "Website" or is "website",
// wherever it stands (language tables included).
void collect(const QJsonValue& value, const QString& where, bool address, QList<Address>& found)
{
    if (value.isString() && address)
        found.append({where, value.toString()});
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            collect(array.at(i), where + QStringLiteral("/%1").arg(i), address, found);
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            const bool named = address || member.key().endsWith(QLatin1String("Website"))
                || member.key() == QLatin1String("website");
            collect(member.value(), where + QLatin1Char('/') + member.key(), named, found);
        }
    }
}

QList<Address> sampleAddresses()
{
    QList<Address> found;
    QDirIterator files(sampleFixture(), {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        collect(QJsonDocument::fromJson(file.readAll()).object(), file.fileName(), false, found);
    }
    return found;
}

// The links' own script, as the pages load it.
QJSValue linkBuilder(QJSEngine& engine)
{
    QFile script(QStringLiteral(VORN_WEB_ADDRESS_SCRIPT));
    EXPECT_TRUE(script.open(QIODevice::ReadOnly));
    QString source = QString::fromUtf8(script.readAll());
    source.replace(QStringLiteral(".pragma library"), QString());
    const QJSValue evaluated = engine.evaluate(source, script.fileName());
    EXPECT_FALSE(evaluated.isError()) << evaluated.toString().toStdString();
    return engine.globalObject().property(QStringLiteral("https"));
}

TEST(SampleAddressesTest, EveryLinkOpensTheAddressItsPageShows)
{
    QJSEngine engine;
    QJSValue https = linkBuilder(engine);
    ASSERT_TRUE(https.isCallable());
    const QList<Address> addresses = sampleAddresses();
    // The service record, the FAQ and play sites, each accessory's two and
    // each recommendation's: a sample without them shows this test nothing.
    ASSERT_GE(addresses.size(), 10);
    const QString fallBack = QStringLiteral("fallback.example.com");
    for (const Address& address : addresses) {
        const QString opened = https.call({address.text, fallBack}).toString();
        EXPECT_EQ(opened.toStdString(), "https://" + address.text.toStdString() + "/")
            << address.where.toStdString() << ": \"" << address.text.toStdString() << "\"";
    }
}

} // namespace
} // namespace vorn::websim::test
