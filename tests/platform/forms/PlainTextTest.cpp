// Texts that come from the settings file or the flash are shown as they
// stand by the window library's label and its real message boxes, never
// as markup (a tag there would load pictures or change the text).
#include "forms/Controls.h"
#include "forms/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QString markup = QStringLiteral("<b>EC</b><img src=\"file:///etc/hostname\">");

TEST(PlainTextTest, LabelShowsMarkupAsText)
{
    vorn::forms::Label label(markup, nullptr);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    label.setText(QStringLiteral("<i>USE</i> ec.bin"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST(PlainTextTest, MessageBoxesShowMarkupAsText)
{
    vorn::forms::setMessageBoxes(nullptr);
    vorn::forms::MessageBoxes& boxes = vorn::forms::messageBoxes();
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"message", [&] { boxes.showMessage(markup); }},
        {"warning", [&] { boxes.warning(markup, QStringLiteral("Flasko")); }},
        {"error", [&] { boxes.error(markup); }},
    };
    for (const auto& [kind, show] : kinds) {
        SCOPED_TRACE(kind);
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        // Reads the box once it is up, then answers it.
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            format = box->textFormat();
            box->accept();
        });
        reader.start(10);
        show();
        EXPECT_EQ(text, markup);
        EXPECT_EQ(format, Qt::PlainText);
    }
}

} // namespace
