/*
 * Fills a text table by copying one language column of the shared rows into the LangSetting
 * properties of the same key. The four constructors differ only in the object name and the column
 * they pass, and createLangSetting picks the class by language name.
 */
#include "LanguageTables.h"

#include "TextRows.h"

#include <QMetaProperty>
#include <QtDebug>

namespace {

using vorn::texts::TextRow;

// Writes through the property system, so that each key's change signal follows
// its assignment; a key the table does not know is reported, never added.
void fillTexts(LangSetting& table, const char* name, const char* TextRow::*column)
{
    table.setObjectName(QString::fromLatin1(name));
    const QMetaObject* meta = table.metaObject();
    for (std::size_t i = 0; i < vorn::texts::textRowCount; ++i) {
        const TextRow& row = vorn::texts::textRows[i];
        // The lookup is by name at run time and covers inherited properties, so LangSetting's keys
        // are found from a derived table. A misspelt key still compiles; it costs one warning and
        // the remaining rows are filled.
        const int index = meta->indexOfProperty(row.key);
        if (index < 0) {
            qWarning() << "Text table has no key" << row.key;
            continue;
        }
        meta->property(index).write(&table, QString::fromUtf8(row.*column));
    }
}

} // namespace

Chinese::Chinese(QObject* parent)
    : LangSetting(parent)
{
    fillTexts(*this, "Chinese", &TextRow::chinese);
}

English::English(QObject* parent)
    : LangSetting(parent)
{
    fillTexts(*this, "English", &TextRow::english);
}

Japanese::Japanese(QObject* parent)
    : LangSetting(parent)
{
    fillTexts(*this, "Japanese", &TextRow::japanese);
}

Korean::Korean(QObject* parent)
    : LangSetting(parent)
{
    fillTexts(*this, "Korean", &TextRow::korean);
}

namespace vorn::texts {

// The table is created without a parent, so its lifetime is the caller's to manage.
LangSetting* createLangSetting(const QString& language)
{
    if (language == QLatin1String("Chinese"))
        return new Chinese;
    if (language == QLatin1String("Korean"))
        return new Korean;
    if (language == QLatin1String("Japanese"))
        return new Japanese;
    return new English;
}

} // namespace vorn::texts
