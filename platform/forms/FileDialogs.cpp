/*
 * Gives the program its file-open dialog: Qt's own by default, or the one installed through
 * setFileDialogs.
 */
#include "forms/FileDialogs.h"

#include "replaceable/Replaceable.h"

#include <QFileDialog>

namespace vorn::forms {

namespace {

class WidgetFileDialogs final : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& filter) override
    {
        // The empty texts leave the caption and the starting directory to Qt.
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    }
};

vorn::Replaceable<FileDialogs> installed;

} // namespace

FileDialogs& fileDialogs()
{
    static WidgetFileDialogs own;
    return installed.orElse(own);
}

void setFileDialogs(FileDialogs* dialogs)
{
    installed.replace(dialogs);
}

} // namespace vorn::forms
