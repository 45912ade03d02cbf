#pragma once
// Flasko's window in the test process, offscreen, on the in-process simulated
// EC behind the real port library and the engine's tick clock: the settings
// file in a temporary working folder, message boxes and the file dialog
// answered by recorders, the form created as the program creates it.

#include "EngineFixture.h"

#include "TForm1.h"

#include "forms/FileDialogs.h"
#include "forms/MessageBoxes.h"
#include "support/TempInstallation.h"

#include <memory>

namespace flasko::test {

// The settings of the unattended update as the control centre writes them.
extern const QByteArray updateSettings;

// The update's settings with one line replaced (line 1 is "[Info]").
QByteArray settingsWithLine(int line, const QByteArray& text);

// Answers the file dialog with a given path (empty: cancelled).
class ScriptedFileDialogs final : public vorn::forms::FileDialogs {
public:
    QString openFileName(QWidget*, const QString& filter) override
    {
        filters.append(filter);
        return answer;
    }
    QString answer;
    QStringList filters;
};

class FlaskoWindowTest : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeSettings(const QByteArray& content) const { install.writeFile(QStringLiteral("uiset.ini"), content); }
    // Creates the form and runs its start-up; false when it halted.
    bool createForm();
    // Ends the form as the program ends it.
    void destroyForm();
    QStringList memoLines() const;

    vorn::test::TempInstallation install;
    vorn::forms::RecordingMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

} // namespace flasko::test
