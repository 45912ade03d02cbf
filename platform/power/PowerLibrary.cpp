/*
 * Wraps the power functions of a library loaded at run time. The constructor resolves each entry
 * point once into a pointer, and each call checks its pointer, converts QUuid values to the
 * library's GUID layout and passes on the returned code. A failed load leaves all the pointers
 * null, so the object can still be used and its calls report failure.
 */
#include "power/PowerLibrary.h"

#include <QDebug>
#include <QFileInfo>

#include <cstdlib>

namespace vorn::power {

namespace {

PowrProfGuid toGuid(const QUuid& uuid)
{
    // The fields are copied one for one without changing byte order, and fromGuid does the
    // reverse, so a value survives the round trip.
    PowrProfGuid guid{uuid.data1, uuid.data2, uuid.data3, {}};
    for (int i = 0; i < 8; ++i)
        guid.data4[i] = uuid.data4[i];
    return guid;
}

QUuid fromGuid(const PowrProfGuid& guid)
{
    const uint8_t* d = guid.data4;
    return QUuid(guid.data1, guid.data2, guid.data3, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
}

} // namespace

// By absolute path: a library of the same relative name in another folder
// is another library.
PowerLibrary::PowerLibrary(const QString& fileName)
    : m_library(QFileInfo(fileName).absoluteFilePath())
{
    if (!m_library.load()) {
        qWarning().noquote() << "power library not loaded:" << m_library.errorString();
        return;
    }
    m_setActiveScheme = resolve<PowerSetActiveSchemeFunction>("PowerSetActiveScheme");
    m_getActiveScheme = resolve<PowerGetActiveSchemeFunction>("PowerGetActiveScheme");
    m_writeAc = resolve<PowerWriteValueIndexFunction>("PowerWriteACValueIndex");
    m_writeDc = resolve<PowerWriteValueIndexFunction>("PowerWriteDCValueIndex");
    m_readAc = resolve<PowerReadValueIndexFunction>("PowerReadACValueIndex");
    m_readDc = resolve<PowerReadValueIndexFunction>("PowerReadDCValueIndex");
    m_setSuspendState = resolve<SetSuspendStateFunction>("SetSuspendState");
}

PowerLibrary::~PowerLibrary()
{
    if (m_library.isLoaded())
        m_library.unload();
}

template <typename Function>
Function PowerLibrary::resolve(const char* name)
{
    // A missing name is logged once, at construction, and the null pointer is kept for the callers
    // to test.
    auto function = reinterpret_cast<Function>(m_library.resolve(name));
    if (!function)
        qWarning().noquote() << "power library has no entry point" << name;
    return function;
}

quint32 PowerLibrary::missingCode() const
{
    // Call this only when a pointer is null: it gives 126 if the library never loaded and 127 if
    // it loaded but lacks the function.
    return m_library.isLoaded() ? errorProcedureNotFound : errorModuleNotFound;
}

quint32 PowerLibrary::setActiveScheme(const QUuid& scheme)
{
    if (!m_setActiveScheme)
        return missingCode();
    const PowrProfGuid guid = toGuid(scheme);
    return m_setActiveScheme(nullptr, &guid);
}

quint32 PowerLibrary::getActiveScheme(QUuid* scheme)
{
    if (!m_getActiveScheme)
        return missingCode();
    PowrProfGuid* active = nullptr;
    const quint32 code = m_getActiveScheme(nullptr, &active);
    // The caller's scheme is written only on success with a GUID returned; otherwise it keeps its
    // old value.
    if (code == 0 && active)
        *scheme = fromGuid(*active);
    // The library allocates the GUID and this side releases it, so it has to come from malloc.
    // Freeing null does nothing, which covers the failure path.
    std::free(active);
    return code;
}

quint32 PowerLibrary::writeValueIndex(PowerSource source, const QUuid& scheme, const QUuid& subGroup,
                                      const QUuid& setting, quint32 value)
{
    const PowerWriteValueIndexFunction write = source == PowerSource::Ac ? m_writeAc : m_writeDc;
    if (!write)
        return missingCode();
    const PowrProfGuid s = toGuid(scheme), g = toGuid(subGroup), p = toGuid(setting);
    return write(nullptr, &s, &g, &p, value);
}

quint32 PowerLibrary::readValueIndex(PowerSource source, const QUuid& scheme, const QUuid& subGroup,
                                     const QUuid& setting, quint32* value)
{
    const PowerReadValueIndexFunction read = source == PowerSource::Ac ? m_readAc : m_readDc;
    if (!read)
        return missingCode();
    const PowrProfGuid s = toGuid(scheme), g = toGuid(subGroup), p = toGuid(setting);
    // Read into a local so that a failed call leaves the caller's value untouched.
    uint32_t index = 0;
    const quint32 code = read(nullptr, &s, &g, &p, &index);
    if (code == 0)
        *value = index;
    return code;
}

bool PowerLibrary::setSuspendState(bool hibernate, bool force, bool wakeupEventsDisabled)
{
    // Here nonzero means success, unlike the other entry points, where 0 does. A missing function
    // gives false, with no code to tell it from a refusal.
    return m_setSuspendState && m_setSuspendState(hibernate, force, wakeupEventsDisabled) != 0;
}

} // namespace vorn::power
