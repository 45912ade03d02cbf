/*
 * Routes the clicks of check boxes and radio buttons to their onClick through runGuarded, and
 * gives the label a double-click callback. The clicked signal covers the user's clicks;
 * setCheckedByCode raises the handler itself, because Qt's setChecked does not emit clicked.
 */
#include "forms/Controls.h"

#include "forms/Form.h"
#include "forms/Handlers.h"

namespace vorn::forms {

namespace {

void raiseClick(Form* form, const std::function<void()>& handler)
{
    // Calling an empty std::function would throw, so a control without a handler stays silent.
    if (handler)
        runGuarded(form, handler);
}

} // namespace

Label::Label(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // Its texts come from the settings file too: shown as they stand, never
    // as markup.
    setTextFormat(Qt::PlainText);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (onDoubleClick)
        onDoubleClick();
}

RadioButton::RadioButton(const QString& text, QWidget* parent, Form* form)
    : QRadioButton(text, parent)
    , m_form(form)
{
    connect(this, &QAbstractButton::clicked, this, [this] { raiseClick(m_form, onClick); });
}

void RadioButton::setCheckedByCode(bool checked)
{
    // Read before setChecked alters the state. Unchecking, or checking a button that is already
    // checked, raises nothing.
    const bool becomesChecked = checked && !isChecked();
    setChecked(checked);
    if (becomesChecked)
        raiseClick(m_form, onClick);
}

CheckBox::CheckBox(const QString& text, QWidget* parent, Form* form)
    : QCheckBox(text, parent)
    , m_form(form)
{
    connect(this, &QAbstractButton::clicked, this, [this] { raiseClick(m_form, onClick); });
}

void CheckBox::setCheckedByCode(bool checked)
{
    // Both directions count here, unlike for the radio button.
    const bool changes = checked != isChecked();
    setChecked(checked);
    if (changes)
        raiseClick(m_form, onClick);
}

} // namespace vorn::forms
