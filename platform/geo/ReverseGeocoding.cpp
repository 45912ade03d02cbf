/*
 * Creates geocoding providers through one process-wide factory or, while that is empty, a fallback
 * that only logs a warning.
 */
#include "geo/ReverseGeocoding.h"

#include <QtDebug>

namespace vorn::geo {

namespace {

class UnavailableGeocodingProvider final : public GeocodingProvider {
public:
    explicit UnavailableGeocodingProvider(const QString& name)
        : m_name(name)
    {
    }

    // The callback is dropped uncalled, so a caller must not depend on an answer to go on.
    void reverseGeocode(double, double, std::function<void(const GeocodeAnswer&)>) override
    {
        qWarning().noquote() << "Reverse geocoding: no geocoding provider" << m_name
                             << "on this platform; no address is looked up.";
    }

private:
    QString m_name;
};

GeocodingProviderFactory& installedFactory()
{
    static GeocodingProviderFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<GeocodingProvider> createGeocodingProvider(const QString& providerName)
{
    // An empty std::function tests false, which selects the fallback.
    if (const GeocodingProviderFactory& factory = installedFactory())
        return factory(providerName);
    return std::make_unique<UnavailableGeocodingProvider>(providerName);
}

void setGeocodingProviderFactory(GeocodingProviderFactory factory)
{
    // Affects only providers created from now on; those already handed out stay as they are.
    installedFactory() = std::move(factory);
}

} // namespace vorn::geo
