#pragma once
// "products.json" read in one language: the texts given per language become
// the one the client asked for (English when it asked for another).

#include "web/Fixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace vorn::websim {

class ProductCatalogue {
public:
    ProductCatalogue(const Fixture& fixture, const QString& acceptLanguage);

    // A top-level member, in the language.
    QJsonValue text(const QString& member) const;
    // The PC model's entry of "hosts" over the "*" entry, which holds what
    // the models share and answers for any other model.
    QJsonObject host(const QString& productModel) const;
    // The accessories whose codes are listed (numbers or texts of numbers).
    QJsonArray accessories(const QJsonArray& codes) const;
    // The file of a product picture; empty for an unknown guid.
    QString picturePath(const QString& guid) const;

private:
    QJsonValue localised(const QJsonValue& value) const;

    const Fixture& m_fixture;
    QJsonObject m_products;
    QString m_language;
};

} // namespace vorn::websim
