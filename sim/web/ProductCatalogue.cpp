/*
 * Looks up parts of the product document and reduces them to one language. The constructor fetches
 * the document and picks the language; text(), host() and accessories() then select values and
 * pass them through localised(), while picturePath() needs no language. Texts given per language
 * are recognised by their keys alone, so they may stand at any depth.
 */
#include "web/ProductCatalogue.h"

namespace vorn::websim {

namespace {

const QString kLanguages[] = {QStringLiteral("zh-CN"), QStringLiteral("en-US"), QStringLiteral("ja-JP"),
                              QStringLiteral("ko-KR")};
const QString kFallback = QStringLiteral("en-US");

// True only when every key is a known language: {"en-US": "A", "ja-JP": "B"} is a text, while
// {"en-US": "A", "note": "B"} stays an ordinary object. An empty object does not count, as
// localised() would find no value in it.
bool isPerLanguage(const QJsonObject& object)
{
    if (object.isEmpty())
        return false;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(std::begin(kLanguages), std::end(kLanguages), it.key()) == std::end(kLanguages))
            return false;
    return true;
}

// The members of the second over those of the first, objects member by member.
QJsonObject overlaid(QJsonObject base, const QJsonObject& over)
{
    for (auto it = over.begin(); it != over.end(); ++it) {
        const QJsonValue below = base.value(it.key());
        const QJsonValue value = it.value();
        base.insert(it.key(), below.isObject() && value.isObject()
                                  ? QJsonValue(overlaid(below.toObject(), value.toObject()))
                                  : value);
    }
    return base;
}

// 5 and "5" both give 5; a text that is no number gives 0.
int codeOf(const QJsonValue& value)
{
    return value.isString() ? value.toString().toInt() : value.toInt();
}

} // namespace

// The fixture is kept by reference and must outlive the catalogue. Of "ja-JP,en;q=0.8" only the
// first item, "ja-JP", is used.
ProductCatalogue::ProductCatalogue(const Fixture& fixture, const QString& acceptLanguage)
    : m_fixture(fixture),
      m_products(fixture.document(QStringLiteral("products"))),
      m_language(acceptLanguage.section(QLatin1Char(','), 0, 0).trimmed())
{
}

QJsonValue ProductCatalogue::localised(const QJsonValue& value) const
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(localised(item));
        return out;
    }
    if (!value.isObject())
        return value;
    const QJsonObject object = value.toObject();
    // Only the exact key counts: "ja" does not find "ja-JP" and gets the English text.
    if (isPerLanguage(object))
        return object.contains(m_language) ? object.value(m_language) : object.value(kFallback);
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), localised(it.value()));
    return out;
}

QJsonValue ProductCatalogue::text(const QString& member) const
{
    return localised(m_products.value(member));
}

QJsonObject ProductCatalogue::host(const QString& productModel) const
{
    QJsonObject shared, own;
    for (const QJsonValue& value : m_products.value(QStringLiteral("hosts")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString model = entry.value(QStringLiteral("productModel")).toString();
        if (model == QLatin1String("*"))
            shared = entry;
        else if (model == productModel && !model.isEmpty() && own.isEmpty())
            own = entry;
    }
    // Merged before the language is chosen, so a model that overrides just "en-US" keeps the
    // shared "ja-JP" text.
    return localised(overlaid(shared, own)).toObject();
}

QJsonArray ProductCatalogue::accessories(const QJsonArray& codes) const
{
    QJsonArray out;
    // Runs over the catalogue rather than the codes, so the result keeps the document's order and
    // a code listed twice adds its accessory once.
    for (const QJsonValue& value : m_products.value(QStringLiteral("accessories")).toArray()) {
        const int code = codeOf(value.toObject().value(QStringLiteral("accessoryCode")));
        for (const QJsonValue& wanted : codes)
            if (codeOf(wanted) == code) {
                out.append(localised(value));
                break;
            }
    }
    return out;
}

QString ProductCatalogue::picturePath(const QString& guid) const
{
    return m_fixture.filePath(m_products.value(QStringLiteral("pictures")).toObject().value(guid).toString());
}

} // namespace vorn::websim
