#pragma once
// The power library loaded at run time ("./function/powrprof": powrprof.dll
// there, libpowrprof.so here) with its seven entry points resolved by name.
// A library or entry point that is missing makes its calls fail with the
// system's "module not found" or "procedure not found" code; nothing is
// ever called through a null pointer.

#include "power/PowrProfAbi.h"

#include <QLibrary>
#include <QString>
#include <QUuid>

namespace vorn::power {

enum class PowerSource { Ac, Dc };

class PowerLibrary {
public:
    static constexpr quint32 errorModuleNotFound = 126;
    static constexpr quint32 errorProcedureNotFound = 127;

    explicit PowerLibrary(const QString& fileName);
    ~PowerLibrary();
    PowerLibrary(const PowerLibrary&) = delete;
    PowerLibrary& operator=(const PowerLibrary&) = delete;

    quint32 setActiveScheme(const QUuid& scheme);
    // The active scheme; the library's copy of it is freed here.
    quint32 getActiveScheme(QUuid* scheme);
    quint32 writeValueIndex(PowerSource source, const QUuid& scheme, const QUuid& subGroup,
                            const QUuid& setting, quint32 value);
    quint32 readValueIndex(PowerSource source, const QUuid& scheme, const QUuid& subGroup,
                           const QUuid& setting, quint32* value);
    // False when the suspend was refused or cannot be asked for.
    bool setSuspendState(bool hibernate, bool force, bool wakeupEventsDisabled);

private:
    template <typename Function>
    Function resolve(const char* name);
    quint32 missingCode() const;

    QLibrary m_library;
    PowerSetActiveSchemeFunction m_setActiveScheme = nullptr;
    PowerGetActiveSchemeFunction m_getActiveScheme = nullptr;
    PowerWriteValueIndexFunction m_writeAc = nullptr;
    PowerWriteValueIndexFunction m_writeDc = nullptr;
    PowerReadValueIndexFunction m_readAc = nullptr;
    PowerReadValueIndexFunction m_readDc = nullptr;
    SetSuspendStateFunction m_setSuspendState = nullptr;
};

} // namespace vorn::power
