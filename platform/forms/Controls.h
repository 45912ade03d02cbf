#pragma once
// The controls of the window library that differ from Qt's: a label that
// reports double clicks, and check boxes and radio buttons with the
// library's rule that checking one in code raises its click handler when it
// becomes checked (a radio button) or changes (a check box), as a user's
// click does. Handlers run under the handler guard.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>

namespace vorn::forms {

class Form;

class Label : public QLabel {
    Q_OBJECT

public:
    Label(const QString& text, QWidget* parent);
    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class RadioButton : public QRadioButton {
    Q_OBJECT

public:
    RadioButton(const QString& text, QWidget* parent, Form* form);
    std::function<void()> onClick;
    void setCheckedByCode(bool checked);

private:
    Form* m_form;
};

class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    CheckBox(const QString& text, QWidget* parent, Form* form);
    std::function<void()> onClick;
    void setCheckedByCode(bool checked);

private:
    Form* m_form;
};

} // namespace vorn::forms
