// Downloads far larger than any the gallery or an update needs in memory:
// the service lists sixteen thumbnails of 100 MB each and offers a 300 MB
// application package. The client's peak resident memory stays within
// 100 MB of what it was before; the thumbnails, each beyond its bound, leave
// no file, and the package arrives whole. A program of its own, so that no
// other test has raised the peak before.

#include "WebClientFixture.h"

#include "web/updates/KeptUpdateNames.h"

#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "web/ScriptedReply.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <iostream>

namespace {

using vorn::websim::ScriptedReply;

constexpr qint64 megabyte = 1024 * 1024;
// Under AddressSanitizer what is freed stays resident in its quarantine
// (256 MB by default) for a while: the bound is that much wider there.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 quarantineBytes = 256 * megabyte;
#else
constexpr qint64 quarantineBytes = 0;
#endif

// VmHWM of this process, in bytes.
qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

ScriptedReply generated(qint64 size, const QByteArray& disposition)
{
    ScriptedReply reply;
    reply.generatedBytes = size;
    reply.contentType = "application/octet-stream";
    reply.headers = {{"Content-Disposition", disposition}};
    return reply;
}

class LargeDownloadsTest : public vorn::test::WebClientFixture {};

TEST_F(LargeDownloadsTest, StayOutOfMemoryAndWithinTheirBounds)
{
    QJsonArray list;
    QStringList guids;
    for (int i = 1; i <= 16; ++i) {
        const QString guid = QStringLiteral("large-%1").arg(i);
        guids << guid;
        list.append(QJsonObject{{"guid", guid}, {"downloadCount", i}, {"createTime", "2026-12-01T10:00:00"}});
        sim->script("GET", QStringLiteral("/backgrounds/thumbnail/") + guid,
                    generated(100 * megabyte, "attachment; filename=" + guid.toLatin1() + ".webp"));
    }
    sim->script("GET", QStringLiteral("/backgrounds/thumbnails"),
                ScriptedReply::envelope(200, QStringLiteral("success"), {{"backgroundsThumbnails", list}}));
    sim->script("GET", QStringLiteral("/app/upgrade/app/upgrade/Vorn_v1.61_b1"),
                generated(300 * megabyte, "attachment; filename=Vorn_v1.61_b1.zip"));
    vorn::web::setVersionName(vorn::web::UpdateKind::App, QStringLiteral("Vorn_v1.61_b1"));

    const vorn::test::LogCapture log;
    const auto thumbnailsEnded = [&log] {
        return log.lines().filter(QStringLiteral("User_Background: Thumbnail download ")).size();
    };
    const qint64 before = peakResidentBytes();
    ASSERT_GT(before, 0);
    client->backgroundThumbnailsListRequestThread();
    client->appUpdatePackagesDownLoad();
    ASSERT_TRUE(vorn::test::waitUntil(
        [&] {
            return !recorder->only({"appDownLoadResult"}).isEmpty() && thumbnailsEnded() >= 16;
        },
        120000));
    const qint64 after = peakResidentBytes();
    std::cout << "peak resident memory before " << before / megabyte << " MB, after " << after / megabyte << " MB\n";
    EXPECT_LT(after - before, 100 * megabyte + quarantineBytes);

    EXPECT_EQ(recorder->only({"appDownLoadResult"}), QStringList{"appDownLoadResult 0"});
    EXPECT_EQ(QFileInfo(installation->filePath(QStringLiteral("Vorn_v1.61_b1.zip"))).size(), 300 * megabyte);
    EXPECT_TRUE(recorder->only({"backgroundThumbnailsDownloaded"}).isEmpty());
    EXPECT_TRUE(QDir(installation->filePath(QStringLiteral("function/Image/Wallpaper/backgroundThumbnails")))
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty());
}

} // namespace
