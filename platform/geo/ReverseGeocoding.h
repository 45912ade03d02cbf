#pragma once
// Turning a position into an address through a named geocoding provider
// ("osm"). Qt 6.4 on Debian has no Qt Location, so the platform's provider
// logs each request and never answers; tests install providers of their own.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vorn::geo {

struct GeocodeAnswer {
    QString errorText;     // empty when the lookup succeeded
    QStringList addresses; // each location found, its address as text
};

class GeocodingProvider {
public:
    virtual ~GeocodingProvider() = default;
    // The answer comes later on the calling thread, at most once; a request
    // still pending when the provider is destroyed never answers.
    virtual void reverseGeocode(double latitude, double longitude,
                                std::function<void(const GeocodeAnswer&)> answer) = 0;
};

using GeocodingProviderFactory = std::function<std::unique_ptr<GeocodingProvider>(const QString&)>;

std::unique_ptr<GeocodingProvider> createGeocodingProvider(const QString& providerName);
// Installs a factory for the providers (an empty one restores the platform's).
void setGeocodingProviderFactory(GeocodingProviderFactory factory);

} // namespace vorn::geo
