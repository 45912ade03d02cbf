/*
 * Checks that the holders of accessory and host data return what was last written, also while
 * another thread is writing. Both are reached through instance(), so values written by one test
 * are still there in the next. That is why the test that expects empty holders has to come first.
 */
#include "core/productdata/AccessoryInfo.h"
#include "core/productdata/HostInfos.h"

#include <gtest/gtest.h>

#include <QThread>

// Runs first in this program: nothing has written the holders yet.
TEST(ProductDataHoldersTest, StartEmptyAndKeepWhatWasLastWritten)
{
    AccessoryInfo* accessory = AccessoryInfo::instance();
    hostInfos* host = hostInfos::instance();
    EXPECT_EQ(accessory, AccessoryInfo::instance());
    for (const QString& text : {accessory->accessoryCode(), accessory->accessoryModel(), accessory->accessoryName(),
                                accessory->accessoryAbbreviation(), accessory->accessoryImagePath(),
                                accessory->accessoryDescription(), accessory->accessoryMoney(),
                                accessory->accessoryPurchaseLink(), accessory->accessoryDetailLink(),
                                host->hostGuid(), host->hostModel(), host->hostName(), host->hostImagePath(),
                                host->hostWarrantyInfo(), host->hostAbbreviation()})
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(accessory->accessoryPrice(), 0.0);

    // Two records in one reply: the second one is what the pages see.
    for (const QString& code : {QStringLiteral("1"), QStringLiteral("5")}) {
        accessory->setAccessoryCode(code);
        accessory->setAccessoryModel(QStringLiteral("model ") + code);
        // The prices are 10.5 and then 52.5. Both are exact in binary, so the check below can
        // compare without a tolerance.
        accessory->setAccessoryPrice(code.toDouble() * 10.5);
        accessory->setAccessoryImagePath(QStringLiteral("/function/Image/ProductImage/") + code + ".png");
    }
    EXPECT_EQ(accessory->accessoryCode(), QStringLiteral("5"));
    EXPECT_EQ(accessory->accessoryModel(), QStringLiteral("model 5"));
    EXPECT_EQ(accessory->accessoryPrice(), 52.5);
    EXPECT_EQ(accessory->accessoryImagePath(), QStringLiteral("/function/Image/ProductImage/5.png"));

    host->setHostModel(QStringLiteral("P6203"));
    host->setHostWarrantyInfo(QStringLiteral("two years"));
    EXPECT_EQ(host->hostModel(), QStringLiteral("P6203"));
    EXPECT_EQ(host->hostWarrantyInfo(), QStringLiteral("two years"));
    // A field that was not written stays empty although others of the same record are set.
    EXPECT_TRUE(host->hostGuid().isEmpty());
}

// The worker writes while the pages read: every read sees one whole value.
TEST(ProductDataHoldersTest, ReadsDuringWritesFromAnotherThreadSeeWholeValues)
{
    AccessoryInfo* accessory = AccessoryInfo::instance();
    // Each text repeats one letter, so a mixture of the two would equal neither.
    const QString first(4096, QLatin1Char('a'));
    const QString second(4096, QLatin1Char('b'));
    std::unique_ptr<QThread> writer(QThread::create([&] {
        // Even rounds write the second text and odd rounds the first, so the value changes with
        // each write.
        for (int round = 0; round < 20000; ++round)
            accessory->setAccessoryDescription(round % 2 ? first : second);
    }));
    writer->start();
    while (!writer->isFinished()) {
        const QString seen = accessory->accessoryDescription();
        // Empty is allowed because the reader may come before the first write.
        ASSERT_TRUE(seen.isEmpty() || seen == first || seen == second);
    }
    // The lambda uses this function's locals by reference, so the thread has to be over before
    // they go.
    writer->wait();
}
