#include "texts/CountryCodes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// In the order QJsonObject lists its keys.
const QStringList members{"chinese_name", "country_code", "english_name", "phone_code"};

QJsonArray countries()
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(vorn::texts::countryCodeJson().toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.array();
}

// The rows as the area-code pickers order them: grouped by the English
// initial from A to Z, in the order of the file within a group.
QJsonArray pickerRows(const QJsonArray& entries)
{
    QJsonArray rows;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (const QJsonValue& entry : entries)
            if (entry[QStringLiteral("english_name")].toString().startsWith(QLatin1Char(letter)))
                rows.append(entry);
    return rows;
}

// The first row whose "+" code begins with what the user typed, as the picker finds it.
QString rowForTyped(const QJsonArray& rows, const QString& typed)
{
    for (const QJsonValue& row : rows)
        if ((QLatin1Char('+') + row[QStringLiteral("phone_code")].toString()).startsWith(typed))
            return row[QStringLiteral("english_name")].toString();
    return {};
}

} // namespace

TEST(CountryCodes, ResourceHoldsEveryCountryWithTheFourTextMembers)
{
    const QJsonArray entries = countries();
    ASSERT_EQ(entries.size(), 233);
    const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QRegularExpression alpha2(QStringLiteral("^[A-Z]{2}$"));
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const std::string name = entry.value("english_name").toString().toStdString();
        ASSERT_EQ(entry.keys().join(',').toStdString(), members.join(',').toStdString()) << name;
        for (const QString& member : members)
            EXPECT_TRUE(entry.value(member).isString() && !entry.value(member).toString().isEmpty())
                << name << " " << member.toStdString();
        EXPECT_TRUE(digits.match(entry.value("phone_code").toString()).hasMatch()) << name;
        EXPECT_TRUE(alpha2.match(entry.value("country_code").toString()).hasMatch()) << name;
        const QChar initial = entry.value("english_name").toString().front();
        EXPECT_TRUE(initial >= QLatin1Char('A') && initial <= QLatin1Char('Z')) << name;
    }
}

TEST(CountryCodes, TypedCodesFindTheRowsThePickersOffer)
{
    const QJsonArray rows = pickerRows(countries());
    const struct {
        const char* typed;
        const char* country;
    } cases[] = {
        {"+1", "Alaska"},           // its own area code, and the A group comes first
        {"+1809", "Dominican Republic"},
        {"+7", "Kazakhstan"},       // ahead of the Russian Federation
        {"+34", "Islas Canarias"},  // listed under I, ahead of Spain
        {"+86", "China"},
        {"+44", "United Kingdom"},
        {"+999", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowForTyped(rows, QString::fromLatin1(c.typed)), QString::fromUtf8(c.country)) << c.typed;
}

TEST(CountryCodes, EntriesCarryTranslatedNamesAndTheirCallingCodes)
{
    const QJsonArray entries = countries();
    const struct {
        const char* english;
        const char* chinese;
        const char* country;
        const char* phone;
    } cases[] = {
        {"China", "中国", "CN", "86"},
        {"Canada", "加拿大", "CA", "1"},
        {"United States", "美国", "US", "1"},
        {"Jamaica", "牙买加", "JM", "1876"},  // North American territories dial with their area code
        {"South Korea", "韩国", "KR", "82"},
        {"Kazakhstan", "哈萨克斯坦", "KZ", "7"},
    };
    for (const auto& c : cases) {
        QJsonObject found;
        for (const QJsonValue& entry : entries)
            if (entry[QStringLiteral("english_name")].toString() == QLatin1String(c.english))
                found = entry.toObject();
        EXPECT_EQ(found.value("chinese_name").toString(), QString::fromUtf8(c.chinese)) << c.english;
        EXPECT_EQ(found.value("country_code").toString(), QLatin1String(c.country)) << c.english;
        EXPECT_EQ(found.value("phone_code").toString(), QLatin1String(c.phone)) << c.english;
    }
}
