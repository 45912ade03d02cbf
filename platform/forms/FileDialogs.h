#pragma once
// The window library's file-open dialog, behind a seam that tests fill in.

#include <QString>

class QWidget;

namespace vorn::forms {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's full path, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
};

FileDialogs& fileDialogs();
// Installs other dialogs (nullptr restores the real one; not owned).
void setFileDialogs(FileDialogs* dialogs);

} // namespace vorn::forms
