/*
 * Keeps the PC's product data in one object, made by the first call of instance and shared by its
 * writer and readers. Each access locks the same mutex for one field, so values read one after
 * another may belong to different updates.
 */
#include "core/productdata/HostInfos.h"

#include "core/productdata/ProductDataField.h"
#include "singleton/SingletonAccessor.h"

using vorn::core::lockedRead;
using vorn::core::lockedWrite;

hostInfos* hostInfos::instance()
{
    return vorn::createdOnce<hostInfos>([] { return new hostInfos; });
}

// Before the first write the getters return an empty string; there is no separate sign that data
// is missing.
QString hostInfos::hostGuid() { return lockedRead(mutex, guid); }
QString hostInfos::hostModel() { return lockedRead(mutex, model); }
QString hostInfos::hostName() { return lockedRead(mutex, name); }
QString hostInfos::hostImagePath() { return lockedRead(mutex, imagePath); }
QString hostInfos::hostWarrantyInfo() { return lockedRead(mutex, warrantyInfo); }
QString hostInfos::hostAbbreviation() { return lockedRead(mutex, abbreviation); }

void hostInfos::setHostGuid(const QString& value) { lockedWrite(mutex, guid, value); }
void hostInfos::setHostModel(const QString& value) { lockedWrite(mutex, model, value); }
void hostInfos::setHostName(const QString& value) { lockedWrite(mutex, name, value); }
void hostInfos::setHostAbbreviation(const QString& value) { lockedWrite(mutex, abbreviation, value); }
void hostInfos::setHostWarrantyInfo(const QString& value) { lockedWrite(mutex, warrantyInfo, value); }
void hostInfos::setHostImagePath(const QString& value) { lockedWrite(mutex, imagePath, value); }
