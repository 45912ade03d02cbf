// The wallpaper gallery against the stand-in web service: the list and its
// thumbnails, the full pictures with their progress, refused guids, two
// downloads of one picture, and the three questions the pages ask.

#include "WebClientFixture.h"

#include "web/updates/KeptUpdateNames.h"
#include "web/wallpapers/BackgroundThumbnails.h"
#include "web/wallpapers/PercentSteps.h"

#include "display/RecordingWallpaper.h"
#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "web/ScriptedReply.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

using vorn::websim::ScriptedReply;

const QString listPath = QStringLiteral("/backgrounds/thumbnails");
const QStringList sampleGuids{QStringLiteral("dawn-9f2c"), QStringLiteral("forest-41aa"), QStringLiteral("slate-7d03")};

// A sample that cannot be opened gives an empty array, not a failure at this point.
QByteArray sampleFile(const QString& file)
{
    QFile picture(QStringLiteral(VORN_WEBSIM_SAMPLE_FIXTURE "/") + file);
    return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

// Relative to the installation folder. A guid's thumbnail and its picture have the same file name,
// so the folder alone keeps them apart.
QString thumbnailFile(const QString& guid)
{
    return QStringLiteral("function/Image/Wallpaper/backgroundThumbnails/") + guid + QStringLiteral(".webp");
}

QString pictureFile(const QString& guid)
{
    return QStringLiteral("function/Image/Wallpaper/backgroundPicture/") + guid + QStringLiteral(".webp");
}

// The helpers turn asynchronous requests into plain calls: start one, wait until the recorder
// holds its signal, return the recorded text. A text is the signal's name followed by its
// arguments, parted by blanks.
class WallpapersTest : public vorn::test::WebClientFixture {
protected:
    // The list's result signal.
    QString requestList()
    {
        // Without this, the result of an earlier request would end the wait at once.
        recorder->events.clear();
        client->backgroundThumbnailsListRequestThread();
        const QStringList names{"backgroundThumbnailsListGetSuccess", "backgroundThumbnailsListGetNone",
                                "backgroundThumbnailsListGetFailed"};
        EXPECT_TRUE(vorn::test::waitUntil([&] { return !recorder->only(names).isEmpty(); }));
        // value(0) gives an empty string if the wait ran out, so the caller's comparison fails
        // instead of the index.
        return recorder->only(names).value(0);
    }

    // Counts from the last clearing of the recorder, normally the one in requestList. Parallel
    // downloads end in no fixed order, hence the sorting; signals beyond count are returned too,
    // so a surplus shows in the comparison.
    QStringList thumbnailsAfter(int count)
    {
        EXPECT_TRUE(vorn::test::waitUntil(
            [&] { return recorder->only({"backgroundThumbnailsDownloaded"}).size() >= count; }));
        QStringList events = recorder->only({"backgroundThumbnailsDownloaded"});
        events.sort();
        return events;
    }

    // The status signal of one picture download.
    QString downloadPicture(const QString& guid, bool automatic = false)
    {
        // The two kinds of download report under different names, so waiting for the wrong one
        // would run into the time limit.
        const QString name = automatic ? QStringLiteral("backgroundPictureAutoDownloadStatus")
                                       : QStringLiteral("backgroundPictureDownloadStatus");
        // This drops the thumbnail signals recorded so far as well; read them before calling this.
        recorder->events.clear();
        if (automatic)
            client->backgroundPictureAutoDownloadThread(guid);
        else
            client->backgroundPictureDownloadThread(guid);
        EXPECT_TRUE(vorn::test::waitUntil([&] { return !recorder->only({name}).isEmpty(); }));
        return recorder->only({name}).value(0);
    }
};

TEST_F(WallpapersTest, ListThenEveryThumbnailWithWhetherItsPictureIsThere)
{
    // Written before the list is asked for, as the flag sent with each thumbnail depends on it:
    // only forest-41aa is to come with true.
    installation->writeFile(pictureFile(QStringLiteral("forest-41aa")), "already here");
    EXPECT_EQ(requestList(), QStringLiteral("backgroundThumbnailsListGetSuccess"));
    EXPECT_EQ(thumbnailsAfter(3), (QStringList{"backgroundThumbnailsDownloaded dawn-9f2c false",
                                               "backgroundThumbnailsDownloaded forest-41aa true",
                                               "backgroundThumbnailsDownloaded slate-7d03 false"}));
    for (const QString& guid : sampleGuids)
        EXPECT_EQ(installation->readFile(thumbnailFile(guid)),
                  sampleFile(QStringLiteral("backgrounds/") + guid + QStringLiteral("-thumbnail.webp")));
    EXPECT_EQ(received(listPath)[0].method, QByteArray("GET"));
}

TEST_F(WallpapersTest, ListRepliesThatHoldNothingOrFail)
{
    // A good list has to be in place first, so that the failing replies below have something they
    // could wrongly replace. Waiting for its three thumbnails keeps those downloads out of the
    // later rounds.
    ASSERT_EQ(requestList(), QStringLiteral("backgroundThumbnailsListGetSuccess"));
    thumbnailsAfter(3);
    // A 200 whose data lacks backgroundsThumbnails counts as none. A bare code of 200 without
    // data, another code, or text that is no JSON counts as failed.
    const struct {
        ScriptedReply reply;
        const char* result;
    } cases[]{
        {ScriptedReply::envelope(200, {}, {}), "backgroundThumbnailsListGetNone"},
        {ScriptedReply::envelope(200, {}, {{"other", 1}}), "backgroundThumbnailsListGetNone"},
        {ScriptedReply::raw(R"({"code":200})"), "backgroundThumbnailsListGetFailed"},
        {ScriptedReply::envelope(500, QStringLiteral("busy")), "backgroundThumbnailsListGetFailed"},
        {ScriptedReply::raw("not json"), "backgroundThumbnailsListGetFailed"},
    };
    for (const auto& c : cases) {
        sim->clearScripts();
        sim->script("GET", listPath, c.reply);
        EXPECT_EQ(requestList(), QString::fromLatin1(c.result));
    }
    // The list read first is still there.
    recorder->events.clear();
    // Downloads from the list held by the client, without asking for a new one; three signals show
    // that none of the five replies touched it.
    client->backgroundThumbnailsDownloadThread();
    EXPECT_EQ(thumbnailsAfter(3).size(), 3);

    // An empty array empties it and downloads nothing.
    sim->clearScripts();
    // The key is there but its array is empty, which is a success, unlike the missing key above.
    sim->script("GET", listPath, ScriptedReply::envelope(200, {}, {{"backgroundsThumbnails", QJsonArray()}}));
    EXPECT_EQ(requestList(), QStringLiteral("backgroundThumbnailsListGetSuccess"));
    sim->clearReceived();
    client->backgroundThumbnailsDownloadThread();
    // That nothing happens cannot be waited for, so a wrongly started download gets one second to
    // show itself.
    vorn::test::processEventsFor(1000);
    EXPECT_TRUE(received().isEmpty());
}

// A reply beyond its bound fails as a cut one does, whether its length tells
// it or it grows beyond it, and leaves no file.
TEST_F(WallpapersTest, ThumbnailsAndPicturesBeyondTheirBoundLeaveNoFile)
{
    // With a length, the header already gives the size away; without one, only counting the bytes
    // as they arrive can stop the transfer.
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with its length" : "ending with the connection");
        ScriptedReply thumbnail;
        // The test needs sizes above the client's bounds: 5 MiB (5,242,880 bytes) for a thumbnail
        // and 17 MiB (17,825,792 bytes) for a picture. Raise them if the bounds are raised.
        thumbnail.generatedBytes = 5 * 1024 * 1024;
        thumbnail.contentType = "image/webp";
        thumbnail.omitContentLength = !withLength;
        // Copied only after the type and the length setting are in place, so that both replies
        // share them and differ in size alone.
        ScriptedReply picture = thumbnail;
        picture.generatedBytes = 17 * 1024 * 1024;
        sim->clearScripts();
        sim->script("GET", QStringLiteral("/backgrounds/thumbnail/{guid}"), thumbnail);
        sim->script("GET", QStringLiteral("/backgrounds/picture/{guid}"), picture);
        const vorn::test::LogCapture log;
        EXPECT_EQ(requestList(), QStringLiteral("backgroundThumbnailsListGetSuccess"));
        const QString failed = QStringLiteral("User_Background: Thumbnail download failed for GUID:");
        // The failures are counted by their log lines, one for each of the three sample guids.
        EXPECT_TRUE(vorn::test::waitUntil([&] { return log.lines().filter(failed).size() == 3; }));
        EXPECT_EQ(downloadPicture(QStringLiteral("dawn-9f2c")),
                  QStringLiteral("backgroundPictureDownloadStatus dawn-9f2c false"));
        EXPECT_TRUE(recorder->only({"backgroundThumbnailsDownloaded"}).isEmpty());
        // Searches the whole wallpaper tree, hidden files included, so that a half-written
        // temporary file is found as well as a finished one.
        QDirIterator files(installation->filePath(QStringLiteral("function/Image/Wallpaper")),
                           QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        // next() runs only when the check fails, that is when there is a file to name.
        EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
    }
}

// A long gallery never runs its downloads all at once: three go, the others
// wait until one of those has ended (here by the transfer time-out of a
// server that stalls), and each gets its turn.
TEST_F(WallpapersTest, ThumbnailsDownloadThreeAtATime)
{
    QJsonArray list;
    for (int i = 1; i <= 8; ++i)
        list.append(QJsonObject{{"guid", QStringLiteral("gallery-%1").arg(i)}});
    // Eight entries are more than two full rounds of three: with replies that stall, they go as 3,
    // 3 and 2.
    sim->script("GET", listPath, ScriptedReply::envelope(200, {}, {{"backgroundsThumbnails", list}}));
    ScriptedReply stalled;
    // The headers arrive and then nothing more, so a download keeps its place until its time-out
    // and the overlap can be seen.
    stalled.stallAfterHeaders = true;
    sim->script("GET", QStringLiteral("/backgrounds/thumbnail/{guid}"), stalled);
    // Has to start before the list is asked for: an Enter line missed here would make the count
    // below too low.
    const vorn::test::LogCapture log;
    EXPECT_EQ(requestList(), QStringLiteral("backgroundThumbnailsListGetSuccess"));
    EXPECT_TRUE(vorn::test::waitUntil([&] {
        return log.lines().filter(QStringLiteral("User_Background: Thumbnail download failed for GUID:")).size() == 8;
    }));
    // The most in flight at once, by the downloads' own lines in their order.
    int running = 0;
    int most = 0;
    // Enter, Enter, Enter brings running to 3; a Leave takes it to 2 and the next Enter back to 3,
    // so most stays 3. Eight at once would give 8, and downloads one by one would give 1; both
    // fail the exact comparison.
    for (const QString& line : log.lines()) {
        if (line.startsWith(QLatin1String("User_Background: background thumbnails download process Enter|")))
            most = std::max(most, ++running);
        else if (line.startsWith(QLatin1String("User_Background: background thumbnails download process Leave|")))
            --running;
    }
    EXPECT_EQ(most, 3);
}

// The picture the user picks starts at once, whatever the gallery still
// fetches and however few threads the pool has: six thumbnails trickle in for
// seconds (three at a time), with or without a package download beside them,
// and the picture is saved before the first of them has ended.
struct BusyPool {
    // Becomes the last part of the test's name, where the test library takes only letters, digits
    // and underscores.
    const char* name;
    int threads;
    bool packageDownload;
};

class PickedPicture : public WallpapersTest, public ::testing::WithParamInterface<BusyPool> {
protected:
    void SetUp() override
    {
        WallpapersTest::SetUp();
        // The pool belongs to the whole process, so the size set here lasts until TearDown sets it
        // back.
        QThreadPool::globalInstance()->setMaxThreadCount(GetParam().threads);
    }

    void TearDown() override
    {
        // The base class waits for the pool to drain, so its size changes only when no request is
        // left. The ideal thread count is the pool's own default.
        WallpapersTest::TearDown();
        QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
    }
};

TEST_P(PickedPicture, NeverWaitsBehindThumbnails)
{
    QJsonArray list;
    for (int i = 1; i <= 6; ++i)
        list.append(QJsonObject{{"guid", QStringLiteral("trickle-%1").arg(i)}});
    sim->script("GET", listPath, ScriptedReply::envelope(200, {}, {{"backgroundsThumbnails", list}}));
    // 65,536 bytes sent in slices with half a second between them: the transfer is slow but never
    // silent for long, so it lasts without being given up.
    ScriptedReply trickling = ScriptedReply::raw(QByteArray(16 * 4096, 't'));
    trickling.contentType = "image/webp";
    trickling.sliceDelayMs = 500;
    sim->script("GET", QStringLiteral("/backgrounds/thumbnail/{guid}"), trickling);
    const QString package = QStringLiteral("/app/upgrade/app/upgrade/Vorn_v1.61_b1");
    if (GetParam().packageDownload) {
        // A copy of the thumbnail reply, so the zip saved at the end has to equal the trickling
        // body.
        ScriptedReply packageReply = trickling;
        packageReply.headers = {{"Content-Disposition", "attachment; filename=Vorn_v1.61_b1.zip"}};
        sim->script("GET", package, packageReply);
        // The same name ends the path scripted above and names the zip read at the end; the three
        // have to agree.
        vorn::web::setVersionName(vorn::web::UpdateKind::App, QStringLiteral("Vorn_v1.61_b1"));
        client->appUpdatePackagesDownLoad();
        // The package has to be under way before the gallery starts, or the picture would not meet
        // the full load.
        ASSERT_TRUE(vorn::test::waitUntil([&] { return received(package).size() == 1; }));
    }
    const vorn::test::LogCapture log;
    EXPECT_EQ(requestList(), QStringLiteral("backgroundThumbnailsListGetSuccess"));
    // Once the third thumbnail has been asked for, the three places are taken and the pick meets a
    // busy gallery.
    EXPECT_TRUE(vorn::test::waitUntil([&] {
        return received(QStringLiteral("/backgrounds/thumbnail/trickle-3")).size() == 1;
    }));
    // The failure line begins with these words too, so a thumbnail that ended badly before the
    // picture also counts as ended.
    const QString ended = QStringLiteral("User_Background: Thumbnail download ");
    EXPECT_EQ(downloadPicture(QStringLiteral("dawn-9f2c")), QStringLiteral("backgroundPictureDownloadStatus dawn-9f2c true"));
    EXPECT_TRUE(log.lines().filter(ended).isEmpty()) << "the picture came after a thumbnail";
    EXPECT_EQ(installation->readFile(pictureFile(QStringLiteral("dawn-9f2c"))), sampleFile(QStringLiteral("backgrounds/dawn-9f2c.webp")));
    // Six slow transfers in two rounds of three need far more than the usual wait, hence the limit
    // of 60 seconds.
    EXPECT_TRUE(vorn::test::waitUntil([&] { return log.lines().filter(ended).size() == 6; }, 60000));
    if (GetParam().packageDownload) {
        // It was in flight all along.
        EXPECT_TRUE(waitFor(QStringLiteral("appDownLoadResult 0")));
        EXPECT_EQ(installation->readFile(QStringLiteral("Vorn_v1.61_b1.zip")), *trickling.body);
    }
}

// Each case has just as many threads as slow transfers: 3 for three thumbnails, and 3 + 1 = 4 with
// the package. A picture that had to queue for a thread of the pool would come too late in both.
INSTANTIATE_TEST_SUITE_P(WallpapersTest, PickedPicture,
                         ::testing::Values(BusyPool{"PoolOfThree", 3, false}, BusyPool{"PoolOfFourWithAPackage", 4, true}),
                         [](const ::testing::TestParamInfo<BusyPool>& info) { return std::string(info.param.name); });

TEST_F(WallpapersTest, PictureDownloadsWithProgressInStepsOfFive)
{
    // 4 MiB is large enough to arrive in many pieces, and so with many progress reports, yet is
    // still accepted as a picture.
    QByteArray large(4 * 1024 * 1024, 'w');
    ScriptedReply picture = ScriptedReply::raw(large);
    picture.contentType = "image/webp";
    sim->script("GET", QStringLiteral("/backgrounds/picture/big"), picture);
    EXPECT_EQ(downloadPicture(QStringLiteral("big")), QStringLiteral("backgroundPictureDownloadStatus big true"));
    EXPECT_EQ(installation->readFile(pictureFile(QStringLiteral("big"))), large);
    // Starting from -1, the first report may be 4 at the earliest, as -1 + 5 = 4.
    int last = -1;
    for (const QString& event : recorder->only({"backgroundPictureDownloadPercent"})) {
        EXPECT_EQ(event.section(u' ', 1, 1), QStringLiteral("big"));
        // In "backgroundPictureDownloadPercent big 9" section 1 is the guid and section 2 the
        // percentage.
        const int percent = event.section(u' ', 2).toInt();
        EXPECT_GE(percent, last + 5) << event.toStdString();
        EXPECT_LE(percent, 100);
        last = percent;
    }
    // 100 itself need not be reported: after 99, or even 96, it is less than five points further
    // on.
    EXPECT_GE(last, 95);

    EXPECT_EQ(downloadPicture(QStringLiteral("dawn-9f2c"), true),
              QStringLiteral("backgroundPictureAutoDownloadStatus dawn-9f2c true"));
    EXPECT_TRUE(client->checkBackgroundPictureExist(QStringLiteral("dawn-9f2c")));
    // No picture is scripted for this guid, so the download fails, and it must not leave an empty
    // file behind.
    EXPECT_EQ(downloadPicture(QStringLiteral("unknown")),
              QStringLiteral("backgroundPictureDownloadStatus unknown false"));
    EXPECT_FALSE(QFile::exists(installation->filePath(pictureFile(QStringLiteral("unknown")))));
}

TEST(PercentSteps, ReportsEveryFivePointsFromFour)
{
    // nextPercentStep moves last itself when it reports. From -1 the values 0 and 3 stay below 4;
    // 4 is reported, 8 is short of 9, then 9, 50 and 99 are reported, and 100 is short of 104.
    int last = -1;
    QList<int> reported;
    for (int percent : {0, 3, 4, 8, 9, 50, 99, 100})
        if (const std::optional<int> step = vorn::web::nextPercentStep(last, percent * 10, 1000))
            reported << *step;
    EXPECT_EQ(reported, (QList<int>{4, 9, 50, 99}));
    // A total of 0 cannot be divided by, and Qt gives -1 when the length is not known; neither
    // yields a step.
    EXPECT_EQ(vorn::web::nextPercentStep(last, 5, 0), std::nullopt);
    EXPECT_EQ(vorn::web::nextPercentStep(last, 5, -1), std::nullopt);
}

TEST_F(WallpapersTest, GuidsThatAreNoPlainTokenAreRefused)
{
    // A guid becomes part of a file name, so separators, "..", a tab and "*" are refused. The long
    // one has 251 characters, and with the five of ".webp" that makes 256, one more than the usual
    // limit of 255.
    vorn::test::LogCapture log;
    // The last: a guid that with ".webp" is longer than a file name.
    for (const QString& guid : {QStringLiteral(""), QStringLiteral(".."), QStringLiteral("../../evil"), QStringLiteral("a/b"),
                                QStringLiteral("a\\b"), QStringLiteral("a\tb"),
                                QStringLiteral("g*"), QString(251, u'g')}) {
        SCOPED_TRACE(guid.left(12).toStdString());
        // Even a refused guid gets its status signal, so a page that waits for an answer does not
        // wait for ever.
        EXPECT_TRUE(downloadPicture(guid).endsWith(QLatin1String(" false")));
        EXPECT_FALSE(client->checkBackgroundPictureExist(guid));
    }
    // The refusal comes before the network: not one request reached the service.
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("User_Background: picture guid refused, not a plain token:")));
    EXPECT_EQ(QDir(installation->filePath(QStringLiteral("function/Image/Wallpaper/backgroundPicture")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

TEST_F(WallpapersTest, TwoDownloadsOfOnePictureLeaveOneWholeFile)
{
    // Each body repeats one letter of its own, so a file mixed from both downloads would equal
    // neither.
    QByteArray first(2 * 1024 * 1024, 'a');
    QByteArray second(2 * 1024 * 1024, 'b');
    ScriptedReply one = ScriptedReply::raw(first);
    // Limited to a single request, which leaves the other body for the request after it.
    one.times = 1;
    ScriptedReply two = ScriptedReply::raw(second);
    sim->script("GET", QStringLiteral("/backgrounds/picture/same"), one);
    client->backgroundPictureDownloadThread(QStringLiteral("same"));
    sim->script("GET", QStringLiteral("/backgrounds/picture/same"), two);
    client->backgroundPictureAutoDownloadThread(QStringLiteral("same"));
    ASSERT_TRUE(waitFor(QStringLiteral("backgroundPictureDownloadStatus same true")));
    ASSERT_TRUE(waitFor(QStringLiteral("backgroundPictureAutoDownloadStatus same true")));
    const QByteArray saved = installation->readFile(pictureFile(QStringLiteral("same")));
    // Which download saves last is open, so either body will do as long as it is whole.
    EXPECT_TRUE(saved == first || saved == second);
    // Hidden files are listed too, so a temporary file left by either download would show beside
    // same.webp.
    EXPECT_EQ(QDir(installation->filePath(QStringLiteral("function/Image/Wallpaper/backgroundPicture")))
                  .entryList(QDir::Files | QDir::Hidden),
              QStringList{"same.webp"});
}

TEST_F(WallpapersTest, ExistenceMakesThePictureFolder)
{
    const QString folder = installation->filePath(QStringLiteral("function/Image/Wallpaper/backgroundPicture"));
    // Makes sure that set-up has not already made the folder, without which the last check would
    // prove nothing.
    ASSERT_FALSE(QDir(folder).exists());
    EXPECT_FALSE(client->checkBackgroundPictureExist(QStringLiteral("dawn-9f2c")));
    EXPECT_TRUE(QDir(folder).exists());
}

TEST_F(WallpapersTest, ImageValidity)
{
    // Has the outer marks of a WebP file but no readable picture behind them, so neither those
    // marks nor the file's ending are enough.
    installation->writeFile(QStringLiteral("broken.webp"), "RIFF....WEBPnot really");
    installation->writeFile(QStringLiteral("dawn.webp"), sampleFile(QStringLiteral("backgrounds/dawn-9f2c.webp")));
    const QByteArray dock = sampleFile(QStringLiteral("pictures/dock.png"));
    installation->writeFile(QStringLiteral("dock.png"), dock);
    // The format and size are all that is read: a picture's header with no
    // picture after it counts, as nothing of it is decoded.
    installation->writeFile(QStringLiteral("header.png"), dock.left(dock.size() / 2));
    // The path exists and ends like a picture, but is a folder and so has to count as invalid.
    QDir().mkpath(installation->filePath(QStringLiteral("folder.png")));
    const struct {
        const char* file;
        bool valid;
    } cases[]{{"dawn.webp", true},    {"dock.png", true},     {"header.png", true},
              {"broken.webp", false}, {"missing.png", false}, {"folder.png", false}};
    for (const auto& c : cases)
        EXPECT_EQ(client->isImageValid(installation->filePath(QString::fromLatin1(c.file))), c.valid) << c.file;
}

TEST_F(WallpapersTest, CurrentWallpaperAsTheDesktopTellsIt)
{
    vorn::display::RecordingWallpaper desktop;
    // Registers a local object for the whole process; it has to be taken out again at the end of
    // the test, before the object goes.
    vorn::display::setWallpaper(&desktop);
    // Before a wallpaper has been set the answer is an empty string.
    EXPECT_EQ(client->getCurrentWallpaper(), QString());
    desktop.setWallpaper(QStringLiteral("/home/u/Pictures/dawn.webp"), std::nullopt);
    EXPECT_EQ(client->getCurrentWallpaper(), QStringLiteral("/home/u/Pictures/dawn.webp"));
    vorn::display::setWallpaper(nullptr);
}

} // namespace
