// The sample data as scripts/run serves it: every path answers with the
// members the client reads, in the language it asks for, with pictures
// that decode.
#include "ServiceClient.h"
#include "WebSimTestSupport.h"

#include "web/WebSim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorn::websim::test {
namespace {

// Starts a WebSim on the sample data for each test and compares its answers over real HTTP with
// literal values, so the sample data and the tables here must change together. ServiceClient sends
// the requests, json with a body and get without one, and its reply offers both the raw HTTP reply
// and the JSON envelope. The driver test goes further: it unpacks the downloaded package and runs
// its script on a copy of the device tree in a temporary folder.
class WebSimFixtureTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test sends requests to a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.errorString().toStdString(); }

    WebSim sim{sampleFixture()};
    // Declared after sim because it is built from it: members are constructed in this order and
    // destroyed in reverse. Both exist before SetUp starts the server.
    ServiceClient client{sim};
};

// The value at a path of members ("data/productInfo/productName"), as compact JSON.
QString at(const QJsonObject& object, const QString& path)
{
    QJsonValue value = object;
    // Inside an array the segment is an index, so the 1 in data/accessoryList/1/productGuid takes
    // the second entry. A missing member or an index past the end gives an undefined value, which
    // the remaining segments carry through.
    for (const QString& member : path.split(QLatin1Char('/')))
        value = value.isArray() ? value.toArray().at(member.toInt()) : value.toObject().value(member);
    if (value.isString())
        return value.toString();
    // Six significant digits are kept, so 200 becomes "200" but 1234567 would become
    // "1.23457e+06".
    if (value.isDouble())
        return QString::number(value.toDouble());
    // Whatever is neither text, number nor array is written as an object, so a missing member
    // reads "{}" and not an empty string. A case that expects "" therefore also proves that the
    // member is there.
    return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

TEST_F(WebSimFixtureTest, EveryJsonPathAnswersWhatTheClientReads)
{
    const QJsonObject host{{"hostProductModel", "ANY-MODEL"}};
    // Neighbouring rows show where an answer turns: app version 1.60 is offered Vorn_v1.61_b1,
    // while 1.61 gets an empty name. Accessory code 4 gets no firmware for the version at which
    // code 1 does. The driver check is sent a version, nonDriverCheck is not. One accessory list
    // mixes a number with a text code, and feedback of a single space is refused while an empty
    // e-mail address is accepted.
    const struct {
        const char* path;
        QJsonObject body;
        const char* member;
        const char* expected;
    } cases[] = {
        {"/app/upgrade/app/check", {{"appVersion", "1.60"}}, "data/appVersionName", "Vorn_v1.61_b1"},
        {"/app/upgrade/app/check", {{"appVersion", "1.61"}}, "data/appVersionName", ""},
        {"/app/upgrade/bios/check", {{"biosVersion", "1.07"}}, "data/releaseDescriptionEn", "Faster start-up."},
        {"/app/upgrade/ec/check", {{"ecVersion", "2.14"}}, "data/ecVersionName", "EC_v2.15_b1"},
        {"/app/upgrade/mcu/check", {{"accessoryCode", "1"}, {"mcuVersion", "3.01"}}, "data/mcuVersionName", "Dock_v3.02_b1"},
        {"/app/upgrade/mcu/check", {{"accessoryCode", "4"}, {"mcuVersion", "3.01"}}, "data/mcuVersionName", ""},
        {"/app/upgrade/driver/check", {{"versionName", "Intel Graphics Driver"}, {"driverVersion", "31.0.101.5000"}},
         "data/versionCode", ""},
        {"/app/upgrade/driver/nonDriverCheck", {{"versionName", "Intel Graphics Driver"}}, "data/versionCode", "31.0.101.5000"},
        {"/app/info/service/search", host, "data/email", "support@example.com"},
        {"/app/info/faq/search", host, "data/faqWebsite", "www.example.com/en/faq"},
        {"/app/info/play/search", host, "data/playWebsite", "www.example.com/play"},
        {"/app/info/device/search", {{"hostProductModel", "X"}, {"accessoryCodeList", QJsonArray{1, "5"}}},
         "data/accessoryList/1/productGuid", "graphics-dock-2"},
        {"/app/info/device/search", {{"hostProductModel", "X"}, {"accessoryCodeList", QJsonArray{4}}},
         "data/productInfo/deviceName", "Vorn One"},
        {"/app/info/recommendation/search", host, "data/recommendList/1/sortNo", "2"},
        {"/app/info/recommendation/search", host, "data/recommendList/0/price", "89"},
        {"/host/warranty/time/search", {{"productModel", "X"}, {"snCode", "SN1"}}, "data/warrantyTime", "2028-02-29T00:00:00"},
        {"/feedback/add", {{"content", "Works well"}, {"snCode", "SN1"}, {"terminalUserEmail", ""}}, "code", "200"},
        {"/feedback/add", {{"content", " "}, {"snCode", "SN1"}}, "code", "500"},
        {"/host/activate", {{"snCode", "SN1"}, {"language", "en"}}, "code", "200"},
        {"/app/info/host/update", {{"snCode", "SN1"}, {"city", ""}}, "code", "200"},
    };
    for (const auto& c : cases) {
        const ServiceReply reply = client.json(c.path, c.body);
        // The search starts at the envelope because code stands beside data, not in it.
        EXPECT_EQ(at(reply.envelope, QLatin1String(c.member)), QString::fromUtf8(c.expected))
            << c.path << " " << c.member;
    }
}

TEST_F(WebSimFixtureTest, TextsFollowAcceptLanguage)
{
    // French and an empty language both expect the English name as the fallback.
    const struct {
        QByteArray language;
        const char* company;
    } cases[] = {
        {"zh-CN", "Vorn 样例公司"}, {"en-US", "Vorn Sample Ltd."}, {"ja-JP", "Vorn サンプル株式会社"},
        {"ko-KR", "Vorn 샘플 주식회사"}, {"fr-FR", "Vorn Sample Ltd."}, {"", "Vorn Sample Ltd."},
    };
    for (const auto& c : cases) {
        const ServiceReply reply = client.json("/app/info/service/search", {{"hostProductModel", "X"}}, c.language);
        EXPECT_EQ(reply.data().value("company").toString(), QString::fromUtf8(c.company)) << c.language.constData();
    }
    const ServiceReply products = client.json("/app/info/device/search",
                                              {{"hostProductModel", "X"}, {"accessoryCodeList", QJsonArray{1}}}, "ja-JP");
    EXPECT_EQ(at(products.envelope, "data/accessoryList/0/productName"), QStringLiteral("Vorn ドック"));
}

TEST_F(WebSimFixtureTest, DownloadsNameTheirFilesAndPicturesDecode)
{
    const struct {
        const char* path;
        const char* fileName;  // nullptr: not checked
        const char* format;    // nullptr: not a picture
    } cases[] = {
        {"/app/upgrade/app/upgrade/Vorn_v1.61_b1", "Vorn_v1.61_b1.zip", nullptr},
        {"/app/upgrade/mcu/upgrade/Dock_v3.02_b1", "Dock_v3.02_b1.bin", nullptr},
        {"/app/info/product/picture/host-vorn-one", "host-vorn-one.png", "png"},
        {"/app/info/product/picture/recommend-monitor", "recommend-monitor.png", "png"},
        {"/backgrounds/thumbnail/forest-41aa", nullptr, "webp"},
        {"/backgrounds/picture/forest-41aa", nullptr, "webp"},
    };
    for (const auto& c : cases) {
        const ServiceReply reply = client.get(c.path);
        EXPECT_EQ(reply.raw.status, 200) << c.path;
        // A missing header converts to 0, so it fails here for every body that is not empty.
        EXPECT_EQ(reply.raw.headers.value("content-length").toLongLong(), reply.raw.body.size()) << c.path;
        if (c.fileName) {
            EXPECT_EQ(reply.raw.headers.value("content-disposition"), QByteArray("attachment; filename=") + c.fileName);
        }
        if (c.format) {
            // The webp rows need Qt's WebP image plugin at run time; without it fromData gives a
            // null image even for a good picture.
            EXPECT_FALSE(QImage::fromData(reply.raw.body, c.format).isNull()) << c.path;
        }
    }
    EXPECT_EQ(QImage::fromData(client.get("/backgrounds/picture/dawn-9f2c").raw.body).size(), QSize(1280, 720));
    for (const char* unknown : {"/app/info/product/picture/nope", "/backgrounds/picture/nope", "/app/upgrade/ec/upgrade/nope"})
        EXPECT_EQ(client.get(unknown).raw.status, 404) << unknown;

    // A driver package is asked for with a body.
    const ServiceReply driver = client.json("/app/upgrade/driver/nonDriverDownload", {{"versionName", "Intel Graphics Driver"}});
    EXPECT_EQ(driver.raw.headers.value("content-disposition"), "attachment; filename=IntelGraphicsDriver.7z");
    // These six bytes are the signature that opens a 7z archive.
    EXPECT_TRUE(driver.raw.body.startsWith("7z\xBC\xAF\x27\x1C"));
}

// The simulated PC's device tree, as a JSON document.
QJsonObject simulatedDeviceTree()
{
    QFile file(QStringLiteral(VORN_SIM_DEVICE_TREE));
    // EXPECT and not ASSERT, because a fatal assertion can only be used where the function returns
    // void. After a failed open the result is an empty object, and the caller's check for an
    // installed version stops the test.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VORN_SIM_DEVICE_TREE;
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The version of the first device whose description matches exactly. The result is empty both when
// no such device exists and when it holds no version text.
QString intelGraphicsDriverVersion(const QJsonObject& tree)
{
    for (const QJsonValue& device : tree.value("devices").toArray())
        if (device["description"].toString() == QLatin1String("Intel(R) Iris(R) Xe Graphics"))
            return device["driverVersion"].toString();
    return {};
}

// The driver list asks by its own name with the version that the simulated
// PC's device tree holds: the sample offers a newer one, whose package
// unpacks into the folder and script that the driver install runs, and its
// installer gives the device that version, which the sample offers no more.
// Without the device in the tree the installer fails and writes nothing.
TEST_F(WebSimFixtureTest, SampleDriverOfferedForTheSimulatedPcInstallsIntoItsDeviceTree)
{
    const QJsonObject tree = simulatedDeviceTree();
    const QString installed = intelGraphicsDriverVersion(tree);
    ASSERT_FALSE(installed.isEmpty());
    const auto offer = [this](const QString& version) {
        return at(client.json("/app/upgrade/driver/check",
                              {{"versionName", "Intel Graphics Driver"}, {"driverVersion", version}}).envelope,
                  QStringLiteral("data/versionCode"));
    };
    const QString offered = offer(installed);
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_NE(offered, installed);

    QTemporaryDir work;
    const QByteArray package = client.json("/app/upgrade/driver/nonDriverDownload",
                                           {{"versionName", "Intel Graphics Driver"}}).raw.body;
    QFile archive(work.filePath("IntelGraphicsDriver.7z"));
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly) && archive.write(package) == package.size());
    // Closing writes out what QFile still buffers, so 7z finds the whole archive.
    archive.close();
    // Needs 7z on the search path: if it cannot be started, execute returns a negative code and
    // the test stops here. The -o switch takes its folder without a space between.
    ASSERT_EQ(QProcess::execute("7z", {"x", "-bso0", archive.fileName(), "-o" + work.path()}), 0);

    // Each call overwrites device-tree.json with the given tree, runs the unpacked script on it
    // and returns the exit code with the tree as it stands afterwards, so the second run does not
    // build on the first.
    const auto install = [&work](const QJsonObject& devices) {
        QFile file(work.filePath("device-tree.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(devices).toJson());
        file.close();
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VORN_DEVICE_TREE", file.fileName());
        script.setProcessEnvironment(environment);
        script.setWorkingDirectory(work.filePath("IntelGraphicsDriver"));
        script.start("/bin/sh", {work.filePath("IntelGraphicsDriver/IntelGraphicsDriverInstallScript.sh")});
        EXPECT_TRUE(script.waitForFinished(30000));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // exitCode means nothing after a crash, so a crash counts as -1 and cannot pass for
        // success.
        return std::pair{script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
                         QJsonDocument::fromJson(file.readAll()).object()};
    };
    const auto [code, after] = install(tree);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(intelGraphicsDriverVersion(after), offered);
    EXPECT_EQ(offer(intelGraphicsDriverVersion(after)), "");
    QJsonArray kept;
    // Drops every device whose description starts with Intel, not only the graphics device, so the
    // script finds no match. tree itself stays as it was.
    for (const QJsonValue& device : tree.value("devices").toArray())
        if (!device["description"].toString().startsWith(QLatin1String("Intel")))
            kept.append(device);
    QJsonObject others = tree;
    others["devices"] = kept;
    const auto [refused, untouched] = install(others);
    EXPECT_NE(refused, 0);
    EXPECT_EQ(untouched, others);
}

// Each model of the family has its own entry, which the PC page takes for
// its title and picture when it names the model that the PC reports, and
// Device Info for its name, the one its firmware gives too
// (sim/pc/models/MODEL/product_name); the warranty and recommendations are
// the family's.
TEST_F(WebSimFixtureTest, EveryModelOfTheFamilyHasItsOwnHostEntryAndPicture)
{
    // Bodies of the pictures seen so far. Each new one is looked up before it is added, so two
    // models that share the same bytes fail at the second of them.
    QList<QByteArray> pictures;
    for (const char* model : {"P6201", "P6202", "P6203", "P6204"}) {
        // One body serves three paths: the device and recommendation searches are asked by
        // hostProductModel, the warranty by productModel and snCode.
        const QJsonObject body{{"hostProductModel", model}, {"productModel", model}, {"snCode", "SN1"}};
        const QJsonObject info = client.json("/app/info/device/search", body).data().value("productInfo").toObject();
        EXPECT_EQ(info.value("productModel").toString(), model);
        EXPECT_FALSE(info.value("productAbbreviation").toString().isEmpty()) << model;
        EXPECT_EQ(info.value("deviceName").toString(), info.value("productAbbreviation").toString()) << model;
        QFile productName(QFileInfo(QStringLiteral(VORN_SIM_DEVICE_TREE)).dir().filePath(
            QStringLiteral("models/%1/product_name").arg(QLatin1String(model))));
        ASSERT_TRUE(productName.open(QIODevice::ReadOnly)) << model;
        EXPECT_EQ(productName.readAll().trimmed(), info.value("deviceName").toString().toUtf8()) << model;
        const ServiceReply picture = client.get("/app/info/product/picture/" + info.value("productGuid").toString().toUtf8());
        EXPECT_FALSE(QImage::fromData(picture.raw.body, "png").isNull()) << model;
        EXPECT_FALSE(pictures.contains(picture.raw.body)) << model << ": the picture of another model";
        pictures.append(picture.raw.body);
        EXPECT_EQ(at(client.json("/host/warranty/time/search", body).envelope, "data/warrantyTime"),
                  "2028-02-29T00:00:00") << model;
        EXPECT_EQ(at(client.json("/app/info/recommendation/search", body).envelope, "data/recommendList/1/sortNo"),
                  "2") << model;
    }
}

TEST_F(WebSimFixtureTest, WallpaperListNamesEveryPicture)
{
    const QJsonArray list = client.get("/backgrounds/thumbnails").data().value("backgroundsThumbnails").toArray();
    ASSERT_EQ(list.size(), 3);
    // Compares the whole entry, so an extra member fails too, and downloadCount must be a number,
    // not text.
    EXPECT_EQ(list[0].toObject(),
              (QJsonObject{{"guid", "dawn-9f2c"}, {"downloadCount", 128}, {"createTime", "2026-03-02T09:15:00"}}));

    // The empty list needs a server of its own, on another data folder, because the fixture's sim
    // holds the three sample pictures.
    TempFixture empty;
    empty.writeDocument(QStringLiteral("backgrounds"), {{"backgrounds", QJsonArray{}}});
    WebSim bare(empty.path());
    ASSERT_TRUE(bare.start());
    ServiceClient other(bare);
    EXPECT_EQ(other.get("/backgrounds/thumbnails").data(), QJsonObject{}) << "no pictures: an empty data object";
}

} // namespace
} // namespace vorn::websim::test
