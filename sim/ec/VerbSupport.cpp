/*
 * Turns verb arguments into values and builds the answers. The reader keeps the first error and
 * returns harmless-looking values after it, so a handler reads its arguments, then checks ok()
 * before it changes anything, as setSwitch does.
 */
#include "ec/VerbSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace vorn::ecsim::verbs {

long ArgReader::number(std::size_t index, long min, long max)
{
    // A missing argument gives min without an error.
    if (!ok() || index >= m_args.size())
        return min;
    const std::string& text = m_args[index];
    char* end = nullptr;
    errno = 0;
    // Decimal, or hexadecimal with 0x; a leading zero does not mean octal here.
    const bool hexadecimal = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    // So "010" is 10 and "0x10" is 16, while a bare "0x" stops at the x and is rejected.
    const long value = std::strtol(text.c_str(), &end, hexadecimal ? 16 : 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < min || value > max) {
        reject(index, ("a number from " + std::to_string(min) + " to " + std::to_string(max)).c_str());
        return min;
    }
    return value;
}

int ArgReader::count(std::size_t index)
{
    if (is(index, "forever"))
        return kForever;
    return static_cast<int>(number(index, 0, 1000000000));
}

bool ArgReader::onOff(std::size_t index)
{
    if (is(index, "on"))
        return true;
    // False stands for "off" and for a wrong word alike; only ok() tells them apart.
    if (!is(index, "off"))
        reject(index, "on or off");
    return false;
}

void ArgReader::reject(std::size_t index, const char* expected)
{
    if (ok())
        m_error = "argument " + std::to_string(index + 1) + " \"" + m_args[index] + "\": expected "
            + expected;
}

VerbAnswer done(std::vector<std::string> lines)
{
    return {true, std::move(lines)};
}

VerbAnswer setSwitch(bool& knob, const Args& args)
{
    ArgReader in(args);
    const bool on = in.onOff(0);
    if (!in.ok())
        return in.failure();
    knob = on;
    return done();
}

VerbAnswer fail(std::string message)
{
    return {false, {std::move(message)}};
}

std::string hex(unsigned value, int digits)
{
    char text[16];
    // The digits are a minimum: 0x2E with 4 gives 0x002E, and longer values are not cut.
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

} // namespace vorn::ecsim::verbs
