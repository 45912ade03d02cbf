/*
 * Checks that a wallpaper request turns into the right gsettings commands, and that the answer of
 * gsettings turns back into a file path. The fixture puts a recording launcher in place of the
 * real one, so no program is started and no desktop setting changes. For writing, the tests
 * compare the recorded starts, one line each, with lines built by a helper; for reading, they
 * queue the result that the next run is to give. The tests of the recording wallpaper and of the
 * value parser need no launcher.
 */
#include "display/GsettingsWallpaper.h"
#include "display/RecordingWallpaper.h"
#include "programs/RecordingProcessLauncher.h"

#include <gtest/gtest.h>

using namespace vorn::display;
using vorn::programs::RecordingProcessLauncher;

namespace {

class GsettingsWallpaperTest : public ::testing::Test {
protected:
    void SetUp() override { vorn::programs::setLauncher(&launcher); }
    // The launcher is a member of the fixture, so the global pointer to it has to be withdrawn
    // before the fixture is destroyed.
    void TearDown() override { vorn::programs::setLauncher(nullptr); }

    // One line a start: the program and its arguments.
    std::string commands() const
    {
        QStringList lines;
        for (const auto& call : launcher.calls()) {
            // Setting a key must not wait for the program, so each start that is turned into text
            // is also checked to be detached.
            EXPECT_TRUE(call.detached);
            lines.append((QStringList{call.request.program} + call.request.arguments).join(' '));
        }
        return lines.join('\n').toStdString();
    }

    RecordingProcessLauncher launcher;
};

// Builds the expected text in the same form as commands(). The single quotes are part of the
// argument, because gsettings reads the value as a quoted string.
std::string gsettings(std::initializer_list<QPair<const char*, QString>> keys)
{
    QStringList lines;
    for (const auto& [key, value] : keys)
        lines.append(QStringLiteral("gsettings set org.gnome.desktop.background %1 '%2'").arg(key, value));
    return lines.join('\n').toStdString();
}

} // namespace

TEST_F(GsettingsWallpaperTest, SetsTheFitThenThePictureForBothStyles)
{
    const struct {
        WallpaperFit fit;
        const char* options;
    } cases[] = {
        {WallpaperFit::Fill, "zoom"},      {WallpaperFit::Fit, "scaled"},
        {WallpaperFit::Stretch, "stretched"}, {WallpaperFit::Tile, "wallpaper"},
        {WallpaperFit::Centre, "centered"}, {WallpaperFit::Span, "spanned"},
    };
    for (const auto& c : cases) {
        // Without this, the lines of the earlier cases would pile up in front of the current ones.
        launcher.clear();
        EXPECT_TRUE(GsettingsWallpaper().setWallpaper("/home/u/Pictures/a b;$(id)'.png", c.fit));
        // The blank becomes %20, while the semicolon and $(id) stay as they are. The apostrophe
        // gets a backslash, since it would otherwise end the quoted value.
        const QString uri = "file:///home/u/Pictures/a%20b;$(id)\\'.png";
        // The order matters to the comparison: fit first, then the light and the dark style's
        // picture.
        EXPECT_EQ(commands(), gsettings({{"picture-options", c.options}, {"picture-uri", uri},
                                         {"picture-uri-dark", uri}}));
    }
}

TEST_F(GsettingsWallpaperTest, WithoutAFitOnlyThePictureChanges)
{
    EXPECT_TRUE(GsettingsWallpaper().setWallpaper("/tmp/w.png", std::nullopt));
    // With no fit given, picture-options is not written at all, so the user's present fit stays.
    EXPECT_EQ(commands(), gsettings({{"picture-uri", "file:///tmp/w.png"}, {"picture-uri-dark", "file:///tmp/w.png"}}));
}

TEST_F(GsettingsWallpaperTest, AProgramThatCannotStartIsReported)
{
    launcher.setDetachedStarts(false);
    EXPECT_FALSE(GsettingsWallpaper().setWallpaper("/tmp/w.png", WallpaperFit::Fill));
    // The fit and both pictures make three starts; the first failure doesn't stop the other two,
    // but the result is still false.
    EXPECT_EQ(launcher.calls().size(), 3) << "every key is still tried";
}

TEST(RecordingWallpaper, KeepsEveryRequest)
{
    RecordingWallpaper recorder;
    recorder.setWallpaper("/tmp/a.png", WallpaperFit::Tile);
    recorder.setWallpaper("/tmp/b.png", std::nullopt);
    const auto requests = recorder.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].picturePath, "/tmp/a.png");
    EXPECT_EQ(requests[0].fit, WallpaperFit::Tile);
    // A missing fit is kept as missing and not replaced by a default.
    EXPECT_EQ(requests[1].fit, std::nullopt);
}

TEST_F(GsettingsWallpaperTest, CurrentWallpaperIsTheLightStylesPicture)
{
    // The printed value comes with quotes, a newline and %20, and all three have to be undone to
    // get the path.
    launcher.queueResult(RecordingProcessLauncher::exited(0, "'file:///home/u/Pictures/a%20b.png'\n"));
    EXPECT_EQ(GsettingsWallpaper().currentWallpaper(), "/home/u/Pictures/a b.png");
    ASSERT_EQ(launcher.calls().size(), 1);
    // The line is put together here because commands() would also demand a detached start.
    EXPECT_EQ((QStringList{launcher.calls()[0].request.program} + launcher.calls()[0].request.arguments).join(' '),
              "gsettings get org.gnome.desktop.background picture-uri");
    // A failing exit code gives an empty path rather than an error.
    launcher.queueResult(RecordingProcessLauncher::exited(1));
    EXPECT_EQ(GsettingsWallpaper().currentWallpaper(), "");
}

TEST(GsettingsWallpaperValue, PictureFileOfAPrintedValue)
{
    // Only a quoted file URL gives a path. A newline after it is accepted and \' is read as an
    // apostrophe, but a web address, an empty value and a URL without quotes all give an empty
    // text.
    const struct {
        const char* printed;
        const char* file;
    } cases[] = {
        {"'file:///tmp/w.png'", "/tmp/w.png"},
        {"'file:///tmp/it\\'s.png'\n", "/tmp/it's.png"},
        {"'https://example.com/w.png'", ""},
        {"''", ""},
        {"file:///tmp/w.png", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GsettingsWallpaper::pictureFile(c.printed), QString::fromLatin1(c.file)) << c.printed;
}

TEST(RecordingWallpaper, CurrentIsTheLastRequested)
{
    RecordingWallpaper recorder;
    // Before the first request there is no last one, and the answer is empty.
    EXPECT_EQ(recorder.currentWallpaper(), "");
    recorder.setWallpaper("/tmp/a.png", std::nullopt);
    recorder.setWallpaper("/tmp/b.png", WallpaperFit::Fill);
    EXPECT_EQ(recorder.currentWallpaper(), "/tmp/b.png");
}
