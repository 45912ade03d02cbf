// The window library's form and controls: activation once after the first
// show, the check rule of radio buttons and check boxes, and the handler
// guard that turns an escaping error into the error box and a halt into the
// end of the program after the destroy handler.
#include "forms/Controls.h"
#include "forms/Conversions.h"
#include "forms/Form.h"
#include "forms/Handlers.h"
#include "forms/MessageBoxes.h"

#include "support/EventWaits.h"

#include <QApplication>
#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

// Counts the activate and destroy handlers. The create handler runs whatever step a test sets,
// which lets the test throw or halt from inside a guarded handler.
class CountingForm : public vorn::forms::Form {
public:
    std::function<void()> createStep;
    int activations = 0;
    int destructions = 0;

protected:
    void onCreate() override
    {
        // Most tests set no step, and calling an empty std::function would throw.
        if (createStep)
            createStep();
    }
    void onActivate() override { ++activations; }
    void onDestroy() override { ++destructions; }
};

class FormTest : public ::testing::Test {
protected:
    // Recorded boxes return at once, whereas a real modal box would wait for someone to answer it.
    void SetUp() override { vorn::forms::setMessageBoxes(&boxes); }
    void TearDown() override { vorn::forms::setMessageBoxes(nullptr); }

    vorn::forms::RecordingMessageBoxes boxes;
    CountingForm form;
};

TEST_F(FormTest, ActivatesOnceAfterTheFirstShow)
{
    ASSERT_TRUE(form.create());
    EXPECT_EQ(form.activations, 0);
    form.show();
    // Activation arrives through the event loop, not within show(), so the test has to wait for
    // it.
    ASSERT_TRUE(vorn::test::waitUntil([&] { return form.activations == 1; }));
    form.hide();
    form.show();
    // Gives a wrong second activation time to arrive before the count is checked.
    vorn::test::processEventsFor(50);
    EXPECT_EQ(form.activations, 1);
}

TEST_F(FormTest, OuterHeightCountsTheTitleBar)
{
    form.setClientSize(510, 225);
    // The title bar counts as 28: 225 + 28 = 253. The other way round, 390 - 28 = 362, which is
    // the 225 + 137 below.
    EXPECT_EQ(form.outerHeight(), 253);
    form.setOuterHeight(390);
    EXPECT_EQ(form.height(), 225 + 137);
    form.setTaskBarButton(false);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    form.setTaskBarButton(true);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::Tool));
}

TEST_F(FormTest, CheckingInCodeRaisesTheClickWhenARadioBecomesCheckedOrACheckBoxChanges)
{
    // The group box is the parent of both radio buttons, which is what makes them exclude each
    // other.
    QGroupBox group(&form);
    vorn::forms::RadioButton first(QStringLiteral("2E/2F"), &group, &form);
    vorn::forms::RadioButton second(QStringLiteral("4E/4F"), &group, &form);
    vorn::forms::CheckBox box(QStringLiteral("Check EC F/W Version"), &form, &form);
    QStringList clicks;
    first.onClick = [&] { clicks.append(QStringLiteral("first")); };
    second.onClick = [&] { clicks.append(QStringLiteral("second")); };
    box.onClick = [&] { clicks.append(QStringLiteral("box ") + (box.isChecked() ? "on" : "off")); };
    EXPECT_FALSE(first.isChecked());
    EXPECT_FALSE(second.isChecked());

    second.setCheckedByCode(true);
    second.setCheckedByCode(true);
    first.setCheckedByCode(true);
    box.setCheckedByCode(false);
    box.setCheckedByCode(true);
    box.setCheckedByCode(false);
    // The repeated check of "second" changes nothing and raises no click, nor does unchecking a
    // box that is already off. "second" loses its check when "first" gets it, but raises no click
    // for that; the check box clicks both ways.
    EXPECT_EQ(clicks, QStringList({"second", "first", "box on", "box off"}));
    EXPECT_FALSE(second.isChecked()) << "radio buttons of one group box exclude each other";
}

TEST_F(FormTest, AnEscapingErrorBecomesTheErrorBoxAndSkipsTheRestOfTheHandler)
{
    bool later = false;
    form.createStep = [&] {
        vorn::forms::strToInt(QStringLiteral("0x68 "));
        later = true;
    };
    // The form still counts as created: the guard ends the handler, not the program.
    EXPECT_TRUE(form.create());
    EXPECT_FALSE(later);
    EXPECT_EQ(boxes.shown(), QStringList({QStringLiteral("error|%1|'0x68 ' is not a valid integer value")
                                              .arg(QApplication::applicationDisplayName())}));
}

TEST_F(FormTest, AHaltRunsTheDestroyHandlerOnceAndKeepsItsCode)
{
    bool returned = false;
    form.createStep = [&] {
        vorn::forms::halt(18);
        returned = true;
    };
    // Unlike an error, a halt makes create() report false, so the caller knows to end with
    // haltCode().
    EXPECT_FALSE(form.create());
    EXPECT_FALSE(returned);
    EXPECT_EQ(form.haltCode(), 18);
    // The halt has already run the destroy handler, so this call must not run it again.
    form.destroy();
    EXPECT_EQ(form.destructions, 1);
}

} // namespace
