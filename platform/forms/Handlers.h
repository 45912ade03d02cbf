#pragma once
// How the window library runs a handler: an error that escapes it is shown in
// the application's error box and the handler's later steps are skipped; a
// halt request ends the program with its code after the form's destroy
// handler, and does not come back to its caller.

#include <functional>

namespace vorn::forms {

class Form;

struct HaltRequest {
    int code;
};

// Ends the program with the code from inside a handler.
[[noreturn]] void halt(int code);

// Asks the message loop to end with the code once it runs; the program's
// steps up to then go on.
void postQuit(int code);

// Runs the handler for the form under the guard.
void runGuarded(Form* form, const std::function<void()>& handler);

} // namespace vorn::forms
