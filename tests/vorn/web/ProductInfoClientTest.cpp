// The product information as the pages meet it through the web client: what
// startPost starts on the five worker threads and how the results come back,
// the page requests and their flags, and the warranty before the contact.

#include "ProductInfoFixture.h"

#include "core/productdata/AccessoryInfo.h"
#include "support/EventWaits.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString devicePath = QStringLiteral("/app/info/device/search");
const QString recommendPath = QStringLiteral("/app/info/recommendation/search");

class ProductInfoClientTest : public vorn::test::ProductInfoFixture {
protected:
    bool waitForCount(const QString& event, int count)
    {
        return vorn::test::waitUntil([&] { return recorder->events.count(event) >= count; });
    }

    // Keeps the order of the recorded events and drops the others, such as startPost, so that
    // tests can compare whole sequences. Events are picked by name and returned with their
    // argument, as in "contactInfoUpdateResult 1".
    QStringList productEvents() const
    {
        return recorder->only({"productInfoUpdateResult", "recommandInfoUpdateResult", "contactInfoUpdateResult",
                               "faqLinkUpdateResult", "playLinkUpdateResult", "warrantyInfoUpdateResult",
                               "getVornDeviceNameSuccess", "enableDriverUpdateButton"});
    }
};

TEST_F(ProductInfoClientTest, PrivacyStartFetchesEverythingInTheStartUpLanguage)
{
    // With true as the last argument the start-up values win over the ones passed in: "Korean"
    // gives way to the fixture's start-up language, and the list with "1" gives way to the full
    // accessory list checked at the end.
    client->productInfoRequestThread({QStringLiteral("1")}, QStringLiteral("VORN-KB1"), QStringLiteral("Korean"), true);
    EXPECT_EQ(recorder->events.value(0), QStringLiteral("startPost"));
    // The flags belong to page requests, so the start-up run must leave them down.
    EXPECT_FALSE(client->getAllowQmlPostProductInfo());
    EXPECT_FALSE(client->getAllowQmlPostRecommandInfo());
    // The workers finish in no fixed order, so the end of each one is awaited before the events
    // are read; a snapshot taken earlier could miss some.
    ASSERT_TRUE(waitFor(QStringLiteral("productInfoUpdateResult 3")));
    ASSERT_TRUE(waitFor(QStringLiteral("enableDriverUpdateButton")));
    ASSERT_TRUE(waitFor(QStringLiteral("contactInfoUpdateResult 1")));
    ASSERT_TRUE(waitFor(QStringLiteral("faqLinkUpdateResult 1")));
    ASSERT_TRUE(waitFor(QStringLiteral("playLinkUpdateResult 1")));

    const QStringList events = productEvents();
    // One result 2 for each of the four accessory codes 1, 2, 4 and 5; the PC itself follows as
    // result 3.
    EXPECT_EQ(events.count("productInfoUpdateResult 2"), 4);
    EXPECT_EQ(events.count("recommandInfoUpdateResult 2"), 2);
    EXPECT_EQ(events.count("enableDriverUpdateButton"), 1);
    EXPECT_LT(events.indexOf("getVornDeviceNameSuccess Vorn One"), events.indexOf("productInfoUpdateResult 3"));
    EXPECT_EQ(client->getFAQWebsite(), QStringLiteral("www.example.com/en/faq"));
    EXPECT_EQ(client->getPlayWebsite(), QStringLiteral("www.example.com/play"));
    EXPECT_TRUE(client->getContact().startsWith(QStringLiteral("Vorn Sample Ltd.--==")));
    // The picture downloads are GET requests and the login comes before any language matters, so
    // both are left out. Each remaining request must carry en-US, the header for "Armenian", and
    // not ko-KR.
    for (const auto& request : received()) {
        if (request.path != QLatin1String("/login") && request.method == "POST") {
            EXPECT_EQ(request.headers.value("Accept-Language"), QByteArray("en-US")) << request.path.toStdString();
        }
    }
    // The codes go out as JSON numbers, in this order.
    EXPECT_EQ(QJsonDocument::fromJson(received(devicePath)[0].body).object().value("accessoryCodeList").toArray(),
              (QJsonArray{1, 2, 4, 5}));
}

TEST_F(ProductInfoClientTest, PageRequestsGoToOneWorkerAndSetItsFlag)
{
    // A non-empty list selects the device search even though a model is given too. An empty list
    // with a model selects the recommendations, and with both empty nothing is to be sent, which
    // the null path marks.
    const struct {
        QVariantList list;
        const char* model;
        const char* path;
    } cases[]{
        {{QStringLiteral("4")}, "VORN-KB1", "/app/info/device/search"},
        {{}, "VORN-KB1", "/app/info/recommendation/search"},
        {{}, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        sim->clearReceived();
        recorder->events.clear();
        client->productInfoRequestThread(c.list, QString::fromLatin1(c.model), QStringLiteral("Japanese"), false);
        // Read straight after the call: the flag has to be up before the worker has finished, and
        // only the flag of the chosen worker.
        EXPECT_EQ(client->getAllowQmlPostProductInfo(), !c.list.isEmpty());
        EXPECT_EQ(client->getAllowQmlPostRecommandInfo(), c.list.isEmpty() && *c.model);
        if (!c.path) {
            // An absent request has no event to wait for, so the test lets events run for a while
            // to give a wrongly started one time to show up.
            vorn::test::processEventsFor(1000);
            EXPECT_TRUE(received().isEmpty());
            continue;
        }
        const QString end = c.list.isEmpty() ? QStringLiteral("enableDriverUpdateButton")
                                             : QStringLiteral("productInfoUpdateResult 1");
        ASSERT_TRUE(waitFor(end));
        // The flags are polled instead of read once, so a flag that drops shortly after the end
        // event is accepted.
        ASSERT_TRUE(vorn::test::waitUntil(
            [this] { return !client->getAllowQmlPostProductInfo() && !client->getAllowQmlPostRecommandInfo(); }));
        EXPECT_EQ(received(QString::fromLatin1(c.path)).size(), 1);
        EXPECT_EQ(received(QString::fromLatin1(c.path))[0].headers.value("Accept-Language"), QByteArray("ja-JP"));
        // The path that was not chosen must stay unused.
        EXPECT_EQ(received(c.list.isEmpty() ? devicePath : recommendPath).size(), 0);
    }
    // The first case stored code "4" in the shared holder; the recommendation request and the
    // empty one after it leave it alone.
    EXPECT_EQ(AccessoryInfo::instance()->accessoryCode(), QStringLiteral("4"));
}

TEST_F(ProductInfoClientTest, ContactRequestAnnouncesTheWarrantyFirst)
{
    client->contactInfoRequestThread(QStringLiteral("Chinese"));
    EXPECT_TRUE(client->getAllowQmlPostContact());
    ASSERT_TRUE(waitFor(QStringLiteral("contactInfoUpdateResult 1")));
    // The full sequence is compared: the device name and the warranty result have to be out before
    // the contact result.
    EXPECT_EQ(productEvents(), (QStringList{"getVornDeviceNameSuccess Vorn One", "warrantyInfoUpdateResult 1",
                                            "contactInfoUpdateResult 1"}));
    EXPECT_FALSE(client->getAllowQmlPostContact());
    EXPECT_FALSE(client->getAllowQmlPostProductInfo());
    // The Chinese company name shows that the page's language was used and not the start-up one.
    EXPECT_TRUE(client->getContact().startsWith(QStringLiteral("Vorn 样例公司--==")));
}

} // namespace
