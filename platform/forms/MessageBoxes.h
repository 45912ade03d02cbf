#pragma once
// The window library's message boxes, behind a seam: the program's own boxes
// wait for a click; a recorder answers at once and keeps what was shown, in
// process or, for a program that a test runs, in the file that the
// installation setting "forms_messages" (VORN_FORMS_MESSAGES) names.

#include <QString>
#include <QStringList>

namespace vorn::forms {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A plain box with the application's title as its caption and an OK button.
    virtual void showMessage(const QString& text) = 0;
    // A box with its own caption, the warning icon and an OK button.
    virtual void warning(const QString& text, const QString& caption) = 0;
    // The application's error box for an error that escaped a handler.
    virtual void error(const QString& text) = 0;
};

// Keeps every box as "kind|caption|text" and, when it has a file, appends it there.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    explicit RecordingMessageBoxes(QString file = {});
    void showMessage(const QString& text) override;
    void warning(const QString& text, const QString& caption) override;
    void error(const QString& text) override;
    QStringList shown() const { return m_shown; }

private:
    void record(const QString& kind, const QString& caption, const QString& text);

    QString m_file;
    QStringList m_shown;
};

// The boxes in use: a recorder when the setting names a file, else the real
// ones; a test may install others (nullptr restores them; not owned).
MessageBoxes& messageBoxes();
void setMessageBoxes(MessageBoxes* boxes);

} // namespace vorn::forms
