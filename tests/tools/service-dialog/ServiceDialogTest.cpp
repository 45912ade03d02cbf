// The service dialog in process: texts by language, which flag wins, the
// dialog's layout and window flags, and the exit code for each way it ends,
// with the test clicking its buttons.
#include "CustomDialog.h"
#include "ServiceGuiRun.h"
#include "ServiceGuiTexts.h"

#include "programs/RecordingProcessLauncher.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// yesNoOk holds the three button texts joined by slashes in the order yes, no, ok, so that one
// string per language covers all of them. Both texts are UTF-8 and must be read with fromUtf8.
struct LanguageCase {
    QLocale::Language language;
    const char* question;
    const char* yesNoOk;
};

// GoogleTest finds PrintTo by the parameter's type, so it has to stay in the same namespace as
// LanguageCase. Without it a failing case would be named by the struct's raw bytes instead of its
// language.
void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << QLocale::languageToString(c.language).toStdString();
}

class ServiceGuiLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ServiceGuiLanguage, PicksTheLanguagesTexts)
{
    const ServiceGuiTexts texts = textsFor(GetParam().language);
    EXPECT_EQ(texts.question, QString::fromUtf8(GetParam().question));
    EXPECT_EQ(QStringList({texts.yes, texts.no, texts.ok}).join(QLatin1Char('/')), QString::fromUtf8(GetParam().yesNoOk));
    // These nine texts are only required to exist. Their wording is not pinned here, so a text
    // left unset for one language fails while a reworded one passes.
    for (const QString* text : {&texts.questionDetail, &texts.driverMissingHeading, &texts.driverMissingDetail,
                                &texts.connectionFaultHeading, &texts.connectionFaultDetail, &texts.disconnectFailedHeading,
                                &texts.disconnectFailedDetail, &texts.driverFaultHeading, &texts.driverFaultDetail})
        EXPECT_FALSE(text->isEmpty());
}

// The comparison is exact, down to spaces and line breaks. French gets the same texts as English,
// while Armenian expects the English words without the space after the line break, so the two
// cannot share one expected string.
INSTANTIATE_TEST_SUITE_P(
    Languages, ServiceGuiLanguage,
    ::testing::Values(LanguageCase{QLocale::Chinese, "确认要断开\n与 Vorn Graphics 的连接吗？", "是/否/确定"},
                      LanguageCase{QLocale::Korean, "Vorn Graphics의 연결을 해제할까요?", "예/아니요/확인"},
                      LanguageCase{QLocale::Japanese, "とVorn Graphicsとの接続を解除してもよろしいですか？", "はい/いいえ/確定"},
                      LanguageCase{QLocale::English, "Do you want to disconnect \n Vorn Graphics?", "Yes/No/OK"},
                      LanguageCase{QLocale::French, "Do you want to disconnect \n Vorn Graphics?", "Yes/No/OK"},
                      LanguageCase{QLocale::Armenian, "Do you want to disconnect \nVorn Graphics?", "Yes/No/OK"}));

TEST(ServiceGuiTexts, ConnectionFaultDetailRepeatsTheDriverMissingDetailInKoreanAndEnglishOnly)
{
    for (const QLocale::Language same : {QLocale::Korean, QLocale::English}) {
        const ServiceGuiTexts texts = textsFor(same);
        EXPECT_EQ(texts.connectionFaultDetail, texts.driverMissingDetail);
    }
    for (const QLocale::Language own : {QLocale::Chinese, QLocale::Japanese}) {
        const ServiceGuiTexts texts = textsFor(own);
        EXPECT_NE(texts.connectionFaultDetail, texts.driverMissingDetail);
    }
}

// The arguments come without the program's name, which the test puts in front. An empty flag means
// that nothing was recognised.
struct FlagCase {
    QStringList arguments;
    QString flag;
};

TEST(ServiceGuiFlags, TheFirstFlagInTheTablesOrderDecides)
{
    // The place on the command line must not matter: in the first case --graphics-driver-error is
    // given first, yet --disengaged-graphics is the answer. The fourth case names three flags and
    // the last one wins. A flag without its leading dashes is not recognised, so that case expects
    // the empty string.
    const FlagCase cases[] = {
        {{"--graphics-driver-error", "--disengaged-graphics"}, "--disengaged-graphics"},
        {{"--wakeup-keylistener", "--graphics-patch-error"}, "--graphics-patch-error"},
        {{"--graphics-device-error", "--graphics-active-success"}, "--graphics-active-success"},
        {{"--graphics-patch-error", "--graphics-device-error", "--graphics-disengaged-failed"}, "--graphics-disengaged-failed"},
        {{"--wakeup-keylistener"}, "--wakeup-keylistener"},
        {{"--unknown", "disengaged-graphics"}, ""},
        {{}, ""},
    };
    for (const FlagCase& c : cases)
        EXPECT_EQ(firstServiceGuiFlag(QStringList{QStringLiteral("VornServiceGui")} + c.arguments), c.flag)
            << c.arguments.join(QLatin1Char(' ')).toStdString();
}

// Acts on the dialog once it runs modally.
void whenShown(const std::function<void(QDialog*)>& action)
{
    // A modal run blocks its caller, so this must be called before the dialog is started. The
    // timer then fires inside the dialog's own event loop. Whatever the action captures by
    // reference has to live until that run returns.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        // There is no active modal widget until the dialog runs, and it may exist before it is
        // visible. Such ticks do nothing and the next one, 10 ms later, looks again.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // The timer is stopped before the action, because the action may process events and a
        // further tick would run it a second time. Deletion is deferred since the running lambda
        // belongs to the timer's connection and must outlive this call.
        poll->deleteLater();
        poll->stop();
        action(dialog);
    });
    poll->start(10);
}

// The match is on the exact text, so the name has to be in the language of the texts given to the
// dialog. The result is null when no button has it, and the caller then clicks nothing.
QPushButton* button(QDialog* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Plain copies of what the dialog showed. The checks run after the modal run has returned, when
// the dialog's widgets can no longer be relied on.
struct Seen {
    QString title;
    QStringList labels;
    QStringList buttons;
    bool onTop = false;
    Qt::WindowModality modality = Qt::NonModal;
};

Seen inspect(QDialog* dialog)
{
    // The values follow the order of the fields in Seen: title, empty labels, empty buttons,
    // onTop, modality. The two lists are filled below in the order findChildren gives, and the
    // tests compare that order too.
    Seen seen{dialog->windowTitle(), {}, {}, dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
              dialog->windowModality()};
    for (const QLabel* l : dialog->findChildren<QLabel*>())
        seen.labels.append(l->text());
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
        seen.buttons.append(b->text());
    return seen;
}

struct RunCase {
    const char* flag;
    const char* click; // a button's text, or "close"
    int exitCode;
    bool onTop;
};

class ServiceGuiRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ServiceGuiRunTest, EndsWithTheCodeOfHowTheDialogClosed)
{
    const RunCase& c = GetParam();
    const ServiceGuiTexts texts = textsFor(QLocale::English);
    Seen seen;
    // Armed before runServiceGui, which returns only once the dialog has ended. The dialog is
    // inspected first, because the click or close ends it.
    whenShown([&](QDialog* dialog) {
        seen = inspect(dialog);
        if (QString::fromLatin1(c.click) == QLatin1String("close"))
            dialog->close();
        else if (QPushButton* b = button(dialog, QString::fromLatin1(c.click)))
            b->click();
    });
    EXPECT_EQ(runServiceGui(QString::fromLatin1(c.flag), texts), c.exitCode);
    EXPECT_EQ(seen.title, QStringLiteral("Vorn App"));
    EXPECT_EQ(seen.onTop, c.onTop);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    // Only this flag asks a question with two buttons. Each other flag in the cases shows a notice
    // with OK alone.
    const bool question = QString::fromLatin1(c.flag) == QLatin1String("--disengaged-graphics");
    EXPECT_EQ(seen.buttons, question ? QStringList({texts.yes, texts.no}) : QStringList({texts.ok}));
}

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.flag << " " << c.click;
}

// For the question, Yes gives 1, while No and closing the window both give 0, so closing never
// counts as consent. A notice gives 2 whether OK is clicked or the window is closed. The success
// notice is the only one here that does not stay on top.
INSTANTIATE_TEST_SUITE_P(Endings, ServiceGuiRunTest,
                         ::testing::Values(RunCase{"--disengaged-graphics", "Yes", 1, true},
                                           RunCase{"--disengaged-graphics", "No", 0, true},
                                           RunCase{"--disengaged-graphics", "close", 0, true},
                                           RunCase{"--graphics-disengaged-failed", "OK", 2, true},
                                           RunCase{"--graphics-disengaged-failed", "close", 2, true},
                                           RunCase{"--graphics-active-success", "OK", 2, false},
                                           RunCase{"--graphics-driver-error", "OK", 2, true},
                                           RunCase{"--graphics-device-error", "OK", 2, true},
                                           RunCase{"--graphics-patch-error", "OK", 2, true}));

TEST(ServiceGuiRun, NoticesShowTheirTextsAndTheSuccessNoticeIsChineseInEveryLanguage)
{
    const ServiceGuiTexts texts = textsFor(QLocale::English);
    // Each list is the heading followed by the detail. The success notice is written out here
    // because its texts stay Chinese although the English ones are passed in.
    const std::pair<const char*, QStringList> cases[] = {
        {"--graphics-disengaged-failed", {texts.disconnectFailedHeading, texts.disconnectFailedDetail}},
        {"--graphics-active-success", {QStringLiteral("显卡启用成功！"), QStringLiteral("Vorn Graphics连接并启用成功！")}},
        {"--graphics-driver-error", {texts.driverMissingHeading, texts.driverMissingDetail}},
        {"--graphics-device-error", {texts.connectionFaultHeading, texts.connectionFaultDetail}},
        {"--graphics-patch-error", {texts.driverFaultHeading, texts.driverFaultDetail}},
    };
    for (const auto& [flag, labels] : cases) {
        Seen seen;
        whenShown([&](QDialog* dialog) {
            seen = inspect(dialog);
            dialog->close();
        });
        runServiceGui(QString::fromLatin1(flag), texts);
        EXPECT_EQ(seen.labels, labels) << flag;
    }
}

TEST(ServiceGuiRun, WithoutADialogFlagItEndsAtOnceWithFour)
{
    vorn::programs::RecordingProcessLauncher launcher;
    // The launcher is a local object registered by pointer, so it must be unregistered before the
    // test ends. That happens ahead of the ASSERT below, which would otherwise leave the function
    // with the pointer still set.
    vorn::programs::setLauncher(&launcher);
    EXPECT_EQ(runServiceGui(QString(), textsFor(QLocale::English)), 4);
    EXPECT_TRUE(launcher.calls().isEmpty());
    EXPECT_EQ(runServiceGui(QStringLiteral("--wakeup-keylistener"), textsFor(QLocale::English)), 4);
    // The exit code stays 4 with detached starts turned off. The two recorded calls below show
    // that the start was requested both times, and that the run without a flag requested none.
    launcher.setDetachedStarts(false);
    EXPECT_EQ(runServiceGui(QStringLiteral("--wakeup-keylistener"), textsFor(QLocale::English)), 4);
    vorn::programs::setLauncher(nullptr);

    ASSERT_EQ(launcher.calls().size(), 2);
    // A copy: calls() gives a list of its own, gone at the end of the statement.
    const vorn::programs::RecordingProcessLauncher::Call call = launcher.calls().first();
    EXPECT_TRUE(call.detached);
    EXPECT_EQ(call.request.program, QCoreApplication::applicationDirPath()
                                        + QStringLiteral("/../VornServiceKeyListener/VornServiceKeyListener.exe"));
    EXPECT_TRUE(call.request.arguments.isEmpty());
    // Ending with four must leave no window behind, neither shown nor hidden.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

TEST(CustomDialog, LaysOutHeadingDetailAndButtonsAtTheirSizes)
{
    const ServiceGuiTexts texts = textsFor(QLocale::English);
    // The first round builds the question with two buttons, the second a notice with one. The
    // dialog is never shown, so all sizes have to be in place once the constructor is done.
    for (const bool question : {true, false}) {
        CustomDialog dialog(QStringLiteral("Vorn App"), QStringLiteral("heading"), QStringLiteral("detail"),
                            question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok),
                            texts);
        EXPECT_EQ(dialog.styleSheet(), QStringLiteral("background-color: white;"));
        const QMargins margins = dialog.layout()->contentsMargins();
        EXPECT_EQ(margins, QMargins(30, 36, 30, 25));
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        EXPECT_EQ(labels.at(0)->size(), QSize(280, 60));
        EXPECT_EQ(labels.at(0)->alignment(), Qt::AlignCenter);
        EXPECT_TRUE(labels.at(0)->wordWrap());
        // Only a part of the style sheet is compared, so further rules around it do not fail the
        // test.
        EXPECT_TRUE(labels.at(0)->styleSheet().contains(QStringLiteral("font-size: 16px; color: #333333;")));
        EXPECT_EQ(labels.at(1)->size(), QSize(280, 100));
        EXPECT_EQ(labels.at(1)->alignment(), Qt::AlignLeft);
        EXPECT_TRUE(labels.at(1)->styleSheet().contains(QStringLiteral("font-size: 12px; color: #7E7E7E;")));
        for (const QPushButton* b : dialog.findChildren<QPushButton*>()) {
            // The button height depends on the kind of dialog: 32 for the question, 31 for the
            // notice.
            EXPECT_EQ(b->size(), question ? QSize(152, 32) : QSize(152, 31));
            EXPECT_TRUE(b->styleSheet().contains(QStringLiteral("QPushButton:hover { background-color: #1E95D4;")));
        }
        EXPECT_EQ(dialog.size(), dialog.sizeHint());
    }
}

} // namespace
