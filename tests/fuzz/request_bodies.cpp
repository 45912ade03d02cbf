// The bodies that reach the stand-in web service: the input's first line is
// the request's Content-Type, the rest its body, read as a form, as JSON and
// as multipart form data, and a multipart "file" part as an account picture.

#include "FuzzSupport.h"

#include "web/RequestBodies.h"
#include "web/UploadedPicture.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const vorn::fuzz::Split input = vorn::fuzz::splitFirstLine(vorn::fuzz::bytesOf(data, size));
    vorn::websim::decodeForm(input.rest);
    vorn::websim::formDataObject(input.rest);
    vorn::websim::jsonObject(input.rest);
    qsizetype partBytes = 0;
    for (const vorn::websim::MultipartPart& part : vorn::websim::parseMultipart(input.head, input.rest)) {
        partBytes += part.data.size();
        vorn::websim::UploadedPicture picture;
        QString reason;
        vorn::websim::readUploadedPicture(part, &picture, &reason);
    }
    // The parts are cut out of the body.
    if (partBytes > input.rest.size())
        std::abort();
    return 0;
}
