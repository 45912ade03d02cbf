/*
 * Holds the fields of one current product and a growing list of snapshots of such products. A
 * writer sets the fields one by one and then calls keepAnnounced, which copies them into the list
 * as one entry. Getters and setters lock per field, while keepAnnounced locks once for the whole
 * copy. clearAnnounced empties only the list and leaves the current product as it is.
 */
#include "core/productdata/Recommend.h"

#include "core/productdata/ProductDataField.h"
#include "singleton/SingletonAccessor.h"

using vorn::core::lockedRead;
using vorn::core::lockedWrite;

recommend* recommend::instance()
{
    return vorn::createdOnce<recommend>([] { return new recommend; });
}

QString recommend::getGuid() { return lockedRead(mutex, guid); }
QString recommend::getCode() { return lockedRead(mutex, code); }
QString recommend::getName() { return lockedRead(mutex, name); }
QString recommend::getModel() { return lockedRead(mutex, model); }
QString recommend::getDescription() { return lockedRead(mutex, description); }
QString recommend::getMoney() { return lockedRead(mutex, money); }
double recommend::getPrice() { return lockedRead(mutex, price); }
QString recommend::getPurchaseLink() { return lockedRead(mutex, purchaseLink); }
QString recommend::getImagePath() { return lockedRead(mutex, imagePath); }
int recommend::getSortNo() { return lockedRead(mutex, sortNo); }
int recommend::getVisibleFlag() { return lockedRead(mutex, visibleFlag); }

void recommend::setCode(const QString& value) { lockedWrite(mutex, code, value); }
void recommend::setName(const QString& value) { lockedWrite(mutex, name, value); }
void recommend::setModel(const QString& value) { lockedWrite(mutex, model, value); }
void recommend::setDescription(const QString& value) { lockedWrite(mutex, description, value); }
void recommend::setMoney(const QString& value) { lockedWrite(mutex, money, value); }
void recommend::setPrice(double value) { lockedWrite(mutex, price, value); }
void recommend::setPurchaseLink(const QString& value) { lockedWrite(mutex, purchaseLink, value); }
void recommend::setImagePath(const QString& value) { lockedWrite(mutex, imagePath, value); }
void recommend::setSortNo(int value) { lockedWrite(mutex, sortNo, value); }
void recommend::setVisibleFlag(int value) { lockedWrite(mutex, visibleFlag, value); }

// Returns a copy of the list, so entries added later do not appear in a list the caller already
// holds.
QVariantList recommend::getAnnounced() { return lockedRead(mutex, announced); }

void recommend::clearAnnounced() { lockedWrite(mutex, announced, QVariantList()); }

// Call it after all setters for the product. A field that was not set again keeps the previous
// product's value: with price 10 set for code "A", then only the code changed to "B", the second
// entry also has price 10. Equal products are not filtered out.
void recommend::keepAnnounced()
{
    // The fields are read directly below, not through the getters: those lock the same mutex,
    // which is not recursive, and would deadlock here.
    const QMutexLocker lock(&mutex);
    announced.append(QVariantMap{{QStringLiteral("sortNo"), sortNo},
                                 {QStringLiteral("visibleFlag"), visibleFlag},
                                 {QStringLiteral("model"), model},
                                 {QStringLiteral("name"), name},
                                 {QStringLiteral("code"), code},
                                 {QStringLiteral("description"), description},
                                 {QStringLiteral("price"), price},
                                 {QStringLiteral("money"), money},
                                 {QStringLiteral("purchaseLink"), purchaseLink},
                                 {QStringLiteral("imagePath"), imagePath}});
}
