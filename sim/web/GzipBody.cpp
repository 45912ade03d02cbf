/*
 * Packs a device's remaining bytes into one gzip stream in memory. The source is read in pieces,
 * and the packed result grows as zlib fills an output buffer that is used again and again.
 */
#include "web/GzipBody.h"

#include <zlib.h>

namespace vorn::websim {

namespace {

constexpr qint64 kPieceBytes = 1024 * 1024;
// The window's bits with 16 added: a gzip wrapper instead of zlib's own.
constexpr int kGzipWindowBits = 15 + 16;

} // namespace

QByteArray gzipped(QIODevice& source)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray packed;
    QByteArray out(kPieceBytes, Qt::Uninitialized);
    int flush = Z_NO_FLUSH;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        QByteArray piece;
        // An empty read marks the end of the source and switches to Z_FINISH for good. An empty
        // source takes the same way and gives a valid gzip stream of nothing.
        if (flush == Z_NO_FLUSH) {
            piece = source.read(kPieceBytes);
            if (piece.isEmpty())
                flush = Z_FINISH;
        }
        stream.next_in = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_in = uInt(piece.size());
        // A full output buffer means that zlib may hold more for this piece, so it is called again
        // until room is left over.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            status = deflate(&stream, flush);
            if (status == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                return {};
            }
            packed.append(out.constData(), out.size() - qsizetype(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return packed;
}

} // namespace vorn::websim
