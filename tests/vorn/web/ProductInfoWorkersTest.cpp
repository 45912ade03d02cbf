// The product-information workers called directly, as their threads call
// them: the token wait and the one repeat, the language header, the texts
// they keep, what they store into the holders in which order and with which
// pauses, and the product pictures.

#include "ProductInfoFixture.h"

#include "web/productinfo/ProductInfoTiming.h"
#include "web/productinfo/postContactInfo.h"
#include "web/productinfo/postFAQ.h"
#include "web/productinfo/postImgae.h"
#include "web/productinfo/postProductInfo.h"
#include "web/productinfo/postRecommandInfo.h"

#include "core/productdata/AccessoryInfo.h"
#include "core/productdata/HostInfos.h"
#include "core/productdata/Recommend.h"
#include "support/LogCapture.h"
#include "web/ScriptedReply.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using vorn::timing::scaled;
using vorn::websim::ScriptedReply;

const QString faqPath = QStringLiteral("/app/info/faq/search");
const QString devicePath = QStringLiteral("/app/info/device/search");
const QString recommendPath = QStringLiteral("/app/info/recommendation/search");
const QString englishFaq = QStringLiteral("www.example.com/en/faq");

// The reply is taken by value, so the caller's object keeps its own count.
ScriptedReply times(ScriptedReply reply, int count)
{
    reply.times = count;
    return reply;
}

// With dropped(1) the first exchange fails and the repeat reaches the normal answer. The default
// of -1 serves the tests in which the repeat has to fail as well.
ScriptedReply dropped(int count = -1)
{
    ScriptedReply reply;
    reply.drop = true;
    return times(reply, count);
}

// The bytes a downloaded picture must equal; an empty array when the sample cannot be opened.
QByteArray samplePicture(const QString& file)
{
    QFile picture(QStringLiteral(VORN_WEBSIM_SAMPLE_FIXTURE "/pictures/") + file);
    return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

// The workers are called on the test's own thread, so when a call returns, announced already holds
// all it emitted and can be compared without waiting.
class ProductInfoWorkersTest : public vorn::test::ProductInfoFixture {
protected:
    // Gives each signal a short name, and start-up and page signals different ones, so that a
    // sequence shows which road was taken. The contact worker is not watched: its tests look at
    // the returned text, at kept and at flag.
    void SetUp() override
    {
        ProductInfoFixture::SetUp();
        watch(&faq, &postFAQ::faqLinkUpdateSuccess, "success");
        watch(&faq, &postFAQ::faqLinkUpdateFailed, "failed");
        watch(&product, &postProductInfo::productInfoUpdateFailed, "productFailed");
        watch(&product, &postProductInfo::productInfoManualUpdateSuccess, "accessoryManual");
        watch(&product, &postProductInfo::accessoryInfoStartUpdateSuccess, "accessoryStart");
        watch(&product, &postProductInfo::hostInfoStartUpdateSuccess, "hostStart");
        watch(&product, &postProductInfo::warrantyInfoUpdateFailed, "warrantyFailed");
        watch(&product, &postProductInfo::warrantyInfoUpdateSuccess, "warrantySuccess");
        watch(&product, &postProductInfo::getDeviceNameSuccess, "deviceName");
        watch(&recommended, &postRecommandInfo::recommandInfoUpdateFailed, "recommendFailed");
        watch(&recommended, &postRecommandInfo::recommandInfoManualUpdateSuccess, "recommendManual");
        watch(&recommended, &postRecommandInfo::recommandInfoStartUpdateSuccess, "recommendStart");
        watch(&recommended, &postRecommandInfo::enableDriverUpdateBtn, "enable");
    }

    // The absolute path a holder is expected to store for a picture in one of the two folders made
    // in the base set-up.
    QString picturePath(const char* folder, const char* file) const
    {
        return installation->path() + QStringLiteral("/function/Image/") + QLatin1String(folder) + u'/'
            + QLatin1String(file);
    }

    // Starts raised, as if a page request were pending, so that a test can see the worker lower
    // it. Three workers share it; the FAQ worker has none. It and kept are declared before the
    // workers because members are built in this order and destroyed in reverse, so both outlive
    // the workers that use them.
    std::atomic<bool> flag{true};
    // The marker "old" tells a worker that stored an empty text from one that stored nothing.
    QString kept = QStringLiteral("old");
    postFAQ faq{peers, [this](const QString& text) { kept = text; }};
    postContactInfo contact{peers, [this](const QString& text) { kept = text; }, flag};
    postProductInfo product{peers, flag};
    postRecommandInfo recommended{peers, flag};
};

TEST_F(ProductInfoWorkersTest, TokenWaitedForThenSentEvenEmptyAndRepeatedOnce)
{
    // The first token and its six renewals fail; the repeat gets one.
    sim->script("POST", QStringLiteral("/login"), times(ScriptedReply::envelope(500, QStringLiteral("down")), 7));
    vorn::test::LogCapture log;
    EXPECT_EQ(faq.requestFAQ(QStringLiteral("English")), englishFaq);
    EXPECT_EQ(kept, englishFaq);
    // The failed first exchange is not announced; only the outcome of the repeat is.
    EXPECT_EQ(announced, QStringList{"success"});
    EXPECT_EQ(received(QStringLiteral("/login")).size(), 8);
    const auto sent = received(faqPath);
    ASSERT_EQ(sent.size(), 2);
    // Present and empty is checked apart from missing: the first request still carries the header,
    // while the repeat carries a real token.
    EXPECT_TRUE(sent[0].headers.has("Authorization"));
    EXPECT_TRUE(sent[0].headers.value("Authorization").isEmpty());
    EXPECT_FALSE(sent[1].headers.value("Authorization").isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Token is empty! Retry times:  6")));
    // The count stops at 6, so the wait for a token is bounded and the request is then sent
    // regardless.
    EXPECT_FALSE(log.contains(QStringLiteral("Retry times:  7")));
    EXPECT_TRUE(log.contains(QStringLiteral("Reply Error:  AuthenticationRequiredError")));
    EXPECT_TRUE(log.contains(QStringLiteral("Request FAQ Link failed. Retrying in RESPONCE 5 seconds... Retry times:  1")));
}

TEST_F(ProductInfoWorkersTest, AcceptLanguageByLanguageName)
{
    // "Armenian" and the unknown "Klingon" both fall back to English, in the header and therefore
    // in the link that comes back.
    const struct {
        const char* language;
        const char* header;
        const char* faq;
    } cases[]{
        {"Chinese", "zh-CN", "www.example.com/zh/faq"}, {"English", "en-US", "www.example.com/en/faq"},
        {"Japanese", "ja-JP", "www.example.com/ja/faq"}, {"Korean", "ko-KR", "www.example.com/ko/faq"},
        {"Armenian", "en-US", "www.example.com/en/faq"}, {"Klingon", "en-US", "www.example.com/en/faq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Cleared in each round so that the size of 1 below counts this language's request alone.
        sim->clearReceived();
        EXPECT_EQ(faq.requestFAQ(QString::fromLatin1(c.language)), QString::fromLatin1(c.faq));
        ASSERT_EQ(received(faqPath).size(), 1);
        EXPECT_EQ(received(faqPath)[0].headers.value("Accept-Language"), QByteArray(c.header));
        const QJsonObject body = QJsonDocument::fromJson(received(faqPath)[0].body).object();
        // The language travels in the header only; the body names just the PC's model.
        EXPECT_EQ(body, (QJsonObject{{"hostProductModel", "VORN-T1"}}));
    }
}

TEST_F(ProductInfoWorkersTest, FailedTwiceOrRefusedKeepsAnEmptyText)
{
    // Both the first exchange and the repeat are dropped. This gives a single "failed", and the
    // empty result replaces the text kept before.
    sim->script("POST", faqPath, dropped());
    EXPECT_EQ(faq.requestFAQ(QStringLiteral("English")), QString());
    EXPECT_EQ(announced, QStringList{"failed"});
    EXPECT_EQ(kept, QString());

    // A refusal is neither repeated nor announced.
    announced.clear();
    // Set back to the marker, or the empty text left by the first half would hide a refusal that
    // stores nothing.
    kept = QStringLiteral("old");
    sim->clearScripts();
    sim->clearReceived();
    // The service does answer here, with an error code in the envelope. That counts as a completed
    // exchange, hence one request, no announcement and an empty text.
    sim->script("POST", faqPath, ScriptedReply::envelope(500, QStringLiteral("busy")));
    EXPECT_EQ(faq.requestFAQ(QStringLiteral("English")), QString());
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_EQ(kept, QString());
    EXPECT_EQ(received(faqPath).size(), 1);
}

TEST_F(ProductInfoWorkersTest, ContactRecordJoinsItsFourParts)
{
    // Four parts are joined by three separators, in the order company, mail address, site and
    // contact page.
    EXPECT_EQ(contact.requestContact(QStringLiteral("English"), false),
              QStringLiteral("Vorn Sample Ltd.--==support@example.com--==support.example.com--=="
                             "www.example.com/contact"));
    EXPECT_FALSE(flag);
    // Raised again because the first call lowered it; the second call, with true as its argument,
    // has to lower it too.
    flag = true;
    // Only the company is supplied. The three missing parts become empty but keep their
    // separators, giving "Acme--==--==--==", so a reader that splits the text still finds four
    // fields.
    sim->script("POST", QStringLiteral("/app/info/service/search"),
                ScriptedReply::envelope(200, {}, {{"company", "Acme"}}));
    EXPECT_EQ(contact.requestContact(QStringLiteral("English"), true), QStringLiteral("Acme--==--==--=="));
    EXPECT_EQ(kept, QStringLiteral("Acme--==--==--=="));
    EXPECT_FALSE(flag);
}

TEST_F(ProductInfoWorkersTest, StartUpStoresEachAccessoryWithAPauseThenThePc)
{
    // The list mixes the string "1" with the number 4; both must reach the service as JSON
    // numbers, as the body check below shows.
    product.requestHostAndProductInfo({QStringLiteral("1"), 4}, false, true, QStringLiteral("English"));
    EXPECT_EQ(announced, (QStringList{"accessoryStart", "accessoryStart", "deviceName Vorn One", "hostStart"}));
    // The accessories share one holder, and each overwrites the one before, so the pause gives a
    // listener time to read it. The second check shows that the pause also follows the last
    // accessory, before the device name is announced.
    EXPECT_GE(gapBefore(1), scaled(vorn::web::timing::accessoryPauseMs));
    EXPECT_GE(gapBefore(2), scaled(vorn::web::timing::accessoryPauseMs));
    EXPECT_FALSE(flag);
    EXPECT_EQ(QJsonDocument::fromJson(received(devicePath)[0].body).object().value("accessoryCodeList").toArray(),
              (QJsonArray{1, 4}));

    AccessoryInfo* accessory = AccessoryInfo::instance();
    // After both accessories the holder shows the last one, code 4.
    EXPECT_EQ(accessory->accessoryCode(), QStringLiteral("4"));
    EXPECT_EQ(accessory->accessoryName(), QStringLiteral("Vorn Zuno"));
    EXPECT_EQ(accessory->accessoryPrice(), 249.0);
    EXPECT_EQ(accessory->accessoryDetailLink(), QStringLiteral("www.example.com/zuno/details"));
    EXPECT_EQ(accessory->accessoryImagePath(), picturePath("ProductImage", "zuno.png"));
    // The stored path alone would not prove a download, so the file's bytes are compared with the
    // service's sample.
    EXPECT_EQ(installation->readFile(QStringLiteral("function/Image/ProductImage/zuno.png")),
              samplePicture(QStringLiteral("zuno.png")));
    hostInfos* host = hostInfos::instance();
    EXPECT_EQ(host->hostModel(), QStringLiteral("VORN-ONE"));
    EXPECT_EQ(host->hostName(), QStringLiteral("Vorn One mini PC"));
    EXPECT_EQ(host->hostAbbreviation(), QStringLiteral("Vorn One"));
    EXPECT_EQ(host->hostImagePath(), picturePath("ProductImage", "host-vorn-one.png"));
    // Not on this road.
    EXPECT_EQ(host->hostWarrantyInfo(), QString());
    EXPECT_EQ(host->hostGuid(), QString());
}

TEST_F(ProductInfoWorkersTest, AnAccessoryWithoutGuidFailsAlone)
{
    // Used before and after the unusable entries, to show that the list is processed to its end.
    const QJsonObject good{{"productGuid", "dock"}, {"productName", "Dock"}};
    sim->script("POST", devicePath,
                ScriptedReply::envelope(200, {},
                                        {{"accessoryList", QJsonArray{good, QJsonObject{{"productName", "None"}},
                                                                      "not an object", good}},
                                         {"productInfo", QJsonObject{{"productGuid", "host-vorn-one"}}}}));
    // Four entries give three announcements: the two good ones and a single failure between them.
    // The reply also has a productInfo object, but with false as the third argument the PC is not
    // asked for and nothing is announced for it.
    product.requestHostAndProductInfo({1}, true, false, QStringLiteral("English"));
    EXPECT_EQ(announced, (QStringList{"accessoryManual", "productFailed", "accessoryManual"}));
    EXPECT_EQ(AccessoryInfo::instance()->accessoryName(), QStringLiteral("Dock"));
}

TEST_F(ProductInfoWorkersTest, PageHostRequestStoresOnlyTheWarranty)
{
    // Whatever an earlier request stored stays.
    hostInfos::instance()->setHostModel(QStringLiteral("VORN-KEPT"));
    // Clears the record first, so each result holds the announcements of one request only.
    const auto pageRequest = [this] {
        announced.clear();
        product.requestHostAndProductInfo({}, true, true, QStringLiteral("English"));
        return announced;
    };
    // The list is empty, so no accessory is announced. The device name still comes before the
    // warranty result, as it comes before the PC on start-up.
    EXPECT_EQ(pageRequest(), (QStringList{"deviceName Vorn One", "warrantySuccess"}));
    EXPECT_EQ(hostInfos::instance()->hostWarrantyInfo(), QStringLiteral("Two-year warranty"));
    EXPECT_EQ(hostInfos::instance()->hostModel(), QStringLiteral("VORN-KEPT"));

    // The exchange succeeds but the product has an empty guid: only the warranty fails, and no
    // device name is announced.
    sim->script("POST", devicePath,
                ScriptedReply::envelope(200, {}, {{"productInfo", QJsonObject{{"productGuid", ""}}}}));
    EXPECT_EQ(pageRequest(), QStringList{"warrantyFailed"});
    sim->clearScripts();
    sim->script("POST", devicePath, dropped());
    // When the exchange itself fails twice, both signals come, the product's first.
    EXPECT_EQ(pageRequest(), (QStringList{"productFailed", "warrantyFailed"}));
}

TEST_F(ProductInfoWorkersTest, StartUpRecommendationsWithPausesAndOneEnd)
{
    // The first exchange fails: the repeat still ends the request once.
    sim->script("POST", recommendPath, dropped(1));
    // An empty model with false asks for the start-up list.
    recommended.requestRecommendation(QString(), false, QStringLiteral("English"));
    // The "enable" signal ends the request and must come once, not once for each exchange.
    EXPECT_EQ(announced, (QStringList{"recommendStart", "recommendStart", "enable"}));
    // The pause after the first recommendation has its own length. The later one is measured
    // between the second recommendation and the end signal, so the last entry gets its pause too.
    EXPECT_GE(gapBefore(1), scaled(vorn::web::timing::firstRecommendationPauseMs));
    EXPECT_GE(gapBefore(2), scaled(vorn::web::timing::laterRecommendationPauseMs));
    EXPECT_FALSE(flag);
    recommend* holder = recommend::instance();
    // The holder keeps the last recommendation announced. Its guid is not stored, as the empty
    // value at the end shows.
    EXPECT_EQ(holder->getName(), QStringLiteral("Vorn Monitor"));
    EXPECT_EQ(holder->getModel(), QStringLiteral("VORN-MN27"));
    EXPECT_EQ(holder->getCode(), QStringLiteral("0"));
    EXPECT_EQ(holder->getPrice(), 299.0);
    EXPECT_EQ(holder->getSortNo(), 2);
    EXPECT_EQ(holder->getVisibleFlag(), 1);
    EXPECT_EQ(holder->getImagePath(), picturePath("RecommandImage", "recommend-monitor.png"));
    EXPECT_EQ(holder->getGuid(), QString());
}

// A page made after the announcements finds them; a new start-up list
// replaces them, and a page's own request adds none.
TEST_F(ProductInfoWorkersTest, StartUpRecommendationsAreKeptForALaterPage)
{
    // Reduces the kept list to its model names, in the order they were announced.
    const auto models = [] {
        QStringList list;
        for (const QVariant& product : recommend::instance()->getAnnounced())
            list << product.toMap().value(QStringLiteral("model")).toString();
        return list;
    };
    recommended.requestRecommendation(QString(), false, QStringLiteral("English"));
    ASSERT_EQ(models(), (QStringList{"VORN-KB1", "VORN-MN27"}));
    // One entry is checked field by field, since a later page has only these maps to read and the
    // holder shows just the last product.
    const QVariantMap last = recommend::instance()->getAnnounced().constLast().toMap();
    EXPECT_EQ(last.value(QStringLiteral("price")).toDouble(), 299.0);
    EXPECT_EQ(last.value(QStringLiteral("sortNo")).toInt(), 2);
    EXPECT_EQ(last.value(QStringLiteral("code")).toString(), QStringLiteral("0"));
    EXPECT_EQ(last.value(QStringLiteral("imagePath")).toString(), picturePath("RecommandImage", "recommend-monitor.png"));
    // Were the page's keyboard added, or the second start-up list appended instead of replacing
    // the first, there would be more than two models below.
    recommended.requestRecommendation(QStringLiteral("VORN-KB1"), true, QStringLiteral("English"));
    recommended.requestRecommendation(QString(), false, QStringLiteral("English"));
    EXPECT_EQ(models(), (QStringList{"VORN-KB1", "VORN-MN27"}));
}

TEST_F(ProductInfoWorkersTest, StartUpRecommendationWithoutPictureIsLeftOut)
{
    // The error code is set both in the envelope and as the HTTP status, so the picture request
    // fails at the HTTP level too.
    ScriptedReply notFound = ScriptedReply::envelope(404, QStringLiteral("gone"));
    notFound.status = 404;
    sim->script("GET", QStringLiteral("/app/info/product/picture/recommend-keyboard"), notFound);
    vorn::test::LogCapture log;
    recommended.requestRecommendation(QString(), false, QStringLiteral("English"));
    // The keyboard is dropped because its picture is missing, but the monitor after it is still
    // announced and the request still ends with "enable".
    EXPECT_EQ(announced, (QStringList{"recommendStart", "enable"}));
    EXPECT_TRUE(log.contains(QStringLiteral("recommend product picture is empty!")));
    EXPECT_EQ(recommend::instance()->getName(), QStringLiteral("Vorn Monitor"));
}

TEST_F(ProductInfoWorkersTest, PageRecommendationOnlyForItsModel)
{
    // A marker: a page request stores the name and other fields but leaves the code as it was.
    recommend::instance()->setCode(QStringLiteral("kept"));
    recommended.requestRecommendation(QStringLiteral("VORN-KB1"), true, QStringLiteral("English"));
    EXPECT_EQ(announced, (QStringList{"recommendManual", "enable"}));
    EXPECT_EQ(recommend::instance()->getName(), QStringLiteral("Vorn Keyboard"));
    EXPECT_EQ(recommend::instance()->getCode(), QStringLiteral("kept"));

    announced.clear();
    // The model is compared with case, so "vorn-kb1" matches nothing. The end signal comes all the
    // same, and a page waiting for it is released.
    recommended.requestRecommendation(QStringLiteral("vorn-kb1"), true, QStringLiteral("English"));
    EXPECT_EQ(announced, QStringList{"enable"});

    announced.clear();
    // The first entry has an empty guid and no model, yet it is reported as a failure and not
    // skipped as another model: the guid is looked at before the model. The second entry matches
    // "M" and is still announced.
    sim->script("POST", recommendPath,
                ScriptedReply::envelope(200, {},
                                        {{"recommendList", QJsonArray{QJsonObject{{"productGuid", ""}},
                                                                      QJsonObject{{"productGuid", "dock"},
                                                                                  {"productModel", "M"},
                                                                                  {"sortNo", "x"},
                                                                                  {"visibleFlag", "0"}}}}}));
    recommended.requestRecommendation(QStringLiteral("M"), true, QStringLiteral("English"));
    EXPECT_EQ(announced, (QStringList{"recommendFailed", "recommendManual", "enable"}));
    // The sort number "x" is not a number and is stored as 0 without failing the entry.
    EXPECT_EQ(recommend::instance()->getSortNo(), 0);
}

TEST_F(ProductInfoWorkersTest, ProductPictures)
{
    postImgae* pictures = postImgae::instance();
    const QString folder = QStringLiteral("/function/Image/ProductImage/");
    // The first exchange fails, the repeat saves the picture.
    sim->script("GET", QStringLiteral("/app/info/product/picture/dock"), dropped(1));
    EXPECT_EQ(pictures->requestProductImage(folder, QStringLiteral("dock")), picturePath("ProductImage", "dock.png"));

    vorn::test::LogCapture log;
    // No file name is given with this reply, so there is nothing to open for writing: the result
    // is an empty path and a log line.
    sim->script("GET", QStringLiteral("/app/info/product/picture/nameless"), ScriptedReply::raw("PNG"));
    EXPECT_EQ(pictures->requestProductImage(folder, QStringLiteral("nameless")), QString());
    EXPECT_TRUE(log.contains(QStringLiteral("Error: Failed to open the file.")));

    ScriptedReply outside = ScriptedReply::raw("PNG");
    // Only the last part of the name the service sends is used: "../../../outside.png" is saved as
    // outside.png inside the picture folder and does not climb out of it.
    outside.headers = {{"Content-Disposition", "attachment; filename=../../../outside.png"}};
    sim->script("GET", QStringLiteral("/app/info/product/picture/outside"), outside);
    EXPECT_EQ(pictures->requestProductImage(folder, QStringLiteral("outside")), picturePath("ProductImage", "outside.png"));

    // Cleared so that the final check speaks only of the guids in the loop.
    sim->clearReceived();
    // A guid that is empty, holds a slash, a backslash or a line break, or is just two dots could
    // change the request's path. Each is turned away with an empty result before anything is sent.
    for (const char* guid : {"", "..", "../dock", "a/b", "a\\b", "a\nb"}) {
        SCOPED_TRACE(guid);
        EXPECT_EQ(pictures->requestProductImage(folder, QString::fromLatin1(guid)), QString());
    }
    EXPECT_TRUE(received().isEmpty());
}

} // namespace
