/*
 * Builds the dialog entirely in its constructor: two fixed-size labels above a row of buttons,
 * each click passing its QMessageBox value to done(), which exec() then returns to the caller. The
 * labels and buttons are created without a parent; adding them to the dialog's layouts gives them
 * one, and it deletes them with the dialog.
 */
#include "CustomDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const headingStyle = "font-family: 'Microsoft YaHei'; font-weight: 400; font-size: 16px; color: #333333;";
const char* const detailStyle = "font-family: 'Microsoft YaHei'; font-weight: 400; font-size: 12px; color: #7E7E7E;";
const char* const buttonStyle = "QPushButton { background-color: #F3F3F3; border-radius: 5px; border: 1px solid #8E8E8F;}"
                                "QPushButton:hover { background-color: #1E95D4; color: white; }";

QLabel* label(const QString& text, Qt::Alignment alignment, int height, const char* style)
{
    auto* result = new QLabel(text);
    result->setWordWrap(true);
    result->setAlignment(alignment);
    // The label does not grow with its text: lines wrap at 280 pixels, and what exceeds the height
    // is cut off.
    result->setFixedSize(280, height);
    result->setStyleSheet(QString::fromLatin1(style));
    return result;
}

} // namespace

CustomDialog::CustomDialog(const QString& title, const QString& heading, const QString& detail,
                           QMessageBox::StandardButtons buttons, const ServiceGuiTexts& words)
{
    setWindowTitle(title);
    // A sheet without a selector reaches the child widgets too; the buttons' own sheet overrides
    // it for their background.
    setStyleSheet(QStringLiteral("background-color: white;"));
    setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/../function/icon.png")));

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(30, 36, 30, 25);
    layout->addWidget(label(heading, Qt::AlignCenter, 60, headingStyle), 0, Qt::AlignHCenter);
    layout->addSpacing(5);
    layout->addWidget(label(detail, Qt::AlignLeft, 100, detailStyle), 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addSpacing(25);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    // Yes alone decides: any set without it, even No by itself, gives the single OK button.
    const bool question = buttons.testFlag(QMessageBox::Yes);
    const QList<std::pair<QMessageBox::StandardButton, QString>> shown
        = question ? QList<std::pair<QMessageBox::StandardButton, QString>>{{QMessageBox::Yes, words.yes},
                                                                            {QMessageBox::No, words.no}}
                   : QList<std::pair<QMessageBox::StandardButton, QString>>{{QMessageBox::Ok, words.ok}};
    for (const auto& [value, text] : shown) {
        auto* button = new QPushButton(text);
        button->setFixedSize(152, question ? 32 : 31);
        button->setStyleSheet(QString::fromLatin1(buttonStyle));
        // The value is copied into the lambda, because a click comes after the loop's list is
        // gone.
        connect(button, &QPushButton::clicked, this, [this, value = value] { done(value); });
        row->addWidget(button);
    }
    layout->addLayout(row);
    // For the question the row needs 152 + 10 + 152 = 314 pixels, more than the labels' 280, so
    // with both side margins the dialog is at least 374 wide.
    adjustSize();
}

CustomDialog::~CustomDialog() = default;
