/*
 * Turns the words of an sc command line into typed values. optionPairs splits the options into a
 * hash, and the other functions each turn one value into a number, a constant or a list of
 * actions. Text that does not parse gives nullopt, so the caller decides what to tell the user;
 * words are matched without regard to case.
 */
#include "ScArguments.h"

namespace vorn::scm {

namespace {

template <typename T>
std::optional<T> lookUp(const QHash<QString, T>& words, const QString& word)
{
    const auto it = words.constFind(word.toLower());
    return it == words.cend() ? std::nullopt : std::optional<T>(*it);
}

} // namespace

QString serviceNameArgument(const QString& argument)
{
    // A lone quote both starts and ends with one; the length check keeps it as it is.
    if (argument.size() >= 2 && argument.startsWith(QLatin1Char('"')) && argument.endsWith(QLatin1Char('"')))
        return argument.mid(1, argument.size() - 2);
    return argument;
}

std::optional<QHash<QString, QString>> optionPairs(const QStringList& arguments, const QStringList& allowed)
{
    QHash<QString, QString> options;
    // Steps over an option and its value together, so a value may itself end with "=". A repeated
    // option keeps its last value.
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const QString word = arguments.at(i).toLower();
        if (!word.endsWith(QLatin1Char('=')) || i + 1 >= arguments.size())
            return std::nullopt;
        const QString key = word.chopped(1);
        if (!allowed.contains(key))
            return std::nullopt;
        options.insert(key, arguments.at(i + 1));
    }
    return options;
}

std::optional<quint32> numberFromText(const QString& text)
{
    bool ok = false;
    // Base 0 lets the prefix choose the base: "10" gives 10, "0x10" gives 16 and "010" gives 8.
    // Empty text and values beyond 32 bits fail.
    const quint32 value = text.toUInt(&ok, 0);
    return ok ? std::optional<quint32>(value) : std::nullopt;
}

std::optional<quint32> startTypeFromWord(const QString& word)
{
    static const QHash<QString, quint32> words{
        {QStringLiteral("auto"), SERVICE_AUTO_START},
        {QStringLiteral("demand"), SERVICE_DEMAND_START},
        {QStringLiteral("disabled"), SERVICE_DISABLED}};
    return lookUp(words, word);
}

std::optional<quint32> errorControlFromWord(const QString& word)
{
    static const QHash<QString, quint32> words{
        {QStringLiteral("ignore"), SERVICE_ERROR_IGNORE},
        {QStringLiteral("normal"), SERVICE_ERROR_NORMAL},
        {QStringLiteral("severe"), SERVICE_ERROR_SEVERE},
        {QStringLiteral("critical"), SERVICE_ERROR_CRITICAL}};
    return lookUp(words, word);
}

std::optional<QList<FailureAction>> failureActionsFromText(const QString& text)
{
    static const QHash<QString, FailureAction::Type> words{
        {QStringLiteral("none"), FailureAction::None},
        {QStringLiteral("restart"), FailureAction::Restart},
        {QStringLiteral("reboot"), FailureAction::Reboot},
        {QStringLiteral("run"), FailureAction::RunCommand}};
    // Splitting empty text would give one empty part and be refused as an odd count, but an empty
    // list is a valid answer here.
    if (text.isEmpty())
        return QList<FailureAction>();
    // "restart/1000/none/0" makes two actions, with delays of 1000 and 0; "restart/1000/none" has
    // three parts and is refused.
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() % 2 != 0)
        return std::nullopt;
    QList<FailureAction> actions;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const std::optional<FailureAction::Type> type = lookUp(words, parts.at(i));
        const std::optional<quint32> delay = numberFromText(parts.at(i + 1));
        if (!type || !delay)
            return std::nullopt;
        actions.append({*type, *delay});
    }
    return actions;
}

std::optional<quint32> resetPeriodFromText(const QString& text)
{
    if (text.compare(QLatin1String("infinite"), Qt::CaseInsensitive) == 0)
        return INFINITE;
    return numberFromText(text);
}

std::optional<quint32> powerEventFromWord(const QString& word)
{
    static const QHash<QString, quint32> words{
        {QStringLiteral("suspend"), PBT_APMSUSPEND},
        {QStringLiteral("resume"), PBT_APMRESUMESUSPEND},
        {QStringLiteral("resumeautomatic"), PBT_APMRESUMEAUTOMATIC},
        {QStringLiteral("powerstatuschange"), PBT_APMPOWERSTATUSCHANGE}};
    const std::optional<quint32> named = lookUp(words, word);
    return named ? named : numberFromText(word);
}

} // namespace vorn::scm
