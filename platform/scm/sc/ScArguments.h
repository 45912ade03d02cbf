#pragma once
// sc's arguments as the service manager's tool takes them: "option= value"
// pairs (the option word ends with "=", its value is the next argument) and
// the words for start types, error controls, failure actions and power events.

#include "scm/ServiceTypes.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace vorn::scm {

// The service name as the command line gave it; a name enclosed in double
// quotes counts without them, as a Windows command line would hand it over.
QString serviceNameArgument(const QString& argument);

// Options by their lower-case word without "="; nullopt when an argument is
// not an option, lacks its value or is not among the allowed words.
std::optional<QHash<QString, QString>> optionPairs(const QStringList& arguments,
                                                   const QStringList& allowed);

std::optional<quint32> startTypeFromWord(const QString& word);
std::optional<quint32> errorControlFromWord(const QString& word);
// "restart/0/none/1000/..." with "reset= INFINITE|seconds".
std::optional<QList<FailureAction>> failureActionsFromText(const QString& text);
std::optional<quint32> resetPeriodFromText(const QString& text);
// "suspend", "resume", "resumeautomatic", "powerstatuschange" or a number.
std::optional<quint32> powerEventFromWord(const QString& word);
std::optional<quint32> numberFromText(const QString& text);

} // namespace vorn::scm
