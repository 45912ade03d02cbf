#pragma once
// A reply body gzip-encoded whole, as a service or a front that packs its
// replies sends it: its announced length is that of the packed bytes.

#include <QByteArray>
#include <QIODevice>

namespace vorn::websim {

// What is left of the source, packed; empty when packing failed.
QByteArray gzipped(QIODevice& source);

} // namespace vorn::websim
