/*
 * Shows or records the program's messages. On its first call messageBoxes() chooses between modal
 * Qt boxes and a recorder, by the installation setting, and keeps that choice for the life of the
 * process. Boxes installed with setMessageBoxes take precedence over it without changing it.
 */
#include "forms/MessageBoxes.h"

#include "replaceable/Replaceable.h"
#include "settings/InstallationSettings.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <memory>

namespace vorn::forms {

namespace {

// A modal box with an OK button whose text is shown as it stands, never as
// markup: the texts come from the settings file and from the flash.
void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // The active window becomes the parent, so the box opens over it; without one the box stands
    // alone.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Runs an event loop of its own until the box is closed: the caller waits, but timers and
    // other events are still handled meanwhile.
    box.exec();
}

class WidgetMessageBoxes final : public MessageBoxes {
public:
    void showMessage(const QString& text) override
    {
        showBox(QMessageBox::Information, QApplication::applicationDisplayName(), text);
    }
    void warning(const QString& text, const QString& caption) override
    {
        showBox(QMessageBox::Warning, caption, text);
    }
    void error(const QString& text) override
    {
        showBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text);
    }
};

vorn::Replaceable<MessageBoxes> installed;

std::unique_ptr<MessageBoxes> ownBoxes()
{
    // Trimmed, so a setting of nothing but blanks counts as unset.
    const QString file = vorn::settings::value(QStringLiteral("forms_messages")).trimmed();
    if (!file.isEmpty())
        return std::make_unique<RecordingMessageBoxes>(file);
    return std::make_unique<WidgetMessageBoxes>();
}

} // namespace

RecordingMessageBoxes::RecordingMessageBoxes(QString file)
    : m_file(std::move(file))
{
}

void RecordingMessageBoxes::showMessage(const QString& text)
{
    record(QStringLiteral("message"), QApplication::applicationDisplayName(), text);
}

void RecordingMessageBoxes::warning(const QString& text, const QString& caption)
{
    record(QStringLiteral("warning"), caption, text);
}

void RecordingMessageBoxes::error(const QString& text)
{
    record(QStringLiteral("error"), QApplication::applicationDisplayName(), text);
}

void RecordingMessageBoxes::record(const QString& kind, const QString& caption, const QString& text)
{
    // A warning with the caption Update and the text Low battery becomes warning|Update|Low
    // battery.
    const QString entry = kind + QLatin1Char('|') + caption + QLatin1Char('|') + text;
    // Kept in memory first, so an entry whose file cannot be opened still appears in shown().
    m_shown.append(entry);
    if (m_file.isEmpty())
        return;
    // Opened anew for each entry: closing it at the end of the call flushes the line, so another
    // process can read it while this one runs.
    QFile file(m_file);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(entry.toUtf8() + '\n');
}

MessageBoxes& messageBoxes()
{
    // The setting is read only here; a later change of it has no effect.
    static const std::unique_ptr<MessageBoxes> own = ownBoxes();
    return installed.orElse(*own);
}

void setMessageBoxes(MessageBoxes* boxes)
{
    installed.replace(boxes);
}

} // namespace vorn::forms
