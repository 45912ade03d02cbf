/*
 * Keeps one shared record of the attached accessory for the whole process. The first call of
 * instance makes the object, and each getter or setter then handles a single field under the
 * object's one mutex. The lock lasts for one field only, so a reader that takes the name and then
 * the price can get them from two different updates if a writer comes in between.
 */
#include "core/productdata/AccessoryInfo.h"

#include "core/productdata/ProductDataField.h"
#include "singleton/SingletonAccessor.h"

using vorn::core::lockedRead;
using vorn::core::lockedWrite;

AccessoryInfo* AccessoryInfo::instance()
{
    // The lambda is needed because the constructor is private: written inside a member function,
    // it may call new where createdOnce itself could not.
    return vorn::createdOnce<AccessoryInfo>([] { return new AccessoryInfo; });
}

// The getters return a copy made while the lock is held, so a later set does not change what the
// caller already has.
QString AccessoryInfo::accessoryCode() { return lockedRead(mutex, code); }
QString AccessoryInfo::accessoryModel() { return lockedRead(mutex, model); }
QString AccessoryInfo::accessoryName() { return lockedRead(mutex, name); }
QString AccessoryInfo::accessoryAbbreviation() { return lockedRead(mutex, abbreviation); }
QString AccessoryInfo::accessoryImagePath() { return lockedRead(mutex, imagePath); }
QString AccessoryInfo::accessoryDescription() { return lockedRead(mutex, description); }
double AccessoryInfo::accessoryPrice() { return lockedRead(mutex, price); }
QString AccessoryInfo::accessoryMoney() { return lockedRead(mutex, money); }
QString AccessoryInfo::accessoryPurchaseLink() { return lockedRead(mutex, purchaseLink); }
QString AccessoryInfo::accessoryDetailLink() { return lockedRead(mutex, detailLink); }

// The setters overwrite the field and emit nothing, so readers must be told of new values by other
// means.
void AccessoryInfo::setAccessoryCode(const QString& value) { lockedWrite(mutex, code, value); }
void AccessoryInfo::setAccessoryModel(const QString& value) { lockedWrite(mutex, model, value); }
void AccessoryInfo::setAccessoryName(const QString& value) { lockedWrite(mutex, name, value); }
void AccessoryInfo::setAccessoryAbbreviation(const QString& value) { lockedWrite(mutex, abbreviation, value); }
void AccessoryInfo::setAccessoryDescription(const QString& value) { lockedWrite(mutex, description, value); }
void AccessoryInfo::setAccessoryPrice(double value) { lockedWrite(mutex, price, value); }
void AccessoryInfo::setAccessoryMoney(const QString& value) { lockedWrite(mutex, money, value); }
void AccessoryInfo::setAccessoryPurchaseLink(const QString& value) { lockedWrite(mutex, purchaseLink, value); }
void AccessoryInfo::setAccessoryDetailLink(const QString& value) { lockedWrite(mutex, detailLink, value); }
void AccessoryInfo::setAccessoryImagePath(const QString& value) { lockedWrite(mutex, imagePath, value); }
