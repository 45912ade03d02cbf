// The pictures of the user interface as the program carries them: every
// picture a document names by a literal path is in the resources and reads
// as an image, and the program's icon is a multi-size icon.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(ResourcePictures, EveryPictureADocumentNamesIsThere)
{
    // "Resources/x.svg" from the root document, "../Resources/x.svg" from the folders.
    const QRegularExpression pictureName(QStringLiteral("\"((?:\\.\\./)?Resources/[^\"]+)\""));
    int documents = 0;
    QDirIterator it(QStringLiteral(":/Vorn"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString document = it.next();
        ++documents;
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        const QString folder = QFileInfo(document).path();
        for (const QRegularExpressionMatch& match : pictureName.globalMatch(text)) {
            // The root names the account picture for the pop-ups of the
            // component folder that show it.
            const bool forFolders = folder == QLatin1String(":/Vorn") && match.captured(1).startsWith(QLatin1String(".."));
            const QString base = forFolders ? QStringLiteral(":/Vorn/component") : folder;
            const QString picture = QDir::cleanPath(base + QLatin1Char('/') + match.captured(1));
            QImageReader reader(picture);
            EXPECT_TRUE(reader.canRead()) << document.toStdString() << " names " << match.captured(1).toStdString()
                                          << ", which is no readable picture at " << picture.toStdString();
        }
    }
    EXPECT_GT(documents, 0) << "no documents in the resources";
}

TEST(ResourcePictures, ProgramIconHoldsSeveralSizes)
{
    QImageReader reader(QStringLiteral(":/Vorn.ico"));
    ASSERT_TRUE(reader.canRead());
    QSet<int> widths;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        widths.insert(reader.read().width());
    }
    EXPECT_EQ(widths, (QSet<int>{16, 32, 48, 256}));
}

} // namespace
